// SPDX-License-Identifier: MIT
#include "forms/history_list.h"

#include <string>
#include <utility>
#include <vector>

#include "name/name_line.h"
#include "platform/local_time.h"
#include "platform/state_folder.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// A menu takes "&" for an access key; the words show it as it is.
std::string AsMenuItem(const std::string& text) {
    // Each "&" is doubled, so "Tom & Jo" goes in as "Tom && Jo" and the menu shows one.
    std::string item;
    for (const char c : text) item += c == '&' ? std::string("&&") : std::string(1, c);
    return item;
}

constexpr char kWaitingItem[] = "waits for SOF2 to quit:   ";

// The version is text in memory, so it goes through a LineBuffer to be scanned for its name; the
// result is empty when the scan finds none.
std::optional<std::string> NameIn(std::string version) {
    LineBuffer lines;
    lines.AppendText(std::move(version));
    return ScanName(lines);
}

}  // namespace

HistoryPick PickFromHistory(Shell& shell, Dialogs& dialogs, const std::filesystem::path& configFile,
                            ChangeHistory* history, WaitingChanges& waiting, std::optional<PixelRect> under) {
    // A null history has no reason of its own to give, so kNoStateFolder supplies the words.
    if (!history || history->unavailable()) {
        dialogs.Message("There is no folder for the history of changes: " +
                        (history ? *history->unavailable() : std::string(kNoStateFolder)) + ".");
        return {};
    }
    // Both lists are held until the end, because the row picked is turned back into a change by
    // its position in them.
    const std::vector<HistoryEntry> entries = history->Entries(configFile);
    const std::vector<WaitingChange> waits = waiting.List();
    if (entries.empty() && waits.empty()) {
        dialogs.Message(
            "No change of sof2mp.cfg is kept yet. From now on, the file as it was before each "
            "change is kept, so that the change can be undone.");
        return {};
    }
    // What waits comes first, as it is the newest, and can be dropped.
    std::vector<std::string> items;
    for (const WaitingChange& change : waits) items.push_back(AsMenuItem(kWaitingItem + change.shown));
    // Numbered as the command line numbers them, for its restore N.
    for (const HistoryEntry& entry : entries)
        items.push_back(
            AsMenuItem(std::to_string(entry.number) + "   " + LocalTimeText(entry.time) + "   " + entry.words));
    const auto picked = shell.ChooseFromMenu(WindowId::Main, items, under);
    if (!picked) return {};
    // The waiting changes fill the first rows: with two of them, rows 0 and 1 are waiting and row
    // 2 is the newest entry of the history.
    if (*picked < waits.size()) {
        const WaitingChange& change = waits[*picked];
        if (dialogs.AskYesNo("This change waits for SOF2 to quit: " + change.shown +
                             "\r\n\r\nDrop it, so that it is never written?"))
            waiting.Drop(change.number);
        // Dropped or not, a waiting change leaves the caller nothing to do, so the pick is empty.
        return {};
    }
    // With two waiting changes, row 5 gives 3: entries[3], which has three newer changes before
    // it.
    const std::size_t later = *picked - waits.size();  // the changes made after it, newest first
    const HistoryEntry& entry = entries[later];
    // An entry can be listed while its version is no longer to be had, so this is checked before a
    // restore is offered.
    const auto version = history->VersionBefore(configFile, entry.number);
    if (!version) {
        dialogs.Message("The history no longer holds sof2mp.cfg as it was before this change.");
        return {};
    }
    auto name = NameIn(*version);
    std::vector<std::string> answers{"&Restore the file as it was before"};
    // Offered only when the version holds a name, so the number of answers varies and answer 1 is
    // tested together with name below.
    if (name) answers.push_back("Take its &name into the name box");
    // A restore goes back past the later changes as well, so the question counts them: 3 reads
    // "this change and the 3 made after it".
    const std::string undone = later == 0   ? "this change"
                               : later == 1 ? "this change and the one made after it"
                                            : "this change and the " + std::to_string(later) + " made after it";
    const std::string text = "Change " + std::to_string(entry.number) + ", " + LocalTimeText(entry.time) + ": " +
                             entry.words + "\r\n\r\nRestore puts sof2mp.cfg back as it was before this change" +
                             (name ? ", when the name was " + AnsiToUtf8(*name) : std::string()) + ": it undoes " +
                             undone + ". The restore is kept in the history too, and can be undone in its turn.";
    const auto answer = dialogs.Choose(text, answers, 0);
    // Nothing is restored here; the entry goes back to the caller. An answer that is neither of
    // the two ends in an empty pick.
    if (answer == 0u) return {.restore = entry, .name = std::nullopt};
    if (name && answer == 1u) return {.restore = std::nullopt, .name = std::move(name)};
    return {};
}

}  // namespace sof2
