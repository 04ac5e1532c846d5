// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/stamped.h"
#include "wine/wine_reg_text.h"

namespace sof2 {

// A registry file, parsed again only when it has changed: the game is looked
// up on every timer tick while it is not found. A missing or unreadable file
// holds no values.
class CachedRegFile : public Stamped<WineRegistryText> {
public:
    // With kept, only those keys are kept, for files searched rather than used.
    CachedRegFile(FileSystem& files, std::filesystem::path path, std::optional<KeySet> kept = std::nullopt);

    // Sets one string value in the file as it stands now and writes it whole
    // in one step, its folder made first. A file that is there but cannot be
    // read is left as it is, with every other record in it: false.
    bool Set(const std::string& keyPath, const std::string& valueName, const std::string& text);

private:
    FileSystem& files_;
};

}  // namespace sof2
