// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/wine_reg_text.h"

namespace sof2 {

// A registry file parsed again only when its size or modification time has
// changed: the game is looked up on every timer tick while it is not found.
// A missing or unreadable file holds no values.
class CachedRegFile {
public:
    explicit CachedRegFile(std::filesystem::path path) : path_(std::move(path)) {}

    const WineRegistryText& Current();
    const std::filesystem::path& path() const { return path_; }

private:
    struct Stamp {
        std::uintmax_t size;
        std::filesystem::file_time_type modified;
        bool operator==(const Stamp&) const = default;
    };

    std::filesystem::path path_;
    std::optional<Stamp> stamp_;
    WineRegistryText parsed_;
};

}  // namespace sof2
