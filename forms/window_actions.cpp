// SPDX-License-Identifier: MIT
// What the windows' controls do, the exit among them, and each place where
// the windows run a verb on the config file: set name, bind, unbind,
// restore, and the writes of what waited for the game.
#include <string>
#include <utility>

#include "binds/bind_message.h"
#include "binds/unbind.h"
#include "binds/viewer_scan.h"
#include "forms/history_list.h"
#include "forms/name_box.h"
#include "forms/window_controller.h"
#include "name/set_name.h"
#include "operations/restore_version.h"
#include "startup/write_waiting.h"
#include "text/code_page.h"

namespace sof2 {

std::vector<WindowId> ExitOrder(bool bindValuesShown, bool viewBindsShown, bool previewShown) {
    std::vector<WindowId> order;
    if (bindValuesShown) order.push_back(WindowId::BindValues);
    if (viewBindsShown) order.push_back(WindowId::ViewBinds);
    if (previewShown) order.push_back(WindowId::Preview);
    order.push_back(WindowId::Main);
    return order;
}

WaitingChanges::Hooks WindowController::WaitingHooks() {
    return {.timer = [this]() -> Timer& { return shell_.GameWatchTimer(); },
            .running = gameRunning_,
            .stamp = [this] { return ConfigFileStamp(); },
            .busy = [this] { return busy_ > 0; },
            .writeAll =
                [this] {
                    return WriteAllWaiting(waiting_.store(), gameRunning_, dialogs_, access_, History(),
                                           WithoutHistory::Ask, [this] { Changed(); });
                },
            .shown = [this](std::size_t waiting) { ShowWaiting(waiting); }};
}

void WindowController::RunAction(WindowId window, const Control& control) {
    const Busy busy(busy_);
    switch (control.action) {
    case Action::None: return;
    case Action::Drag: return shell_.Drag(window);
    case Action::Minimise: return placing_.Minimise(window);
    case Action::Hide:
        if (window == WindowId::Chooser) choosing_ = false;
        return shell_.Hide(window);
    case Action::Exit: return Exit();
    case Action::SplashPressed:
        if (notFound_) return shell_.EndProgram();
        return shell_.Drag(window);
    case Action::ChooseGameFolder:
        if (!notFound_) return shell_.Drag(window);
        gameFolderAsked_ = true;
        return;
    case Action::SetMpName:
        if (const auto path = ConfigFile())
            SetMpName(*path, shell_.NameBoxText(), dialogs_, gameRunning_, access_, History(), &waiting_);
        return Changed();
    case Action::BindMessage:
        if (const auto path = ConfigFile())
            BindMessage(*path, shell_.NameBoxText(), dialogs_, gameRunning_, access_, History(), &waiting_);
        return Changed();
    case Action::ViewBinds: return ViewBinds();
    case Action::RemoveBind: return RemoveBind();
    case Action::Clear: shell_.SetNameBoxText({}); return keyboard_.FocusNameBox();
    case Action::Insert:
        shell_.SetNameBoxText(InsertAtCaret(shell_.NameBoxText(), shell_.NameBoxCaret(), control.code));
        return keyboard_.FocusNameBox();
    case Action::Choose:
        choice_ = shell_.SelectedChoice();
        if (!choice_) return;
        choosing_ = false;
        return shell_.Hide(window);
    }
}

void WindowController::CloseRequested(WindowId window) {
    const Busy busy(busy_);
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
        if (!answer) return;
        if (*answer == 1) waiting_.Drop();
    }
    placing_.SavePlaces();
    for (const WindowId window : ExitOrder(shell_.IsShown(WindowId::BindValues), shell_.IsShown(WindowId::ViewBinds),
                                           shell_.IsShown(WindowId::Preview)))
        placing_.SlideOut(window);
    shell_.EndProgram();
}

void WindowController::SessionEnds() {
    placing_.SavePlaces();
    shell_.EndProgram();
}

// Each list's picked message goes, each after its own question.
void WindowController::RemoveBind() {
    bool picked = false;
    for (const MessageList list : {MessageList::Global, MessageList::Team}) {
        const auto row = shell_.PickedMessage(list);
        if (!row || *row >= viewer_.Listed(list).size()) continue;
        picked = true;
        const ItemBind bind = BindOfItem(viewer_.Listed(list)[*row]);
        if (const auto path = ConfigFile())
            RemoveBoundMessage(*path, std::string(bind.key), std::string(bind.message), dialogs_, gameRunning_, access_,
                               History(), &waiting_, [this] { Changed(); });
    }
    if (!picked) dialogs_.Message("Pick a message in one of the lists first, then remove it.");
}

// A picked change is undone (the file put back as it was before it) or its
// name taken into the name box.
void WindowController::ShowHistory(std::optional<PixelRect> under) {
    const auto path = ConfigFile();
    if (!path) return;
    ChangeHistory* history = History();
    const HistoryPick pick = PickFromHistory(shell_, dialogs_, *path, history, waiting_, under);
    if (pick.restore) {
        const HistoryEntry& entry = *pick.restore;
        return RestoreVersion(*path, entry.number, dialogs_, gameRunning_, access_, *history, &waiting_,
                              [this] { Changed(); });
    }
    if (pick.name) {
        shell_.SetNameBoxText(AnsiToUtf8(*pick.name));
        keyboard_.FocusNameBox();
    }
}

}  // namespace sof2
