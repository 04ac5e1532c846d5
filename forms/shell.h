// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "forms/control_names.h"
#include "forms/layout.h"
#include "forms/timer.h"
#include "forms/window_places.h"

namespace sof2 {

// What a toolkit does for the program's windows. Positions are logical pixels.
class Shell {
public:
    virtual ~Shell() = default;

    virtual void Show(WindowId window) = 0;
    virtual void Hide(WindowId window) = 0;
    virtual void Minimise(WindowId window) = 0;
    // Set when shown, cleared when hidden; a minimised window counts as shown.
    virtual bool IsShown(WindowId window) const = 0;
    // Hands the window to the system's own move while the mouse button is down.
    virtual void Drag(WindowId window) = 0;
    // Puts the window's top-left corner at the bottom-left corner of another.
    virtual void Dock(WindowId window, WindowId under) = 0;
    virtual int Left(WindowId window) const = 0;
    virtual void MoveLeftEdge(WindowId window, int left) = 0;
    // Repaints at once, handling no other event.
    virtual void RepaintNow(WindowId window) = 0;
    // A label's text changed: paint again when the toolkit gets round to it.
    virtual void Invalidate(WindowId window) = 0;
    // Ends the program at once: no further event is handled.
    virtual void EndProgram() = 0;

    // The name box mpname: UTF-8 text, and the caret as the number of
    // characters in front of it, or in front of a selection. Whenever its
    // text changes, typed or set, the shell calls WindowController::NameBoxChanged.
    virtual std::string NameBoxText() const = 0;
    virtual std::size_t NameBoxCaret() const = 0;
    virtual void SetNameBoxText(const std::string& text) = 0;

    // The chooser's list of installations, one row each (UTF-8), the first
    // selected; and the row selected now, none when no row is.
    virtual void SetChoices(const std::vector<std::string>& rows) = 0;
    virtual std::optional<std::size_t> SelectedChoice() const = 0;

    // The viewer's lists: emptied and filled each time the file is listed,
    // and the item picked in one, none where none is.
    virtual void ClearMessages(MessageList list) = 0;
    virtual void AddMessage(MessageList list, const std::string& item) = 0;
    virtual std::size_t MessageCount(MessageList list) const = 0;

    // The keyboard focus goes to a control of the window, which becomes the
    // active one: a box takes it itself, a drawn control is marked by the
    // window. Whenever the player puts it in a box, the shell calls
    // WindowController::BoxFocused.
    virtual void Focus(WindowId window, const Control& control) = 0;
    // Offers the items as a menu of the window, under an area of it (logical
    // pixels), or at the mouse pointer without one; the item picked, if any.
    // An item marks its access key with "&", and shows a key after a tab.
    virtual std::optional<std::size_t> ChooseFromMenu(WindowId window, const std::vector<std::string>& items,
                                                      std::optional<PixelRect> under) = 0;
    // Where a window is and how large, shown or not, and the screens' areas
    // that task bars leave free, the main screen's first: in the pixels the
    // toolkit counts on the screen.
    virtual PixelRect Area(WindowId window) const = 0;
    virtual void MoveTo(WindowId window, ScreenPoint place) = 0;
    virtual std::vector<PixelRect> Screens() const = 0;
    virtual std::optional<std::size_t> PickedMessage(MessageList list) const = 0;
    // Picks the row, or none. Whenever the row picked changes, picked by the
    // player or so, the shell calls WindowController::ListPicked.
    virtual void PickMessage(MessageList list, std::optional<std::size_t> row) = 0;

    // The timer that looks at the game while a change waits for it to quit.
    virtual Timer& GameWatchTimer() = 0;
};

}  // namespace sof2
