// SPDX-License-Identifier: MIT
#include "binds/key_names.h"

#include <array>
#include <string_view>

namespace sof2 {

const std::string& KeyNameReference() {
    static const std::string text = [] {
        constexpr std::array<std::string_view, 32> kLines = {"-(any letter)",
                                                             "-space",
                                                             "-alt",
                                                             "-ctrl = Control",
                                                             "-backspace",
                                                             "-tab",
                                                             "-F1 through F12",
                                                             "-shift",
                                                             "-enter",
                                                             "-del = Delete",
                                                             "-home",
                                                             "-pgdn = Page Down",
                                                             "-pgup = Page Up",
                                                             "-ins = Insert",
                                                             "-end",
                                                             "",
                                                             "Key Pad values",
                                                             "",
                                                             "-kp_del",
                                                             "-kp_enter",
                                                             "-kp_plus",
                                                             "-kp_ins",
                                                             "-kp_end",
                                                             "-kp_downarrow",
                                                             "-kp_pgdn",
                                                             "-kp_leftarrow",
                                                             "-kp_5",
                                                             "-kp_rightarrow",
                                                             "-kp_home",
                                                             "-kp_uparrow",
                                                             "-kp_pgup",
                                                             "-kp_minus "};
        std::string joined;
        for (const auto line : kLines) {
            joined += line;
            joined += "\r\n";
        }
        return joined;
    }();
    return text;
}

}  // namespace sof2
