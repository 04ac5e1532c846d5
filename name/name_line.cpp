// SPDX-License-Identifier: MIT
#include "name/name_line.h"

#include <algorithm>

#include "text/strip_all.h"

namespace sof2 {

// Steps through the hits and returns one only when an even number of quotes stands before it. Each
// quote is counted once, as counted_ moves up to every hit, refused ones included. In `bind x
// "seta name a"; seta name "b"` the first hit has one quote before it and is passed over, the
// second has two and is returned.
std::size_t NameLineFinder::Next() {
    for (std::size_t at = line_.find(kNameSearch, from_); at != std::string_view::npos;
         at = line_.find(kNameSearch, at + 1)) {
        quotes_ += static_cast<std::size_t>(std::count(line_.begin() + static_cast<std::ptrdiff_t>(counted_),
                                                       line_.begin() + static_cast<std::ptrdiff_t>(at), '"'));
        counted_ = at;
        if (quotes_ % 2 == 0) {
            from_ = at + 1;
            return at;
        }
    }
    from_ = line_.size();
    return std::string_view::npos;
}

bool SetsTheName(std::string_view line) { return NameLineFinder(line).Next() != std::string_view::npos; }

std::optional<std::string> ScanName(const LineBuffer& lines) {
    std::optional<std::string> name;
    lines.ForEachLineHolding(PatternSearch(kNameSearch), [&](std::string_view line) {
        NameLineFinder finder(line);
        for (std::size_t at = finder.Next(); at != std::string_view::npos; at = finder.Next()) {
            // One character after the search text is skipped, whatever it is.
            const std::size_t from = at + kNameSearch.size() + 1;
            // A line ending right after the search text puts from one past its end, where substr
            // would throw; it gives an empty name, not none. Later hits overwrite earlier ones.
            name = StripAll(from < line.size() ? std::string(line.substr(from)) : std::string(), "\"");
        }
    });
    return name;
}

}  // namespace sof2
