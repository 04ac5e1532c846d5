// SPDX-License-Identifier: MIT
#include "platform/file_system.h"

namespace sof2 {
namespace {

// Puts the free file functions behind the FileSystem interface, so that callers of SystemFiles()
// reach the same code as direct callers. It keeps no state of its own.
class PosixFiles : public FileSystem {
public:
    PathKind Inspect(const std::filesystem::path& path) override { return InspectPath(path); }
    ReadOutcome Read(const std::filesystem::path& path) override { return ReadWholeFile(path); }
    ReplaceOutcome Replace(const std::filesystem::path& path, std::span<const std::string_view> parts,
                           const ReplaceOptions& options) override {
        return ReplaceFileAtomically(path, parts, options);
    }
    std::optional<std::string> MakePrivateFolder(const std::filesystem::path& folder) override {
        // The sof2:: is needed: inside the class the bare name finds this method, which would then
        // call itself without end. IdentityPath below needs it too.
        return sof2::MakePrivateFolder(folder);
    }
    bool Remove(const std::filesystem::path& path) override { return RemoveFile(path); }
    std::filesystem::path IdentityPath(const std::filesystem::path& path) override { return sof2::IdentityPath(path); }
    // A rename never leaves the file missing: nothing to put back.
    LockOutcome LockForEdit(const std::filesystem::path& file) override { return TakeEditLock(file); }
};

}  // namespace

FileSystem& SystemFiles() {
    // Built on the first call and shared by all later ones; callers must not delete it.
    static PosixFiles files;
    return files;
}

}  // namespace sof2
