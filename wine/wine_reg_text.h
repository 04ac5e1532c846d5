// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sof2 {

// The string values of a registry file in Wine's text format. Names and texts
// are UTF-8; key paths use single backslashes, without empty parts.
struct WineRegistryText {
    struct Value {
        std::string name;  // as written, "" for the default value
        std::string text;
    };
    struct Key {
        std::string path;                     // as written
        std::map<std::string, Value> values;  // by folded name
    };

    bool win64 = false;               // "#arch=win64": the 32-bit view is Software\Wow6432Node
    std::map<std::string, Key> keys;  // by folded path

    // The text of a string value (REG_SZ), embedded NULs included; none when
    // the key or value is missing or the value has another type.
    std::optional<std::string> Find(std::string_view keyPath, std::string_view valueName) const;

    // Stores a string value, creating the key, replacing any value of that name.
    void Set(std::string_view keyPath, std::string_view valueName, const std::string& text);
};

// Key paths folded for comparison: FoldCase of NormalKeyPath.
using KeySet = std::set<std::string>;

// Reads Wine's registry file format. Only string values are kept: plain and
// "str:" strings and hex(1) data; a value of any other type hides an earlier
// string of its name. A line that does not parse is skipped, as Wine does; a
// text without Wine's header gives nothing at all.
WineRegistryText ParseWineRegistry(std::string_view text);

// The keys in kept among those whose lines start at keyLines (places in
// text, ascending), each parsed up to the next key's line; and whether the
// file is a 64-bit prefix's. A large file is searched for a few keys
// (RegKeySearch) without parsing all the others.
WineRegistryText ParseWineKeysAt(std::string_view text, const KeySet& kept, const std::vector<std::size_t>& keyLines);

// The values as a file that Wine and ParseWineRegistry read back.
std::string FormatWineRegistry(const WineRegistryText& registry);

// A key path with single backslashes and no empty parts.
std::string NormalKeyPath(std::string_view keyPath);

// Where a 32-bit program's key lies in a 64-bit prefix: Software\Wow6432Node
// stands for Software. None for a key outside Software.
std::optional<std::string> Wow64KeyPath(std::string_view keyPath);

}  // namespace sof2
