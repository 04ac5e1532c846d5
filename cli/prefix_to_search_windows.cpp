// SPDX-License-Identifier: MIT
#include "cli/prefix_to_search.h"

namespace sof2 {

// Refuses every path given to --prefix and finds none in the environment.
std::variant<std::filesystem::path, std::string> PrefixToSearch(const std::filesystem::path&) {
    // A bare literal would convert to a path as well.
    return std::string("there are no Wine prefixes here");
}

std::optional<std::filesystem::path> PrefixOfTheEnvironment() { return std::nullopt; }

}  // namespace sof2
