// SPDX-License-Identifier: MIT
#include "name/set_name.h"

#include <optional>
#include <string_view>
#include <utility>

#include "name/name_line.h"
#include "operations/edit_step.h"
#include "operations/quoted_value.h"
#include "text/code_page.h"

namespace sof2 {

NamePassOutcome SetNamePass(LineBuffer lines, const std::string& name) {
    const std::string nameLine = std::string(kNameSearch) + '"' + name + '"';
    bool replaced = false;
    lines.ReplaceLinesHolding(PatternSearch(kNameSearch),
                              [&](std::string_view line) -> std::optional<std::string_view> {
                                  if (!SetsTheName(line)) return std::nullopt;
                                  replaced = true;
                                  return nameLine;
                              });
    if (replaced) return {std::move(lines), NameLinePlace::Replaced};
    const auto place = lines.empty() ? NameLinePlace::NewFile : NameLinePlace::Added;
    lines.push_back(nameLine);
    return {std::move(lines), place};
}

std::string NameSetMessage(const std::string& name, NameLinePlace place) {
    std::string said = "multiplayer name set to " + AnsiToUtf8(name);
    if (place == NameLinePlace::Added) said += "\r\n\r\nThe file had no name line: one was added at its end.";
    if (place == NameLinePlace::NewFile) said += "\r\n\r\nThe file was empty or missing: it now holds the name line.";
    return said;
}

void SetMpName(const std::filesystem::path& configFile, const std::string& name, Dialogs& dialogs,
               const GameRunningCheck& gameRunning, const FileAccess& access) {
    const auto value = ValueForQuotes(name, "name");
    if (!value.ok()) return ReportRefusal("error: the name was not set", value.refusal, dialogs);
    if (!WriteDespiteRunningGame(gameRunning, dialogs)) return;
    NameLinePlace place = NameLinePlace::Replaced;
    const auto status = EditFile(
        configFile,
        [&](LineBuffer lines) -> std::optional<LineBuffer> {
            auto outcome = SetNamePass(std::move(lines), value.bytes);
            place = outcome.place;
            return std::move(outcome.lines);
        },
        dialogs, access);
    if (status == EditStatus::Written) dialogs.Message(NameSetMessage(value.bytes, place));
}

}  // namespace sof2
