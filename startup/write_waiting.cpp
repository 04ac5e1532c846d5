// SPDX-License-Identifier: MIT
#include "startup/write_waiting.h"

#include <algorithm>

#include "binds/bind_message.h"
#include "binds/unbind.h"
#include "name/set_name.h"
#include "names/name_keys.h"
#include "names/set_mp_name.h"
#include "operations/restore_version.h"
#include "text/code_page.h"
#include "text/number_text.h"

namespace sof2 {
namespace {

// The verbs take what the player typed; the list keeps the game's bytes.
bool ReadsBack(const std::vector<std::string>& words) {
    return std::ranges::all_of(words, [](const std::string& bytes) {
        const auto again = Utf8ToAnsiExact(AnsiToUtf8(bytes));
        return again.ok() && again.bytes == bytes;
    });
}

// The key words of the key verbs: the key, what else, and the answer kept.
std::optional<ReplaceBound> KeptReplace(const std::vector<std::string>& words, std::size_t count) {
    if (words.size() != count) return std::nullopt;
    return ReplaceOfWord(words.back());
}

// An answer kept with the change stands; where it was to be asked, the
// answer is the one given now, when the verb asks again.
void Keep(ReplaceBound replace, Answers& answers) {
    if (const auto answer = AnswerOfKept(replace)) answers.replaceBound = answer;
}

std::optional<Outcome> Written(const WaitingChange& change, Answers& answers, const VerbContext& context,
                               FavouriteNames& favourites) {
    const auto& words = change.words;
    if (!ReadsBack(words)) return std::nullopt;
    if (change.verb == kSetNameVerb && words.size() == 1)
        return SetName({.name = AnsiToUtf8(words[0])}, answers, context);
    if (const auto bind = BindOfChange(change)) {
        const auto& [request, replace] = *bind;
        Keep(replace, answers);
        return BindMessage(
            {.message = AnsiToUtf8(request.message), .key = AnsiToUtf8(request.key), .chat = request.chat}, answers,
            context);
    }
    if (change.verb == kUnbindVerb && words.size() == 1) return Unbind({.key = AnsiToUtf8(words[0])}, answers, context);
    if (change.verb == kRemoveVerb && words.size() == 2) {
        // Agreed to before it was kept.
        answers.removal = true;
        return Unbind({.key = AnsiToUtf8(words[0]), .message = words[1]}, answers, context);
    }
    if (change.verb == kRemoveKeyVerb && words.size() == 2) {
        answers.removal = true;
        return Unbind({.key = AnsiToUtf8(words[0]), .message = std::nullopt, .command = words[1]}, answers, context);
    }
    if (change.verb == kRestoreVerb && words.size() == 1)
        if (const auto number = NumberIn<std::uint64_t>(words[0]))
            return RestoreVersion({.number = *number}, answers, context);
    if (change.verb == kTakeKeyVerb)
        if (const auto replace = KeptReplace(words, 2)) {
            Keep(*replace, answers);
            return TakeKey({.key = AnsiToUtf8(words[0])}, answers, context);
        }
    if (change.verb == kFavouriteKeyVerb)
        if (const auto replace = KeptReplace(words, 3); replace && NumberIn<std::uint64_t>(words[1])) {
            Keep(*replace, answers);
            return PutFavouriteOnKey({.id = *NumberIn<std::uint64_t>(words[1]), .key = AnsiToUtf8(words[0])},
                                     favourites, answers, context);
        }
    if (change.verb == kInTurnKeyVerb)
        if (const auto replace = KeptReplace(words, 2)) {
            Keep(*replace, answers);
            return InTurnKey({.key = AnsiToUtf8(words[0])}, favourites, answers, context);
        }
    return std::nullopt;
}

}  // namespace

Outcome WriteWaiting(const WaitingChange& change, Answers answers, VerbContext context, FavouriteNames& favourites) {
    // The file the change was kept for.
    context.configFile = change.configFile;
    answers.besideTheGame = BesideTheGame::Now;
    if (change.withoutHistory) answers.withoutHistory = true;
    auto outcome = Written(change, answers, context, favourites);
    // Words the file cannot hold came from the list on disk, not from a player.
    if (outcome && outcome->reason != Outcome::Reason::Unwritable) return std::move(*outcome);
    return Failure("A change that waited for SOF2 to quit could not be read back (" + change.shown +
                   "). Nothing was written for it.");
}

std::size_t WriteAllWaiting(WaitingStore& store, const GameRunningCheck& gameRunning,
                            const std::function<bool(const WaitingChange&)>& write) {
    for (const auto& waiting : store.List()) {
        // The game may have started again meanwhile: the rest waits on.
        if (gameRunning()) break;
        store.WriteIfWaiting(waiting.number, write);
    }
    return store.List().size();
}

}  // namespace sof2
