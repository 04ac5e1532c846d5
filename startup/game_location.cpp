// SPDX-License-Identifier: MIT
#include "startup/game_location.h"

#include "launchers/game_keys.h"

namespace sof2 {

// Takes the game's place from the registry to a path on this system. The first install path that
// is not empty decides edition and ConfigDir together; ConfigFileIn and BackupFileIn then only
// join text, so "C:\SOF2" leads to "C:\SOF2\base\mp\sof2mp.cfg". ConfigFileOnThisSystem alone asks
// a mapper where that text lies.
std::optional<InstallRecord> ReadInstallRecord(Registry& registry) {
    if (auto full = registry.ReadRegString(kFullGameKey, kInstallPathValue); !full.empty())
        return InstallRecord{Edition::Retail, full, full + "\\base\\mp"};
    if (auto test = registry.ReadRegString(kTestReleaseKey, kInstallPathValue); !test.empty())
        return InstallRecord{Edition::TestRelease, test, test + "\\demo\\mp"};
    if (auto gog = registry.ReadRegString(GogGameKey(), kGogPathValue); !gog.empty())
        return InstallRecord{Edition::Gog, gog, gog + "\\base\\mp"};
    return std::nullopt;
}

std::string ConfigFileIn(const std::string& configDir) { return configDir + "\\sof2mp.cfg"; }

std::string BackupFileIn(const std::string& configDir) { return configDir + "\\sof2mp.cfg_old"; }

ConfigFileHere ConfigFileOnThisSystem(const std::string& configDir, const NativePathMapper& paths) {
    const std::string text = ConfigFileIn(configDir);
    auto path = paths(text);
    if (path) return {std::move(path), {}};
    // Only the message is turned into UTF-8; the mapper gets the registry's text unchanged.
    return {std::nullopt, "error: the game's folder is not on this system\r\n\r\n" + PathTextToUtf8(text)};
}

}  // namespace sof2
