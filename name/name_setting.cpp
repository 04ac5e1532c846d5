// SPDX-License-Identifier: MIT
#include "name/name_setting.h"

#include <algorithm>

namespace sof2 {

// Returns, one call at a time, the hits of the search text with an even number of double quotes
// before them, remembering where it stopped.
std::size_t NameSettingFinder::Next() {
    for (std::size_t at = line_.find(kNameSearch, from_); at != std::string_view::npos;
         at = line_.find(kNameSearch, at + 1)) {
        // Counts on from the last hit checked, since quotes_ already covers everything before it.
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

bool SetsTheName(std::string_view line) { return NameSettingFinder(line).Next() != std::string_view::npos; }

}  // namespace sof2
