// SPDX-License-Identifier: MIT
#include "forms/window_controller.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include "binds/bind_message.h"
#include "binds/unbind.h"
#include "binds/viewer_scan.h"
#include "forms/accessible.h"
#include "forms/name_box.h"
#include "forms/preview.h"
#include "forms/slide.h"
#include "forms/window_layouts.h"
#include "name/set_name.h"
#include "operations/conversation.h"
#include "platform/native_path.h"
#include "startup/game_location.h"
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

namespace {

// The windows whose places the program keeps; the preview docks under main.
constexpr std::array kPlacedWindows = {WindowId::Main, WindowId::BindValues, WindowId::ViewBinds};
// The windows that main's menu shows again once their own "X" hid them.
constexpr std::array kShownFromMenu = {WindowId::BindValues, WindowId::Preview};
constexpr char kPlacesValue[] = "WindowPlaces";
// Shown with its key, as a menu shows a shortcut.
constexpr char kHistoryItem[] = "history of changes\tF8";

// Main's title strip, which holds the menu; null in the other windows.
const Control* MenuStrip(const FormLayout& layout) {
    const auto strip = std::ranges::find(layout.controls, true, &Control::menu);
    return strip == layout.controls.end() ? nullptr : &*strip;
}

std::array<FormLayout, kWindowCount> AllLayouts() {
    std::array<FormLayout, kWindowCount> layouts;
    for (const WindowId id : kWindows) layouts[static_cast<std::size_t>(id)] = LayoutOf(id);
    return layouts;
}

Control& LabelIn(FormLayout& layout, LabelPlace label) {
    auto* control = layout.Named(label.name);
    if (!control || (control->kind != Kind::Label && control->kind != Kind::GameText))
        throw std::logic_error("no label " + std::string(label.name) + " in " + layout.name);
    return *control;
}

}  // namespace

WindowController::WindowController(Shell& shell, Dialogs& dialogs, GameRunningCheck gameRunning, FileAccess access)
    : WindowController(shell, dialogs, std::move(gameRunning), access, SystemHistory(access.files)) {}

WindowController::WindowController(Shell& shell, Dialogs& dialogs, GameRunningCheck gameRunning, FileAccess access,
                                   std::optional<ChangeHistory> history)
    : shell_(shell),
      dialogs_(dialogs),
      gameRunning_(std::move(gameRunning)),
      access_(access),
      history_(std::move(history)),
      layouts_(AllLayouts()),
      waiting_(history_ ? history_->WaitingBeside()
                        : WaitingStore::Unavailable(access.files, "there is no history of changes to keep it beside"),
               {.timer = [this]() -> Timer& { return shell_.GameWatchTimer(); },
                .running = gameRunning_,
                .stamp = [this] { return ConfigFileStamp(); },
                .busy = [this] { return busy_ > 0; },
                .writeAll =
                    [this] {
                        return WriteAllWaiting(waiting_.store(), gameRunning_, [this](const WaitingChange& change) {
                            Run([&](const Answers& answers) { return WriteWaiting(change, answers, Context({})); });
                            Changed();
                            return true;
                        });
                    },
                .shown = [this](std::size_t waiting) { ShowWaiting(waiting); }}) {}

void WindowController::RunAction(WindowId window, const Control& control) {
    const Busy busy(busy_);
    switch (control.action) {
    case Action::None: return;
    case Action::Drag: return shell_.Drag(window);
    case Action::Minimise: return Minimise(window);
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
    case Action::Clear: shell_.SetNameBoxText({}); return FocusNameBox();
    case Action::Insert:
        shell_.SetNameBoxText(InsertAtCaret(shell_.NameBoxText(), shell_.NameBoxCaret(), control.code));
        return FocusNameBox();
    case Action::Choose:
        choice_ = shell_.SelectedChoice();
        if (!choice_) return;
        choosing_ = false;
        return shell_.Hide(window);
    }
}

void WindowController::SetNotFound() {
    if (std::exchange(notFound_, true)) return;
    MoveFocus(WindowId::LoadUp, *layout(WindowId::LoadUp).Named(kSplashChooseFolder.name));
}

