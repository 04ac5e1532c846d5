// SPDX-License-Identifier: MIT
#include "launchers/launcher_lists.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "text/fold_case.h"

namespace sof2 {
namespace {

// Valve's KeyValues text: "key" "value" or "key" { ... }, with // comments.
struct VdfEntry {
    std::string key;
    std::string text;
    std::vector<VdfEntry> children;
    // Tells an empty block, "a" { }, from an empty text, "a" "", which both leave text and
    // children empty.
    bool isBlock = false;
};

// A recursive descent over one token at a time: Next() leaves the token's kind in token_ and its
// characters in word_. It reads through a view, so the text must outlive the reader, and pos_ only
// moves forward, so one reader serves one Read().
class VdfReader {
public:
    explicit VdfReader(std::string_view text) : text_(text) {}

    std::optional<std::vector<VdfEntry>> Read() {
        std::vector<VdfEntry> top;
        // One malformed entry discards the whole text; no partial list is returned.
        if (!ReadEntries(top, 0)) return std::nullopt;
        return top;
    }

private:
    enum class Token { Text, Open, Close, End, Bad };
    // Deeper nesting is no list that Steam writes.
    static constexpr int kMaxDepth = 16;

    // Entries up to the end of their block, or of the text at the top.
    bool ReadEntries(std::vector<VdfEntry>& entries, int depth) {
        while (Next() == Token::Text) {
            // The key is copied now, because scanning the value overwrites word_.
            VdfEntry entry{word_, {}, {}, false};
            const Token value = Next();
            if (value == Token::Text) {
                entry.text = word_;
            } else if (value == Token::Open && depth < kMaxDepth) {
                // The top is depth 0, so sixteen nested blocks are read and a seventeenth fails
                // the text. The limit also bounds the recursion on hostile input.
                entry.isBlock = true;
                if (!ReadEntries(entry.children, depth + 1) || token_ != Token::Close) return false;
            } else {
                return false;
            }
            entries.push_back(std::move(entry));
        }
        // A stray } at the top fails, and so does text that ends inside a block, such as "a" { "b"
        // "1".
        return token_ == (depth == 0 ? Token::End : Token::Close);
    }

    Token Next() { return token_ = Scan(); }

    Token Scan() {
        SkipSpaceAndComments();
        if (pos_ >= text_.size()) return Token::End;
        const char c = text_[pos_];
        if (c == '{' || c == '}') {
            ++pos_;
            return c == '{' ? Token::Open : Token::Close;
        }
        word_.clear();
        if (c == '"') return ScanQuoted();
        // The first character is no space, brace or quote, so at least one is taken and the scan
        // moves on. A // inside a bare word belongs to the word.
        while (pos_ < text_.size() && !IsSpace(text_[pos_]) && text_[pos_] != '{' && text_[pos_] != '}' &&
               text_[pos_] != '"')
            word_ += text_[pos_++];
        return Token::Text;
    }

    Token ScanQuoted() {
        for (++pos_; pos_ < text_.size(); ++pos_) {
            char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return Token::Text;
            }
            if (c == '\\' && pos_ + 1 < text_.size()) {
                // The character after a backslash stands for itself unless it is n or t: D:\\new
                // gives D:\new, and \" does not end the text.
                c = text_[++pos_];
                if (c == 'n') c = '\n';
                if (c == 't') c = '\t';
            }
            word_ += c;
        }
        // The closing quote is missing.
        return Token::Bad;
    }

    void SkipSpaceAndComments() {
        while (pos_ < text_.size()) {
            if (IsSpace(text_[pos_])) {
                ++pos_;
            } else if (text_.substr(pos_, 2) == "//") {
                const std::size_t end = text_.find('\n', pos_);
                // Stops at the line end, which the next round skips as space.
                pos_ = end == std::string_view::npos ? text_.size() : end;
            } else {
                return;
            }
        }
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    std::string_view text_;
    std::size_t pos_ = 0;
    Token token_ = Token::End;
    std::string word_;
};

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::vector<HeroicGame> HeroicGogGames(std::string_view json) {
    // The last argument turns exceptions off; broken JSON comes back as a discarded value.
    const auto list = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (list.is_discarded() || !list.is_object()) return {};
    const auto installed = list.find("installed");
    if (installed == list.end() || !installed->is_array()) return {};
    std::vector<HeroicGame> games;
    for (const auto& entry : *installed) {
        if (!entry.is_object()) continue;
        const auto id = entry.find("appName");
        const auto folder = entry.find("install_path");
        // Types are checked first, since get<std::string>() throws on any other; a bad entry is
        // skipped and the others kept.
        if (id == entry.end() || folder == entry.end() || !id->is_string() || !folder->is_string()) continue;
        HeroicGame game{id->get<std::string>(), std::filesystem::path(folder->get<std::string>())};
        // A relative folder would depend on the program's working folder, so it is dropped.
        if (!game.productId.empty() && game.folder.is_absolute()) games.push_back(std::move(game));
    }
    return games;
}

std::vector<std::filesystem::path> SteamLibraryFolders(std::string_view vdf) {
    const auto top = VdfReader(vdf).Read();
    if (!top) return {};
    std::vector<std::filesystem::path> folders;
    for (const auto& list : *top) {
        if (!list.isBlock || FoldCase(list.key) != "libraryfolders") continue;
        for (const auto& library : list.children) {
            // Libraries have numbers as keys. Any other key may carry plain text that would be
            // mistaken for a folder.
            if (!IsNumber(library.key)) continue;
            // The older form gives the folder itself, the current one a block
            // that names it "path".
            if (!library.isBlock && !library.text.empty()) folders.emplace_back(library.text);
            // Plain text has no children, so the older form adds nothing here. With "0" { "path"
            // "/a" } and "1" "/b" the result is /a, /b.
            for (const auto& field : library.children)
                if (!field.isBlock && FoldCase(field.key) == "path" && !field.text.empty())
                    folders.emplace_back(field.text);
        }
    }
    return folders;
}

}  // namespace sof2
