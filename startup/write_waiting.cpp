// SPDX-License-Identifier: MIT
#include "startup/write_waiting.h"

#include "binds/bind_line.h"
#include "binds/bind_message.h"
#include "binds/unbind.h"
#include "name/set_name.h"
#include "operations/quoted_value.h"
#include "operations/restore_version.h"
#include "text/code_page.h"
#include "text/number_text.h"

namespace sof2 {
namespace {

// A message or a name, read back from the list, as a bind line can hold it.
bool Quotable(const std::string& bytes, const char* what) {
    // A round trip: the bytes go to UTF-8 and through ValueForQuotes, and pass only if they come
    // back identical. Text that the conversion would alter is refused, not written in another
    // form.
    const auto again = ValueForQuotes(AnsiToUtf8(bytes), what);
    return again.ok() && again.bytes == bytes;
}

}  // namespace

EditStatus WriteWaiting(const WaitingChange& change, Dialogs& dialogs, const FileAccess& access, ChangeHistory* history,
                        WithoutHistory without, const std::function<void()>& listAgain) {
    EditOptions options = WithHistory(history);
    // A change kept with leave to go without history keeps that leave; otherwise the caller's
    // choice holds.
    options.withoutHistory = change.withoutHistory ? WithoutHistory::GoOn : without;
    const auto& words = change.words;
    const auto& file = change.configFile;
    // A matching verb with words that fail the inner check enters no later branch: it falls
    // through to the message at the end.
    if (change.verb == kSetNameVerb && words.size() == 1) {
        const auto again = NameForTheFile(AnsiToUtf8(words[0]));
        if (again.ok() && again.bytes == words[0]) return WriteName(file, words[0], dialogs, access, options);
    } else if (const auto bind = BindOfChange(change)) {
        const auto& [request, replace] = *bind;
        if (!WhyNotAKey(request.key) && Quotable(request.message, "message") && !BindLineTooLong(request))
            return WriteBind(file, request, replace, dialogs, access, options);
    } else if (change.verb == kUnbindVerb && words.size() == 1 && !WhyNotAKeyWord(words[0])) {
        // No second word is passed for an unbind, while a remove passes its own.
        return WriteRemoval(file, words[0], std::nullopt, dialogs, access, options, listAgain);
    } else if (change.verb == kRemoveVerb && words.size() == 2 && !WhyNotAKeyWord(words[0])) {
        return WriteRemoval(file, words[0], words[1], dialogs, access, options, listAgain);
    } else if (const auto number =
                   change.verb == kRestoreVerb && words.size() == 1 ? NumberIn<std::uint64_t>(words[0]) : std::nullopt;
               number && history) {
        // The history is dereferenced here, so a restore without one is refused by the condition
        // above, as is a number that does not parse.
        return WriteRestore(file, *number, dialogs, access, *history, options, listAgain);
    }
    // Reached by an unknown verb, a wrong count of words or a failed check, before any write was
    // tried.
    dialogs.Message("A change that waited for SOF2 to quit could not be read back (" + change.shown +
                    "). Nothing was written for it.");
    return EditStatus::Failed;
}

std::size_t WriteAllWaiting(WaitingStore& store, const GameRunningCheck& gameRunning, Dialogs& dialogs,
                            const FileAccess& access, ChangeHistory* history, WithoutHistory without,
                            const std::function<void()>& listAgain) {
    for (const auto& waiting : store.List()) {
        // The game may have started again meanwhile: the rest waits on.
        if (gameRunning()) break;
        // The answer is true whatever status WriteWaiting returns, so a change that failed is
        // treated like one written and the loop goes on to the next.
        store.WriteIfWaiting(waiting.number, [&](const WaitingChange& change) {
            WriteWaiting(change, dialogs, access, history, without, listAgain);
            return true;
        });
    }
    // Listed afresh, so the count takes in what the break left behind.
    return store.List().size();
}

}  // namespace sof2