// The not-found splash's choices: its labels are pressed, not clicked, so
// that its own order is its own.
void WindowController::SplashKeyPressed(Key key) {
    const FormLayout& form = layout(WindowId::LoadUp);
    const Control* choose = form.Named(kSplashChooseFolder.name);
    const Control* end = form.Named(kSplashStatus.name);
    switch (key) {
    case Key::Tab:
    case Key::BackTab: return MoveFocus(WindowId::LoadUp, Focused(WindowId::LoadUp) == choose ? *end : *choose);
    case Key::Enter:
    case Key::Space:
        if (Focused(WindowId::LoadUp) == choose) return RunAction(WindowId::LoadUp, *choose);
        return shell_.EndProgram();
    case Key::Escape: return shell_.EndProgram();
    default: return;
    }
}

void WindowController::KeyPressed(WindowId window, Key key) {
    const Busy busy(busy_);
    if (window == WindowId::LoadUp) {
        if (notFound_) SplashKeyPressed(key);
        return;
    }
    const FormLayout& form = layout(window);
    const Control* focus = Focused(window);
    switch (key) {
    case Key::Tab:
    case Key::BackTab:
        if (const Control* next = NextFocus(form, focus, key == Key::Tab, paletteStops_)) MoveFocus(window, *next);
        return;
    case Key::Enter:
    case Key::Space:
        if (focus && !IsBox(*focus)) RunAction(window, *focus);
        return;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Home:
    case Key::End:
        if (const Control* to = focus ? GridStep(form, *focus, key) : nullptr) MoveFocus(window, *to);
        return;
    case Key::Escape:
        for (const Control& control : form.controls)
            if (control.action == Action::Hide) return RunAction(window, control);
        return;
    case Key::Menu: return OpenMenu(window, false);
    case Key::History:
        if (const Control* strip = MenuStrip(form)) ShowHistory(ToPixels(strip->rect));
        return;
    }
}

void WindowController::BoxFocused(WindowId window, const Control& box) { focus_[Index(window)] = &box; }

void WindowController::MoveFocus(WindowId window, const Control& control) {
    focus_[Index(window)] = &control;
    // A palette is one Tab stop, where its focus was last.
    if (control.palette != Palette::None) paletteStops_.of(control.palette) = control.entry;
    shell_.Focus(window, control);
}

void WindowController::FocusNameBox() { MoveFocus(kNameBox.window, *layout(kNameBox.window).Named(kNameBox.name)); }

void WindowController::OpenMenu(WindowId window, bool atPointer) {
    const Busy busy(busy_);
    const Control* strip = MenuStrip(layout(window));
    if (!strip) return;
    const auto under = atPointer ? std::nullopt : std::optional(ToPixels(strip->rect));
    std::vector<std::string> items;
    for (const WindowId shown : kShownFromMenu) items.push_back(WindowWhat(shown));
    items.push_back(kHistoryItem);
    const auto picked = shell_.ChooseFromMenu(window, items, under);
    if (!picked) return;
    if (*picked == kShownFromMenu.size()) return ShowHistory(under);
    const WindowId shown = kShownFromMenu[*picked];
    if (shown == WindowId::Preview) shell_.Dock(WindowId::Preview, WindowId::Main);
    shell_.Show(shown);
}

// The windows that belong to main go away with it, and come back with it,
// the preview docked under it again.
void WindowController::Minimise(WindowId window) {
    if (window == WindowId::Main)
        for (const WindowId other : {WindowId::BindValues, WindowId::ViewBinds, WindowId::Preview})
            if (shell_.IsShown(other)) {
                awayWithMain_.push_back(other);
                shell_.Hide(other);
            }
    shell_.Minimise(window);
}

void WindowController::Restored(WindowId window) {
    if (window != WindowId::Main) return;
    for (const WindowId other : std::exchange(awayWithMain_, {})) {
        if (other == WindowId::Preview) shell_.Dock(WindowId::Preview, WindowId::Main);
        shell_.Show(other);
    }
}

void WindowController::KeepPlacesIn(Registry& user) {
    placesKeeper_ = &user;
    keptPlaces_ = PlacesFrom(user.ReadRegString(kOwnKey, kPlacesValue));
}

void WindowController::Place(WindowId window) {
    if (std::exchange(placed_[Index(window)], true)) return;
    const std::vector<PixelRect> screens = shell_.Screens();
    if (screens.empty()) return;
    const PixelRect area = shell_.Area(window);
    const auto kept = keptPlaces_.find(layout(window).name);
    if (kept != keptPlaces_.end() && OnAScreen({kept->second.x, kept->second.y, area.width, area.height}, screens))
        return shell_.MoveTo(window, kept->second);
    shell_.MoveTo(window, FirstPlaceOf(window, ScreenHolding(shell_.Area(WindowId::Main), screens)));
}

