// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace sof2 {

// The text with each space turned into a line break where the line up to the
// next word would be wider than width. A word wider than a line stays whole;
// the text's own line breaks stay.
std::string BreakAtWords(std::string text, int width, const std::function<int(const std::string&)>& widthOf);

}  // namespace sof2
