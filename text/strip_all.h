// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace sof2 {

// text with every occurrence of pattern taken out, one character at a time.
std::string StripAll(const std::string& text, const std::string& pattern);

}  // namespace sof2
