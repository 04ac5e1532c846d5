// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sof2 {

// A modal box titled "name" that lists the installations, one row each
// (UTF-8); the index of the row chosen, none when it is closed.
std::optional<std::size_t> AskForInstallation(const std::vector<std::string>& rows);

}  // namespace sof2
