// SPDX-License-Identifier: MIT
#include "names/favourite_verbs.h"

#include <algorithm>
#include <utility>

#include "name/set_name.h"
#include "names/favourite_files.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// Carries out the player's requests to add, remove or move a favourite name and words the results.
// Each verb checks its request first and refuses it with nothing changed, then changes the list,
// then goes through Done, which writes the favourites' files again from the list as it now stands.
// A list that could not be changed ends in NotChanged, before any of those files is touched.
Outcome NotChanged(std::string why) {
    return Failure("error: the favourite names were not changed: " + std::move(why) + ".");
}

// Done, with the files written again where a config file is in use.
Outcome Done(std::string confirmation, const FavouriteListContext& context) {
    Outcome done{.status = Outcome::Status::Done, .confirmations = {std::move(confirmation)}};
    if (!context.configFile) return done;
    // The list is already changed by now, so a file that could not be written adds a warning and
    // the outcome stays Done.
    if (auto notes = WriteFavouriteFiles(*context.configFile, context.favourites.List(), context.favourites.HighestId(),
                                         context.access)) {
        done.notes.Say("warning: the files the game runs for the favourite names were not all written:");
        done.notes.Add(std::move(*notes));
    }
    return done;
}

std::optional<Favourite> Listed(FavouriteNames& favourites, std::uint64_t id) {
    const auto listed = favourites.List();
    const auto found = std::ranges::find(listed, id, &Favourite::id);
    if (found == listed.end()) return std::nullopt;
    // A copy, as the list it was found in ends with this function.
    return *found;
}

std::string Numbered(const Favourite& favourite) {
    return "favourite name " + std::to_string(favourite.id) + ", " + AnsiToUtf8(favourite.name);
}

}  // namespace

std::optional<Outcome> FavouriteRefusal(const std::string& name) {
    const auto value = NameForTheFile(name);
    if (value.ok()) return std::nullopt;
    return Refusal(Outcome::Reason::Unwritable, value.refusal, "error: the name was not kept");
}

Outcome AddFavourite(const std::string& name, const FavouriteListContext& context) {
    if (auto refused = FavouriteRefusal(name)) return std::move(*refused);
    // The check above keeps only the refusal, so the name is converted again here for its bytes.
    auto added = context.favourites.Add(NameForTheFile(name).bytes);
    if (auto* why = std::get_if<std::string>(&added)) return NotChanged(std::move(*why));
    return Done("kept as " + Numbered(std::get<Favourite>(added)), context);
}

Outcome RemoveFavourite(std::uint64_t id, const FavouriteListContext& context) {
    // Taken before the removal, so that the confirmation can still tell the name.
    const auto favourite = Listed(context.favourites, id);
    if (!favourite) return Refusal(Outcome::Reason::Unwritable, NoFavouriteNumbered(id));
    // Remove looks for the id again under the lock, so a favourite that went in the meantime is
    // reported here.
    if (auto why = context.favourites.Remove(id)) return NotChanged(std::move(*why));
    return Done(Numbered(*favourite) + ", is no longer kept", context);
}

Outcome MoveFavourite(std::uint64_t id, std::size_t to, const FavouriteListContext& context) {
    const auto favourite = Listed(context.favourites, id);
    if (!favourite) return Refusal(Outcome::Reason::Unwritable, NoFavouriteNumbered(id));
    // Must come before the subtraction below: to is unsigned, and 0 - 1 would wrap to the largest
    // value, which Move would take as the end of the list.
    if (to == 0) return Refusal(Outcome::Reason::Unwritable, "places are counted from 1");
    if (auto why = context.favourites.Move(id, to - 1)) return NotChanged(std::move(*why));
    // Move stops at the end of the list, so the place told does too: place 9 in a list of 4 is
    // told as 4.
    return Done(Numbered(*favourite) + ", is " + std::to_string(std::min(to, context.favourites.List().size())) +
                    " in the list now",
                context);
}

}  // namespace sof2
