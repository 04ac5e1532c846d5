// SPDX-License-Identifier: MIT
#include "operations/file_reports.h"

namespace sof2 {
namespace {

// Gives one sentence for what stands at the path, which ReportNotOrdinary sets between the path
// and its closing line. Only BrokenLink uses path, to look up where the link leads.
std::string WhatIsInTheWay(const std::filesystem::path& path, PathKind kind) {
    switch (kind) {
    case PathKind::Folder: return "This is a folder, not a file.";
    case PathKind::Device: return "This is a device, not a file.";
    case PathKind::Pipe: return "This is a pipe, not a file.";
    case PathKind::Socket: return "This is a socket, not a file.";
    case PathKind::Hidden:
        return "This file is marked hidden. Untick \"Hidden\" in its properties to let it be edited.";
    case PathKind::System: return "This file is marked as a system file. \"attrib -s\" clears the mark.";
    case PathKind::FileAsFolder: return "A part of this path that should be a folder is a file.";
    case PathKind::BrokenLink: {
        // LinkTarget may give no target. The sentence then reads "This is a link to a file, which
        // is missing", so the optional must be tested before it is dereferenced.
        const auto target = LinkTarget(path);
        return "This is a link to " + (target ? DisplayPath(*target) : std::string("a file")) +
               ", which is missing (a disk taken out?). The link is left as it is.";
    }
    // These kinds have no sentence of their own and take the general one below. They are listed by
    // name in place of a default, so that a compiler that checks switches over enums can point out
    // a kind added later.
    case PathKind::Missing:
    case PathKind::Ordinary:
    case PathKind::Unknown: break;
    }
    return "This is not an ordinary file.";
}

// Shared by ReportLoad and ReportSave, so the same obstacle is described in the same words whether
// the file was to be read or written.
void ReportNotOrdinary(const std::filesystem::path& path, PathKind kind, Notes& notes) {
    notes.Say("error: not an ordinary file\r\n\r\n" + DisplayPath(path) + "\r\n\r\n" + WhatIsInTheWay(path, kind) +
              "\r\n\r\nNothing was written.");
}

// Serves loads (ReportLoad) and saves (Cause) alike. The system's own reason stays in parentheses
// after the plain words.
std::string HeldCause(const std::string& reason) {
    return "Another program has the file open. Try again in a moment. (" + reason + ")";
}

// Where each content lies when neither could be put back.
std::string Whereabouts(const ReplaceOutcome& outcome) {
    // Each place is named only where its path is set: with newAt alone the text has two sentences,
    // and with neither it is just this one.
    std::string said = "The file could not be put back in its place.";
    if (!outcome.newAt.empty()) said += " Its new content is in " + DisplayPath(outcome.newAt) + ".";
    if (!outcome.oldAt.empty()) said += " Its old content is in " + DisplayPath(outcome.oldAt) + ".";
    return said;
}

// The system's reason, said in plain words first where they are known.
std::string Cause(const ReplaceOutcome& outcome) {
    // ReportSave returns before it calls this for Replaced, ReadOnly and NotOrdinary, so those
    // cases only complete the switch. Stranded, Changed and Failed have no plain words here and
    // give the bare reason.
    switch (outcome.status) {
    case ReplaceStatus::Held: return HeldCause(outcome.reason);
    case ReplaceStatus::FolderRefused:
        return "The folder " + DisplayPath(outcome.folder) + " does not allow new files in it (" + outcome.reason +
               ").";
    case ReplaceStatus::ReadOnlyDisk: return "The disk is read-only (" + outcome.reason + ").";
    case ReplaceStatus::DiskFull: return "The disk is full (" + outcome.reason + ").";
    case ReplaceStatus::QuotaExceeded: return "The disk quota is used up (" + outcome.reason + ").";
    case ReplaceStatus::Replaced:
    case ReplaceStatus::ReadOnly:
    case ReplaceStatus::NotOrdinary:
    case ReplaceStatus::Stranded:
    case ReplaceStatus::Changed:
    case ReplaceStatus::Failed: break;
    }
    return outcome.reason;
}

// What became of the file, truly.
std::string Kept(const ReplaceOutcome& outcome) {
    // Stranded has to be tested first: the file is then not in its place, and neither sentence
    // below would be true of it.
    if (outcome.status == ReplaceStatus::Stranded) return Whereabouts(outcome);
    // With kind Missing there was no file before the save, so there is none that could have been
    // left as it was.
    return outcome.kind == PathKind::Missing ? "Nothing was written." : "The file was left as it was.";
}

// The folder refused the new file, and Windows would let an administrator
// write it: the user may start the program again as one.
void OfferElevation(const std::filesystem::path& path, const ReplaceOutcome& outcome, Notes& notes) {
    // Fills the question and adds nothing to said, so a refusal that can be offered again as
    // administrator is not also told as a plain error. A question already in notes is replaced.
    notes.elevation = "error: could not write the file\r\n\r\n" + DisplayPath(path) +
                      "\r\n\r\nWindows lets only administrators change files in the folder " +
                      DisplayPath(outcome.folder) + ". " + Kept(outcome) +
                      "\r\n\r\nStart the program again as administrator?";
}

}  // namespace

bool ReportLoad(const LoadOutcome& outcome, const std::filesystem::path& path, Notes& notes) {
    // Starts as the system's reason, which Unreadable keeps as it is; Held puts it in plainer
    // words. The other cases return before it is used.
    std::string cause = outcome.reason;
    switch (outcome.status) {
    case LoadOutcome::Status::Read:
    // A file that is not there counts as success, so true does not tell a caller that anything was
    // read.
    case LoadOutcome::Status::Missing: return true;
    case LoadOutcome::Status::NotOrdinary: ReportNotOrdinary(path, outcome.kind, notes); return false;
    case LoadOutcome::Status::Held: cause = HeldCause(outcome.reason); break;
    case LoadOutcome::Status::Unreadable: break;
    }
    notes.Say("error: could not read the file\r\n\r\n" + DisplayPath(path) + "\r\n\r\n" + cause +
              "\r\n\r\nNothing was changed.");
    return false;
}

bool LoadAndReport(LineBuffer& buffer, const std::filesystem::path& path, Notes& notes, FileSystem& files) {
    return ReportLoad(LoadLines(buffer, path, files), path, notes);
}

bool ReportSave(const ReplaceOutcome& outcome, const std::filesystem::path& path, Notes& notes, Elevation& elevation) {
    // Cases that return have said all there is to say, or have nothing to say. Those that break
    // share the message at the end, built from Cause and Kept.
    switch (outcome.status) {
    case ReplaceStatus::Replaced: return true;
    case ReplaceStatus::ReadOnly: notes.Say("error: uncheck read-only\r\n\r\n" + DisplayPath(path)); return false;
    case ReplaceStatus::NotOrdinary: ReportNotOrdinary(path, outcome.kind, notes); return false;
    case ReplaceStatus::FolderRefused:
        // Where elevation cannot help, the refusal goes on to the common message, in which Cause
        // names the folder and gives the system's reason.
        if (!elevation.Possible()) break;
        OfferElevation(path, outcome, notes);
        return false;
    case ReplaceStatus::ReadOnlyDisk:
    case ReplaceStatus::DiskFull:
    case ReplaceStatus::QuotaExceeded:
    case ReplaceStatus::Held:
    case ReplaceStatus::Stranded:
    case ReplaceStatus::Changed:
    case ReplaceStatus::Failed: break;
    }
    // For DiskFull on an existing file this gives the heading, the path, "The disk is full
    // (reason)." and "The file was left as it was.", with a blank line between them.
    notes.Say("error: could not write the file\r\n\r\n" + DisplayPath(path) + "\r\n\r\n" + Cause(outcome) + "\r\n\r\n" +
              Kept(outcome));
    return false;
}

bool SaveAndReport(const LineBuffer& buffer, const std::filesystem::path& path, Notes& notes,
                   const FileAccess& access) {
    return ReportSave(SaveLines(buffer, path, access.files), path, notes, access.elevation);
}

}  // namespace sof2
