// SPDX-License-Identifier: MIT
#include "win32/folder_dialog.h"

#include <shobjidl.h>
#include <windows.h>

namespace sof2 {
namespace {

// Releases a COM object when it goes.
template <class Interface>
class Held {
public:
    Held() = default;
    ~Held() {
        if (object_) object_->Release();
    }
    // A copy would release the same reference twice.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    // For a call that stores a new reference here. What was held is overwritten without a Release,
    // so use it while the object is still empty.
    Interface** out() { return &object_; }
    Interface* operator->() const { return object_; }

private:
    Interface* object_ = nullptr;
};

// COM on this thread for as long as the dialog is up.
class ComOnThisThread {
public:
    ComOnThisThread() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComOnThisThread() {
        // S_FALSE, COM already up on this thread, counts as success and needs its own
        // CoUninitialize; a failed start must not be balanced.
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComOnThisThread(const ComOnThisThread&) = delete;
    ComOnThisThread& operator=(const ComOnThisThread&) = delete;

private:
    HRESULT result_;
};

}  // namespace

std::optional<std::filesystem::path> ShowFolderDialog(HWND owner, const std::wstring& title,
                                                      const std::wstring& label) {
    // Declared first so that it is destroyed last: the dialog and the item are released while COM
    // is still up.
    const ComOnThisThread com;
    Held<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                reinterpret_cast<void**>(dialog.out()))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    // The dialog's own options are read first, so that the new flags add to them.
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog->SetTitle(title.c_str());
    dialog->SetFileNameLabel(label.c_str());
    // Blocks until the dialog closes; cancelling comes back as a failure code too.
    if (FAILED(dialog->Show(owner))) return std::nullopt;
    Held<IShellItem> item;
    if (FAILED(dialog->GetResult(item.out()))) return std::nullopt;
    PWSTR path = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) return std::nullopt;
    // Copied before the shell's buffer is freed.
    std::filesystem::path chosen(path);
    CoTaskMemFree(path);
    return chosen;
}

}  // namespace sof2
