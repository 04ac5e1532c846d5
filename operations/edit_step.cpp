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

// Ends in a blank line, so callers put their reason straight after it.
std::string Header(bool writing, const std::filesystem::path& file) {
    return std::string(writing ? "error: could not write the file" : "error: could not read the file") + "\r\n\r\n" +
           DisplayPath(file) + "\r\n\r\n";
}

// Takes the lock and tells what it put back; none when the edit cannot go on.
// A lock that cannot be had here at all (a folder that takes no new files)
// leaves the edit to go on without: its write meets the same refusal and
// says so.
std::optional<std::unique_ptr<EditLock>> Lock(const std::filesystem::path& file, bool writing, Dialogs& dialogs,
                                              FileSystem& files) {
    auto taken = files.LockForEdit(file);
    if (taken.status == LockOutcome::Status::Busy) {
        dialogs.Message(Header(writing, file) +
                        "Another sof2name is changing this file and did not finish in time. Try again in a moment. (" +
                        taken.reason + ")\r\n\r\nNothing was changed.");
        return std::nullopt;
    }
    if (taken.status == LockOutcome::Status::NotRestored) {
        dialogs.Message(
            Header(writing, file) +
            "The file is missing: a save was cut short before it was done, and what it left could not be "
            "put back (" +
            taken.reason + "). " +
            (taken.restoredNew ? "The content that save was writing" : "The content the file had before that save") +
            " is in\r\n\r\n" + DisplayPath(taken.restoredFrom) + "\r\n\r\nNothing was changed.");
        return std::nullopt;
    }
    if (taken.status == LockOutcome::Status::Unsupported)
        dialogs.Message("warning: the file system of\r\n\r\n" + DisplayPath(file) + "\r\n\r\nlocks no files (" +
                        taken.reason +
                        "), so this change runs without the lock that keeps two sof2name programs from changing the "
                        "file at once. It is still checked just before it is replaced, and read again where another "
                        "program wrote it.");
    // NotRestored has returned by now, so a path here means that the file was put back and the
    // edit can go on with it.
    if (!taken.restoredFrom.empty())
        dialogs.Message(
            "The file\r\n\r\n" + DisplayPath(file) +
            "\r\n\r\nwas missing: a save was cut short before it was done. It has been put back from\r\n\r\n" +
            DisplayPath(taken.restoredFrom) + "\r\n\r\nwith " +
            (taken.restoredNew ? "the content that save was writing." : "the content it had before that save."));
    // Callers test just the optional, which is set for every status but Busy and NotRestored. It
    // tells whether to go on, not whether the pointer inside holds a lock.
    return std::move(taken.lock);
}

// Whether to write though the history cannot keep the file as it was.
bool GoOnWithoutHistory(const std::string& why, WithoutHistory without, const std::filesystem::path& file,
                        Dialogs& dialogs) {
    // GoOn writes without a word to the user, Ask leaves it to them, and Refuse breaks out to the
    // message below.
    switch (without) {
    case WithoutHistory::GoOn: return true;
    case WithoutHistory::Ask:
        return dialogs.AskYesNo(
            "The history of changes cannot keep sof2mp.cfg as it is now, so this change could "
            "not be undone:\r\n\r\n" +
            why + "\r\n\r\nChange it anyway?");
    case WithoutHistory::Refuse: break;
    }
    dialogs.Message(Header(true, file) + "The history of changes cannot keep the file as it is now, so the change " +
                    "could not be undone:\r\n\r\n" + why + "\r\n\r\nNothing was written.");
    return false;
}

// A buffer not changed since it was read holds the file's bytes as they were.
std::string BytesOf(const LineBuffer& read) {
    std::string bytes;
    read.ForEachStretch([&](std::string_view stretch, bool) { bytes.append(stretch); });
    return bytes;
}

}  // namespace

