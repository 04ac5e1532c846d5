// SPDX-License-Identifier: MIT
#include "operations/edit_step.h"

#include <memory>

#include "operations/file_reports.h"
#include "store/line_join.h"
#include "store/line_store.h"

namespace sof2 {
namespace {

// The game writes the file now and then; a file that changes under every
// try is not waited out for ever.
constexpr int kTries = 5;

// Opens the error texts with what failed and the path, and ends in a blank line so that callers
// can append the reason directly.
std::string Header(bool writing, const std::filesystem::path& file) {
    return std::string(writing ? "error: could not write the file" : "error: could not read the file") + "\r\n\r\n" +
           DisplayPath(file) + "\r\n\r\n";
}

// Takes the lock and tells what it put back; none when the edit cannot go on.
// A lock that cannot be had here at all (a folder that takes no new files)
// leaves the edit to go on without: its write meets the same refusal and
// says so.
std::optional<std::unique_ptr<EditLock>> Lock(const std::filesystem::path& file, bool writing, Notes& notes,
                                              FileSystem& files) {
    // Taking the lock may also put back a file that a cut-short save left missing, so the outcome
    // tells of both.
    auto taken = files.LockForEdit(file);
    if (taken.status == LockOutcome::Status::Busy) {
        notes.Say(Header(writing, file) +
                  "Another sof2name is changing this file and did not finish in time. Try again in a moment. (" +
                  taken.reason + ")\r\n\r\nNothing was changed.");
        return std::nullopt;
    }
    if (taken.status == LockOutcome::Status::NotRestored) {
        notes.Say(
            Header(writing, file) +
            "The file is missing: a save was cut short before it was done, and what it left could not be "
            "put back (" +
            taken.reason + "). " +
            (taken.restoredNew ? "The content that save was writing" : "The content the file had before that save") +
            " is in\r\n\r\n" + DisplayPath(taken.restoredFrom) + "\r\n\r\nNothing was changed.");
        return std::nullopt;
    }
    // Only a warning, with no return: the edit goes on, and the check in Replace still guards
    // against another program's write.
    if (taken.status == LockOutcome::Status::Unsupported)
        notes.Say("warning: the file system of\r\n\r\n" + DisplayPath(file) + "\r\n\r\nlocks no files (" +
                  taken.reason +
                  "), so this change runs without the lock that keeps two sof2name programs from changing the "
                  "file at once. It is still checked just before it is replaced, and read again where another "
                  "program wrote it.");
    if (!taken.restoredFrom.empty())
        notes.Say("The file\r\n\r\n" + DisplayPath(file) +
                  "\r\n\r\nwas missing: a save was cut short before it was done. It has been put back from\r\n\r\n" +
                  DisplayPath(taken.restoredFrom) + "\r\n\r\nwith " +
                  (taken.restoredNew ? "the content that save was writing." : "the content it had before that save."));
    // The optional is filled even if the pointer in it is null. Callers test only the optional, so
    // an edit that may run without a lock is not taken for a failed one.
    return std::move(taken.lock);
}

// Where the history cannot keep the file as it was: the question, or what
// is said of the change not made.
EditResult WithoutHistoryAnswer(const std::string& why, const std::filesystem::path& file, Notes notes,
                                const EditOptions& options) {
    // EditFile comes here only where the answer is not yes, so an answer that is set means no, and
    // an empty one means the player is still to be asked.
    if (!options.withoutHistory)
        return {.status = EditStatus::Asks,
                .notes = std::move(notes),
                .question = Question{.about = Question::About::WithoutHistory,
                                     .text = "The history of changes cannot keep sof2mp.cfg as it is now, so this "
                                             "change could not be undone:\r\n\r\n" +
                                             why + "\r\n\r\nChange it anyway?"}};
    return {.status = EditStatus::NotKept,
            .notes = std::move(notes),
            .notKept = Header(true, file) +
                       "The history of changes cannot keep the file as it is now, so the change could not be "
                       "undone:\r\n\r\n" +
                       why + "\r\n\r\nNothing was written."};
}

// A buffer not changed since it was read holds the file's bytes as they were.
std::string BytesOf(const LineBuffer& read) {
    std::string bytes;
    read.ForEachStretch([&](std::string_view stretch, bool) { bytes.append(stretch); });
    return bytes;
}

}  // namespace

EditResult EditFile(const std::filesystem::path& file, const EditPass& pass, const FileAccess& access,
                    const EditOptions& options) {
    Notes notes;
    // Moves the notes out, so whatever is to be told has to be said before this is called.
    const auto failed = [&notes] { return EditResult{.status = EditStatus::Failed, .notes = std::move(notes)}; };
    // Held until the function returns, across every try and the written hook.
    const auto lock = Lock(file, true, notes, access.files);
    if (!lock) return failed();
    // Once agreed to, for every try.
    bool withoutHistory = false;
    for (int tries = 0; tries < kTries; ++tries) {
        LineBuffer read;
        // loaded.asRead records the state of the file that this try builds on; Replace compares
        // against it below.
        const auto loaded = LoadLines(read, file, access.files);
        if (!ReportLoad(loaded, file, notes)) return failed();
        // Without fileMustExist a missing file is no error, and the pass works on a buffer without
        // lines.
        if (loaded.status == LoadOutcome::Status::Missing && options.fileMustExist) {
            notes.Say(NoSuchFile(file));
            return failed();
        }
        // The lines read are kept only where the hook or the history wants them.
        const std::string before = options.history ? BytesOf(read) : std::string();
        // The buffer is copied only where the written hook needs it afterwards. Otherwise it is
        // moved away, which is why before is taken first.
        const auto change = pass(options.written ? read : std::move(read));
        if (!change) return {.status = EditStatus::Declined, .notes = std::move(notes)};
        std::string made;
        // The parts are views and own no text, so change and made have to live until Replace and
        // NoteUnkept are done with them.
        const auto parts =
            change->bytes ? std::vector<std::string_view>{*change->bytes} : JoinedLineParts(change->lines, made);
        std::optional<HistoryDraft> draft;
        if (options.history && !withoutHistory) {
            // Begun anew on each try, because a file that changed meanwhile gives another before.
            // The time is 0 where the read has no stamp.
            auto begun = options.history->Begin(file, before,
                                                loaded.asRead.stamp ? loaded.asRead.stamp->modifiedSeconds : 0, parts);
            if (auto* why = std::get_if<std::string>(&begun)) {
                // Compared with true, so that both no answer and a no stop here, before anything
                // is written to the file.
                if (options.withoutHistory != true) return WithoutHistoryAnswer(*why, file, std::move(notes), options);
                // Later tries skip Begin, leaving draft empty, so the write ends in NoteUnkept and
                // is not taken for the game's change.
                withoutHistory = true;
            } else {
                draft = std::move(std::get<HistoryDraft>(begun));
            }
        }
        const auto saved = access.files.Replace(file, parts, {.unchangedSince = &loaded.asRead});
        // The file is no longer as read: the draft is dropped without Finish, so nothing is
        // listed, and the next try reads and passes again.
        if (saved.status == ReplaceStatus::Changed) continue;
        if (!ReportSave(saved, file, notes, access.elevation)) return failed();
        // Listed only after the write succeeded, so the history names no change that did not
        // happen. If the listing fails, the edit still counts as Written, with a note.
        if (draft) {
            if (const auto why = options.history->Finish(*draft, change->words))
                notes.Say(
                    "The change was made, but the history of changes could not list it, so it cannot "
                    "be undone from there:\r\n\r\n" +
                    *why);
        } else if (options.history) {
            options.history->NoteUnkept(file, parts);
        }
        // Here read still holds the old lines, since the pass was given a copy where this hook is
        // set.
        if (options.written) options.written(read);
        return {.status = EditStatus::Written, .notes = std::move(notes)};
    }
    // Reached only when all five tries found the file changed.
    notes.Say(Header(true, file) +
              "Another program (the game?) kept changing the file while it was being written. Try again in a "
              "moment.\r\n\r\nThe file was left as it was.");
    return failed();
}

Outcome OutcomeOf(EditResult edit) {
    switch (edit.status) {
    case EditStatus::Written: return {.status = Outcome::Status::Done, .notes = std::move(edit.notes)};
    case EditStatus::Asks: return Asking(std::move(*edit.question), std::move(edit.notes));
    case EditStatus::NotKept: {
        // The refusal is built from notKept alone, so the notes gathered along the way are put in
        // afterwards.
        auto refused = Refusal(Outcome::Reason::NotKept, std::move(edit.notKept));
        refused.notes = std::move(edit.notes);
        return refused;
    }
    // A declined edit comes out as Failed with its notes, so a verb that wants to tell it
    // otherwise has to look at the status before calling this.
    case EditStatus::Declined:
    case EditStatus::Failed: break;
    }
    return {.status = Outcome::Status::Failed, .notes = std::move(edit.notes)};
}

std::string NoSuchFile(const std::filesystem::path& file) {
    return Header(false, file) + "There is no such file.\r\n\r\nNothing was changed.";
}

bool ReadLocked(const std::filesystem::path& file, Notes& notes, FileSystem& files,
                const std::function<void(const LineBuffer& lines)>& use) {
    // Stays in scope while use runs, so an edit of ours that takes the lock cannot change the file
    // meanwhile.
    const auto lock = Lock(file, false, notes, files);
    if (!lock) return false;
    LineBuffer lines;
    // On failure use is not called at all, so the caller's own variables keep their starting
    // values.
    if (!LoadAndReport(lines, file, notes, files)) return false;
    use(lines);
    return true;
}

}  // namespace sof2
