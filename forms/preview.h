// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace sof2 {

// The preview's hint lines for the name box's text (ANSI bytes), one a line.
std::string PreviewHints(std::string_view text);

}  // namespace sof2
