// SPDX-License-Identifier: MIT
#include "wine/reg_key_search.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace sof2 {
namespace {

char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool WrittenAsItIs(char c) { return c >= 0x20 && c <= 0x7E && c != '[' && c != ']' && c != '"' && c != '\\'; }

}  // namespace

RegKeySearch::RegKeySearch(KeySet wanted) : wanted_(std::move(wanted)) {
    for (const auto& path : wanted_) {
        const std::size_t slash = path.rfind('\\');
        const std::string last = path.substr(slash == std::string::npos ? 0 : slash + 1);
        if (last.empty() || !std::all_of(last.begin(), last.end(), WrittenAsItIs))
            throw std::logic_error("a key that cannot be searched for by its bytes: " + path);
        if (std::find(lastNames_.begin(), lastNames_.end(), last) == lastNames_.end()) lastNames_.push_back(last);
        endsAName_[static_cast<unsigned char>(last.back())] = true;
    }
    // An escape ends in a hex or octal digit, or in the byte it stands for.
    for (const char c : std::string_view("0123456789abcdef")) endsAName_[static_cast<unsigned char>(c)] = true;
}

bool RegKeySearch::MayEndAWantedKey(std::string_view read, std::size_t bracket) const {
    // The last name as written: back to a backslash or the line's start.
    std::size_t begin = bracket;
    while (begin > 0 && read[begin - 1] != '\\' && read[begin - 1] != '\n') --begin;
    std::size_t backslashes = 0;
    while (begin > backslashes && read[begin - 1 - backslashes] == '\\') ++backslashes;
    // An odd run starts an escape inside the name ("\-", or a "\x5c" that
    // parts it): only the parse can tell what it spells. Wine escapes none
    // of the names searched for, so this is rare.
    if (backslashes % 2 == 1) return true;
    // Otherwise the bytes are the name itself, after a parting "\\" or at
    // the start of the key's line.
    std::string_view name = read.substr(begin, bracket - begin);
    if (backslashes == 0) {
        while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
        if (name.empty() || name.front() != '[') return false;
        name.remove_prefix(1);
    }
    return std::any_of(lastNames_.begin(), lastNames_.end(), [&](const std::string& wanted) {
        return std::equal(name.begin(), name.end(), wanted.begin(), wanted.end(),
                          [](char a, char b) { return Folded(a) == b; });
    });
}

void RegKeySearch::Scan(std::string_view read, std::size_t from) {
    const char* const start = read.data();
    const char* const end = start + read.size();
    for (const char* at = start + from; at < end;) {
        const auto* bracket = static_cast<const char*>(std::memchr(at, ']', static_cast<std::size_t>(end - at)));
        if (!bracket) return;
        at = bracket + 1;
        const auto place = static_cast<std::size_t>(bracket - start);
        // Most brackets close a key of no interest: one byte tells.
        if (place == 0 || !endsAName_[static_cast<unsigned char>(Folded(bracket[-1]))]) continue;
        if (!MayEndAWantedKey(read, place)) continue;
        const std::size_t lineEnd = read.rfind('\n', place);
        const std::size_t line = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
        if (keyLines_.empty() || keyLines_.back() != line) keyLines_.push_back(line);
    }
}

WineRegistryText RegKeySearch::Found(std::string_view text) {
    auto found = ParseWineKeysAt(text, wanted_, keyLines_);
    keyLines_.clear();
    return found;
}

std::optional<WineRegistryText> RegKeyReader::Read(const std::filesystem::path& file) {
    const auto bytes =
        buffer_.Read(file, [this](std::string_view read, std::size_t from) { search_.Scan(read, from); });
    // What a failed read left is not kept for the next file.
    auto found = search_.Found(bytes.value_or(std::string_view()));
    if (!bytes) return std::nullopt;
    return found;
}

}  // namespace sof2
