// SPDX-License-Identifier: MIT
#include "wine/wine_reg_text.h"

#include <cstdio>
#include <vector>

#include "text/fold_case.h"
#include "text/utf8.h"

namespace sof2 {
namespace {

// Turns Wine's registry text into a map of string values and back. Parser takes the text line by
// line: a key line decides whether the values below it are kept, and a value line then stores a
// string in the result or erases an earlier one of its name. ParseEscaped and Utf16LeToUtf8 decode
// the two written forms of a string through Utf16Sink, which joins surrogate pairs. Lookups,
// stores and the kept set compare folded, normalized paths, so letter case and doubled backslashes
// do not matter. FormatWineRegistry writes the escapes that ParseEscaped decodes.
constexpr std::string_view kHeader = "WINE REGISTRY Version 2";
constexpr char16_t kReplacement = 0xFFFD;

// The line feed is left out on purpose: AtKeyLine trims from the middle of the text and must not
// slip into the next line.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Writes UTF-16 code units as UTF-8, pairing surrogates; a lone half becomes
// U+FFFD. Bytes of the file itself are UTF-8 already and pass unchanged.
class Utf16Sink {
public:
    explicit Utf16Sink(std::string& out) : out_(out) {}

    // A high half waits in pendingHigh_ until the next unit shows whether it has a partner: D83D,
    // then DE00, gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    void Unit(char16_t unit) {
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (pendingHigh_ && low) {
            AppendUtf8(out_, 0x10000 + ((char32_t(pendingHigh_) - 0xD800) << 10) + (unit - 0xDC00));
            pendingHigh_ = 0;
            return;
        }
        Flush();
        if (high)
            pendingHigh_ = unit;
        else
            AppendUtf8(out_, low ? kReplacement : unit);
    }

    // A half still waiting must go out before the byte, or its replacement would land behind the
    // text that follows it.
    void Raw(char byte) {
        Flush();
        out_ += byte;
    }

    void Flush() {
        if (pendingHigh_) AppendUtf8(out_, kReplacement);
        pendingHigh_ = 0;
    }

private:
    std::string& out_;
    // Zero means that none waits, as no high half is zero. Flush must be called at the end of the
    // text, or a last half would be lost.
    char16_t pendingHigh_ = 0;
};

// Zero means the letter is no control escape, and the caller goes on to the hex, octal and literal
// cases.
char16_t ControlEscape(char c) {
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'e': return 0x1B;
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    default: return 0;
    }
}

// Reads an escaped string from pos up to its unescaped terminator and moves
// pos past the terminator; none when the line ends first.
std::optional<std::string> ParseEscaped(std::string_view line, std::size_t& pos, char terminator) {
    std::string out;
    Utf16Sink sink(out);
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == terminator) {
            sink.Flush();
            return out;
        }
        if (c != '\\') {
            sink.Raw(c);
            continue;
        }
        if (pos >= line.size()) return std::nullopt;
        const char e = line[pos++];
        if (const char16_t control = ControlEscape(e)) {
            sink.Unit(control);
        } else if (e == 'x') {
            // Up to four digits, fewer if another character comes first: \x41g is 'A' and then g.
            // Without a digit the x stands for itself.
            unsigned value = 0;
            int digits = 0;
            for (; digits < 4 && pos < line.size() && HexDigit(line[pos]) >= 0; ++digits)
                value = value * 16 + static_cast<unsigned>(HexDigit(line[pos++]));
            if (digits == 0)
                sink.Raw('x');
            else
                sink.Unit(static_cast<char16_t>(value));
        } else if (e >= '0' && e <= '7') {
            // One to three octal digits: \101 is (1 * 8 + 0) * 8 + 1 = 65, 'A'. The largest, \777,
            // is 511 and fits one unit.
            unsigned value = static_cast<unsigned>(e - '0');
            for (int digits = 1; digits < 3 && pos < line.size() && line[pos] >= '0' && line[pos] <= '7'; ++digits)
                value = value * 8 + static_cast<unsigned>(line[pos++] - '0');
            sink.Unit(static_cast<char16_t>(value));
        } else {
            // Other escaped characters stand for themselves, which covers the backslashes, quotes
            // and brackets that Escape marks.
            sink.Raw(e);
        }
    }
    return std::nullopt;
}

