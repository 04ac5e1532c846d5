// SPDX-License-Identifier: MIT
#include "store/line_join.h"

#include "store/line_ends.h"

namespace sof2 {
namespace {

// Read text shorter than this is copied: a write of many small parts costs
// more than the copy, and Windows writes parts one call at a time.
constexpr std::size_t kWrittenInPlaceFrom = 4096;

// The parts of a save, each where it lies or in the made bytes. Made bytes
// may move while they grow, so parts point into them only at the end.
class PartsBuilder {
public:
    explicit PartsBuilder(std::string& made) : made_(made) {}

    void InPlace(std::string_view bytes) {
        if (!bytes.empty()) parts_.push_back({bytes.data(), 0, bytes.size()});
    }

    // Takes what was appended to the made bytes since before as a part.
    void Made(std::size_t before) {
        if (made_.size() == before) return;
        if (!parts_.empty() && !parts_.back().inPlace)
            parts_.back().length += made_.size() - before;
        else
            parts_.push_back({nullptr, before, made_.size() - before});
    }

    std::vector<std::string_view> Parts() const {
        std::vector<std::string_view> views;
        views.reserve(parts_.size());
        for (const Part& part : parts_)
            views.emplace_back(part.inPlace ? part.inPlace : made_.data() + part.offset, part.length);
        return views;
    }

private:
    struct Part {
        const char* inPlace;  // null: in the made bytes, from offset
        std::size_t offset;
        std::size_t length;
    };
    std::string& made_;
    std::vector<Part> parts_;
};

}  // namespace

std::vector<std::string_view> JoinedLineParts(const LineBuffer& buffer, std::string& made) {
    PartsBuilder parts(made);
    const auto makeLine = [&](std::string_view line) {
        made += line;
        made += "\r\n";
    };
    buffer.ForEachStretch([&](std::string_view bytes, bool text) {
        const std::size_t before = made.size();
        // Where read text ends in a line end: a last line may have none.
        const std::size_t ended = text ? LineStart(bytes, 0, bytes.size()) : 0;
        if (!text) {
            makeLine(bytes);
        } else if (bytes.size() >= kWrittenInPlaceFrom && InCrLfForm(bytes.substr(0, ended))) {
            parts.InPlace(bytes.substr(0, ended));
            if (ended < bytes.size()) makeLine(bytes.substr(ended));
        } else {
            AppendInCrLfForm(made, bytes);
        }
        parts.Made(before);
    });
    return parts.Parts();
}

}  // namespace sof2
