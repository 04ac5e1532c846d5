#include "name/set_name.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "config/code_page.h"
#include "config/line_store.h"

namespace sof2 {
namespace {

constexpr std::string_view kSearch = "seta name ";

// The game's tokenizer knows no escapes, so the quotes counted from the start
// of the line tell whether a hit lies inside a quoted string. The count goes on
// from hit to hit, so that a long line costs one pass.
bool SetsTheName(std::string_view line) {
    std::size_t quotes = 0;
    std::size_t counted = 0;
    for (std::size_t at = line.find(kSearch); at != std::string_view::npos; at = line.find(kSearch, at + 1)) {
        quotes += static_cast<std::size_t>(std::count(line.begin() + static_cast<std::ptrdiff_t>(counted),
                                                      line.begin() + static_cast<std::ptrdiff_t>(at), '"'));
        counted = at;
        if (quotes % 2 == 0) return true;
    }
    return false;
}

}  // namespace

LineBuffer SetNamePass(LineBuffer lines, const std::string& name) {
    const std::string nameLine = std::string(kSearch) + '"' + name + '"';
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (SetsTheName(lines[i])) lines.Replace(i, nameLine);
    return lines;
}

void SetMpName(const std::filesystem::path& configFile, const std::string& name, Dialogs& dialogs) {
    LineBuffer lines;
    if (!LoadLines(lines, configFile, dialogs)) return;
    if (!SaveLines(SetNamePass(std::move(lines), name), configFile, dialogs)) return;
    dialogs.Message("multiplayer name set to " + AnsiToUtf8(name));
}

}  // namespace sof2
