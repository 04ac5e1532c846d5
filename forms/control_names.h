// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "forms/layout.h"

namespace sof2 {

// The controls the program reaches by name. Their names are those of the
// windows' tables (forms/window_layouts.cpp); here they say what they are.

// A box that the toolkit hosts: its window, and its name in that window's table.
struct BoxPlace {
    WindowId window;
    std::string_view name;
};

// A label or game-text strip whose text the program sets.
struct LabelPlace {
    WindowId window;
    std::string_view name;
};

enum class MessageList { Global, Team };  // the viewer's two lists

inline constexpr BoxPlace kNameBox{WindowId::Main, "mpname"};
inline constexpr BoxPlace kChoicesBox{WindowId::Chooser, "installs"};
inline constexpr BoxPlace kKeyNamesBox{WindowId::BindValues, "Text1"};
inline constexpr BoxPlace kGlobalMessagesBox{WindowId::ViewBinds, "mes"};
inline constexpr BoxPlace kTeamMessagesBox{WindowId::ViewBinds, "tmes"};

constexpr BoxPlace MessageListBox(MessageList list) {
    return list == MessageList::Global ? kGlobalMessagesBox : kTeamMessagesBox;
}

// The caption above a box, in the box's window, which names the box to a
// screen reader; a box without one is named by its window.
inline constexpr std::array<std::pair<BoxPlace, std::string_view>, 4> kBoxCaptions{
    {{kNameBox, "p1"}, {kGlobalMessagesBox, "p1"}, {kTeamMessagesBox, "p3"}, {kChoicesBox, "p1"}}};

inline constexpr LabelPlace kSplashStatus{WindowId::LoadUp, "stat"};
// Shown while the game is not found: where the splash looked, and its offer
// to choose the game's folder.
inline constexpr LabelPlace kSplashSearched{WindowId::LoadUp, "looked"};
inline constexpr LabelPlace kSplashChooseFolder{WindowId::LoadUp, "choose"};

// A caption on black is drawn twice: in its ink, and offset in white.
using ShadedCaption = std::array<LabelPlace, 2>;
inline constexpr ShadedCaption kGlobalCountCaption{{{WindowId::ViewBinds, "p1"}, {WindowId::ViewBinds, "p2"}}};
inline constexpr ShadedCaption kTeamCountCaption{{{WindowId::ViewBinds, "p3"}, {WindowId::ViewBinds, "p4"}}};
inline constexpr ShadedCaption kMainTitleStrip{{{WindowId::Main, "Label9"}, {WindowId::Main, "Label10"}}};
inline constexpr ShadedCaption kPreviewHints{{{WindowId::Preview, "hints"}, {WindowId::Preview, "hintsWhite"}}};

// The preview's two strips that show the name as the game draws it.
inline constexpr LabelPlace kFreeForAllStrip{WindowId::Preview, "freeForAll"};
inline constexpr LabelPlace kTeamStrip{WindowId::Preview, "team"};
inline constexpr std::array kPreviewStrips{kFreeForAllStrip, kTeamStrip};

}  // namespace sof2
