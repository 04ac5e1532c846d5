// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "platform/registry.h"

namespace sof2 {

inline constexpr char kFullGameKey[] = "SOFTWARE\\Activision\\Soldier of Fortune II - Double Helix";
inline constexpr char kTestReleaseKey[] = "SOFTWARE\\Activision\\Soldier of Fortune II - Double Helix MP TEST";
inline constexpr char kInstallPathValue[] = "InstallPath";

// ConfigDir as Windows path text: the full game's InstallPath followed by
// "\base\mp", else the MP TEST release's followed by "\demo\mp"; none when
// both are empty. The stored text is taken unchanged.
std::optional<std::string> FindConfigDir(Registry& registry);

std::string ConfigFileIn(const std::string& configDir);
std::string BackupFileIn(const std::string& configDir);

}  // namespace sof2
