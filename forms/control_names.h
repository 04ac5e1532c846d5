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

// The lists the program fills: the viewer's messages, global and team, and
// its keys that change the name; the favourite names.
enum class MessageList { Global, Team, NameKeys, Favourites };

inline constexpr BoxPlace kNameBox{WindowId::Main, "mpname"};
inline constexpr BoxPlace kChoicesBox{WindowId::Chooser, "installs"};
inline constexpr BoxPlace kKeyNamesBox{WindowId::BindValues, "Text1"};
inline constexpr BoxPlace kGlobalMessagesBox{WindowId::ViewBinds, "mes"};
inline constexpr BoxPlace kTeamMessagesBox{WindowId::ViewBinds, "tmes"};
inline constexpr BoxPlace kNameKeysBox{WindowId::ViewBinds, "nkeys"};
inline constexpr BoxPlace kFavouritesBox{WindowId::Favourites, "names"};

constexpr BoxPlace MessageListBox(MessageList list) {
    switch (list) {
    case MessageList::Global: return kGlobalMessagesBox;
    case MessageList::Team: return kTeamMessagesBox;
    case MessageList::NameKeys: return kNameKeysBox;
    case MessageList::Favourites: return kFavouritesBox;
    }
    return kGlobalMessagesBox;
}

// The viewer's lists, whose picked items "remove picked" removes.
inline constexpr std::array kViewerLists{MessageList::Global, MessageList::Team, MessageList::NameKeys};

// The caption above a box, in the box's window, which names the box to a
// screen reader; a box without one is named by its window.
inline constexpr std::array<std::pair<BoxPlace, std::string_view>, 6> kBoxCaptions{{{kNameBox, "p1"},
                                                                                    {kGlobalMessagesBox, "p1"},
                                                                                    {kTeamMessagesBox, "p3"},
                                                                                    {kNameKeysBox, "p5"},
                                                                                    {kChoicesBox, "p1"},
                                                                                    {kFavouritesBox, "p1"}}};

inline constexpr LabelPlace kSplashStatus{WindowId::LoadUp, "stat"};
// Shown while the game is not found: where the splash looked, and its offer
// to choose the game's folder.
inline constexpr LabelPlace kSplashSearched{WindowId::LoadUp, "looked"};
inline constexpr LabelPlace kSplashChooseFolder{WindowId::LoadUp, "choose"};

// A caption on black is drawn twice: in its ink, and offset in white.
using ShadedCaption = std::array<LabelPlace, 2>;
inline constexpr ShadedCaption kGlobalCountCaption{{{WindowId::ViewBinds, "p1"}, {WindowId::ViewBinds, "p2"}}};
inline constexpr ShadedCaption kTeamCountCaption{{{WindowId::ViewBinds, "p3"}, {WindowId::ViewBinds, "p4"}}};
inline constexpr ShadedCaption kNameKeysCountCaption{{{WindowId::ViewBinds, "p5"}, {WindowId::ViewBinds, "p6"}}};
inline constexpr ShadedCaption kMainTitleStrip{{{WindowId::Main, "Label9"}, {WindowId::Main, "Label10"}}};
inline constexpr ShadedCaption kPreviewHints{{{WindowId::Preview, "hints"}, {WindowId::Preview, "hintsWhite"}}};

// The preview's two strips that show the name as the game draws it.
inline constexpr LabelPlace kFreeForAllStrip{WindowId::Preview, "freeForAll"};
inline constexpr LabelPlace kTeamStrip{WindowId::Preview, "team"};
inline constexpr std::array kPreviewStrips{kFreeForAllStrip, kTeamStrip};

// The favourite picked, as the game draws it.
inline constexpr LabelPlace kFavouriteShown{WindowId::Favourites, "shown"};

}  // namespace sof2
