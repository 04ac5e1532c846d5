// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "name/name_hints.h"

namespace sof2 {

// Layout values are twips; 15 of them make one logical pixel, which each
// shell scales to the screen.
inline constexpr int kTwipsPerPixel = 15;

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// Every text of the windows: Tahoma, 6.75 point, regular weight.
inline constexpr char kFontFamily[] = "Tahoma";
inline constexpr double kFontPoints = 6.75;
// The preview draws names in the same family, bold, 13 pixels high.
inline constexpr int kGameFontPixels = 13;

// A rectangle in logical pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

PixelRect ToPixels(const TwipsRect& rect);

// Either a fixed colour, 0xRRGGBB, or one of the system's, resolved by the
// shell when it draws.
struct Colour {
    enum class Role { Fixed, WindowText, ButtonFace };
    Role role = Role::Fixed;
    std::uint32_t rgb = 0;

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour Rgb(std::uint32_t rgb) { return {Colour::Role::Fixed, rgb}; }
inline constexpr Colour kBlack = Rgb(0x000000);
inline constexpr Colour kWhite = Rgb(0xFFFFFF);
inline constexpr Colour kPanelGrey = Rgb(0xC0C0C0);
inline constexpr Colour kWindowText{Colour::Role::WindowText, 0};
inline constexpr Colour kButtonFace{Colour::Role::ButtonFace, 0};

// A GameText is a dark strip that shows its text as the game draws a name.
enum class Kind { Label, Shape, Line, Picture, TextBox, ListBox, GameText };

// What sets a control's action off: a click (press and release of the left
// button on it) or any press.
enum class Trigger { None, Click, Press };

// The palette a click area or picture belongs to.
enum class Palette { None, Colours, Symbols };

// What a control does; the program runs it. An action the program does not
// handle fails to build.
enum class Action {
    None,
    Drag,
    Minimise,
    Hide,
    Exit,
    SplashPressed,
    ChooseGameFolder,
    SetMpName,
    BindMessage,
    ViewBinds,
    RemoveBind,
    Clear,
    Insert,
    Choose,
    // The favourite names' window: the name box's text kept, the picked one
    // into the name box, removed, moved up or down, put on a key, and one key
    // for all of them in turn.
    KeepFavourite,
    TakeFavourite,
    RemoveFavourite,
    FavouriteUp,
    FavouriteDown,
    FavouriteKey,
    FavouritesKey,
};

enum class WindowId { LoadUp, Main, ViewBinds, BindValues, Preview, Chooser, Favourites };
// Every window of the program, in the order of WindowId.
inline constexpr std::array kWindows = {WindowId::LoadUp,  WindowId::Main,    WindowId::ViewBinds, WindowId::BindValues,
                                        WindowId::Preview, WindowId::Chooser, WindowId::Favourites};
inline constexpr std::size_t kWindowCount = kWindows.size();

// One row of a window's control table. For a line, rect runs from
// (left, top) to (left + width, top + height).
struct Control {
    std::string name;  // as the window's table names it
    Kind kind = Kind::Label;
    std::string text;  // UTF-8
    TwipsRect rect;
    Colour ink = kBlack;  // text, border or line colour
    Colour fill = kPanelGrey;
    bool centred = false;
    bool bordered = false;
    bool multiLine = false;  // a text box or caption of several lines; others hold one
    std::string picture;     // a picture's name, e.g. "symbols/code28"
    Trigger trigger = Trigger::None;
    Action action = Action::None;
    std::string code;                      // what Action::Insert puts into the name box, UTF-8
    GameMode mode = GameMode::FreeForAll;  // the kind of game a GameText shows
    // A palette's click area or picture: its palette, and its entry in that
    // palette's table, which runs row by row.
    Palette palette = Palette::None;
    std::size_t entry = 0;
    // A right click on it opens the window's menu instead of its press.
    bool menu = false;
};

// A window: its size and ground, and its controls from front to back.
struct FormLayout {
    WindowId id = WindowId::Main;
    std::string name;
    int width = 0;
    int height = 0;
    Colour background = kButtonFace;
    std::vector<Control> controls;
    // In the task bar and Alt+Tab, with the program's icon: the window a
    // player looks for. Every other window belongs to main: it goes and
    // comes back with main, and stays out of the task bar.
    bool ownEntry = false;

    // The control of that name; null when there is none.
    const Control* Named(std::string_view controlName) const;
    Control* Named(std::string_view controlName);
};

}  // namespace sof2