// Comma-separated bytes of one or two hex digits each.
std::optional<std::string> ParseHexBytes(std::string_view data) {
    std::string bytes;
    while (!data.empty()) {
        const std::size_t comma = data.find(',');
        const std::string_view token = TrimRight(TrimLeft(data.substr(0, comma)));
        // The last token needs its own case: npos + 1 wraps to 0, and the same data would be read
        // again without end.
        data = comma == std::string_view::npos ? std::string_view() : data.substr(comma + 1);
        // A trailing or doubled comma does no harm, but one token that is too long or not hex
        // fails the whole value.
        if (token.empty()) continue;
        if (token.size() > 2) return std::nullopt;
        int value = 0;
        for (const char c : token) {
            if (HexDigit(c) < 0) return std::nullopt;
            value = value * 16 + HexDigit(c);
        }
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// UTF-16LE bytes; an odd last byte is dropped.
std::string Utf16LeToUtf8(const std::string& bytes) {
    std::string out;
    Utf16Sink sink(out);
    // Low byte first: 41 00 becomes 0x0041. The casts to unsigned char keep a byte above 7F from
    // being sign-extended over the other half. A closing NUL is a unit like the others and is not
    // cut off here.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        sink.Unit(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1])
                                                                                   << 8));
    sink.Flush();
    return out;
}

// Walks the text line by line as it goes, so that a search for a few keys
// parses only their lines.
class Parser {
public:
    Parser(std::string_view text, const KeySet* kept) : text_(text), kept_(kept) {}

    // Every key (of kept, when given).
    WineRegistryText Run() {
        if (!ReadHeader()) return {};
        while (const auto line = NextLine()) ParseLine(TrimLeft(*line));
        // The result is moved out of the member, so a Parser serves for one run.
        return std::move(result_);
    }

    // Only the keys whose lines start at the given places, in ascending
    // order, each up to the next key's line; and what the lines before the
    // first key say of the file.
    WineRegistryText RunAt(const std::vector<std::size_t>& keyLines) {
        if (!ReadHeader()) return {};
        ParseUpToAKey();
        for (const std::size_t keyLine : keyLines) {
            // Parsed already: the start, or the key before.
            if (keyLine < pos_) continue;
            // The place must not lie beyond the text's end, where substr in AtKeyLine throws. A
            // place equal to pos_ is not skipped above: it is the key line at which ParseUpToAKey
            // stopped.
            pos_ = keyLine;
            if (!AtKeyLine()) continue;
            ParseLine(TrimLeft(*NextLine()));
            // The values of a key that is not kept are not even walked; the next place jumps over
            // them.
            if (keepValues_) ParseUpToAKey();
        }
        return std::move(result_);
    }

private:
    bool ReadHeader() {
        const auto first = NextLine();
        // Trailing blanks are gone already, so a header that ends in CR LF matches too; leading
        // blanks are not accepted.
        return first && *first == kHeader;
    }

    bool AtKeyLine() const { return StartsWith(TrimLeft(text_.substr(pos_)), "["); }

    void ParseUpToAKey() {
        while (!AtKeyLine())
            if (const auto line = NextLine())
                ParseLine(TrimLeft(*line));
            else
                return;
    }

