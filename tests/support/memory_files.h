// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/elevation.h"
#include "platform/file_system.h"

namespace sof2::test {

// Files in memory. A read or a replace can be made to end as the system's
// would, with its outcome as given; a refused replace changes nothing. A
// file's stamp follows its bytes, so a file written meanwhile shows as
// changed. The edit lock is one flag; it can be made busy, as another of our
// programs would keep it.
class MemoryFiles : public FileSystem {
public:
    std::map<std::filesystem::path, std::string> files;
    std::optional<ReadOutcome> readEnds;
    std::optional<ReplaceOutcome> replaceEnds;
    // Another program's write, just before each replace looks at the file.
    std::function<void()> beforeReplace;
    // A disk that takes no more files where this says so: a replace there
    // ends as DiskFull.
    std::function<bool(const std::filesystem::path&)> fullAt;
    int reads = 0;
    int replaces = 0;
    bool lockBusy = false;
    bool lockUnsupported = false;  // a file system that locks nothing
    // What MakePrivateFolder says where it cannot make a folder.
    std::optional<std::string> folderRefused;
    std::set<std::filesystem::path> privateFolders;
    std::set<std::filesystem::path> ownerOnly;  // files written for the user alone
    int replacesUnlocked = 0;                   // replaces of a file made without its edit lock
    int locksTaken = 0;

    // A path below a file ("sof2mp.cfg/") has a file for a folder.
    PathKind Inspect(const std::filesystem::path& path) override {
        if (files.contains(path)) return PathKind::Ordinary;
        for (auto folder = path.parent_path(); !folder.empty() && folder != folder.parent_path();
             folder = folder.parent_path())
            if (files.contains(folder)) return PathKind::FileAsFolder;
        return PathKind::Missing;
    }
    ReadOutcome Read(const std::filesystem::path& path) override {
        ++reads;
        if (readEnds) return *readEnds;
        const auto file = files.find(path);
        if (file == files.end()) return {.ok = false, .reason = "The system cannot find the file specified."};
        return {.ok = true, .bytes = file->second, .stamp = StampOf(path)};
    }
    ReplaceOutcome Replace(const std::filesystem::path& path, std::span<const std::string_view> parts,
                           const ReplaceOptions& options) override {
        if (beforeReplace) beforeReplace();
        ++replaces;
        ReplaceOutcome out{.status = ReplaceStatus::Replaced, .kind = Inspect(path)};
        if (fullAt && fullAt(path)) {
            out.status = ReplaceStatus::DiskFull;
            out.reason = "No space left on device";
            return out;
        }
        if (out.kind == PathKind::FileAsFolder) {
            out.status = ReplaceStatus::NotOrdinary;
            return out;
        }
        if (replaceEnds) {
            out = *replaceEnds;
            out.kind = Inspect(path);
            return out;
        }
        if (options.unchangedSince && StampOf(path) != options.unchangedSince->stamp) {
            out.status = ReplaceStatus::Changed;
            return out;
        }
        if (!*held_) ++replacesUnlocked;
        std::string& bytes = files[path];
        bytes.clear();
        for (const auto part : parts) bytes += part;
        if (options.ownerOnly)
            ownerOnly.insert(path);
        else
            ownerOnly.erase(path);
        return out;
    }
    // Folders are where files are: one is there once a file is in it, or
    // once it is made.
    std::optional<std::string> MakePrivateFolder(const std::filesystem::path& folder) override {
        if (folderRefused) return folderRefused;
        privateFolders.insert(folder);
        return std::nullopt;
    }
    bool Remove(const std::filesystem::path& path) override {
        files.erase(path);
        return true;
    }
    std::filesystem::path IdentityPath(const std::filesystem::path& path) override { return path.lexically_normal(); }
    LockOutcome LockForEdit(const std::filesystem::path&) override {
        LockOutcome out;
        if (lockUnsupported) {
            out.status = LockOutcome::Status::Unsupported;
            out.reason = "No locks available";
            return out;
        }
        if (lockBusy) {
            out.status = LockOutcome::Status::Busy;
            out.reason = "Resource temporarily unavailable";
            return out;
        }
        ++locksTaken;
        out.status = LockOutcome::Status::Taken;
        out.lock = std::make_unique<Held>(held_);
        return out;
    }

    // The stamp the bytes at path give; none where no file is.
    std::optional<FileStamp> StampOf(const std::filesystem::path& path) const {
        const auto file = files.find(path);
        if (file == files.end()) return std::nullopt;
        return FileStamp{0, std::hash<std::string>{}(file->second), file->second.size(), 0, 0};
    }

private:
    class Held : public EditLock {
    public:
        explicit Held(std::shared_ptr<bool> held) : held_(std::move(held)) { *held_ = true; }
        ~Held() override { *held_ = false; }

    private:
        std::shared_ptr<bool> held_;
    };

    std::shared_ptr<bool> held_ = std::make_shared<bool>(false);
};

// Records the offer of a start as administrator.
class FakeElevation : public Elevation {
public:
    bool possible = true;
    int restarts = 0;

    bool Possible() override { return possible; }
    bool Restart() override {
        ++restarts;
        return true;
    }
};

}  // namespace sof2::test
