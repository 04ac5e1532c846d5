// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/native_path.h"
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

// The config file in the config folder configDir (Windows path text), where
// paths puts it on this system; none when the game's folder is not on this
// system, and then what to say of it (UTF-8).
struct ConfigFileHere {
    std::optional<std::filesystem::path> path;
    std::string notOnThisSystem;
};
ConfigFileHere ConfigFileOnThisSystem(const std::string& configDir, const NativePathMapper& paths);

}  // namespace sof2
