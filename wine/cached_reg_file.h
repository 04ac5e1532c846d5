// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "platform/stamped.h"
#include "wine/wine_reg_text.h"

namespace sof2 {

// The program's own registry file, small, parsed whole again only when it has
// changed: the game is looked up on every timer tick while it is not found.
// A missing or unreadable file holds no values. (A prefix's system.reg is
// searched rather than parsed: RegKeyReader.)
class CachedRegFile : public Stamped<WineRegistryText> {
public:
    CachedRegFile(FileSystem& files, std::filesystem::path path);

    // Sets one string value in the file as it stands now and writes it whole
    // in one step, its folder made first. A file that is there but cannot be
    // read is left as it is, with every other record in it: false.
    bool Set(const std::string& keyPath, const std::string& valueName, const std::string& text);

private:
    FileSystem& files_;
};

}  // namespace sof2
