// SPDX-License-Identifier: MIT
#include "forms/window_controller.h"

#include <utility>

#include "forms/main_menu.h"
#include "forms/preview.h"
#include "forms/window_layouts.h"
#include "startup/game_location.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

constexpr char kNoOwnFolder[] = "there is no history of changes to keep it beside";

}  // namespace

// The access is copied and not moved here, because the last argument reads access.files too and
// the order in which arguments are evaluated is not fixed.
WindowController::WindowController(Shell& shell, Dialogs& dialogs, GameRunningCheck gameRunning, FileAccess access)
    : WindowController(shell, dialogs, std::move(gameRunning), access, SystemHistory(access.files)) {}

WindowController::WindowController(Shell& shell, Dialogs& dialogs, GameRunningCheck gameRunning, FileAccess access,
                                   std::optional<ChangeHistory> history)
    : shell_(shell),
      dialogs_(dialogs),
      gameRunning_(std::move(gameRunning)),
      access_(access),
      history_(std::move(history)),
      favourites_(history_ ? FavouritesBeside(*history_, access.files)
                           : FavouriteNames::Unavailable(access.files, kNoOwnFolder)),
      tables_(shell),
      keyboard_(shell, tables_),
      placing_(shell, tables_),
      viewer_(shell, tables_, dialogs, access, [this] { return ConfigFile(); }),
      // Listed beside the main window's work: a folder not on this system is
      // said by what the player does, not by the list.
      favouritesList_(shell, tables_, favourites_, dialogs, access, [this] { return ConfigFileHere(); }),
      waiting_(history_ ? history_->WaitingBeside() : WaitingStore::Unavailable(access.files, kNoOwnFolder),
               WaitingHooks()) {}

void WindowController::SetNotFound() {
    if (std::exchange(notFound_, true)) return;
    keyboard_.MoveFocus(WindowId::LoadUp, *layout(WindowId::LoadUp).Named(kSplashChooseFolder.name));
}

void WindowController::KeyPressed(WindowId window, Key key) {
    const Busy busy(busy_);
    const KeyAnswer answer = keyboard_.KeyPressed(window, key, notFound_);
    switch (answer.deed) {
    case KeyAnswer::Deed::None: return;
    case KeyAnswer::Deed::Run: return RunAction(window, *answer.control);
    case KeyAnswer::Deed::OpenMenu: return OpenMenu(window, false);
    case KeyAnswer::Deed::ShowHistory: return ShowHistory(answer.under);
    case KeyAnswer::Deed::ShowFavourites: return ShowFavourites();
    case KeyAnswer::Deed::EndProgram: return shell_.EndProgram();
    }
}

void WindowController::OpenMenu(WindowId window, bool atPointer) {
    const Busy busy(busy_);
    const auto picked = ChooseFromMainMenu(shell_, window, layout(window), atPointer);
    if (!picked) return;
    switch (picked->deed) {
    case MenuPick::Deed::History: return ShowHistory(picked->under);
    case MenuPick::Deed::Favourites: return ShowFavourites();
    case MenuPick::Deed::TakeKey: return ChooseTakeKey();
    case MenuPick::Deed::Show: break;
    }
    const WindowId shown = *picked->shown;
    if (shown == WindowId::Preview) shell_.Dock(WindowId::Preview, WindowId::Main);
    shell_.Show(shown);
}

void WindowController::UseInstallation(std::string configDir, NativePathMapper paths) {
    configDir_ = std::move(configDir);
    paths_ = std::move(paths);
}

void WindowController::ShowSplash() {
    placing_.Place(WindowId::LoadUp);
    shell_.Show(WindowId::LoadUp);
}

void WindowController::ShowMain() {
    if (!mainLoaded_) {
        mainLoaded_ = true;
        placing_.Place(WindowId::Main);
        placing_.Place(WindowId::BindValues);
        shell_.Show(WindowId::BindValues);
        // Changes kept by an earlier run, which a session's end or a kill
        // cut short, are written once the game is not running.
        waiting_.Resume();
    }
    shell_.Show(WindowId::Main);
    shell_.Dock(WindowId::Preview, WindowId::Main);
    shell_.Show(WindowId::Preview);
    keyboard_.FocusFirst(WindowId::Main);
}

void WindowController::OfferChoice(const std::vector<std::string>& rows) {
    // An earlier pick is cleared, or closing the chooser without a pick would still report the old
    // row.
    choice_.reset();
    choosing_ = true;
    shell_.SetChoices(rows);
    shell_.Show(WindowId::Chooser);
}

void WindowController::NameBoxChanged() {
    const std::string text = shell_.NameBoxText();
    for (const LabelPlace strip : kPreviewStrips) SetCaption(strip, text);
    // The strips take the box's UTF-8 text as it is, while the hints are worked out from its form
    // in the game's code page.
    const std::string hints = PreviewHints(Utf8ToAnsi(text));
    for (const LabelPlace label : kPreviewHints) SetCaption(label, hints);
}

void WindowController::ListPicked(const BoxPlace& box) {
    if (box.window == kFavouritesBox.window && box.name == kFavouritesBox.name) favouritesList_.ShowPicked();
}

// The lists show the file as it is now, however often they are asked for.
void WindowController::ViewBinds() {
    placing_.Place(WindowId::ViewBinds);
    shell_.Show(WindowId::ViewBinds);
    viewer_.List();
    keyboard_.FocusFirst(WindowId::ViewBinds);
}

void WindowController::Changed() {
    if (shell_.IsShown(WindowId::ViewBinds)) viewer_.List();
}

std::optional<FileStamp> WindowController::ConfigFileStamp() {
    const auto path = ConfigFileHere();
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
    // With 2 waiting, the dark label holds the text for 2 and the white one is empty; back at 0,
    // both hold the same plain title again.
    SetCaption(white, waiting == 0 ? MainTitleStrip(0) : std::string());
    if (waiting == 0) Changed();
}

// Formed afresh from configDir_. A folder that is not on this system is said
// plainly rather than written to some other place.
std::optional<std::filesystem::path> WindowController::ConfigFile() {
    auto file = ConfigFileOnThisSystem(configDir_, paths_);
    if (!file.path) dialogs_.Message(file.notOnThisSystem);
    // The path is a member of a local, which a return does not move by itself; without std::move
    // it would be copied.
    return std::move(file.path);
}

std::optional<std::filesystem::path> WindowController::ConfigFileHere() const {
    return ConfigFileOnThisSystem(configDir_, paths_).path;
}

}  // namespace sof2
