// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace sof2 {

// What a config file holds (UTF-8 once decoded) made safe for a terminal and
// for a line of tab-separated fields: a control character (U+0000 to U+001F,
// U+007F to U+009F) would move the cursor, start an escape sequence of the
// terminal or end the line. Tab, CR and LF show as \t, \r and \n, the others
// as \xNN for U+00NN (a game's symbol, code 1 to 31, as \x01 to \x1f).
// escapeBackslash: a backslash shows as \\, so that a script can take every
// field back exactly (the --tsv rule); without it the text is for a reader.
std::string VisibleText(std::string_view utf8, bool escapeBackslash);

}  // namespace sof2
