// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/pattern_search.h"

namespace sof2 {

// One entry per line of a file, without terminators. Entries are bytes in the
// ANSI code page, exactly as the file holds them.
//
// A file's bytes are kept as read, in one block, and split into lines only
// when a line is asked for by its number: the passes find their few lines by
// a search over the bytes, and a save writes what they left alone straight
// from them. Lines pushed or put in place of others go to a second block.
// The split is kept inside, so even a const buffer is for one thread at a
// time.
class LineBuffer {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(const LineBuffer* buffer, std::size_t index) : buffer_(buffer), index_(index) {}
        std::string_view operator*() const { return (*buffer_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const LineBuffer* buffer_ = nullptr;
        std::size_t index_ = 0;
    };

    LineBuffer() = default;
    // Lines written down, as tests and tables give them.
    LineBuffer(std::initializer_list<std::string_view> lines) {
        for (const auto line : lines) push_back(line);
    }

    std::size_t size() const { return Lines().size(); }
    bool empty() const { return stretches_.empty(); }
    std::string_view operator[](std::size_t i) const { return View(Lines()[i]); }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    void push_back(std::string_view line);
    // Adds one line made of the pieces in order, without a copy between;
    // none of them may be a line of this buffer.
    void PushJoined(std::initializer_list<std::string_view> pieces);

    // Appends the lines of a file's bytes, kept as they are.
    void AppendText(std::string text);

    // Calls visit once for every line that holds what search finds, in order.
    void ForEachLineHolding(const PatternSearch& search, const std::function<void(std::string_view)>& visit) const;

    // Offers every line that holds what search finds to choose, in order, and
    // puts what it returns in the line's place; nullopt keeps the line.
    using LineChoice = std::function<std::optional<std::string_view>(std::string_view line)>;
    void ReplaceLinesHolding(const PatternSearch& search, const LineChoice& choose);

    // Offers every line that holds what search finds to remove, in order, and
    // drops those it says so of; the others keep their bytes and places.
    void RemoveLinesHolding(const PatternSearch& search, const std::function<bool(std::string_view line)>& remove);

    // The buffer in order as read texts (whole lines with their ends, the
    // last maybe without) and single lines (without an end).
    void ForEachStretch(const std::function<void(std::string_view bytes, bool text)>& visit) const;

private:
    enum class Block : bool { Text, Added };
    // Bytes in one of the blocks. In stretches_, a Text span is read text and
    // an Added span one line; in lines_ every span is one line.
    struct Span {
        Block block;
        std::size_t offset;
        std::size_t length;
    };
    std::string_view View(const Span& span) const;
    Span StoreLine(std::string_view line);
    // Puts a stored line at the end.
    void AddLine(const Span& line);
    // Offers every line holding what search finds to fate: none keeps the
    // line, a line replaces it, an empty optional inside removes it.
    using LineFate = std::function<std::optional<std::optional<std::string_view>>(std::string_view line)>;
    void ReworkLinesHolding(const PatternSearch& search, const LineFate& fate);
    // One span per line: the stretches themselves while there is no read
    // text; otherwise made when first asked for and kept until the stretches
    // change otherwise than by a push_back.
    const std::vector<Span>& Lines() const;

    std::string text_;   // files' bytes as read
    std::string added_;  // lines pushed or put in place of others
    std::vector<Span> stretches_;
    mutable std::vector<Span> lines_;
    mutable bool linesMade_ = true;
};

}  // namespace sof2
