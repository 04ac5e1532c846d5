// SPDX-License-Identifier: MIT
#include "name/name_scan.h"

#include <string_view>

#include "name/name_setting.h"
#include "text/strip_all.h"

namespace sof2 {

std::optional<std::string> ScanName(const LineBuffer& lines) {
    std::optional<std::string> name;
    lines.ForEachLineHolding(PatternSearch(kNameSearch), [&](std::string_view line) {
        NameSettingFinder finder(line);
        for (std::size_t at = finder.Next(); at != std::string_view::npos; at = finder.Next()) {
            // One character after the search text is skipped, whatever it is.
            const std::size_t from = at + kNameSearch.size() + 1;
            name = StripAll(from < line.size() ? std::string(line.substr(from)) : std::string(), "\"");
        }
    });
    return name;
}

}  // namespace sof2
