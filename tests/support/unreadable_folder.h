// SPDX-License-Identifier: MIT
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace sof2::test {

// A folder that cannot be listed, even by root: its permissions are taken
// away, and while it lives the process sets aside the capabilities that pass
// over them. ready() is false, with why(), where that is not allowed.
class UnreadableFolder {
public:
    explicit UnreadableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::permissions(folder_, std::filesystem::perms::none);
        if (!PassOverPermissions(false))
            why_ = "the capabilities that pass over permissions cannot be set aside";
        else if (CanList())
            why_ = "the folder can still be listed";
    }
    ~UnreadableFolder() {
        PassOverPermissions(true);
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    }
    UnreadableFolder(const UnreadableFolder&) = delete;
    UnreadableFolder& operator=(const UnreadableFolder&) = delete;

    bool ready() const { return why_.empty(); }
    const std::string& why() const { return why_; }

private:
    bool CanList() const {
        std::error_code ec;
        std::filesystem::directory_iterator it(folder_, ec);
        return !ec;
    }

    // Lowers or raises again the effective CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH.
    static bool PassOverPermissions(bool pass) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (syscall(SYS_capget, &header, data) != 0) return false;
        for (const unsigned capability : {unsigned{CAP_DAC_OVERRIDE}, unsigned{CAP_DAC_READ_SEARCH}}) {
            auto& set = data[capability / 32];
            const unsigned bit = 1u << (capability % 32);
            set.effective = pass ? set.effective | (set.permitted & bit) : set.effective & ~bit;
        }
        return syscall(SYS_capset, &header, data) == 0;
    }

    std::filesystem::path folder_;
    std::string why_;
};

}  // namespace sof2::test
