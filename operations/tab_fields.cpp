// SPDX-License-Identifier: MIT
#include "operations/tab_fields.h"

namespace sof2 {

// The result holds no raw tab or LF, so a record can be split at those bytes before its fields are
// unescaped.
std::string EscapedField(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string UnescapedField(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash that ends the field has nothing to escape and is kept as it is.
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const char next = field[++i];
        // Any other character stands for itself, which is also how a doubled backslash becomes
        // one.
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

std::vector<std::string> FieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    for (;;) {
        const auto tab = line.find('\t');
        // Without a further tab, the field runs to the end of the line. An empty line thus gives
        // one empty field, not none.
        fields.push_back(UnescapedField(line.substr(0, tab)));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

std::vector<std::string_view> FirstFields(std::string_view line, std::size_t count) {
    std::vector<std::string_view> fields;
    // Cuts one field fewer than count: with 2, "next", tab, "8" is cut once and the rest is "8".
    while (fields.size() + 1 < count) {
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos) return {};
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    fields.push_back(line);
    return fields;
}

}  // namespace sof2
