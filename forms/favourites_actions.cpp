// SPDX-License-Identifier: MIT
// What the favourite names' window does, and main's menu's key that takes
// the name set last: each runs a verb of names/, asking the player what it
// needs answered.
#include "forms/window_controller.h"
#include "names/favourite_verbs.h"
#include "names/name_keys.h"
#include "text/code_page.h"

namespace sof2 {

// Opens the favourite names' window and runs its actions, with each verb handed to Run as a
// lambda. After a verb the window's list is built again, mostly with the id of the favourite to
// pick, as rows may have moved. FavouriteAction deals first with the two actions that need no
// picked row; the others share one check that a row is picked.
void WindowController::ShowFavourites() {
    placing_.Place(WindowId::Favourites);
    shell_.Show(WindowId::Favourites);
    favouritesList_.List();
    keyboard_.FocusFirst(WindowId::Favourites);
}

void WindowController::ChooseTakeKey() {
    if (const auto path = ConfigFile()) {
        Run([&](const Answers& answers) { return TakeKey({}, answers, Context(*path)); });
        Changed();
    }
}

void WindowController::FavouriteAction(Action action) {
    const FavouriteListContext list{.favourites = favourites_, .access = access_, .configFile = ConfigFileHere()};
    if (action == Action::KeepFavourite) {
        Run([&](const Answers&) { return AddFavourite(shell_.NameBoxText(), list); });
        // The store is read again to find the id of its last favourite, which gets picked; an
        // empty store picks nothing.
        const auto kept = favourites_.List();
        return favouritesList_.List(kept.empty() ? std::nullopt : std::optional(kept.back().id));
    }
    if (action == Action::FavouritesKey) {
        // Taken before the verb runs, so that the same favourite can be picked again in the new
        // list; none picked is fine here.
        const auto picked = favouritesList_.Pick();
        if (const auto path = ConfigFile()) {
            const VerbContext context = Context(*path);
            Run([&](const Answers& answers) { return InTurnKey({}, favourites_, answers, context); });
            Changed();
        }
        return favouritesList_.List(picked ? std::optional(picked->favourite.id) : std::nullopt);
    }
    const auto picked = favouritesList_.Pick();
    if (!picked) return dialogs_.Message("Pick a name in the list first.");
    // Refers into picked, which holds its own copy, so it does not depend on the rows of the list.
    const Favourite& favourite = picked->favourite;
    switch (action) {
    case Action::TakeFavourite: shell_.SetNameBoxText(AnsiToUtf8(favourite.name)); return keyboard_.FocusNameBox();
    case Action::RemoveFavourite:
        if (!dialogs_.AskYesNo("Keep the name " + AnsiToUtf8(favourite.name) +
                               " no longer?\r\n\r\nA key that switches to it goes on doing so."))
            return;
        Run([&](const Answers&) { return RemoveFavourite(favourite.id, list); });
        // No id is passed, as the favourite that was picked is the one removed.
        return favouritesList_.List();
    case Action::FavouriteUp:
    case Action::FavouriteDown: {
        const bool up = action == Action::FavouriteUp;
        // Places count from 1: of three rows, up from 1 and down from 3 do nothing, while up from
        // 3 asks for place 2.
        if (up ? picked->place == 1 : picked->place == favouritesList_.size()) return;
        Run([&](const Answers&) {
            return sof2::MoveFavourite(favourite.id, up ? picked->place - 1 : picked->place + 1, list);
        });
        return favouritesList_.List(favourite.id);
    }
    case Action::FavouriteKey:
        if (const auto path = ConfigFile()) {
            const VerbContext context = Context(*path);
            Run([&](const Answers& answers) {
                return PutFavouriteOnKey({.id = favourite.id}, favourites_, answers, context);
            });
            Changed();
        }
        return favouritesList_.List(favourite.id);
    default: return;
    }
}

}  // namespace sof2
