// SPDX-License-Identifier: MIT
#include "cli/system_command_line.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "cli/system_host.h"

namespace sof2 {
namespace {

// A standard descriptor left closed would be the next file opened (the edit
// lock, the config itself), and what is printed would land in it: /dev/null
// holds its place instead. True when it was closed.
bool HoldIfClosed(int descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) return false;
    const int held = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (held >= 0 && held != descriptor) {
        dup2(held, descriptor);
        close(held);
    }
    return true;
}

}  // namespace

ExitStatus RunSystemCommandLine(const std::vector<std::string>& words) {
    // A reader that went away makes the output fail (EPIPE), which the
    // command weighs; the signal would end it after it may have written.
    signal(SIGPIPE, SIG_IGN);
    HoldIfClosed(STDIN_FILENO);
    if (HoldIfClosed(STDOUT_FILENO)) std::cout.setstate(std::ios::badbit);
    HoldIfClosed(STDERR_FILENO);
    return RunCommandLine(words, *MakeSystemCommandHost(), std::cout, std::cerr);
}

}  // namespace sof2
