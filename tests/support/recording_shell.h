// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "forms/shell.h"
#include "forms/window_controller.h"
#include "forms/window_layouts.h"
#include "support/fake_timer.h"

namespace sof2::test {

// A shell without windows: it keeps what the program asks of it and logs the
// calls that change what a player sees, e.g. "show main", "hide bindvalues".
class RecordingShell : public Shell {
public:
    // Holds window calls in the order made. Name box, list, focus and menu calls leave no line
    // here, so a test reads those from their own members.
    std::vector<std::string> log;
    // A window with no entry has been neither shown nor hidden, and IsShown answers false for it.
    std::map<WindowId, bool> shown;
    std::map<WindowId, int> lefts;
    std::string nameBox = "Text1";
    // Set by the test alone: SetNameBoxText leaves it where it was, even when the new text is
    // shorter.
    std::size_t caret = 0;
    std::vector<std::string> global, team, nameKeys, favourites;

    static std::string Name(WindowId window) {
        switch (window) {
        case WindowId::LoadUp: return "LoadUp";
        case WindowId::Main: return "main";
        case WindowId::ViewBinds: return "viewbinds";
        case WindowId::BindValues: return "bindvalues";
        case WindowId::Preview: return "preview";
        case WindowId::Chooser: return "chooser";
        case WindowId::Favourites: return "favourites";
        }
        // Reached only by a value outside the enumerators. The switch has no default, so a
        // compiler can warn when a new window lacks a name.
        return {};
    }

    void Show(WindowId window) override {
        shown[window] = true;
        log.push_back("show " + Name(window));
    }
    void Hide(WindowId window) override {
        shown[window] = false;
        log.push_back("hide " + Name(window));
    }
    void Minimise(WindowId window) override { log.push_back("minimise " + Name(window)); }
    bool IsShown(WindowId window) const override {
        // find, because operator[] would add an entry and cannot be called in a const method.
        const auto found = shown.find(window);
        return found != shown.end() && found->second;
    }
    void Drag(WindowId window) override { log.push_back("drag " + Name(window)); }
    void Dock(WindowId window, WindowId under) override {
        log.push_back("dock " + Name(window) + " under " + Name(under));
    }
    int Left(WindowId window) const override {
        const auto found = lefts.find(window);
        return found == lefts.end() ? 0 : found->second;
    }
    // Not logged itself; the position shows in the log at the next RepaintNow.
    // MoveLeftEdge(WindowId::Main, 300) and then RepaintNow(WindowId::Main) log "repaint main at
    // 300".
    void MoveLeftEdge(WindowId window, int left) override { lefts[window] = left; }
    void RepaintNow(WindowId window) override {
        log.push_back("repaint " + Name(window) + " at " + std::to_string(Left(window)));
    }
    void Invalidate(WindowId window) override { log.push_back("invalidate " + Name(window)); }
    void EndProgram() override { log.push_back("end"); }
    std::string NameBoxText() const override { return nameBox; }
    std::size_t NameBoxCaret() const override { return caret; }
    // As a toolkit's box does, it tells the program of every change.
    void SetNameBoxText(const std::string& text) override {
        // Stored before the program is told, so that a NameBoxText call made from within
        // NameBoxChanged gets the new text.
        nameBox = text;
        if (program) program->NameBoxChanged();
    }
    // Not owned. The controller takes the shell when it is built, so a test can fill this in only
    // afterwards; while it is null, changes are kept and nobody is told.
    WindowController* program = nullptr;
    void SetChoices(const std::vector<std::string>& rows) override {
        choices = rows;
        // New rows drop the earlier selection: three rows select row 0, no rows select nothing.
        selected = rows.empty() ? std::nullopt : std::optional<std::size_t>(0);
    }
    std::optional<std::size_t> SelectedChoice() const override { return selected; }
    std::vector<std::string> choices;
    std::optional<std::size_t> selected;

    std::vector<std::string>& Rows(MessageList list) {
        switch (list) {
        case MessageList::Global: return global;
        case MessageList::Team: return team;
        case MessageList::NameKeys: return nameKeys;
        case MessageList::Favourites: return favourites;
        }
        return global;
    }
    // Returns a reference so that ClearMessages and PickMessage can write through it. Each list
    // has its own pick, as each has its own rows in Rows.
    std::optional<std::size_t>& Picked(MessageList list) {
        switch (list) {
        case MessageList::Global: return pickedGlobal;
        case MessageList::Team: return pickedTeam;
        case MessageList::NameKeys: return pickedNameKey;
        case MessageList::Favourites: return pickedFavourite;
        }
        return pickedGlobal;
    }
    void ClearMessages(MessageList list) override {
        Rows(list).clear();
        // A row number means nothing once the rows are gone. The program is not told of this,
        // unlike a pick made through PickMessage.
        Picked(list).reset();
    }
    void AddMessage(MessageList list, const std::string& item) override { Rows(list).push_back(item); }
    std::optional<std::size_t> PickedMessage(MessageList list) const override {
        // Picked is not const because it hands out a writable reference. The value is only copied
        // here, so the shell stays unchanged.
        return const_cast<RecordingShell*>(this)->Picked(list);
    }
    // As a toolkit's list does, it tells the program of the row picked.
    void PickMessage(MessageList list, std::optional<std::size_t> row) override {
        // Stored first, so ListPicked can already ask PickedMessage for it. The row is not checked
        // against the number of rows.
        Picked(list) = row;
        if (program) program->ListPicked(MessageListBox(list));
    }
    std::optional<std::size_t> pickedGlobal, pickedTeam, pickedNameKey, pickedFavourite;
    Timer& GameWatchTimer() override { return gameWatch; }
    FakeTimer gameWatch;
    std::size_t MessageCount(MessageList list) const override {
        return const_cast<RecordingShell*>(this)->Rows(list).size();
    }

    // Where the keyboard focus went, "main mpname", in order.
    std::vector<std::string> focus;
    void Focus(WindowId window, const Control& control) override { focus.push_back(Name(window) + " " + control.name); }

    // The menus offered, and the item the player picks from each.
    std::vector<std::vector<std::string>> menus;
    // Answers every menu until the test changes it; without a value, no item is picked.
    std::optional<std::size_t> menuPick;
    std::optional<std::size_t> ChooseFromMenu(WindowId, const std::vector<std::string>& items,
                                              std::optional<PixelRect>) override {
        menus.push_back(items);
        return menuPick;
    }

    // The windows' areas, each at 0, 0 and of its table's size until moved;
    // no screen unless a test gives some, and without one nothing is placed.
    std::map<WindowId, ScreenPoint> places;
    std::vector<PixelRect> screens;
    PixelRect Area(WindowId window) const override {
        const FormLayout layout = LayoutOf(window);
        const auto found = places.find(window);
        const ScreenPoint at = found == places.end() ? ScreenPoint{} : found->second;
        // The place is in pixels already, and only the size is converted from twips. At 15 twips
        // to the pixel, a layout 4800 wide gives an area 320 wide.
        return {at.x, at.y, layout.width / kTwipsPerPixel, layout.height / kTwipsPerPixel};
    }
    // Kept apart from lefts: MoveTo changes what Area returns and not what Left returns, and
    // MoveLeftEdge the reverse.
    void MoveTo(WindowId window, ScreenPoint place) override { places[window] = place; }
    std::vector<PixelRect> Screens() const override { return screens; }
};

}  // namespace sof2::test
