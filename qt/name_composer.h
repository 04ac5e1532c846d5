// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QString>

namespace sof2 {

// Puts code in front of the caret, or in front of a selection without
// replacing it; the caret is left to the box.
void InsertAtCaret(QLineEdit& nameBox, const QString& code);

}  // namespace sof2
