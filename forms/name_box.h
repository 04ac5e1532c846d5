// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace sof2 {

// text with code put in front of the character at caret (a count of
// characters; past the end, at the end). Both are UTF-8. A selection is not
// replaced: the caller passes its start.
std::string InsertAtCaret(const std::string& text, std::size_t caret, const std::string& code);

}  // namespace sof2
