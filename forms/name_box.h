// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace sof2 {

// text with code put in front of the character at caret (a count of
// characters; past the end, at the end). Both are UTF-8. A selection is not
// replaced: the caller passes its start.
std::string InsertAtCaret(const std::string& text, std::size_t caret, const std::string& code);

// What the name box shows for the name: each symbol, a character 1 to 31,
// as its picture among Unicode's control pictures (U+2401 to U+241F), which
// a toolkit draws as a glyph of its own, where the character itself comes
// out as a blank like a space. One character for one, so that the caret
// and a selection count the same. Both UTF-8.
std::string ShownInNameBox(const std::string& name);
// The name that the box shows: the pictures back to their characters.
std::string NameFromBox(const std::string& shown);

}  // namespace sof2
