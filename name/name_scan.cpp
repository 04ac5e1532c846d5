#include "name/name_scan.h"

#include <string_view>

#include "config/strip_all.h"

namespace sof2 {

std::optional<std::string> ScanName(const LineBuffer& lines) {
    constexpr std::string_view kSearch = "seta name ";
    std::optional<std::string> name;
    for (const auto line : lines) {
        for (std::size_t at = line.find(kSearch); at != std::string_view::npos; at = line.find(kSearch, at + 1)) {
            // One character after the search text is skipped, whatever it is.
            const std::size_t from = at + kSearch.size() + 1;
            name = StripAll(from < line.size() ? std::string(line.substr(from)) : std::string(), "\"");
        }
    }
    return name;
}

}  // namespace sof2
