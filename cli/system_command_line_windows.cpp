// SPDX-License-Identifier: MIT
#include "cli/system_command_line.h"

#include <windows.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "cli/system_host.h"
#include "text/wide_text.h"

namespace sof2 {
namespace {

// A standard handle as the commands print to it. A console gets UTF-16
// through WriteConsoleW, so that its code page, which cmd also reads the
// rest of a running batch file in, is never changed; a pipe or a file gets
// UTF-8 with CR LF line ends. Text waits for a flush, so that a character is
// never split between two writes.
class StandardHandleBuffer : public std::streambuf {
public:
    explicit StandardHandleBuffer(DWORD which) : handle_(GetStdHandle(which)) {
        DWORD mode = 0;
        console_ = Usable() && GetConsoleMode(handle_, &mode);
    }
    ~StandardHandleBuffer() override { Write(); }

    bool Usable() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        pending_.append(text, static_cast<std::size_t>(count));
        return count;
    }
    int sync() override { return Write() ? 0 : -1; }

private:
    bool Write() {
        std::string text;
        text.swap(pending_);
        if (text.empty()) return true;
        if (!Usable()) return false;
        return console_ ? WriteToConsole(Utf8ToWide(text)) : WriteToFile(WithCrLf(text));
    }

    static std::string WithCrLf(const std::string& text) {
        std::string lines;
        for (const char c : text) {
            if (c == '\n') lines += '\r';
            lines += c;
        }
        return lines;
    }

    bool WriteToConsole(const std::wstring& text) {
        for (std::size_t done = 0; done < text.size();) {
            DWORD written = 0;
            if (!WriteConsoleW(handle_, text.data() + done, static_cast<DWORD>(text.size() - done), &written,
                               nullptr) ||
                written == 0)
                return false;
            done += written;
        }
        return true;
    }

    bool WriteToFile(const std::string& bytes) {
        for (std::size_t done = 0; done < bytes.size();) {
            DWORD written = 0;
            if (!WriteFile(handle_, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written, nullptr) ||
                written == 0)
                return false;
            done += written;
        }
        return true;
    }

    HANDLE handle_;
    bool console_ = false;
    std::string pending_;
};

}  // namespace

ExitStatus RunSystemCommandLine(const std::vector<std::string>& words) {
    StandardHandleBuffer outBuffer(STD_OUTPUT_HANDLE);
    StandardHandleBuffer errBuffer(STD_ERROR_HANDLE);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    err.setf(std::ios::unitbuf);
    // A program started without an output (a window's program from a
    // launcher that gives it none) cannot print a list.
    if (!outBuffer.Usable()) out.setstate(std::ios::badbit);
    return RunCommandLine(words, *MakeSystemCommandHost(), out, err);
}

}  // namespace sof2
