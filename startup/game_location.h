// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "launchers/game_keys.h"
#include "platform/registry.h"

namespace sof2 {

enum class Edition { Retail, TestRelease, Gog };

struct InstallRecord {
    Edition edition;
    std::string installPath;  // Windows path text, as the registry holds it
    std::string configDir;
    bool operator==(const InstallRecord&) const = default;
};

// ConfigDir as Windows path text: the full game's InstallPath followed by
// "\base\mp", else the MP TEST release's followed by "\demo\mp", else the
// GOG edition's path followed by "\base\mp"; none when all are empty. The
// stored text is taken unchanged.
std::optional<InstallRecord> ReadInstallRecord(Registry& registry);

std::string ConfigFileIn(const std::string& configDir);
std::string BackupFileIn(const std::string& configDir);

// What is said when Windows path text names no folder on this system, UTF-8.
std::string NotOnThisSystem(const std::string& pathText);

}  // namespace sof2
