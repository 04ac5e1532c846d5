// SPDX-License-Identifier: MIT
#include "name/set_name.h"

#include <optional>
#include <string_view>
#include <utility>

#include "name/name_line.h"
#include "text/code_page.h"

namespace sof2 {

namespace {

// Turns a typed name into a quoted name line and puts it in the config file. SetMpName has
// NameForTheFile convert and check the name, then gives WriteBesideTheGame a closure that calls
// WriteName. WriteName runs SetNamePass inside EditFile and words its confirmation by the place
// that pass reports. Past NameForTheFile the name is ANSI bytes, turned back into UTF-8 for the
// texts shown.
std::string NameLine(std::string_view name) { return std::string(kNameSearch) + '"' + std::string(name) + '"'; }

}  // namespace

QuotedValue NameForTheFile(std::string_view typed) {
    auto value = ValueForQuotes(typed, "name");
    if (!value.ok()) return value;
    // The length is judged on the finished line, so the search text and both quotes count towards
    // it, not just the name.
    if (auto tooLong = LineTooLong(NameLine(value.bytes), "name")) return {{}, std::move(*tooLong)};
    return value;
}

NamePassOutcome SetNamePass(LineBuffer lines, const std::string& name) {
    const std::string nameLine = NameLine(name);
    std::optional<std::string> lastReplaced;
    lines.ReplaceLinesHolding(PatternSearch(kNameSearch),
                              [&](std::string_view line) -> std::optional<std::string_view> {
                                  if (!SetsTheName(line)) return std::nullopt;
                                  // Each match overwrites the one before, so the old name comes
                                  // from the last line replaced, just as ScanName lets the last
                                  // hit win.
                                  lastReplaced = line;
                                  return nameLine;
                              });
    if (lastReplaced) {
        auto oldName = ScanName(LineBuffer{*lastReplaced});
        return {std::move(lines), NameLinePlace::Replaced, oldName.value_or("")};
    }
    // Asked before push_back, after which the buffer is no longer empty.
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

EditStatus WriteName(const std::filesystem::path& configFile, const std::string& name, Dialogs& dialogs,
                     const FileAccess& access, const EditOptions& options) {
    // Set from inside the pass. EditFile may run the pass again on a fresh read, so after a write
    // this holds the place found by the try that was written.
    NameLinePlace place = NameLinePlace::Replaced;
    const auto status = EditFile(
        configFile,
        [&](LineBuffer lines) -> std::optional<Change> {
            auto outcome = SetNamePass(std::move(lines), name);
            place = outcome.place;
            return Change{std::move(outcome.lines), outcome.Words(name), std::nullopt};
        },
        dialogs, access, options);
    if (status == EditStatus::Written) dialogs.Message(NameSetMessage(name, place));
    return status;
}

void SetMpName(const std::filesystem::path& configFile, const std::string& name, Dialogs& dialogs,
               const GameRunningCheck& gameRunning, const FileAccess& access, ChangeHistory* history,
               LaterWrites* later) {
    auto value = NameForTheFile(name);
    if (!value.ok()) return ReportRefusal("error: the name was not set", value.refusal, dialogs);
    // Has to come before the closure below, which moves value.bytes away.
    const WaitingChange waiting = NameChange(configFile, value.bytes);
    // The closure owns its path and name, but dialogs is held by reference and history by pointer,
    // so both must outlive it.
    WriteBesideTheGame(gameRunning, dialogs, later, waiting,
                       [configFile, bytes = std::move(value.bytes), &dialogs, access, history] {
                           WriteName(configFile, bytes, dialogs, access, WithHistory(history));
                       });
}

}  // namespace sof2
