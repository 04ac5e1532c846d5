// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "operations/change_history.h"
#include "platform/file_system.h"
#include "support/temp_folder.h"
#include "support/test_command_host.h"

namespace sof2::test {

// The command line on the system's files, with the test's history.
class HistoryHost : public TestCommandHost {
public:
    explicit HistoryHost(ChangeHistory& kept) { history = &kept; }
};

// A file in a folder of the test's, its history kept there too, each
// change a second after the last.
class CommandHistoryTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path cfg = folder / "sof2mp.cfg";
    std::int64_t clock = 1'800'000'000;
    ChangeHistory history{SystemFiles(), folder / "state", [this] { return clock++; }};
    HistoryHost host{history};

    CommandOutcome Command(const std::vector<std::string>& words) { return RunOnFile(host, words, cfg); }
    std::vector<std::string> Words() {
        std::vector<std::string> words;
        for (const auto& entry : history.Entries(cfg)) words.push_back(entry.words);
        return words;
    }
};

}  // namespace sof2::test
