// SPDX-License-Identifier: MIT
#include "forms/bind_viewer.h"

#include <string>

#include "text/code_page.h"

namespace sof2 {

void BindViewer::List() {
    listed_ = {};
    if (const auto path = configFile_()) AppendBoundMessagesFrom(*path, dialogs_, listed_, files_);
    for (const MessageList list : {MessageList::Global, MessageList::Team}) {
        shell_.ClearMessages(list);
        for (const auto item : Listed(list)) shell_.AddMessage(list, AnsiToUtf8(std::string(item)));
    }
    const std::string global = AnsiToUtf8(GlobalCountCaption(shell_.MessageCount(MessageList::Global)));
    const std::string team = AnsiToUtf8(TeamCountCaption(shell_.MessageCount(MessageList::Team)));
    for (const LabelPlace label : kGlobalCountCaption) tables_.SetCaption(label, global);
    for (const LabelPlace label : kTeamCountCaption) tables_.SetCaption(label, team);
}

}  // namespace sof2
