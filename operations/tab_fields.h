// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sof2 {

// The program's own lists keep a record a line, its fields separated by
// tabs. A field may hold any byte of a name: backslash, tab, LF and CR are
// written as \\, \t, \n and \r.
std::string EscapedField(std::string_view text);
std::string UnescapedField(std::string_view field);

// The line's fields, unescaped. With count, exactly that many, the last
// holding the rest of the line as it is (escaped); none where there are fewer.
std::vector<std::string> FieldsOf(std::string_view line);
std::vector<std::string_view> FirstFields(std::string_view line, std::size_t count);

// Each line of the text, without its LF.
template <class Each>
void ForEachLine(std::string_view text, Each each) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        each(text.substr(0, end));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

}  // namespace sof2
