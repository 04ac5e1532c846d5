// SPDX-License-Identifier: MIT
// Prints, as JSON, the windows' sizes in pixels, a point in twips on each
// control that the end-to-end cases press, where a press lands on that
// control and on no other in front of it (on a panel, where nothing in
// front takes it), and the viewer's lists. The cases read the printed table,
// tests/e2e/layout_points.json, so that no coordinate is copied by hand.
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/hit_test.h"
#include "forms/shell.h"
#include "forms/window_layouts.h"

namespace {

using sof2::Action;
using sof2::Control;
using sof2::FormLayout;
using sof2::Kind;
using sof2::WindowId;

// One row of the printed points: name becomes the JSON key, and the first control of the window's
// layout that satisfies the predicate is the one measured.
struct Target {
    const char* name;
    WindowId window;
    std::function<bool(const Control&)> is;
};

// The action is captured by value, because the returned function is stored in the table and
// outlives this call.
std::function<bool(const Control&)> Does(Action action) {
    return [action](const Control& c) { return c.action == action; };
}
// Both the action and the code must match, so a control that carries the same code but does
// something else is passed over.
std::function<bool(const Control&)> Inserts(std::string code) {
    return [code = std::move(code)](const Control& c) { return c.action == Action::Insert && c.code == code; };
}
std::function<bool(const Control&)> IsA(Kind kind) {
    return [kind](const Control& c) { return c.kind == kind; };
}
// For controls that neither an action nor a kind singles out, such as one of several lists in the
// viewer.
std::function<bool(const Control&)> Named(std::string name) {
    return [name = std::move(name)](const Control& c) { return c.name == name; };
}

// Built on the first call and kept, in the order in which the points are printed. Names must
// differ, since each is a key of the same JSON object.
const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"white_swatch", WindowId::Main, Inserts("^7")},
        {"ringed_one", WindowId::Main, Inserts("\x1c")},
        {"set_mp_name", WindowId::Main, Does(Action::SetMpName)},
        {"clear", WindowId::Main, Does(Action::Clear)},
        {"bind_message", WindowId::Main, Does(Action::BindMessage)},
        {"view_all", WindowId::Main, Does(Action::ViewBinds)},
        {"name_box", WindowId::Main, IsA(Kind::TextBox)},
        {"exit", WindowId::Main, Does(Action::Exit)},
        {"main_minimise", WindowId::Main, Does(Action::Minimise)},
        {"splash_picture", WindowId::LoadUp, IsA(Kind::Picture)},
        {"splash_choose_folder", WindowId::LoadUp, Does(Action::ChooseGameFolder)},
        {"viewer_close", WindowId::ViewBinds, Does(Action::Hide)},
        {"viewer_band", WindowId::ViewBinds, Does(Action::Drag)},
        {"viewer_panel", WindowId::ViewBinds, Named("Shape34")},
        {"preview_close", WindowId::Preview, Does(Action::Hide)},
        {"chooser_list", WindowId::Chooser, IsA(Kind::ListBox)},
        {"chooser_use", WindowId::Chooser, Does(Action::Choose)},
        {"viewer_remove", WindowId::ViewBinds, Does(Action::RemoveBind)},
        {"viewer_name_keys", WindowId::ViewBinds, Named("nkeys")},
        {"viewer_global_list", WindowId::ViewBinds, Named("mes")},
        {"favourites_list", WindowId::Favourites, IsA(Kind::ListBox)},
        {"favourites_keep", WindowId::Favourites, Does(Action::KeepFavourite)},
        {"favourites_take", WindowId::Favourites, Does(Action::TakeFavourite)},
        {"favourites_remove", WindowId::Favourites, Does(Action::RemoveFavourite)},
        {"favourites_up", WindowId::Favourites, Does(Action::FavouriteUp)},
        {"favourites_key", WindowId::Favourites, Does(Action::FavouriteKey)},
        {"favourites_in_turn", WindowId::Favourites, Does(Action::FavouritesKey)},
        {"favourites_close", WindowId::Favourites, Does(Action::Hide)},
    };
    return targets;
}

}  // namespace

// The table goes to standard output piece by piece, and complaints go to standard error. A failure
// part way leaves unfinished JSON behind, so the output counts only when the exit status is
// success.
int main() {
    std::cout << "{\n  \"windows\": {\n";
    // Empty before an object's first entry and a comma with a line break after it, so no comma
    // trails the last one. With three entries, two separators are printed.
    const char* separator = "";
    for (const WindowId id : sof2::kWindows) {
        const FormLayout layout = sof2::LayoutOf(id);
        // The layout's size is in twips; it is passed as a rectangle at the origin and only the
        // converted width and height are used. The points and rects below stay in twips.
        const auto size = sof2::ToPixels({0, 0, layout.width, layout.height});
        std::cout << separator << "    \"" << layout.name << "\": [" << size.width << ", " << size.height << "]";
        separator = ",\n";
    }
    std::cout << "\n  },\n  \"points\": {\n";
    // Reset for each new object, or its first entry would start with a comma.
    separator = "";
    for (const Target& target : Targets()) {
        const FormLayout layout = sof2::LayoutOf(target.window);
        // The front-most control that does it, as a press would find it.
        std::optional<sof2::TwipsPoint> point;
        // The search ends at the first match, whatever PressPoint gives for it, so a later control
        // that also matches is never measured in its place.
        for (const Control& control : layout.controls) {
            if (!target.is(control)) continue;
            point = sof2::PressPoint(layout, control);
            break;
        }
        // Without a matching control the point is still empty, and the run fails rather than
        // printing a table that lacks a name the cases look up.
        if (!point) {
            std::cerr << "no control to press for " << target.name << " in " << layout.name << '\n';
            return EXIT_FAILURE;
        }
        // Names are written unescaped, so they must hold no quote or backslash.
        std::cout << separator << "    \"" << target.name << "\": {\"window\": \"" << layout.name << "\", \"twips\": ["
                  << point->x << ", " << point->y << "]}";
        separator = ",\n";
    }
    // The viewer's lists, whose ink the cases count.
    const FormLayout viewer = sof2::LayoutOf(WindowId::ViewBinds);
    std::cout << "\n  },\n  \"rects\": {\n";
    separator = "";
    // Each pair deduces its first type as const char*, whatever the length of the name, so the
    // three share one type and can form a single list.
    for (const auto& [name, list] :
         {std::pair{"global_list", sof2::MessageList::Global}, std::pair{"team_list", sof2::MessageList::Team},
          std::pair{"name_keys_list", sof2::MessageList::NameKeys}}) {
        // The box is found by the name MessageListBox gives for the list, not by one repeated
        // here. The pointer is used only while viewer is alive.
        const Control* box = viewer.Named(sof2::MessageListBox(list).name);
        if (!box) return EXIT_FAILURE;
        // The four numbers are left, top, width and height, not two corners.
        std::cout << separator << "    \"" << name << "\": {\"window\": \"" << viewer.name << "\", \"twips\": ["
                  << box->rect.left << ", " << box->rect.top << ", " << box->rect.width << ", " << box->rect.height
                  << "]}";
        separator = ",\n";
    }
    std::cout << "\n  }\n}\n";
    return EXIT_SUCCESS;
}
