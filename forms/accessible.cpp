// SPDX-License-Identifier: MIT
#include "forms/accessible.h"

#include <algorithm>

#include "forms/control_names.h"
#include "forms/focus.h"
#include "forms/palettes.h"
#include "forms/reading_order.h"
#include "forms/window_layouts.h"
#include "name/game_text_runs.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// Turns a window's layout table into what a screen reader is told: which controls there are, in
// what order, and the role and name of each. AccessibleControls filters the table through IsRead
// and leaves the order to InReadingOrder; RoleOf and AccessibleName then answer for one control at
// a time. Names are worked out anew on each call, so they follow the text the layout holds then.
constexpr char kProgramName[] = "sof2name";

// The white label drawn behind a caption of the same text, one pixel off.
bool IsWhiteTwin(const FormLayout& layout, const Control& control) {
    if (control.ink != kWhite) return false;
    // Position is not compared: the same text in another ink anywhere in the window is enough. A
    // white label without such a partner is still read.
    return std::ranges::any_of(layout.controls, [&](const Control& other) {
        return other.kind == Kind::Label && other.ink != kWhite && other.text == control.text;
    });
}

bool IsRead(const FormLayout& layout, const Control& control) {
    // Asked first, so that a control that acts is kept even with an empty caption.
    if (TakesFocus(control)) return true;
    if (control.kind == Kind::GameText) return true;
    return control.kind == Kind::Label && !control.text.empty() && !IsTitleStrip(control) &&
           !IsWhiteTwin(layout, control);
}

std::string FrameButtonName(Action action) {
    switch (action) {
    case Action::Minimise: return "minimise";
    case Action::Exit: return "exit";
    default: return "close";
    }
}

// The name's characters as the game shows them, colour codes gone.
std::string ShownByTheGame(const Control& strip) {
    std::string shown;
    for (const GameTextRun& run : NamePreviewRuns(Utf8ToAnsi(strip.text), strip.mode)) {
        if (!run.symbol) {
            shown += AnsiToUtf8(run.bytes);
            continue;
        }
        // Unsigned, so that a byte above 127 cannot turn negative. Code 5 without an entry reads
        // "[symbol 5]".
        const int code = static_cast<unsigned char>(run.bytes.front());
        const SymbolEntry* entry = SymbolFor(code);
        shown += "[" + (entry ? entry->glyph : "symbol " + std::to_string(code)) + "]";
    }
    return shown;
}

std::string BoxName(const FormLayout& layout, const Control& box) {
    // A caption missing from the layout does not end the search; the window's description is the
    // last resort.
    for (const auto& [place, caption] : kBoxCaptions)
        if (place.window == layout.id && place.name == box.name)
            if (const Control* label = layout.Named(caption)) return label->text;
    return WindowWhat(layout.id);
}

}  // namespace

std::string WindowWhat(WindowId window) {
    switch (window) {
    case WindowId::LoadUp: return "looking for SOF2";
    case WindowId::Main: return kProgramName;
    case WindowId::ViewBinds: return "bound messages";
    case WindowId::BindValues: return "key names";
    case WindowId::Preview: return "name preview";
    case WindowId::Chooser: return "which installation";
    case WindowId::Favourites: return "favourite names";
    }
    return kProgramName;
}

std::string WindowTitle(WindowId window) {
    // The general form would give the program's name twice.
    if (window == WindowId::Main) return kProgramName;
    return WindowWhat(window) + " \u2014 " + kProgramName;
}

std::vector<const Control*> AccessibleControls(const FormLayout& layout) {
    return InReadingOrder(layout, [&](const Control& control) { return IsRead(layout, control); });
}

Role RoleOf(const Control& control) {
    // The kind goes before the trigger, so a box that also reacts to clicks stays a box.
    if (control.kind == Kind::TextBox) return Role::TextBox;
    if (control.kind == Kind::ListBox) return Role::List;
    if (control.trigger == Trigger::Click) return Role::Button;
    return Role::StaticText;
}

std::string AccessibleName(const FormLayout& layout, const Control& control) {
    // The entry indexes the palette unchecked, so it must lie within it.
    if (control.palette == Palette::Colours) return EntryName(ColourPalette()[control.entry]);
    if (control.palette == Palette::Symbols) return EntryName(SymbolPalette()[control.entry]);
    // Size counts bytes: a longer caption is read as it stands.
    if (IsFrameButton(control) && control.text.size() == 1) return FrameButtonName(control.action);
    if (IsBox(control)) return BoxName(layout, control);
    if (control.kind == Kind::GameText) return ShownByTheGame(control);
    return control.text;
}

}  // namespace sof2
