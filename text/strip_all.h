// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace sof2 {

// text with every occurrence of pattern taken out, one character at a time.
std::string StripAll(const std::string& text, const std::string& pattern);

// The same, appended to out: a caller that strips many texts reuses one block.
void AppendStripped(std::string& out, std::string_view text, std::string_view pattern);

}  // namespace sof2
