// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/read_buffer.h"
#include "wine/wine_reg_text.h"

namespace sof2 {

// Finds a few keys in a registry file by the bytes of their lines, as the
// file is read, and parses those keys alone: a prefix's system.reg holds tens
// of thousands of keys, and a Steam library a prefix for every game.
//
// Wine writes a key's line as "[path] time", so each wanted key's last name
// stands right before a ']'. Every ']' of the file is looked at, the bytes
// before it compared with those names without regard to letter case, and the
// lines that pass parsed in full, where the path itself is compared. A last
// name written with an escape is parsed too, as the whole file's parse
// decodes it.
class RegKeySearch {
public:
    // Key paths folded as KeySet holds them. A last name that Wine would
    // write with escapes (a bracket, a quote, a byte outside printable ASCII)
    // cannot be found by its bytes: std::logic_error.
    explicit RegKeySearch(KeySet wanted);

    // After each read: the bytes read so far, and where the new ones begin.
    void Scan(std::string_view read, std::size_t from);

    // The wanted keys of the whole file scanned; the next file starts afresh.
    WineRegistryText Found(std::string_view text);

private:
    // Whether the bracket may close the line of a wanted key.
    bool MayEndAWantedKey(std::string_view read, std::size_t bracket) const;

    KeySet wanted_;
    std::vector<std::string> lastNames_;  // folded
    std::array<bool, 256> endsAName_{};   // the byte before ']' of some name as written, folded
    std::vector<std::size_t> keyLines_;
};

// Reads registry files one after another into one buffer, searching each as
// it is read for the wanted keys.
class RegKeyReader {
public:
    explicit RegKeyReader(KeySet wanted) : search_(std::move(wanted)) {}

    // None when the file cannot be read; a file that is not Wine's registry
    // holds no keys.
    std::optional<WineRegistryText> Read(const std::filesystem::path& file);

private:
    ReadBuffer buffer_;
    RegKeySearch search_;
};

}  // namespace sof2
