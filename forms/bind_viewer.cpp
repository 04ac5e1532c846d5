// SPDX-License-Identifier: MIT
#include "forms/bind_viewer.h"

#include <string>

#include "operations/conversation.h"
#include "operations/edit_step.h"
#include "text/code_page.h"

namespace sof2 {

// Rebuilds the viewer's three lists from the config file, then sets the counts above them. One
// callback of ReadLocked scans the lines for both messages and name keys, so the two agree with
// each other; the words of the keys are worked out from the keys it found.
void BindViewer::List() {
    // Emptied first, so that without a config file the lists come out empty instead of keeping the
    // rows listed before.
    listed_ = {};
    nameKeys_.clear();
    nameKeyWords_.clear();
    if (const auto path = configFile_()) {
        Notes notes;
        ReadLocked(*path, notes, access_.files, [&](const LineBuffer& lines) {
            listed_ = ScanBoundMessages(lines);
            nameKeys_ = NameKeysIn(lines);
        });
        nameKeyWords_ = NameKeyItems(nameKeys_, *path, access_.files);
        Tell(notes, dialogs_, access_.elevation);
    }
    for (const MessageList list : {MessageList::Global, MessageList::Team}) {
        shell_.ClearMessages(list);
        for (const auto item : Listed(list)) shell_.AddMessage(list, AnsiToUtf8(std::string(item)));
    }
    shell_.ClearMessages(MessageList::NameKeys);
    for (const auto& words : nameKeyWords_) shell_.AddMessage(MessageList::NameKeys, words);
    // Counted only now, since the shell's lists have to be filled first.
    const std::string global = AnsiToUtf8(GlobalCountCaption(shell_.MessageCount(MessageList::Global)));
    const std::string team = AnsiToUtf8(TeamCountCaption(shell_.MessageCount(MessageList::Team)));
    const std::string keys = NameKeyCountCaption(shell_.MessageCount(MessageList::NameKeys));
    for (const LabelPlace label : kGlobalCountCaption) tables_.SetCaption(label, global);
    for (const LabelPlace label : kTeamCountCaption) tables_.SetCaption(label, team);
    for (const LabelPlace label : kNameKeysCountCaption) tables_.SetCaption(label, keys);
}

}  // namespace sof2
