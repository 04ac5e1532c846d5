#include "name/set_name.h"

#include <algorithm>
#include <string_view>

#include "config/code_page.h"
#include "config/line_store.h"

namespace sof2 {
namespace {

constexpr std::string_view kSearch = "seta name ";

// The game's tokenizer knows no escapes, so a quote count from the start of
// the line tells whether a position lies inside a quoted string.
bool InsideQuotes(const std::string& line, std::size_t at) {
    return std::count(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(at), '"') % 2 == 1;
}

bool SetsTheName(const std::string& line) {
    for (std::size_t at = line.find(kSearch); at != std::string::npos; at = line.find(kSearch, at + 1))
        if (!InsideQuotes(line, at)) return true;
    return false;
}

}  // namespace

LineBuffer SetNamePass(const LineBuffer& lines, const std::string& name) {
    const std::string nameLine = std::string(kSearch) + '"' + name + '"';
    LineBuffer out;
    out.reserve(lines.size());
    for (const auto& line : lines) out.push_back(SetsTheName(line) ? nameLine : line);
    return out;
}

void SetMpName(const std::filesystem::path& configFile, const std::string& name, Dialogs& dialogs) {
    LineBuffer lines;
    if (!LoadLines(lines, configFile, dialogs)) return;
    if (!SaveLines(SetNamePass(lines, name), configFile, dialogs)) return;
    dialogs.Message("multiplayer name set to " + AnsiToUtf8(name));
}

}  // namespace sof2
