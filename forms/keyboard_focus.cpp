// SPDX-License-Identifier: MIT
#include "forms/keyboard_focus.h"

#include "forms/control_names.h"
#include "forms/main_menu.h"

namespace sof2 {

// Keeps the focused control of each window and turns keys into moves or answers. Keys move the
// focus through MoveFocus, which updates the record, the palette's stop and the shell together;
// anything beyond a move is returned as a KeyAnswer for the caller to carry out. The record holds
// pointers to controls, so these must stay where they are in memory while they are recorded.
void KeyboardFocus::MoveFocus(WindowId window, const Control& control) {
    focus_[Index(window)] = &control;
    // A palette is one Tab stop, where its focus was last.
    if (control.palette != Palette::None) paletteStops_.of(control.palette) = control.entry;
    shell_.Focus(window, control);
}

// A focus recorded earlier wins; otherwise the search starts from none, which gives the first
// control. A window where nothing takes the focus is left alone.
void KeyboardFocus::FocusFirst(WindowId window) {
    const Control* focus = Focused(window);
    if (!focus) focus = NextFocus(tables_.layout(window), nullptr, true);
    if (focus) MoveFocus(window, *focus);
}

// Main's layout must hold a control of this name, as Named gives null for an unknown one.
void KeyboardFocus::FocusNameBox() {
    MoveFocus(kNameBox.window, *tables_.layout(kNameBox.window).Named(kNameBox.name));
}

// The not-found splash's choices: its labels are pressed, not clicked, so
// that its own order is its own.
KeyAnswer KeyboardFocus::SplashKeyPressed(Key key) {
    const FormLayout& form = tables_.layout(WindowId::LoadUp);
    const Control* choose = form.Named(kSplashChooseFolder.name);
    const Control* end = form.Named(kSplashStatus.name);
    switch (key) {
    case Key::Tab:
    // With two stops, both directions are the same swap; before any focus, either key lands on
    // choose.
    case Key::BackTab: MoveFocus(WindowId::LoadUp, Focused(WindowId::LoadUp) == choose ? *end : *choose); return {};
    case Key::Enter:
    case Key::Space:
        if (Focused(WindowId::LoadUp) == choose) return {.deed = KeyAnswer::Deed::Run, .control = choose};
        // Reached with the focus on the status label, and also before any focus is set.
        return {.deed = KeyAnswer::Deed::EndProgram};
    case Key::Escape: return {.deed = KeyAnswer::Deed::EndProgram};
    default: return {};
    }
}

KeyAnswer KeyboardFocus::KeyPressed(WindowId window, Key key, bool notFound) {
    if (window == WindowId::LoadUp) {
        if (notFound) return SplashKeyPressed(key);
        return {};
    }
    const FormLayout& form = tables_.layout(window);
    const Control* focus = Focused(window);
    switch (key) {
    case Key::Tab:
    case Key::BackTab:
        if (const Control* next = NextFocus(form, focus, key == Key::Tab, paletteStops_)) MoveFocus(window, *next);
        return {};
    case Key::Enter:
    case Key::Space:
        // A box does not act on these keys, so only a drawn control is run.
        if (focus && !IsBox(*focus)) return {.deed = KeyAnswer::Deed::Run, .control = focus};
        return {};
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Home:
    case Key::End:
        // Outside a palette GridStep gives null, and the focus stays.
        if (const Control* to = focus ? GridStep(form, *focus, key) : nullptr) MoveFocus(window, *to);
        return {};
    case Key::Escape:
        // The first control that hides the window stands for its close; a window without one
        // ignores Esc.
        for (const Control& control : form.controls)
            if (control.action == Action::Hide) return {.deed = KeyAnswer::Deed::Run, .control = &control};
        return {};
    case Key::Menu: return {.deed = KeyAnswer::Deed::OpenMenu};
    case Key::History:
        // Answered only in a window that has the menu strip, whose twips become logical pixels:
        // 150 twips are 10 pixels.
        if (const Control* strip = MenuStrip(form))
            return {.deed = KeyAnswer::Deed::ShowHistory, .under = ToPixels(strip->rect)};
        return {};
    case Key::Favourites:
        if (MenuStrip(form)) return {.deed = KeyAnswer::Deed::ShowFavourites};
        return {};
    }
    return {};
}

}  // namespace sof2