// Main in the middle of the screen, with room on its right for the key-name
// reference and, under it, the viewer, and under main for the preview.
ScreenPoint WindowController::FirstPlaceOf(WindowId window, const PixelRect& screen) const {
    const PixelRect main = shell_.Area(WindowId::Main);
    const PixelRect reference = shell_.Area(WindowId::BindValues);
    const PixelRect area = shell_.Area(window);
    switch (window) {
    case WindowId::Main: {
        const int beside = std::max(reference.width, shell_.Area(WindowId::ViewBinds).width);
        return FirstPlace(screen, main.width + kWindowGap + beside,
                          main.height + shell_.Area(WindowId::Preview).height);
    }
    case WindowId::LoadUp: return FirstPlace(screen, area.width, area.height);
    case WindowId::BindValues: return Beside(main, area.width, area.height, 0, screen);
    default: return Beside(main, area.width, area.height, reference.height + kWindowGap, screen);
    }
}

// Read before the slides, which move the windows off the screen.
void WindowController::SavePlaces() {
    if (!placesKeeper_) return;
    const std::vector<PixelRect> screens = shell_.Screens();
    for (const WindowId window : kPlacedWindows) NotePlace(window, screens);
    WindowPlaces all = keptPlaces_;
    for (const auto& [name, place] : places_) all[name] = place;
    if (all != keptPlaces_) placesKeeper_->WriteRegString(kOwnKey, kPlacesValue, PlacesText(all));
}

void WindowController::UseInstallation(std::string configDir, NativePathMapper paths) {
    configDir_ = std::move(configDir);
    paths_ = std::move(paths);
}

void WindowController::ShowSplash() {
    Place(WindowId::LoadUp);
    shell_.Show(WindowId::LoadUp);
}

void WindowController::ShowMain() {
    if (!mainLoaded_) {
        mainLoaded_ = true;
        Place(WindowId::Main);
        Place(WindowId::BindValues);
        shell_.Show(WindowId::BindValues);
        // Changes kept by an earlier run, which a session's end or a kill
        // cut short, are written once the game is not running.
        waiting_.Resume();
    }
    shell_.Show(WindowId::Main);
    shell_.Dock(WindowId::Preview, WindowId::Main);
    shell_.Show(WindowId::Preview);
    FocusFirst(WindowId::Main);
}

// A window that opens takes the keyboard, where the player typed last or
// on its first control.
void WindowController::FocusFirst(WindowId window) {
    const Control* focus = Focused(window);
    if (!focus) focus = NextFocus(layout(window), nullptr, true);
    if (focus) MoveFocus(window, *focus);
}

void WindowController::OfferChoice(const std::vector<std::string>& rows) {
    choice_.reset();
    choosing_ = true;
    shell_.SetChoices(rows);
    shell_.Show(WindowId::Chooser);
}

// A window the player moved off every screen, or one minimised, keeps the
// place it had before.
void WindowController::WindowMoved(WindowId window) {
    if (window == WindowId::Main) shell_.Dock(WindowId::Preview, WindowId::Main);
    NotePlace(window, shell_.Screens());
}

void WindowController::NotePlace(WindowId window, const std::vector<PixelRect>& screens) {
    if (!placed_[Index(window)]) return;
    const PixelRect area = shell_.Area(window);
    if (OnAScreen(area, screens)) places_[layout(window).name] = {area.left, area.top};
}

void WindowController::NameBoxChanged() {
    const std::string text = shell_.NameBoxText();
    for (const LabelPlace strip : kPreviewStrips) SetCaption(strip, text);
    const std::string hints = PreviewHints(Utf8ToAnsi(text));
    for (const LabelPlace label : kPreviewHints) SetCaption(label, hints);
}

void WindowController::CloseRequested(WindowId window) {
    const Busy busy(busy_);
    for (const Control& control : layout(window).controls)
        if (control.action == Action::Exit || control.action == Action::Hide) return RunAction(window, control);
    shell_.EndProgram();
}

