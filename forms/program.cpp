// SPDX-License-Identifier: MIT
#include "forms/program.h"

#include <stdexcept>
#include <thread>
#include <utility>

#include "binds/bind_message.h"
#include "binds/unbind.h"
#include "binds/viewer_scan.h"
#include "forms/name_box.h"
#include "forms/preview.h"
#include "forms/slide.h"
#include "forms/window_layouts.h"
#include "name/set_name.h"
#include "platform/native_path.h"
#include "startup/game_location.h"
#include "text/code_page.h"

namespace sof2 {

// Carries out what the windows' controls ask for: Run maps a control's action to calls on the
// shell, the dialogs or the config file. UseInstallation sets the folder and path mapper that each
// use of that file goes by, so it comes before them. layouts_ holds the program's own copy of the
// window tables, whose texts SetCaption changes. listed_ holds the messages last read for the
// viewer, which RemoveBind looks the picked rows up in. Changes that must wait for the game to
// quit are kept in waiting_, which reports their number to ShowWaiting.
std::vector<WindowId> ExitOrder(bool bindValuesShown, bool viewBindsShown, bool previewShown) {
    std::vector<WindowId> order;
    if (bindValuesShown) order.push_back(WindowId::BindValues);
    if (viewBindsShown) order.push_back(WindowId::ViewBinds);
    if (previewShown) order.push_back(WindowId::Preview);
    order.push_back(WindowId::Main);
    return order;
}

namespace {

std::array<FormLayout, kWindowCount> AllLayouts() {
    std::array<FormLayout, kWindowCount> layouts;
    // Each layout sits at its id's number; the enum counts from 0 without gaps, so each number
    // fits the array.
    for (const WindowId id : kWindows) layouts[static_cast<std::size_t>(id)] = LayoutOf(id);
    return layouts;
}

Control& LabelIn(FormLayout& layout, LabelPlace label) {
    auto* control = layout.Named(label.name);
    // A place that does not match the window tables is a fault in the program, so it throws rather
    // than leave a caption unset.
    if (!control || (control->kind != Kind::Label && control->kind != Kind::GameText))
        throw std::logic_error("no label " + std::string(label.name) + " in " + layout.name);
    return *control;
}

}  // namespace

Program::Program(Shell& shell, Dialogs& dialogs, GameRunningCheck gameRunning, FileAccess access)
    : Program(shell, dialogs, std::move(gameRunning), access, SystemHistory(access.files)) {}

// The callbacks given to waiting_ hold this, so the program must stay at one address while they
// may be called. The timer is fetched from the shell when it is asked for, not here.
Program::Program(Shell& shell, Dialogs& dialogs, GameRunningCheck gameRunning, FileAccess access,
                 std::optional<ChangeHistory> history)
    : shell_(shell),
      dialogs_(dialogs),
      gameRunning_(std::move(gameRunning)),
      access_(access),
      history_(std::move(history)),
      layouts_(AllLayouts()),
      waiting_([this]() -> Timer& { return shell_.GameWatchTimer(); }, gameRunning_,
               [this] { return ConfigFileStamp(); }, [this](std::size_t waiting) { ShowWaiting(waiting); }) {}

void Program::Run(WindowId window, const Control& control) {
    switch (control.action) {
    case Action::None: return;
    case Action::Drag: return shell_.Drag(window);
    case Action::Minimise: return shell_.Minimise(window);
    case Action::Hide:
        // OfferChoice emptied choice_, so hiding the chooser leaves choosing_ false with no
        // choice: the player picked nothing.
        if (window == WindowId::Chooser) choosing_ = false;
        return shell_.Hide(window);
    case Action::Exit: return Exit();
    case Action::SplashPressed:
        // Once the game is not found, a press on the splash ends the program; until then it drags
        // the window.
        if (notFound_) return shell_.EndProgram();
        return shell_.Drag(window);
    case Action::ChooseGameFolder:
        if (!notFound_) return shell_.Drag(window);
        // Only notes the wish; nothing is opened here.
        gameFolderAsked_ = true;
        return;
    case Action::SetMpName:
        // ConfigFile has already told the player when it gives no path, so there is no else.
        if (const auto path = ConfigFile())
            SetMpName(*path, shell_.NameBoxText(), dialogs_, gameRunning_, access_, History(), &waiting_);
        return Changed();
    case Action::BindMessage:
        if (const auto path = ConfigFile())
            BindMessage(*path, shell_.NameBoxText(), dialogs_, gameRunning_, access_, History(), &waiting_);
        return Changed();
    case Action::ViewBinds: return ViewBinds();
    case Action::RemoveBind: return RemoveBind();
    case Action::Clear: return shell_.SetNameBoxText({});
    case Action::Insert:
        return shell_.SetNameBoxText(InsertAtCaret(shell_.NameBoxText(), shell_.NameBoxCaret(), control.code));
    case Action::Choose:
        choice_ = shell_.SelectedChoice();
        // With no row selected the chooser stays open and choosing_ stays true.
        if (!choice_) return;
        choosing_ = false;
        return shell_.Hide(window);
    }
}

void Program::UseInstallation(std::string configDir, NativePathMapper paths) {
    configDir_ = std::move(configDir);
    paths_ = std::move(paths);
}

void Program::ShowMain() {
    // The bind values window is shown by the first call alone, so a later call does not bring it
    // back after the player hides it.
    if (!mainLoaded_) {
        mainLoaded_ = true;
        shell_.Show(WindowId::BindValues);
    }
    shell_.Show(WindowId::Main);
    // Docked before it is shown, so that it comes up in place.
    shell_.Dock(WindowId::Preview, WindowId::Main);
    shell_.Show(WindowId::Preview);
}

void Program::OfferChoice(const std::vector<std::string>& rows) {
    // Drops the answer to an earlier offer, so that it cannot pass for an answer to this one.
    choice_.reset();
    choosing_ = true;
    shell_.SetChoices(rows);
    shell_.Show(WindowId::Chooser);
}

void Program::WindowMoved(WindowId window) {
    if (window == WindowId::Main) shell_.Dock(WindowId::Preview, WindowId::Main);
}

void Program::NameBoxChanged() {
    const std::string text = shell_.NameBoxText();
    for (const LabelPlace strip : kPreviewStrips) SetCaption(strip, text);
    // The checks take ANSI bytes while the box and the captions hold UTF-8; PreviewHints converts
    // its result back.
    const std::string hints = PreviewHints(Utf8ToAnsi(text));
    for (const LabelPlace label : kPreviewHints) SetCaption(label, hints);
}

void Program::CloseRequested(WindowId window) {
    // The first exit or hide control in the table stands for the window's close, so closing acts
    // as that control would, with the question in Exit about waiting changes.
    for (const Control& control : layout(window).controls)
        if (control.action == Action::Exit || control.action == Action::Hide) return Run(window, control);
    // A window with neither control ends the program at once, without sliding out.
    shell_.EndProgram();
}

void Program::SlideOut(WindowId window) {
    for (const int left : SlideSteps(shell_.Left(window))) {
        // The loop holds the thread and handles no events between steps, so each step asks for its
        // repaint outright.
        shell_.MoveLeftEdge(window, left);
        std::this_thread::sleep_for(kSlideStepPause);
        shell_.RepaintNow(window);
    }
    shell_.Hide(window);
}

void Program::SetCaption(LabelPlace label, const std::string& text) {
    Control& control = LabelIn(layouts_[Index(label.window)], label);
    // The splash sets its status on every tick while it waits for the game.
    if (control.text == text) return;
    control.text = text;
    shell_.Invalidate(label.window);
}

void Program::Exit() {
    // A no leaves the waiting changes and all windows as they were; a yes drops the changes before
    // anything closes.
    if (waiting_.size() > 0) {
        const bool one = waiting_.size() == 1;
        if (!dialogs_.AskYesNo(std::string(one ? "A change waits" : "Changes wait") +
                               " for SOF2 to quit, to be written then. Quit all the same and drop " +
                               (one ? "it" : "them") + "?"))
            return;
        waiting_.Drop();
    }
    // Which windows are shown is asked once, before the first slide. With the preview alone open
    // beside main, the order is Preview, then Main.
    for (const WindowId window : ExitOrder(shell_.IsShown(WindowId::BindValues), shell_.IsShown(WindowId::ViewBinds),
                                           shell_.IsShown(WindowId::Preview)))
        SlideOut(window);
    shell_.EndProgram();
}

// The lists show the file as it is now, however often they are asked for.
void Program::ViewBinds() {
    shell_.Show(WindowId::ViewBinds);
    // Emptied first, so that without a config file both lists come out empty instead of keeping
    // old rows.
    listed_ = {};
    if (const auto path = ConfigFile()) ViewBoundMessages(*path, dialogs_, listed_, access_.files);
    for (const MessageList list : {MessageList::Global, MessageList::Team}) {
        shell_.ClearMessages(list);
        // The shell gets the items in the order of listed_, converted for show, so a row number
        // picks the same message in both.
        for (const auto item : Listed(list)) shell_.AddMessage(list, AnsiToUtf8(std::string(item)));
    }
    // The counts are the shell's, so they are read after both lists are filled.
    const std::string global = AnsiToUtf8(GlobalCountCaption(shell_.MessageCount(MessageList::Global)));
    const std::string team = AnsiToUtf8(TeamCountCaption(shell_.MessageCount(MessageList::Team)));
    for (const LabelPlace label : kGlobalCountCaption) SetCaption(label, global);
    for (const LabelPlace label : kTeamCountCaption) SetCaption(label, team);
}

// A hidden viewer needs no refresh, as ViewBinds reads the file anew whenever it opens.
void Program::Changed() {
    if (shell_.IsShown(WindowId::ViewBinds)) ViewBinds();
}

// Each list's picked message goes, each after its own question.
void Program::RemoveBind() {
    bool picked = false;
    for (const MessageList list : {MessageList::Global, MessageList::Team}) {
        const auto row = shell_.PickedMessage(list);
        // Checked against the list as it is now: a removal in the first round may have refilled
        // listed_ through Changed.
        if (!row || *row >= Listed(list).size()) continue;
        picked = true;
        const ItemBind bind = BindOfItem(Listed(list)[*row]);
        // Key and message go in as strings of their own, since the callback may refill listed_
        // while the removal is still under way.
        if (const auto path = ConfigFile())
            RemoveBoundMessage(*path, std::string(bind.key), std::string(bind.message), dialogs_, gameRunning_, access_,
                               History(), &waiting_, [this] { Changed(); });
    }
    // Asks for a pick only when neither list had one; a removal that did not go through does not
    // bring this up.
    if (!picked) dialogs_.Message("Pick a message in one of the lists first, then remove it.");
}

// Called by waiting_ rather than by a player's action, so a folder that is not on this system
// gives no stamp and no dialog, unlike ConfigFile.
std::optional<FileStamp> Program::ConfigFileStamp() {
    const auto path = paths_(ConfigFileIn(configDir_));
    if (!path) return std::nullopt;
    return access_.files.Read(*path).stamp;
}

// Main's title strip says that changes wait; once they are written, the
// viewer shows them.
void Program::ShowWaiting(std::size_t waiting) {
    const std::string strip = MainTitleStrip(waiting);
    for (const LabelPlace label : kMainTitleStrip) SetCaption(label, strip);
    // Reads the file again only at zero; while changes still wait, just the title strip is
    // updated.
    if (waiting == 0) Changed();
}

// Formed afresh from configDir_. A folder that is not on this system is said
// plainly rather than written to some other place.
std::optional<std::filesystem::path> Program::ConfigFile() {
    const std::string text = ConfigFileIn(configDir_);
    auto path = paths_(text);
    if (!path) dialogs_.Message(NotOnThisSystem(text));
    return path;
}

}  // namespace sof2
