// SPDX-License-Identifier: MIT
#include "store/line_buffer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "store/line_ends.h"

namespace sof2 {
namespace {

// Calls onLine(begin, end) for every line of read text that holds what search
// finds. Only the lines around a find are looked at, and the search runs on
// from block to block rather than starting again after every line.
template <class OnLine>
void ForEachLineHoldingIn(std::string_view text, const PatternSearch& search, OnLine onLine) {
    std::size_t from = 0;  // a line's start; the lines before it are done
    std::uint64_t bits = 0;
    for (std::size_t block = search.NextCandidates(text, 0, bits); block != std::string_view::npos;
         block = search.NextCandidates(text, std::max(block + PatternSearch::kBlock, from), bits)) {
        for (; bits != 0; bits &= bits - 1) {
            const std::size_t hit = block + static_cast<std::size_t>(std::countr_zero(bits));
            if (hit < from || !search.StandsAt(text.data() + hit)) continue;
            const std::size_t end = LineEnd(text, hit);
            // A find that runs over a line end is in no line; neither is any
            // other that starts before that end.
            if (end >= hit + search.size()) onLine(LineStart(text, from, hit), end);
            from = NextLineStart(text, end);
        }
    }
}

}  // namespace

std::string_view LineBuffer::View(const Span& span) const {
    const std::string& block = span.block == Block::Text ? text_ : added_;
    return {block.data() + span.offset, span.length};
}

LineBuffer::Span LineBuffer::StoreLine(std::string_view line) {
    // The line may be one of this buffer's own: std::string's append copies
    // it before letting go of a block it outgrows.
    const Span span{Block::Added, added_.size(), line.size()};
    added_.append(line);
    return span;
}

const std::vector<LineBuffer::Span>& LineBuffer::Lines() const {
    // Without read text every stretch is one line already.
    if (text_.empty()) return stretches_;
    if (linesMade_) return lines_;
    lines_.clear();
    for (const Span& stretch : stretches_) {
        if (stretch.block == Block::Added) {
            lines_.push_back(stretch);
            continue;
        }
        const std::string_view text = View(stretch);
        LineSplitter split(text);
        for (std::string_view line; split.Next(line);)
            lines_.push_back(
                {Block::Text, stretch.offset + static_cast<std::size_t>(line.data() - text.data()), line.size()});
    }
    linesMade_ = true;
    return lines_;
}

void LineBuffer::AddLine(const Span& line) {
    stretches_.push_back(line);
    if (!text_.empty() && linesMade_) lines_.push_back(line);
}

void LineBuffer::push_back(std::string_view line) { AddLine(StoreLine(line)); }

void LineBuffer::PushJoined(std::initializer_list<std::string_view> pieces) {
    const std::size_t offset = added_.size();
    for (const auto piece : pieces) added_.append(piece);
    AddLine({Block::Added, offset, added_.size() - offset});
}

void LineBuffer::AppendText(std::string text) {
    if (text.empty()) return;
    const std::size_t offset = text_.size();
    // A file read into an empty buffer is taken over without a copy.
    if (text_.empty())
        text_ = std::move(text);
    else
        text_.append(text);
    stretches_.push_back({Block::Text, offset, text_.size() - offset});
    linesMade_ = false;
}

void LineBuffer::ForEachLineHolding(const PatternSearch& search,
                                    const std::function<void(std::string_view)>& visit) const {
    for (const Span& stretch : stretches_) {
        const std::string_view bytes = View(stretch);
        if (stretch.block == Block::Added) {
            if (search.Find(bytes) != std::string_view::npos) visit(bytes);
            continue;
        }
        ForEachLineHoldingIn(bytes, search,
                             [&](std::size_t begin, std::size_t end) { visit(bytes.substr(begin, end - begin)); });
    }
}

void LineBuffer::ReworkLinesHolding(const PatternSearch& search, const LineFate& fate) {
    std::vector<Span> out;
    out.reserve(stretches_.size());
    const auto place = [&](const std::optional<std::string_view>& line) {
        if (line) out.push_back(StoreLine(*line));
    };
    for (const Span& stretch : stretches_) {
        const std::string_view bytes = View(stretch);
        if (stretch.block == Block::Added) {
            const auto decided = search.Find(bytes) != std::string_view::npos ? fate(bytes) : std::nullopt;
            if (decided)
                place(*decided);
            else
                out.push_back(stretch);
            continue;
        }
        // The text around a line replaced or removed stays where it was read.
        std::size_t kept = 0;
        ForEachLineHoldingIn(bytes, search, [&](std::size_t begin, std::size_t end) {
            const auto decided = fate(bytes.substr(begin, end - begin));
            if (!decided) return;
            if (begin > kept) out.push_back({Block::Text, stretch.offset + kept, begin - kept});
            place(*decided);
            kept = NextLineStart(bytes, end);
        });
        if (kept < bytes.size()) out.push_back({Block::Text, stretch.offset + kept, bytes.size() - kept});
    }
    stretches_ = std::move(out);
    linesMade_ = false;
}

void LineBuffer::ReplaceLinesHolding(const PatternSearch& search, const LineChoice& choose) {
    ReworkLinesHolding(search, [&](std::string_view line) -> std::optional<std::optional<std::string_view>> {
        const auto replacement = choose(line);
        if (!replacement) return std::nullopt;
        return replacement;
    });
}

void LineBuffer::RemoveLinesHolding(const PatternSearch& search,
                                    const std::function<bool(std::string_view line)>& remove) {
    ReworkLinesHolding(search, [&](std::string_view line) -> std::optional<std::optional<std::string_view>> {
        if (!remove(line)) return std::nullopt;
        return std::optional<std::string_view>();
    });
}

void LineBuffer::ForEachStretch(const std::function<void(std::string_view bytes, bool text)>& visit) const {
    for (const Span& stretch : stretches_) visit(View(stretch), stretch.block == Block::Text);
}

}  // namespace sof2
