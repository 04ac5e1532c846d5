// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>

#include "platform/file_stamp.h"
#include "platform/wine_reg_text.h"

namespace sof2 {

// A registry file parsed again only when its size or modification time has
// changed, or another file has replaced it: the game is looked up on every
// timer tick while it is not found. A missing or unreadable file holds no
// values.
class CachedRegFile {
public:
    explicit CachedRegFile(std::filesystem::path path) : path_(std::move(path)) {}
    // Keeps only the keys in kept, for files searched rather than used.
    CachedRegFile(std::filesystem::path path, KeySet kept) : path_(std::move(path)), kept_(std::move(kept)) {}

    const WineRegistryText& Current();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::optional<KeySet> kept_;
    std::optional<FileStamp> stamp_;
    WineRegistryText parsed_;
};

}  // namespace sof2
