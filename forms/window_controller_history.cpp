// SPDX-License-Identifier: MIT
// Main's history list: each change kept for the config file, with its time
// and words, newest first. A picked one can be undone (the file put back as
// it was before it) or its name taken into the name box.
#include <string>
#include <vector>

#include "forms/window_controller.h"
#include "name/name_line.h"
#include "operations/restore_version.h"
#include "platform/local_time.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// A menu takes "&" for an access key; the words show it as it is.
std::string AsMenuItem(const std::string& text) {
    std::string item;
    for (const char c : text) item += c == '&' ? std::string("&&") : std::string(1, c);
    return item;
}

constexpr char kWaitingItem[] = "waits for SOF2 to quit:   ";

std::optional<std::string> NameIn(std::string version) {
    LineBuffer lines;
    lines.AppendText(std::move(version));
    return ScanName(lines);
}

}  // namespace

void WindowController::ShowHistory(std::optional<PixelRect> under) {
    const auto path = ConfigFile();
    if (!path) return;
    ChangeHistory* history = History();
    if (const auto none = NoHistoryFolder(history)) return dialogs_.Message("There is " + *none + ".");
    const std::vector<HistoryEntry> entries = history->Entries(*path);
    const std::vector<WaitingChange> waiting = waiting_.List();
    if (entries.empty() && waiting.empty())
        return dialogs_.Message(
            "No change of sof2mp.cfg is kept yet. From now on, the file as it was before each "
            "change is kept, so that the change can be undone.");
    // What waits comes first, as it is the newest, and can be dropped.
    std::vector<std::string> items;
    for (const WaitingChange& change : waiting) items.push_back(AsMenuItem(kWaitingItem + change.shown));
    // Numbered as the command line numbers them, for its restore N.
    for (const HistoryEntry& entry : entries)
        items.push_back(
            AsMenuItem(std::to_string(entry.number) + "   " + LocalTimeText(entry.time) + "   " + entry.words));
    const auto picked = shell_.ChooseFromMenu(WindowId::Main, items, under);
    if (!picked) return;
    if (*picked < waiting.size()) {
        const WaitingChange& change = waiting[*picked];
        if (dialogs_.AskYesNo("This change waits for SOF2 to quit: " + change.shown +
                              "\r\n\r\nDrop it, so that it is never written?"))
            waiting_.Drop(change.number);
        return;
    }
    const std::size_t later = *picked - waiting.size();  // the changes made after it, newest first
    const HistoryEntry& entry = entries[later];
    const auto version = history->VersionBefore(*path, entry.number);
    if (!version) return dialogs_.Message("The history no longer holds sof2mp.cfg as it was before this change.");
    const auto name = NameIn(*version);
    std::vector<std::string> choices{"&Restore the file as it was before"};
    if (name) choices.push_back("Take its &name into the name box");
    const std::string undone = later == 0   ? "this change"
                               : later == 1 ? "this change and the one made after it"
                                            : "this change and the " + std::to_string(later) + " made after it";
    const std::string text = "Change " + std::to_string(entry.number) + ", " + LocalTimeText(entry.time) + ": " +
                             entry.words + "\r\n\r\nRestore puts sof2mp.cfg back as it was before this change" +
                             (name ? ", when the name was " + AnsiToUtf8(*name) : std::string()) + ": it undoes " +
                             undone + ". The restore is kept in the history too, and can be undone in its turn.";
    const auto answer = dialogs_.Choose(text, choices, 0);
    if (answer == 0u) {
        const RestoreRequest request{.number = entry.number};
        if (Run([&](const Answers& answers) { return RestoreVersion(request, answers, Context(*path)); }).status ==
            Outcome::Status::Done)
            Changed();
        return;
    }
    if (name && answer == 1u) {
        shell_.SetNameBoxText(AnsiToUtf8(*name));
        FocusNameBox();
    }
}

}  // namespace sof2
