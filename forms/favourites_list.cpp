// SPDX-License-Identifier: MIT
#include "forms/favourites_list.h"

#include <string>

#include "forms/control_names.h"
#include "forms/window_layouts.h"
#include "names/name_keys.h"
#include "operations/conversation.h"
#include "text/code_page.h"

namespace sof2 {

// Fills the favourites' list and tells which of them is picked. List adds one shell row for each
// entry of listed_, in the same order, so that Pick can use the shell's row number as an index.
// ShowPicked asks Pick in turn, so it has to come after PickMessage.
void FavouritesList::List(std::optional<std::uint64_t> pick) {
    listed_ = favourites_.List();
    std::vector<NameKey> keys;
    if (const auto path = configFile_()) {
        Notes notes;
        keys = NameKeysOfFile(*path, notes, access_.files);
        Tell(notes, dialogs_, access_.elevation);
    }
    shell_.ClearMessages(MessageList::Favourites);
    std::optional<std::size_t> row;
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        const Favourite& favourite = listed_[i];
        std::string on;
        // Two keys F5 and F6 add "   on F5, F6"; a favourite without a key adds nothing.
        for (const auto& key : KeysSwitchingTo(keys, favourite.id)) on += (on.empty() ? "   on " : ", ") + key;
        shell_.AddMessage(MessageList::Favourites,
                          std::to_string(favourite.id) + "   " + AnsiToUtf8(favourite.name) + on);
        // An empty pick equals no id, so row stays empty too.
        if (pick == favourite.id) row = i;
    }
    shell_.PickMessage(MessageList::Favourites, row);
    ShowPicked();
}

std::optional<FavouritesList::Picked> FavouritesList::Pick() const {
    const auto row = shell_.PickedMessage(MessageList::Favourites);
    // A row beyond listed_ counts as none picked.
    if (!row || *row >= listed_.size()) return std::nullopt;
    return Picked{.favourite = listed_[*row], .place = *row + 1};
}

void FavouritesList::ShowPicked() {
    const auto picked = Pick();
    tables_.SetCaption(kFavouriteShown, picked ? AnsiToUtf8(picked->favourite.name) : std::string(kNoFavouritePicked));
}

}  // namespace sof2
