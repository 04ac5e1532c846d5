// SPDX-License-Identifier: MIT
#include "forms/boxes.h"

namespace sof2 {

// Walks the control table, which lists front to back, in reverse; the pointers lead into
// layout.controls, so they last no longer than it stays unchanged.
std::vector<const Control*> BoxesBackToFront(const FormLayout& layout) {
    std::vector<const Control*> boxes;
    for (auto it = layout.controls.rbegin(); it != layout.controls.rend(); ++it)
        if (it->kind == Kind::TextBox || it->kind == Kind::ListBox) boxes.push_back(&*it);
    return boxes;
}

}  // namespace sof2
