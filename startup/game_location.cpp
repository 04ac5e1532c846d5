// SPDX-License-Identifier: MIT
#include "startup/game_location.h"

namespace sof2 {

std::optional<std::string> FindConfigDir(Registry& registry) {
    if (auto full = registry.ReadRegString(kFullGameKey, kInstallPathValue); !full.empty()) return full + "\\base\\mp";
    if (auto test = registry.ReadRegString(kTestReleaseKey, kInstallPathValue); !test.empty())
        return test + "\\demo\\mp";
    return std::nullopt;
}

std::string ConfigFileIn(const std::string& configDir) { return configDir + "\\sof2mp.cfg"; }

std::string BackupFileIn(const std::string& configDir) { return configDir + "\\sof2mp.cfg_old"; }

}  // namespace sof2
