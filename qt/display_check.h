// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace sof2 {

// Why the windows cannot open: no X display to reach, where Qt would end the
// program with an abort instead of a word. None where one is reached, or
// where Qt is told of another platform (offscreen, Wayland), which it starts.
std::optional<std::string> WhyNoDisplay();

}  // namespace sof2
