// SPDX-License-Identifier: MIT
#include "name/set_name.h"

#include <optional>
#include <string_view>
#include <utility>

#include "name/name_line.h"
#include "operations/file_reports.h"
#include "text/code_page.h"

namespace sof2 {

LineBuffer SetNamePass(LineBuffer lines, const std::string& name) {
    const std::string nameLine = std::string(kNameSearch) + '"' + name + '"';
    lines.ReplaceLinesHolding(PatternSearch(kNameSearch),
                              [&](std::string_view line) -> std::optional<std::string_view> {
                                  if (!SetsTheName(line)) return std::nullopt;
                                  return nameLine;
                              });
    return lines;
}

std::string NameSetMessage(const std::string& name) { return "multiplayer name set to " + AnsiToUtf8(name); }

void SetMpName(const std::filesystem::path& configFile, const std::string& name, Dialogs& dialogs,
               const GameRunningCheck& gameRunning, const FileAccess& access) {
    if (!WriteDespiteRunningGame(gameRunning, dialogs)) return;
    LineBuffer lines;
    if (!LoadAndReport(lines, configFile, dialogs, access.files)) return;
    if (!SaveAndReport(SetNamePass(std::move(lines), name), configFile, dialogs, access)) return;
    dialogs.Message(NameSetMessage(name));
}

}  // namespace sof2
