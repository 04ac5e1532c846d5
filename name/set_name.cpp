// SPDX-License-Identifier: MIT
#include "name/set_name.h"

#include <optional>
#include <string_view>
#include <utility>

#include "name/name_line.h"
#include "text/code_page.h"

namespace sof2 {

// Builds the line that sets the player's name and puts it into a config file's lines.
// NameForTheFile turns typed UTF-8 into the bytes that line can hold, or a refusal; those bytes
// then go to SetNamePass, which edits the lines in memory and hands them back with what became of
// them. The message functions turn that result into UTF-8 text for the player.
std::string NameLine(std::string_view name) { return std::string(kNameSearch) + '"' + std::string(name) + '"'; }

QuotedValue NameForTheFile(std::string_view typed) {
    auto value = ValueForQuotes(typed, "name");
    if (!value.ok()) return value;
    // The limit is on the whole line, so the setting's text and both quotes are measured with the
    // name.
    if (auto tooLong = LineTooLong(NameLine(value.bytes), "name")) return {{}, std::move(*tooLong)};
    return value;
}

NamePassOutcome SetNamePass(LineBuffer lines, const std::string& name) {
    const std::string nameLine = NameLine(name);
    // A copy, as the view given to the callback is of a line about to be replaced. Each match
    // overwrites it: with lines that set A and then B, oldName becomes B.
    std::optional<std::string> lastReplaced;
    lines.ReplaceLinesHolding(PatternSearch(kNameSearch),
                              [&](std::string_view line) -> std::optional<std::string_view> {
                                  if (!SetsTheName(line)) return std::nullopt;
                                  lastReplaced = line;
                                  return nameLine;
                              });
    if (lastReplaced) {
        auto oldName = ScanName(LineBuffer{*lastReplaced});
        return {std::move(lines), NameLinePlace::Replaced, oldName.value_or("")};
    }
    // Judged before the push below, after which the lines are no longer empty.
    const auto place = lines.empty() ? NameLinePlace::NewFile : NameLinePlace::Added;
    lines.push_back(nameLine);
    return {std::move(lines), place, {}};
}

std::string NamePassOutcome::Words(const std::string& name) const {
    if (place != NameLinePlace::Replaced) return "name " + AnsiToUtf8(name) + " added";
    return "name " + AnsiToUtf8(oldName) + " \u2192 " + AnsiToUtf8(name);
}

std::string NameSetMessage(const std::string& name, NameLinePlace place) {
    std::string said = "multiplayer name set to " + AnsiToUtf8(name);
    if (place == NameLinePlace::Added) said += "\r\n\r\nThe file had no name line: one was added at its end.";
    if (place == NameLinePlace::NewFile) said += "\r\n\r\nThe file was empty or missing: it now holds the name line.";
    return said;
}

WaitingChange NameChange(const std::filesystem::path& configFile, const std::string& name) {
    return {.configFile = configFile, .verb = kSetNameVerb, .words = {name}, .shown = "name " + AnsiToUtf8(name)};
}

}  // namespace sof2
