// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <filesystem>

#include "support/temp_folder.h"

namespace sof2::test {

// A Wine prefix in a temporary folder, with the game's multiplayer folder at
// C:\Games\SOF2\base\mp, made the prefix of this process while it lives.
class GamePrefix {
public:
    GamePrefix() {
        std::filesystem::create_directories(folder_.path() / "dosdevices");
        std::filesystem::create_directories(MpFolder());
        std::filesystem::create_directory_symlink("../drive_c", folder_.path() / "dosdevices" / "c:");
        setenv("WINEPREFIX", folder_.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder_.path() / "config").c_str(), 1);
    }

    static constexpr const char* kConfigDir = "C:\\Games\\SOF2\\base\\mp";
    static constexpr const char* kInstallPath = "C:\\Games\\SOF2";

    std::filesystem::path MpFolder() const { return folder_.path() / "drive_c" / "Games" / "SOF2" / "base" / "mp"; }
    std::filesystem::path ConfigFile() const { return MpFolder() / "sof2mp.cfg"; }
    std::filesystem::path BackupFile() const { return MpFolder() / "sof2mp.cfg_old"; }

private:
    TempFolder folder_;
};

}  // namespace sof2::test