// Each try reads the file, runs the pass, lets the history store the old and new bytes, and
// replaces the file only if it is still as read. Otherwise the next try starts from a fresh read,
// so a pass can run up to five times and must give a sound result each time. Begin comes before
// the write, while a refusal can still stop it; Finish comes after, so that no change is listed
// that was not made. The lock is held until the function returns.
EditStatus EditFile(const std::filesystem::path& file, const EditPass& pass, Dialogs& dialogs, const FileAccess& access,
                    const EditOptions& options) {
    const auto lock = Lock(file, true, dialogs, access.files);
    if (!lock) return EditStatus::Failed;
    // Once agreed to, for every try.
    bool withoutHistory = false;
    for (int tries = 0; tries < kTries; ++tries) {
        LineBuffer read;
        const auto loaded = LoadLines(read, file, access.files);
        if (!ReportLoad(loaded, file, dialogs)) return EditStatus::Failed;
        // Without fileMustExist a missing file goes on to the pass as a buffer with no lines,
        // which is how SetNamePass gets to start a new file.
        if (loaded.status == LoadOutcome::Status::Missing && options.fileMustExist) {
            dialogs.Message(NoSuchFile(file));
            return EditStatus::Failed;
        }
        // The lines read are kept only where the hook or the history wants them.
        const std::string before = options.history ? BytesOf(read) : std::string();
        // Moving saves a copy of the whole file but gives up read, so before is taken first. With
        // a written hook the pass gets a copy instead, because the hook needs the lines as read.
        const auto change = pass(options.written ? read : std::move(read));
        if (!change) return EditStatus::Declined;
        // Declared outside the expression because parts holds views, not bytes: made and change
        // must both live until the last use of parts.
        std::string made;
        const auto parts =
            change->bytes ? std::vector<std::string_view>{*change->bytes} : JoinedLineParts(change->lines, made);
        // Stays empty where there is no history or the user went on without it. After the write,
        // this decides between Finish and NoteUnkept.
        std::optional<HistoryDraft> draft;
        if (options.history && !withoutHistory) {
            auto begun = options.history->Begin(file, before,
                                                loaded.asRead.stamp ? loaded.asRead.stamp->modifiedSeconds : 0, parts);
            if (auto* why = std::get_if<std::string>(&begun)) {
                if (!GoOnWithoutHistory(*why, options.withoutHistory, file, dialogs)) return EditStatus::NotKept;
                withoutHistory = true;
            } else {
                draft = std::move(std::get<HistoryDraft>(begun));
            }
        }
        // The lock binds only programs that take it. The comparison with loaded.asRead also
        // notices a write by one that does not, such as the game.
        const auto saved = access.files.Replace(file, parts, {.unchangedSince = &loaded.asRead});
        // The draft is dropped unlisted, and the next try's Begin works out its numbers anew from
        // the unchanged index.
        if (saved.status == ReplaceStatus::Changed) continue;
        if (!ReportSave(saved, file, dialogs, access.elevation)) return EditStatus::Failed;
        if (draft) {
            // The config file is already written, so a failure here is told to the user but the
            // status stays Written.
            if (const auto why = options.history->Finish(*draft, change->words))
                dialogs.Message(
                    "The change was made, but the history of changes could not list it, so it cannot "
                    "be undone from there:\r\n\r\n" +
                    *why);
        } else if (options.history) {
            options.history->NoteUnkept(file, parts);
        }
        // Gets the lines from before the change, and only once the new ones are in the file.
        if (options.written) options.written(read);
        return EditStatus::Written;
    }
    // Reached when all five tries ended in Changed, since every other outcome returns from inside
    // the loop.
    dialogs.Message(Header(true, file) +
                    "Another program (the game?) kept changing the file while it was being written. Try again in a "
                    "moment.\r\n\r\nThe file was left as it was.");
    return EditStatus::Failed;
}

std::string NoSuchFile(const std::filesystem::path& file) {
    return Header(false, file) + "There is no such file.\r\n\r\nNothing was changed.";
}

bool ReadLocked(const std::filesystem::path& file, Dialogs& dialogs, FileSystem& files,
                const std::function<void(const LineBuffer& lines)>& use) {
    // Locking comes before loading because Lock may put back a file that a cut-off save left
    // missing. The lock lasts to the end of the function, so use runs under it too.
    const auto lock = Lock(file, false, dialogs, files);
    if (!lock) return false;
    LineBuffer lines;
    if (!LoadAndReport(lines, file, dialogs, files)) return false;
    use(lines);
    return true;
}

}  // namespace sof2
