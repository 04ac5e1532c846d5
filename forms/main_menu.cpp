// SPDX-License-Identifier: MIT
#include "forms/main_menu.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "forms/accessible.h"

namespace sof2 {
namespace {

// The windows that main's menu shows again once their own "X" hid them.
constexpr std::array kShownFromMenu = {WindowId::BindValues, WindowId::Preview};
// Shown with their keys, as a menu shows a shortcut.
constexpr char kHistoryItem[] = "history of changes\tF8";
constexpr char kFavouritesItem[] = "favourite names\tF7";
constexpr char kTakeKeyItem[] = "key that takes the name set last...";

}  // namespace

const Control* MenuStrip(const FormLayout& layout) {
    // Takes the first control whose menu flag is set. The pointer leads into layout.controls, so
    // it holds only while the caller keeps that layout and leaves its list alone.
    const auto strip = std::ranges::find(layout.controls, true, &Control::menu);
    return strip == layout.controls.end() ? nullptr : &*strip;
}

std::optional<MenuPick> ChooseFromMainMenu(Shell& shell, WindowId window, const FormLayout& layout, bool atPointer) {
    const Control* strip = MenuStrip(layout);
    if (!strip) return std::nullopt;
    const auto under = atPointer ? std::nullopt : std::optional(ToPixels(strip->rect));
    std::vector<std::string> items;
    for (const WindowId shown : kShownFromMenu) items.push_back(WindowWhat(shown));
    // These three must stand in the order of kDeeds below, as a pick comes back only as a row
    // number.
    items.insert(items.end(), {kHistoryItem, kFavouritesItem, kTakeKeyItem});
    const auto picked = shell.ChooseFromMenu(window, items, under);
    if (!picked) return std::nullopt;
    // Rows 0 and 1 are the windows, and the row indexes kShownFromMenu directly.
    if (*picked < kShownFromMenu.size())
        return MenuPick{.deed = MenuPick::Deed::Show, .shown = kShownFromMenu[*picked], .under = under};
    constexpr std::array kDeeds = {MenuPick::Deed::History, MenuPick::Deed::Favourites, MenuPick::Deed::TakeKey};
    // The rows after the windows count from 0 again: row 3 less the 2 windows is 1, Favourites.
    const std::size_t deed = *picked - kShownFromMenu.size();
    // A row past the last item counts as no pick, rather than reading beyond kDeeds.
    if (deed >= kDeeds.size()) return std::nullopt;
    return MenuPick{.deed = kDeeds[deed], .shown = std::nullopt, .under = under};
}

}  // namespace sof2
