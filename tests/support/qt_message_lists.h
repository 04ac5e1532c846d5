// SPDX-License-Identifier: MIT
#pragma once

#include <QListWidget>

#include "qt/qt_shell.h"

namespace sof2::test {

// The viewer's list of global or team messages, as the shell hosts it.
inline QListWidget* MessageListOf(QtShell& shell, MessageList list) {
    const BoxPlace box = MessageListBox(list);
    return shell.window(box.window).Child<QListWidget>(box.name);
}

}  // namespace sof2::test