void WindowController::SlideOut(WindowId window) {
    for (const int left : SlideSteps(shell_.Left(window))) {
        shell_.MoveLeftEdge(window, left);
        std::this_thread::sleep_for(kSlideStepPause);
        shell_.RepaintNow(window);
    }
    shell_.Hide(window);
}

void WindowController::SetCaption(LabelPlace label, const std::string& text) {
    Control& control = LabelIn(layouts_[Index(label.window)], label);
    // The splash sets its status on every tick while it waits for the game.
    if (control.text == text) return;
    control.text = text;
    shell_.Invalidate(label.window);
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
    SavePlaces();
    for (const WindowId window : ExitOrder(shell_.IsShown(WindowId::BindValues), shell_.IsShown(WindowId::ViewBinds),
                                           shell_.IsShown(WindowId::Preview)))
        SlideOut(window);
    shell_.EndProgram();
}

void WindowController::SessionEnds() {
    SavePlaces();
    shell_.EndProgram();
}

// The lists show the file as it is now, however often they are asked for.
void WindowController::ViewBinds() {
    Place(WindowId::ViewBinds);
    shell_.Show(WindowId::ViewBinds);
    ListBinds();
    FocusFirst(WindowId::ViewBinds);
}

void WindowController::ListBinds() {
    listed_ = {};
    if (const auto path = ConfigFile()) {
        Notes notes;
        AppendBoundMessagesFrom(*path, notes, listed_, access_.files);
        Tell(notes, dialogs_, access_.elevation);
    }
    for (const MessageList list : {MessageList::Global, MessageList::Team}) {
        shell_.ClearMessages(list);
        for (const auto item : Listed(list)) shell_.AddMessage(list, AnsiToUtf8(std::string(item)));
    }
    const std::string global = AnsiToUtf8(GlobalCountCaption(shell_.MessageCount(MessageList::Global)));
    const std::string team = AnsiToUtf8(TeamCountCaption(shell_.MessageCount(MessageList::Team)));
    for (const LabelPlace label : kGlobalCountCaption) SetCaption(label, global);
    for (const LabelPlace label : kTeamCountCaption) SetCaption(label, team);
}

void WindowController::Changed() {
    if (shell_.IsShown(WindowId::ViewBinds)) ListBinds();
}

// Each list's picked message goes, each after its own question.
void WindowController::RemoveBind() {
    bool picked = false;
    for (const MessageList list : {MessageList::Global, MessageList::Team}) {
        const auto row = shell_.PickedMessage(list);
        if (!row || *row >= Listed(list).size()) continue;
        picked = true;
        const ItemBind bind = BindOfItem(Listed(list)[*row]);
        const auto path = ConfigFile();
        if (!path) continue;
        const UnbindRequest request{.key = AnsiToUtf8(std::string(bind.key)), .message = std::string(bind.message)};
        const auto outcome = Run([&](const Answers& answers) { return Unbind(request, answers, Context(*path)); });
        if (ShowAnew(outcome)) Changed();
    }
    if (!picked) dialogs_.Message("Pick a message in one of the lists first, then remove it.");
}

std::optional<FileStamp> WindowController::ConfigFileStamp() {
    const auto path = ConfigFileOnThisSystem(configDir_, paths_).path;
    if (!path) return std::nullopt;
    return access_.files.Read(*path).stamp;
}

// Main's title strip says that changes wait; once they are written, the
// viewer shows them.
void WindowController::ShowWaiting(std::size_t waiting) {
    // What waits is said in plain text: the strip's white shade under it
    // would blur the words.
    const auto [dark, white] = kMainTitleStrip;
    SetCaption(dark, MainTitleStrip(waiting));
    SetCaption(white, waiting == 0 ? MainTitleStrip(0) : std::string());
    if (waiting == 0) Changed();
}

Outcome WindowController::Run(const Verb& verb) { return Converse(verb, dialogs_, access_.elevation); }

VerbContext WindowController::Context(const std::filesystem::path& configFile) {
    return {.configFile = configFile,
            .access = access_,
            .history = History(),
            .gameRunning = gameRunning_,
            .later = &waiting_};
}

// Formed afresh from configDir_. A folder that is not on this system is said
// plainly rather than written to some other place.
std::optional<std::filesystem::path> WindowController::ConfigFile() {
    auto file = ConfigFileOnThisSystem(configDir_, paths_);
    if (!file.path) dialogs_.Message(file.notOnThisSystem);
    return std::move(file.path);
}

}  // namespace sof2
