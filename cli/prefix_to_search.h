// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace sof2 {

// The Wine prefix named by --prefix, as the full path that the places are
// searched in; why it cannot be (no Wine prefixes here, no folder to start a
// relative path from).
std::variant<std::filesystem::path, std::string> PrefixToSearch(const std::filesystem::path& given);

// The prefix that WINEPREFIX names, which a command searches alone as it
// does --prefix; none where it names none.
std::optional<std::filesystem::path> PrefixOfTheEnvironment();

}  // namespace sof2