    // The next line without its end and trailing blanks; none at the end.
    std::optional<std::string_view> NextLine() {
        if (pos_ >= text_.size()) return std::nullopt;
        const std::size_t end = text_.find('\n', pos_);
        const std::string_view line = text_.substr(pos_, end == std::string_view::npos ? end : end - pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
        return TrimRight(line);
    }

    void ParseLine(std::string_view line) {
        if (line.empty() || line[0] == ';') return;
        // The mark of a 64-bit prefix counts only before the first key line,
        // whether that parses or not, as a search that stops there sees it.
        if (line[0] == '#') {
            if (!keysBegun_ && line == "#arch=win64") result_.win64 = true;
            return;
        }
        if (line[0] == '[') {
            keysBegun_ = true;
            return ParseKey(line);
        }
        if (keepValues_ && (line[0] == '"' || line[0] == '@')) ParseValue(line);
    }

    // What follows the closing bracket, such as Wine's time, is ignored. When the path does not
    // parse, keepValues_ becomes false, so the values below are dropped and do not land under the
    // key before. keepValues_ is true only while key_ is set; SetText and Erase rely on that when
    // they dereference it.
    void ParseKey(std::string_view line) {
        std::size_t pos = 1;
        const auto path = ParseEscaped(line, pos, ']');
        key_.reset();
        if (path) key_ = NormalKeyPath(*path);
        keepValues_ = key_ && (!kept_ || kept_->contains(FoldCase(*key_)));
    }

    void ParseValue(std::string_view line) {
        std::size_t pos = 1;
        // An '@' line keeps this empty name, and pos already stands behind the sign.
        std::optional<std::string> name = std::string();
        if (line[0] == '"') name = ParseEscaped(line, pos, '"');
        if (!name) return;
        const std::string_view rest = TrimLeft(line.substr(pos));
        if (rest.empty() || rest[0] != '=') return;
        const std::string_view data = TrimLeft(rest.substr(1));

        if (StartsWith(data, "\"")) return SetString(*name, data.substr(1));
        if (StartsWith(data, "str:\"")) return SetString(*name, data.substr(5));
        // These types override an earlier string of the name, so that string must go. Data in a
        // form that none of these tests knows changes nothing.
        if (StartsWith(data, "str(") || StartsWith(data, "dword:")) return Erase(*name);
        if (StartsWith(data, "hex:")) {
            // The bytes are not needed, but reading them moves past the continuation lines and
            // shows whether the value parses; a malformed one leaves the earlier string in place.
            if (ContinuedHex(data.substr(4))) Erase(*name);
            return;
        }
        if (StartsWith(data, "hex(")) ParseTypedHex(*name, data.substr(4));
    }

    void ParseTypedHex(const std::string& name, std::string_view data) {
        const std::size_t close = data.find("):");
        // The type takes one to eight hex digits, so it fits in 32 bits. For hex(1): the data here
        // begins "1):", close is 1 and the bytes start at 3.
        if (close == 0 || close == std::string_view::npos || close > 8) return;
        unsigned long type = 0;
        for (const char c : data.substr(0, close)) {
            if (HexDigit(c) < 0) return;
            type = type * 16 + static_cast<unsigned long>(HexDigit(c));
        }
        const auto bytes = ContinuedHex(data.substr(close + 2));
        if (!bytes) return;
        if (type == 1)
            SetText(name, Utf16LeToUtf8(*bytes));
        else
            Erase(name);
    }

    // Hex data goes on over the next lines while a line ends in a backslash.
    std::optional<std::string> ContinuedHex(std::string_view data) {
        std::string joined;
        // NextLine has cut trailing blanks, so the backslash is the last character even before CR
        // LF. A line "41,00,\" followed by "42,00" joins to "41,00,42,00". A text that ends right
        // after a backslash fails the value.
        while (!data.empty() && data.back() == '\\') {
            joined += data.substr(0, data.size() - 1);
            const auto next = NextLine();
            if (!next) return std::nullopt;
            data = TrimLeft(*next);
        }
        joined += data;
        return ParseHexBytes(joined);
    }

    void SetString(const std::string& name, std::string_view quoted) {
        std::size_t pos = 0;
        const auto text = ParseEscaped(quoted, pos, '"');
        // Only blanks may follow the closing quote; otherwise the line is skipped and an earlier
        // string of the name stays.
        if (text && TrimLeft(quoted.substr(pos)).empty()) SetText(name, *text);
    }

    void SetText(const std::string& name, const std::string& text) { result_.Set(*key_, name, text); }

    // A key holds string values only; one left without any goes too, as it
    // would not come back from the written file.
    void Erase(const std::string& name) {
        const auto key = result_.keys.find(FoldCase(*key_));
        if (key == result_.keys.end()) return;
        key->second.values.erase(FoldCase(name));
        if (key->second.values.empty()) result_.keys.erase(key);
    }

    // A view of the caller's text, which must outlive the run, as must the set behind kept_.
    std::string_view text_;
    std::size_t pos_ = 0;
    const KeySet* kept_;  // null: every key
    bool keepValues_ = false;
    std::optional<std::string> key_;
    bool keysBegun_ = false;
    WineRegistryText result_;
};

std::string Escape(std::string_view text, std::string_view special) {
    std::string out;
    for (const char c : text) {
        // Control characters, line breaks among them, become escapes so that a key or value stays
        // on one line. Bytes from 0x80 up pass unchanged, as ParseEscaped takes them for UTF-8.
        if (static_cast<unsigned char>(c) < 0x20) {
            char hex[8];
            // Four digits, as ParseEscaped reads up to four: U+0001 before an A is written
            // \x0001A, while \x1A would read back as one character. Six characters and the NUL fit
            // the buffer.
            std::snprintf(hex, sizeof hex, "\\x%04x", static_cast<unsigned>(c));
            out += hex;
            continue;
        }
        if (c == '\\' || special.find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::string NormalKeyPath(std::string_view keyPath) {
    std::string out;
    while (!keyPath.empty()) {
        const std::size_t slash = keyPath.find('\\');
        const std::string_view part = keyPath.substr(0, slash);
        keyPath = slash == std::string_view::npos ? std::string_view() : keyPath.substr(slash + 1);
        if (part.empty()) continue;
        if (!out.empty()) out += '\\';
        out += part;
    }
    return out;
}

std::optional<std::string> WineRegistryText::Find(std::string_view keyPath, std::string_view valueName) const {
    const auto key = keys.find(FoldCase(NormalKeyPath(keyPath)));
    if (key == keys.end()) return std::nullopt;
    const auto value = key->second.values.find(FoldCase(valueName));
    if (value == key->second.values.end()) return std::nullopt;
    return value->second.text;
}

void WineRegistryText::Set(std::string_view keyPath, std::string_view valueName, const std::string& text) {
    const std::string path = NormalKeyPath(keyPath);
    auto& key = keys[FoldCase(path)];
    // A key keeps the spelling it was first stored with, while a value takes the name of the
    // latest write. Keys that differ only in case or extra backslashes therefore share one entry.
    if (key.path.empty()) key.path = path;
    key.values[FoldCase(valueName)] = Value{std::string(valueName), text};
}

WineRegistryText ParseWineRegistry(std::string_view text) { return Parser(text, nullptr).Run(); }

WineRegistryText ParseWineKeysAt(std::string_view text, const KeySet& kept, const std::vector<std::size_t>& keyLines) {
    return Parser(text, &kept).RunAt(keyLines);
}

std::optional<std::string> Wow64KeyPath(std::string_view keyPath) {
    const std::string path = NormalKeyPath(keyPath);
    const std::string software = "software\\";
    // The backslash is part of the comparison, so Software alone gives none, and so does
    // SoftwareX\A. SOFTWARE\A becomes Software\Wow6432Node\A.
    if (FoldCase(path.substr(0, software.size())) != software) return std::nullopt;
    return "Software\\Wow6432Node\\" + path.substr(software.size());
}

std::string FormatWineRegistry(const WineRegistryText& registry) {
    std::string out(kHeader);
    out += '\n';
    // This must stand before the first key line, as ParseLine ignores the mark after it.
    if (registry.win64) out += "#arch=win64\n";
    // The maps are sorted by folded name, so equal contents come out in the same order whatever
    // the order of the Set calls.
    for (const auto& [folded, key] : registry.keys) {
        out += "\n[" + Escape(key.path, "[]") + "]\n";
        for (const auto& [foldedName, value] : key.values) {
            // The default value has an empty name and is written as a bare @, which ParseValue
            // reads back as the empty name.
            out += value.name.empty() ? std::string("@") : "\"" + Escape(value.name, "\"") + "\"";
            out += "=\"" + Escape(value.text, "\"") + "\"\n";
        }
    }
    return out;
}

}  // namespace sof2
