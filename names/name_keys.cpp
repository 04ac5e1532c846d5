// SPDX-License-Identifier: MIT
#include "names/name_keys.h"

#include <algorithm>
#include <utility>

#include "binds/bind_line.h"
#include "binds/key_binding.h"
#include "names/favourite_files.h"
#include "names/take_now.h"
#include "operations/edit_step.h"
#include "text/ansi_lower.h"
#include "text/code_page.h"
#include "text/number_text.h"

namespace sof2 {
namespace {

// Finds the keys in a config file that change the player's name, and binds new ones. NameKeysIn
// sorts bind lines by the command they run, and the viewer's texts and remove items are made from
// its result. TakeKey, PutFavouriteOnKey and InTurnKey follow one course: settle the key, describe
// the bind line and any other lines to change with it, and pass that to Bound together with the
// same request in a form that can wait. The two that depend on favourites' files write them before
// they bind.
constexpr char kFavouriteCommandStart[] = "exec sof2name/";

// A key given that is none, refused before anything is looked for.
std::optional<Outcome> Refused(const std::optional<std::string>& given) {
    // No key given is no fault at this point: the verb itself asks for one later.
    if (!given) return std::nullopt;
    auto key = KeyAsked(given, {}, {});
    if (auto* refused = std::get_if<Outcome>(&key)) return std::move(*refused);
    return std::nullopt;
}

WaitingChange Waiting(const VerbContext& context, const char* verb, std::vector<std::string> words,
                      const Answers& answers, std::string shown) {
    // The answer on replacing a bound key goes last, after the verb's own words; a favourite's key
    // waits as key, id, answer.
    words.emplace_back(ReplaceWord(KeptAnswer(answers.replaceBound)));
    return {.configFile = context.configFile, .verb = verb, .words = std::move(words), .shown = std::move(shown)};
}

// Binds the key to command as answered; confirmed where it is done.
Outcome Bound(KeyBinding binding, WaitingChange waiting, const Answers& answers, const VerbContext& context,
              const std::string& confirmation) {
    auto [outcome, placed] = PutKeyBinding(binding, std::move(waiting), answers, context);
    // Any other status goes back as PutKeyBinding left it, without claiming that the key is bound.
    if (outcome.status == Outcome::Status::Done) outcome.confirmations.push_back(confirmation);
    // A structured binding is not moved from on return by itself, so without the move the outcome
    // would be copied.
    return std::move(outcome);
}

// The favourites' files as the list is now, for the config file.
std::optional<Outcome> FilesWritten(FavouriteNames& favourites, const std::vector<Favourite>& listed,
                                    const VerbContext& context) {
    // The highest number comes from the stored list, not from listed, so that the files of
    // favourites since removed are refreshed too.
    auto notes = WriteFavouriteFiles(context.configFile, listed, favourites.HighestId(), context.access);
    if (!notes) return std::nullopt;
    return Outcome{.status = Outcome::Status::Failed, .notes = std::move(*notes)};
}

}  // namespace

std::vector<NameKey> NameKeysIn(const LineBuffer& lines) {
    std::vector<NameKey> keys;
    // The search only narrows the lines down; the text is common to the commands told apart below,
    // and each of those is then compared in full.
    lines.ForEachLineHolding(PatternSearch("sof2name"), [&](std::string_view line) {
        const auto bind = BindOf(line);
        if (!bind) return;
        if (bind->command == kTakeNowCommand) return keys.push_back({bind->key, NameKey::Takes::NameSetLast, 0});
        if (bind->command == kInTurnCommand) return keys.push_back({bind->key, NameKey::Takes::InTurn, 0});
        if (!bind->command.starts_with(kFavouriteCommandStart)) return;
        const auto id = NumberIn<std::uint64_t>(
            std::string_view(bind->command).substr(std::string_view(kFavouriteCommandStart).size()));
        // The command must equal the one built from its number, so "exec sof2name/07" is not
        // listed. NameKeyOfItem relies on this: it rebuilds the command from the id alone, and
        // that has to be the text in the file.
        if (id && FavouriteCommand(*id) == bind->command) keys.push_back({bind->key, NameKey::Takes::Favourite, *id});
    });
    return keys;
}

std::vector<NameKey> NameKeysOfFile(const std::filesystem::path& configFile, Notes& notes, FileSystem& files) {
    std::vector<NameKey> keys;
    // The keys are filled in only by the callback, so a path that is not an ordinary file gives an
    // empty list with no notes from a read.
    if (files.Inspect(configFile) == PathKind::Ordinary)
        ReadLocked(configFile, notes, files, [&](const LineBuffer& lines) { keys = NameKeysIn(lines); });
    return keys;
}

std::vector<std::string> KeysSwitchingTo(const std::vector<NameKey>& keys, std::uint64_t id) {
    std::vector<std::string> on;
    // A key that steps through the names in turn is left out, though it reaches this favourite as
    // well.
    for (const auto& key : keys)
        if (key.takes == NameKey::Takes::Favourite && key.id == id) on.push_back(AnsiToUtf8(key.key));
    return on;
}

std::vector<std::string> NameKeyItems(const std::vector<NameKey>& keys, const std::filesystem::path& configFile,
                                      FileSystem& files) {
    std::vector<std::string> items;
    for (const auto& key : keys) {
        const std::string bound = " bind: " + AnsiToUtf8(key.key);
        switch (key.takes) {
        case NameKey::Takes::NameSetLast: items.push_back("name set last" + bound); break;
        case NameKey::Takes::InTurn: items.push_back("names in turn" + bound); break;
        case NameKey::Takes::Favourite: {
            // Read from the favourite's file and not from the list, so a key for a favourite no
            // longer listed still shows its name. Where no name can be read, the item is "name 3,
            // whose file is gone, bind: F6".
            const auto name = NameInFavouriteFile(configFile, key.id, files);
            items.push_back(name ? "name: " + AnsiToUtf8(*name) + bound
                                 : "name " + std::to_string(key.id) + ", whose file is gone," + bound);
            break;
        }
        }
    }
    return items;
}

std::string NameKeyCountCaption(std::size_t count) { return "keys that change the name: " + std::to_string(count); }

std::optional<NameKeyItem> NameKeyOfItem(const NameKey& key) {
    switch (key.takes) {
    case NameKey::Takes::NameSetLast: return NameKeyItem{AnsiToUtf8(key.key), kTakeNowCommand};
    case NameKey::Takes::InTurn: return NameKeyItem{AnsiToUtf8(key.key), kInTurnCommand};
    case NameKey::Takes::Favourite: return NameKeyItem{AnsiToUtf8(key.key), FavouriteCommand(key.id)};
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return std::nullopt;
}

std::optional<Outcome> RequestRefusal(const TakeKeyRequest& request) { return Refused(request.key); }

Outcome TakeKey(const TakeKeyRequest& request, const Answers& answers, const VerbContext& context) {
    auto typed = KeyAsked(request.key, answers, "key that takes the name set last into the running game:");
    if (auto* refused = std::get_if<Outcome>(&typed)) return std::move(*refused);
    const std::string key = std::get<std::string>(typed);
    // Keys are compared in lower case, so that a line that writes F9 as f9 counts as the same key.
    const std::string lower = LowerAnsi(key);
    KeyBinding binding{.key = key,
                       .line = BindLineOf(key, kTakeNowCommand),
                       .words = [key](std::size_t) { return AnsiToUtf8(key) + " takes the name set last"; },
                       // One key takes it: the one chosen before gives way.
                       .alongside =
                           [lower](LineBuffer& lines) {
                               // With F9 chosen, a line that binds F6 to this command goes, while
                               // one for F9 itself is not touched here. The bound command is
                               // compared whole, because the search alone also hits a longer
                               // command that starts the same, such as a favourite's.
                               lines.RemoveLinesHolding(PatternSearch(kTakeNowCommand), [&](std::string_view line) {
                                   const auto bind = BindOf(line);
                                   return bind && bind->command == kTakeNowCommand && LowerAnsi(bind->key) != lower;
                               });
                           }};
    return Bound(std::move(binding),
                 Waiting(context, kTakeKeyVerb, {key}, answers, AnsiToUtf8(key) + " takes the name set last"), answers,
                 context,
                 AnsiToUtf8(key) + " now takes the name set here into the running game, as " + kTakeNowCommand +
                     " typed in its console does.");
}

std::optional<Outcome> RequestRefusal(const FavouriteKeyRequest& request) { return Refused(request.key); }

Outcome PutFavouriteOnKey(const FavouriteKeyRequest& request, FavouriteNames& favourites, const Answers& answers,
                          const VerbContext& context) {
    // One reading of the list serves the lookup and the files; favourite points into it, so it has
    // to live as long as favourite is used.
    const auto listed = favourites.List();
    const auto favourite = std::ranges::find(listed, request.id, &Favourite::id);
    if (favourite == listed.end()) return BindRefused(NoFavouriteNumbered(request.id));
    auto typed = KeyAsked(request.key, answers, "key that switches to the name " + AnsiToUtf8(favourite->name) + ":");
    if (auto* refused = std::get_if<Outcome>(&typed)) return std::move(*refused);
    const std::string key = std::get<std::string>(typed);
    // Comes after the key is settled, so a refused key leaves the files untouched, and before the
    // bind, so that a failure here leaves the key as it was. If the bind has to wait for the game
    // to quit, the files are already in place.
    if (auto failed = FilesWritten(favourites, listed, context)) return std::move(*failed);
    const std::string name = AnsiToUtf8(favourite->name);
    const std::uint64_t id = request.id;
    return Bound({.key = key,
                  .line = BindLineOf(key, FavouriteCommand(id)),
                  .words = [key, name](std::size_t) { return AnsiToUtf8(key) + " switches to the name " + name; }},
                 Waiting(context, kFavouriteKeyVerb, {key, std::to_string(id)}, answers,
                         AnsiToUtf8(key) + " switches to the name " + name),
                 answers, context, AnsiToUtf8(key) + " now switches to the name " + name + " in the game.");
}

std::optional<Outcome> RequestRefusal(const InTurnKeyRequest& request) { return Refused(request.key); }

Outcome InTurnKey(const InTurnKeyRequest& request, FavouriteNames& favourites, const Answers& answers,
                  const VerbContext& context) {
    const auto listed = favourites.List();
    // Refused before a key is asked for; with no favourite, the start line would point to number
    // 0.
    if (listed.empty()) return BindRefused("there is no favourite name to step through: keep one first");
    auto typed = KeyAsked(request.key, answers, "key that steps through the favourite names:");
    if (auto* refused = std::get_if<Outcome>(&typed)) return std::move(*refused);
    const std::string key = std::get<std::string>(typed);
    if (auto failed = FilesWritten(favourites, listed, context)) return std::move(*failed);
    // With favourites 3 and 5 listed in that order, this is: seta sof2name_next "exec sof2name/3".
    const std::string start = InTurnStartLine(listed);
    // The space at the end keeps out a longer setting name that begins with the same letters.
    const std::string setting = std::string("seta ") + kInTurnSetting + " ";
    KeyBinding binding{.key = key,
                       .line = BindLineOf(key, kInTurnCommand),
                       .words = [key](std::size_t) { return AnsiToUtf8(key) + " steps through the favourite names"; },
                       // The round starts at the first favourite.
                       .alongside =
                           [start, setting](LineBuffer& lines) {
                               // Tells whether a line was replaced, so that the start line is
                               // added below only where the file had none.
                               bool set = false;
                               lines.ReplaceLinesHolding(PatternSearch(setting),
                                                         [&](std::string_view line) -> std::optional<std::string_view> {
                                                             // The search finds the text anywhere in a line, but
                                                             // only a line that begins with it sets the value;
                                                             // one that holds it further on, as inside a bind,
                                                             // stays as it is.
                                                             if (!line.starts_with(setting)) return std::nullopt;
                                                             set = true;
                                                             // A view of the lambda's own copy of the start line,
                                                             // which outlives the call.
                                                             return start;
                                                         });
                               if (!set) lines.push_back(start);
                           }};
    // Counted from the same reading of the list that the files and the start line were made from.
    const std::size_t count = listed.size();
    return Bound(
        std::move(binding),
        Waiting(context, kInTurnKeyVerb, {key}, answers, AnsiToUtf8(key) + " steps through the favourite names"),
        answers, context,
        AnsiToUtf8(key) + " now steps through the " + std::to_string(count) +
            (count == 1 ? " favourite name" : " favourite names") + " in the game, in their order.");
}

}  // namespace sof2
