// SPDX-License-Identifier: MIT
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace sof2::test {

// A folder that takes no new files while its files stay writable:
// chattr +i binds root too. ready() is false, with why(), where the file
// system or the sandbox does not allow the mark.
class ImmutableFolder {
public:
    explicit ImmutableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        ready_ = Chattr("+i") == 0;
        if (!ready_) why_ = "chattr +i is refused here (not ext2/3/4, or no CAP_LINUX_IMMUTABLE)";
    }
    ~ImmutableFolder() {
        if (ready_) Chattr("-i");
    }
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;

    bool ready() const { return ready_; }
    const std::string& why() const { return why_; }

private:
    int Chattr(const char* flag) const {
        const std::string command = std::string("chattr ") + flag + " '" + folder_.string() + "' 2>/dev/null";
        return std::system(command.c_str());
    }

    std::filesystem::path folder_;
    bool ready_ = false;
    std::string why_;
};

// A small tmpfs mounted on a folder and filled to the last byte but for the
// files written before Fill().
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path mountPoint) : at_(std::move(mountPoint)) {
        std::filesystem::create_directories(at_);
        mounted_ = ::mount("sof2test", at_.c_str(), "tmpfs", 0, "size=64k") == 0;
        if (!mounted_) why_ = std::string("mounting a tmpfs is refused here: ") + std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ready() const { return mounted_; }
    const std::string& why() const { return why_; }

    // Writes a filler until the disk refuses more.
    void Fill() const {
        std::ofstream filler(at_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {}
    }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace sof2::test
