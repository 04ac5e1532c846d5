// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/bind_viewer.h"
#include "forms/control_names.h"
#include "forms/favourites_list.h"
#include "forms/focus.h"
#include "forms/keyboard_focus.h"
#include "forms/layout.h"
#include "forms/shell.h"
#include "forms/waiting_changes.h"
#include "forms/window_placing.h"
#include "forms/window_tables.h"
#include "launchers/game_places.h"
#include "names/favourite_names.h"
#include "operations/change_history.h"
#include "operations/dialogs.h"
#include "operations/outcome.h"
#include "operations/running_game.h"
#include "operations/verb.h"
#include "platform/file_system.h"
#include "platform/native_path.h"
#include "platform/registry.h"

namespace sof2 {

// The order in which the exit sequence slides the windows out: bindvalues,
// viewbinds and the preview where shown, then main.
std::vector<WindowId> ExitOrder(bool bindValuesShown, bool viewBindsShown, bool previewShown);

// The program's six windows without a toolkit: their tables, the labels'
// texts as they change, and what each control's action does. A shell draws
// the tables, hosts the boxes and passes the presses on. Each concern has a
// file of its own: the tables (WindowTables), the keyboard focus
// (KeyboardFocus), the windows' places (WindowPlacing), the viewer's lists
// (BindViewer), main's menu and its history list; the actions, with every
// verb they run on the file, are in window_actions.cpp.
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

    // Its focus, places and viewer hold on to its tables and to itself.
    WindowController(const WindowController&) = delete;
    WindowController& operator=(const WindowController&) = delete;

    const FormLayout& layout(WindowId window) const { return tables_.layout(window); }

    // Runs the control's action; the control is one of the window's rows.
    void RunAction(WindowId window, const Control& control);

    // A key that the window's box did not take, or Tab, which moves on from
    // a box too: the focus moves, a drawn control acts, Esc closes a window
    // other than main as its own close does. The splash, once the game is
    // not found, answers the keyboard: Tab moves between its two choices, to
    // choose the game's folder or to end, Enter or Space takes the one
    // marked, Esc ends.
    void KeyPressed(WindowId window, Key key);
    // The player put the keyboard focus in a box, with the mouse or the keys.
    void BoxFocused(WindowId window, const Control& box) { keyboard_.BoxFocused(window, box); }
    // The control of the window that has the keyboard focus; null before any.
    const Control* Focused(WindowId window) const { return keyboard_.Focused(window); }
    // Main's menu, from a right click on its title strip (at the mouse) or
    // from the menu key (under the strip): it shows again a window that its
    // own "X" hid, and the history of changes, which F8 opens too.
    void OpenMenu(WindowId window, bool atPointer);
    // The window came back from minimised.
    void Restored(WindowId window) { placing_.Restored(window); }
    // Where the windows open is kept in the player's registry: read now,
    // written as the program ends.
    void KeepPlacesIn(Registry& user) { placing_.KeepPlacesIn(user); }

    // Shows the splash in the middle of the screen.
    void ShowSplash();
    // Shows main, the first time with bindvalues just before it, and the
    // preview docked under it; main takes the keyboard.
    void ShowMain();
    // The name box's text changed: the preview shows it anew.
    void NameBoxChanged();
    // The row picked in a list changed: the favourite picked is drawn as the
    // game draws it.
    void ListPicked(const BoxPlace& box);
    // A window was moved, by the system or the user: the preview stays
    // docked under main.
    void WindowMoved(WindowId window) { placing_.WindowMoved(window); }
    // Slides the window out to the left, step by step, then hides it.
    void SlideOut(WindowId window) { placing_.SlideOut(window); }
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
    void SetCaption(LabelPlace label, const std::string& text) { tables_.SetCaption(label, text); }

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
    // The waiting changes' hooks into the windows: the game's watch, the
    // busy handlers, the writes, the count in main's title strip.
    WaitingChanges::Hooks WaitingHooks();
    void Exit();
    void ViewBinds();
    // The favourite names' window, and what its controls do.
    void ShowFavourites();
    void FavouriteAction(Action action);
    // Main's menu: the key that takes the name set last, asked for.
    void ChooseTakeKey();
    // The viewer lists the file anew where it is shown: after a change.
    void Changed();
    void RemoveBind();
    ChangeHistory* History() { return history_ ? &*history_ : nullptr; }
    // Runs a verb, asking the player what it needs answered.
    Outcome Run(const Verb& verb);
    // What a verb on the config file reaches from the windows.
    VerbContext Context(const std::filesystem::path& configFile);
    std::optional<FileStamp> ConfigFileStamp();
    void ShowWaiting(std::size_t waiting);
    // Main's history list, as a menu under an area of main (logical pixels)
    // or at the mouse pointer; a restore picked there is one more edit.
    void ShowHistory(std::optional<PixelRect> under);
    std::optional<std::filesystem::path> ConfigFile();
    // The same, saying nothing where it is not on this system.
    std::optional<std::filesystem::path> ConfigFileHere() const;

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
    FavouriteNames favourites_;
    WindowTables tables_;
    KeyboardFocus keyboard_;
    WindowPlacing placing_;
    BindViewer viewer_;
    FavouritesList favouritesList_;
    WaitingChanges waiting_;
    std::string configDir_;
    NativePathMapper paths_ = SystemNativePath;
    bool notFound_ = false;
    bool gameFolderAsked_ = false;
    bool mainLoaded_ = false;
    bool choosing_ = false;
    std::optional<std::size_t> choice_;
};

}  // namespace sof2
