// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "binds/viewer_scan.h"
#include "forms/control_names.h"
#include "forms/focus.h"
#include "forms/layout.h"
#include "forms/shell.h"
#include "forms/waiting_changes.h"
#include "forms/window_places.h"
#include "launchers/game_places.h"
#include "operations/change_history.h"
#include "operations/dialogs.h"
#include "operations/outcome.h"
#include "operations/running_game.h"
#include "operations/verb.h"
#include "platform/file_system.h"
#include "platform/registry.h"

namespace sof2 {

// The order in which the exit sequence slides the windows out: bindvalues,
// viewbinds and the preview where shown, then main.
std::vector<WindowId> ExitOrder(bool bindValuesShown, bool viewBindsShown, bool previewShown);

// The program's six windows without a toolkit: their tables, the labels'
// texts as they change, and what each control's action does. A shell draws
// the tables, hosts the boxes and passes the presses on.
class WindowController {
public:
    // gameRunning tells whether the game runs, which the file operations ask
    // about before they write; they read and write through access, and keep
    // the file as it was before each write in the history in the program's
    // own folder.
    WindowController(Shell& shell, Dialogs& dialogs, GameRunningCheck gameRunning = GameIsRunning,
                     FileAccess access = SystemFileAccess());
    // The same with a history of the caller's, such as one in a test's folder.
    WindowController(Shell& shell, Dialogs& dialogs, GameRunningCheck gameRunning, FileAccess access,
                     std::optional<ChangeHistory> history);

    const FormLayout& layout(WindowId window) const { return layouts_[Index(window)]; }

    // Runs the control's action; the control is one of the window's rows.
    void RunAction(WindowId window, const Control& control);

    // A key that the window's box did not take, or Tab, which moves on from
    // a box too: the focus moves, a drawn control acts, Esc closes a window
    // other than main as its own close does.
    void KeyPressed(WindowId window, Key key);
    // The splash, once the game is not found, answers the keyboard: Tab
    // moves between its two choices, to choose the game's folder or to end,
    // Enter or Space takes the one marked, Esc ends.
    // The player put the keyboard focus in a box, with the mouse or the keys.
    void BoxFocused(WindowId window, const Control& box);
    // The control of the window that has the keyboard focus; null before any.
    const Control* Focused(WindowId window) const { return focus_[Index(window)]; }
    // Main's menu, from a right click on its title strip (at the mouse) or
    // from the menu key (under the strip): it shows again a window that its
    // own "X" hid, and the history of changes, which F8 opens too.
    void OpenMenu(WindowId window, bool atPointer);
    // The window came back from minimised.
    void Restored(WindowId window);
    // Where the windows open is kept in the player's registry: read now,
    // written as the program ends.
    void KeepPlacesIn(Registry& user);

    // Shows the splash in the middle of the screen.
    void ShowSplash();
    // Shows main, the first time with bindvalues just before it, and the
    // preview docked under it; main takes the keyboard.
    void ShowMain();
    // The name box's text changed: the preview shows it anew.
    void NameBoxChanged();
    // A window was moved, by the system or the user: the preview stays
    // docked under main.
    void WindowMoved(WindowId window);
    // Slides the window out to the left, step by step, then hides it.
    void SlideOut(WindowId window);
    // The session ends (a logout, a shutdown): the places are kept and the
    // program ends without a question; changes that wait stay kept on disk.
    void SessionEnds();
    // The system asked to close the window (Alt+F4, a taskbar's Close): it
    // does what the window's own close does, so that the program never runs
    // on without a window. The splash has none: closing it ends the program.
    void CloseRequested(WindowId window);

    // Shows the chooser with a row for each installation; Choosing() holds
    // until the player picks one or closes the chooser.
    void OfferChoice(const std::vector<std::string>& rows);
    bool Choosing() const { return choosing_; }
    // The row picked; none when the chooser was closed without a pick.
    std::optional<std::size_t> Choice() const { return choice_; }

    // A label that its window's table lacks throws std::logic_error: a
    // misnamed label is a fault of the program, never a caption left unset.
    void SetCaption(LabelPlace label, const std::string& text);

    // The installation in use, from start-up on: the config folder that
    // main's caption shows, as Windows path text, and where such text lies.
    // Until then the system's mapping.
    void UseInstallation(std::string configDir, NativePathMapper paths);
    const std::string& configDir() const { return configDir_; }
    // The game was not found: a press on the splash then ends the program
    // instead of moving the splash.
    void SetNotFound();
    bool notFound() const { return notFound_; }
    // Whether the player pressed the splash's offer to choose the game's
    // folder since the last call.
    bool TakeGameFolderAsked() { return std::exchange(gameFolderAsked_, false); }

private:
    static std::size_t Index(WindowId window) { return static_cast<std::size_t>(window); }

    void Exit();
    void ViewBinds();
    void ListBinds();
    // The viewer lists the file anew where it is shown: after a change.
    void Changed();
    void RemoveBind();
    const LineBuffer& Listed(MessageList list) const {
        return list == MessageList::Global ? listed_.global : listed_.team;
    }
    ChangeHistory* History() { return history_ ? &*history_ : nullptr; }
    // Runs a verb, asking the player what it needs answered.
    Outcome Run(const Verb& verb);
    // What a verb on the config file reaches from the windows.
    VerbContext Context(const std::filesystem::path& configFile);
    std::optional<FileStamp> ConfigFileStamp();
    void ShowWaiting(std::size_t waiting);
    // Main's history list, as a menu under an area of main (logical pixels)
    // or at the mouse pointer.
    void ShowHistory(std::optional<PixelRect> under);
    std::optional<std::filesystem::path> ConfigFile();
    void MoveFocus(WindowId window, const Control& control);
    // The caret goes back to the name box, so that typing goes on there.
    void FocusNameBox();
    void FocusFirst(WindowId window);
    void SplashKeyPressed(Key key);
    void Minimise(WindowId window);
    // Puts a window where it was last, or else where it first opens.
    void Place(WindowId window);
    ScreenPoint FirstPlaceOf(WindowId window, const PixelRect& screen) const;
    // Where the window is, unless it is not placed yet or off the screens.
    void NotePlace(WindowId window, const std::vector<PixelRect>& screens);
    void SavePlaces();

    // Counts the handlers under way: a question of theirs runs the event
    // loop, and no waiting change may start its edit inside it.
    struct Busy {
        explicit Busy(int& depth) : depth_(depth) { ++depth_; }
        ~Busy() { --depth_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        int& depth_;
    };
    int busy_ = 0;

    Shell& shell_;
    Dialogs& dialogs_;
    GameRunningCheck gameRunning_;
    FileAccess access_;
    std::optional<ChangeHistory> history_;
    std::array<FormLayout, kWindowCount> layouts_;
    BoundMessages listed_;  // what the viewer shows
    WaitingChanges waiting_;
    std::string configDir_;
    NativePathMapper paths_ = SystemNativePath;
    bool notFound_ = false;
    bool gameFolderAsked_ = false;
    bool mainLoaded_ = false;
    bool choosing_ = false;
    std::optional<std::size_t> choice_;
    std::array<const Control*, kWindowCount> focus_{};
    PaletteStops paletteStops_;
    // The windows that went away with main as it was minimised.
    std::vector<WindowId> awayWithMain_;
    Registry* placesKeeper_ = nullptr;
    WindowPlaces keptPlaces_;
    WindowPlaces places_;
    std::array<bool, kWindowCount> placed_{};
};

}  // namespace sof2
