// SPDX-License-Identifier: MIT
#include "startup/installations.h"

#include "platform/display_folder.h"
#include "platform/files.h"
#include "platform/native_path.h"
#include "platform/resolved_path.h"
#include "platform/virtual_store.h"

namespace sof2 {
namespace {

// The value of the program's own key, in the player's registry, that keeps
// the installation chosen among several.
constexpr char kChosenInstallationValue[] = "Installation";

constexpr char kBetweenParts[] = " \xE2\x80\x94 ";  // an em dash, UTF-8

const char* EditionName(Edition edition) {
    switch (edition) {
    case Edition::Retail: return "Retail edition";
    case Edition::TestRelease: return "MP TEST release";
    case Edition::Gog: return "GOG edition";
    }
    return "";
}

// The game reads its VirtualStore copy whatever the copy's attributes: a
// hidden or read-only one is still the file to edit, and the store says why it
// leaves it alone. A folder in its place is no copy.
bool IsStoredCopy(FileSystem& files, const std::filesystem::path& path) {
    const PathKind kind = files.Inspect(path);
    return kind == PathKind::Ordinary || kind == PathKind::Hidden || kind == PathKind::System;
}

// Its place and ConfigDir, which no other installation shares.
std::string Identity(const Installation& installation) {
    return installation.place.root.string() + '\n' + installation.record.configDir;
}

}  // namespace

std::vector<Installation> FindInstallations(GamePlaces& places) {
    std::vector<Installation> found;
    for (auto& place : places.Current())
        if (auto folder = ReadInstallRecord(*place.registry)) found.push_back({std::move(place), std::move(*folder)});
    return found;
}

std::string RowText(const Installation& installation) {
    std::string row = EditionName(installation.record.edition);
    if (!installation.place.launcher.empty()) row += kBetweenParts + installation.place.launcher;
    const auto folder = installation.place.toNative(installation.record.installPath);
    row += kBetweenParts + (folder ? DisplayFolder(*folder) : PathTextToUtf8(installation.record.installPath));
    return row;
}

std::string ListedLine(const Installation& installation, FileSystem& files) {
    const auto configFile = ConfigFileOnThisSystem(installation.record.configDir, GamePaths(installation, files)).path;
    const std::string& launcher = installation.place.launcher;
    return (configFile ? DisplayPath(ResolvedPath(configFile->parent_path())) : std::string()) + '\t' +
           PathTextToUtf8(installation.record.configDir) + '\t' + (launcher.empty() ? "Windows" : launcher) + '\t' +
           RowText(installation);
}

NativePathMapper GamePaths(const Installation& installation, FileSystem& files) {
    return [&files, configDir = installation.record.configDir,
            toNative = installation.place.toNative](const std::string& text) -> std::optional<std::filesystem::path> {
        if (text.starts_with(configDir + '\\')) {
            const auto storedConfig = VirtualStoreCopy(ConfigFileIn(configDir));
            if (storedConfig && IsStoredCopy(files, *storedConfig)) return VirtualStoreCopy(text);
        }
        return toNative(text);
    };
}

std::optional<std::size_t> RememberedInstallation(Registry& user, const std::vector<Installation>& found) {
    const std::string remembered = user.ReadRegString(kOwnKey, kChosenInstallationValue);
    for (std::size_t i = 0; i < found.size(); ++i)
        if (Identity(found[i]) == remembered) return i;
    return std::nullopt;
}

void RememberInstallation(Registry& user, const Installation& chosen) {
    user.WriteRegString(kOwnKey, kChosenInstallationValue, Identity(chosen));
}

std::optional<std::size_t> InstallationInUse(Registry& user, const std::vector<Installation>& found) {
    if (found.size() == 1) return 0;
    return RememberedInstallation(user, found);
}

}  // namespace sof2
