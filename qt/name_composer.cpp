// SPDX-License-Identifier: MIT
#include "qt/name_composer.h"

namespace sof2 {

// Rebuilds the text around the insertion point and sets it whole, after which Qt has the caret at
// the end.
void InsertAtCaret(QLineEdit& nameBox, const QString& code) {
    const QString text = nameBox.text();
    const qsizetype caret = nameBox.hasSelectedText() ? nameBox.selectionStart() : nameBox.cursorPosition();
    nameBox.setText(text.left(caret) + code + text.mid(caret));
}

}  // namespace sof2
