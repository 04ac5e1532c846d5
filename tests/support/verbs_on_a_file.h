// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "names/favourite_names.h"
#include "names/favourite_verbs.h"
#include "operations/change_history.h"
#include "operations/verb.h"
#include "support/memory_files.h"

namespace sof2::test {

// A config file in memory, with the history and the favourite names kept
// beside it, and the verbs' context on it.
class VerbsOnAFile : public ::testing::Test {
protected:
    inline static const std::filesystem::path kFile = std::filesystem::path("mp") / "sof2mp.cfg";

    explicit VerbsOnAFile(std::string text) : text_(std::move(text)) {}

    void SetUp() override { files.files[kFile] = text_; }

    VerbContext Context() {
        return {.configFile = kFile, .access = {files, elevation}, .history = &history, .gameRunning = [this] {
                    return running;
                }};
    }
    FavouriteListContext List() {
        return {.favourites = favourites, .access = {files, elevation}, .configFile = kFile};
    }

    MemoryFiles files;
    FakeElevation elevation;
    ChangeHistory history{files, "own", [] { return std::int64_t{0}; }};
    FavouriteNames favourites{files, "own"};
    bool running = false;

private:
    std::string text_;
};

}  // namespace sof2::test
