// SPDX-License-Identifier: MIT
// What the windows' controls do, the exit among them, and each place where
// the windows run a verb on the config file: set name, bind, the viewer's
// remove, restore, and the writes of what waited for the game, each asking
// the player what it needs answered.
#include <string>
#include <utility>

#include "binds/bind_message.h"
#include "binds/unbind.h"
#include "binds/viewer_scan.h"
#include "forms/history_list.h"
#include "forms/name_box.h"
#include "forms/window_controller.h"
#include "name/set_name.h"
#include "names/name_keys.h"
#include "names/set_mp_name.h"
#include "operations/conversation.h"
#include "operations/restore_version.h"
#include "startup/write_waiting.h"
#include "text/code_page.h"

namespace sof2 {

// Turns a press on a control into work: RunAction switches on the control's action, and
// CloseRequested finds a window's own close control and sends it the same way. An edit takes its
// path from ConfigFile, builds a request and hands Run a verb that gets its surroundings from
// Context; Changed then lists a shown viewer anew. Changes that waited come in from the timer
// instead, through the hooks, and end in the same Run. busy_ keeps the two apart: while a handler
// is counted there, the timer's look writes nothing.
std::vector<WindowId> ExitOrder(bool bindValuesShown, bool viewBindsShown, bool previewShown) {
    std::vector<WindowId> order;
    if (bindValuesShown) order.push_back(WindowId::BindValues);
    if (viewBindsShown) order.push_back(WindowId::ViewBinds);
    if (previewShown) order.push_back(WindowId::Preview);
    order.push_back(WindowId::Main);
    return order;
}

// The constructor calls this while waiting_ is still being built, so the lambdas only capture this
// and reach the members when called. gameRunning_ is copied at once and must stay declared before
// waiting_.
WaitingChanges::Hooks WindowController::WaitingHooks() {
    return {.timer = [this]() -> Timer& { return shell_.GameWatchTimer(); },
            .running = gameRunning_,
            .stamp = [this] { return ConfigFileStamp(); },
            .busy = [this] { return busy_ > 0; },
            .writeAll =
                [this] {
                    // The count returned goes back to Look(), which starts the watch again if it
                    // is above zero.
                    return WriteAllWaiting(waiting_.store(), gameRunning_, [this](const WaitingChange& change) {
                        Run([&](const Answers& answers) {
                            return WriteWaiting(change, answers, Context({}), favourites_);
                        });
                        Changed();
                        return true;
                    });
                },
            .shown = [this](std::size_t waiting) { ShowWaiting(waiting); }};
}

void WindowController::RunAction(WindowId window, const Control& control) {
    // A depth, not a flag, because handlers nest: CloseRequested makes it 1, its RunAction 2, and
    // the inner return leaves 1, which is still busy.
    const Busy busy(busy_);
    switch (control.action) {
    case Action::None: return;
    case Action::Drag: return shell_.Drag(window);
    case Action::Minimise: return placing_.Minimise(window);
    case Action::Hide:
        // choice_ stays empty from OfferChoice, which is how a chooser closed without a pick is
        // told apart.
        if (window == WindowId::Chooser) choosing_ = false;
        return shell_.Hide(window);
    case Action::Exit: return Exit();
    case Action::SplashPressed:
        if (notFound_) return shell_.EndProgram();
        return shell_.Drag(window);
    case Action::ChooseGameFolder:
        if (!notFound_) return shell_.Drag(window);
        // Only noted here; TakeGameFolderAsked hands it on once and clears it.
        gameFolderAsked_ = true;
        return;
    case Action::SetMpName:
        // Without a path nothing is run, and ConfigFile has already told the player why.
        if (const auto path = ConfigFile()) {
            const SetNameRequest request{.name = shell_.NameBoxText()};
            Run([&](const Answers& answers) { return SetName(request, answers, Context(*path)); });
        }
        return Changed();
    case Action::BindMessage:
        if (const auto path = ConfigFile()) {
            const BindMessageRequest request{.message = shell_.NameBoxText()};
            Run([&](const Answers& answers) { return sof2::BindMessage(request, answers, Context(*path)); });
        }
        return Changed();
    case Action::ViewBinds: return ViewBinds();
    case Action::RemoveBind: return RemoveBind();
    case Action::Clear: shell_.SetNameBoxText({}); return keyboard_.FocusNameBox();
    case Action::Insert:
        shell_.SetNameBoxText(InsertAtCaret(shell_.NameBoxText(), shell_.NameBoxCaret(), control.code));
        return keyboard_.FocusNameBox();
    case Action::Choose:
        choice_ = shell_.SelectedChoice();
        // With no row selected the chooser stays open and choosing_ holds.
        if (!choice_) return;
        choosing_ = false;
        return shell_.Hide(window);
    case Action::KeepFavourite:
    case Action::TakeFavourite:
    case Action::RemoveFavourite:
    case Action::FavouriteUp:
    case Action::FavouriteDown:
    case Action::FavouriteKey:
    case Action::FavouritesKey: return FavouriteAction(control.action);
    }
}

void WindowController::CloseRequested(WindowId window) {
    const Busy busy(busy_);
    // The first Exit or Hide control in the table wins. Going through RunAction keeps its side
    // effects, such as Exit's question about waiting changes.
    for (const Control& control : layout(window).controls)
        if (control.action == Action::Exit || control.action == Action::Hide) return RunAction(window, control);
    shell_.EndProgram();
}

void WindowController::Exit() {
    if (const std::size_t waiting = waiting_.size(); waiting > 0) {
        const bool one = waiting == 1;
        const auto answer = dialogs_.Choose(
            std::string(one ? "A change waits" : std::to_string(waiting) + " changes wait") +
                " for SOF2 to quit. Kept, " + (one ? "it is" : "they are") +
                " written at sof2name's next start, or by the next sof2name command, once SOF2 has quit.",
            {one ? "&Keep it and quit" : "&Keep them and quit", one ? "&Drop it and quit" : "&Drop them and quit"}, 0);
        // No answer calls off the exit before anything is saved or hidden. Answer 0 leaves the
        // changes in the store, 1 drops them all.
        if (!answer) return;
        if (*answer == 1) waiting_.Drop();
    }
    // Saved before the slide, which moves the windows away and hides them.
    placing_.SavePlaces();
    // Which windows are shown is asked once, before the first one slides out.
    for (const WindowId window : ExitOrder(shell_.IsShown(WindowId::BindValues), shell_.IsShown(WindowId::ViewBinds),
                                           shell_.IsShown(WindowId::Preview)))
        placing_.SlideOut(window);
    shell_.EndProgram();
}

void WindowController::SessionEnds() {
    placing_.SavePlaces();
    shell_.EndProgram();
}

// The item picked in each list goes, each after its own question: a
// message with the lines that bind its key, while they bind it; a key that
// changes the name, while it runs what the list showed.
void WindowController::RemoveBind() {
    bool picked = false;
    for (const MessageList list : kViewerLists) {
        const auto row = shell_.PickedMessage(list);
        const bool keys = list == MessageList::NameKeys;
        // Each list's pick is read on its own turn, after an earlier removal may have listed the
        // file anew, so the row is checked against the list as it is now.
        if (!row || *row >= (keys ? viewer_.NameKeys().size() : viewer_.Listed(list).size())) continue;
        // Set before the item is read, so that a row that yields no key is passed over without the
        // "Pick a message" text.
        picked = true;
        UnbindRequest request;
        if (keys) {
            const auto item = NameKeyOfItem(viewer_.NameKeys()[*row]);
            if (!item) continue;
            // The words are taken at the same row as the key, so NameKeys and NameKeyWords must
            // keep the same order and length.
            request = {.key = item->key,
                       .message = std::nullopt,
                       .command = item->command,
                       .listed = viewer_.NameKeyWords()[*row]};
        } else {
            const ItemBind bind = BindOfItem(viewer_.Listed(list)[*row]);
            request = {.key = AnsiToUtf8(std::string(bind.key)), .message = std::string(bind.message)};
        }
        const auto path = ConfigFile();
        if (!path) continue;
        if (ShowAnew(Run([&](const Answers& answers) { return Unbind(request, answers, Context(*path)); }))) Changed();
    }
    if (!picked) dialogs_.Message("Pick a message in one of the lists first, then remove it.");
}

// A picked change is undone (the file put back as it was before it) or its
// name taken into the name box.
void WindowController::ShowHistory(std::optional<PixelRect> under) {
    const auto path = ConfigFile();
    if (!path) return;
    const HistoryPick pick = PickFromHistory(shell_, dialogs_, *path, History(), waiting_, under);
    if (pick.restore) {
        const RestoreRequest request{.number = pick.restore->number};
        if (ShowAnew(Run([&](const Answers& answers) { return RestoreVersion(request, answers, Context(*path)); })))
            Changed();
        // A restore and a name are never both carried out; the restore goes first.
        return;
    }
    if (pick.name) {
        shell_.SetNameBoxText(AnsiToUtf8(*pick.name));
        keyboard_.FocusNameBox();
    }
}

// The verbs passed in capture their callers' locals by reference, so none may be kept beyond this
// call.
Outcome WindowController::Run(const Verb& verb) { return Converse(verb, dialogs_, access_.elevation); }

// Points into this controller: later is its own waiting_, and history is null where there is none.
// The writes of waiting changes pass an empty path.
VerbContext WindowController::Context(const std::filesystem::path& configFile) {
    return {.configFile = configFile,
            .access = access_,
            .history = History(),
            .gameRunning = gameRunning_,
            .later = &waiting_};
}

}  // namespace sof2
