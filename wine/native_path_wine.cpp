// SPDX-License-Identifier: MIT
#include "wine/native_path_wine.h"

#include <functional>

#include "platform/native_path.h"
#include "text/ansi_lower.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// Turns Windows path text into a native path: the drive letter picks a starting folder, then each
// part is looked up in the folder found so far. MapThroughDrives does the walk for both public
// routes, which differ only in the drive lookup they hand it. DriveFolder prefers the prefix's
// dosdevices link and falls back to drive_c for C: alone; a drive without a folder maps to
// nothing.
std::optional<std::filesystem::path> DriveFolder(const std::filesystem::path& prefix, char letter) {
    std::error_code ec;
    const std::string drive = LowerAnsi(std::string{letter, ':'});
    const auto link = prefix / "dosdevices" / drive;
    if (std::filesystem::is_directory(link, ec)) return link;
    if (drive == "c:" && std::filesystem::is_directory(prefix / "drive_c", ec)) return prefix / "drive_c";
    return std::nullopt;
}

// Wine's own rule: the exact name first, then the first entry in name order
// that differs only in letter case. The part is ANSI bytes.
std::filesystem::path Child(const std::filesystem::path& folder, const std::string& part) {
    std::error_code ec;
    const auto exact = folder / AnsiToUtf8(part);
    // The link itself is asked about, not its target, so a dangling link still counts as an exact
    // match.
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, ec))) return exact;
    std::optional<std::filesystem::path> match;
    const std::string wanted = LowerAnsi(part);
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto& entry = it->path();
        // Directory order is unspecified, so the smallest match is kept: with "Base" and "base"
        // both there, "BASE" finds "Base".
        if (LowerAnsi(Utf8ToAnsi(entry.filename().string())) == wanted && (!match || entry < *match)) match = entry;
    }
    // An unreadable or missing folder ends here too, so later parts are still added as written.
    return match.value_or(exact);
}

using DriveFolders = std::function<std::optional<std::filesystem::path>(char letter)>;

std::optional<std::filesystem::path> MapThroughDrives(const std::string& text, const DriveFolders& driveFolder) {
    // Only absolute paths with a drive map: "C:\...". UNC, relative and
    // drive-relative ("C:foo") paths do not.
    if (text.size() < 2 || !IsDriveLetter(text[0]) || text[1] != ':') return std::nullopt;
    if (text.size() > 2 && text[2] != '\\' && text[2] != '/') return std::nullopt;
    auto path = driveFolder(text[0]);
    if (!path) return std::nullopt;
    std::size_t start = 2;
    // Empty parts are skipped, so doubled, mixed and closing slashes do no harm: "C:\Games\\SOF2/"
    // looks up "Games", then "SOF2". "C:" alone gives the drive's folder.
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\\/", start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        if (!part.empty()) path = Child(*path, part);
    }
    return path;
}

}  // namespace

std::optional<std::filesystem::path> ToNativePathIn(const std::filesystem::path& prefix,
                                                    const std::string& windowsText) {
    return MapThroughDrives(windowsText, [&prefix](char letter) { return DriveFolder(prefix, letter); });
}

std::optional<std::filesystem::path> ToNativePathThroughZ(const std::string& windowsText) {
    return MapThroughDrives(windowsText, [](char letter) -> std::optional<std::filesystem::path> {
        if (letter != 'z' && letter != 'Z') return std::nullopt;
        return std::filesystem::path("/");
    });
}

std::string ZDriveText(const std::filesystem::path& folder) {
    // The folder must be absolute: "/home/you/../me" becomes "Z:\home\me", but a relative "me"
    // would give the drive-relative "Z:me", which does not map back.
    std::string text = "Z:" + folder.lexically_normal().string();
    for (char& c : text)
        if (c == '/') c = '\\';
    return text;
}

}  // namespace sof2
