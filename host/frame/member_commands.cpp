#include "host/frame/member_commands.h"

#include "host/frame/main_frame.h"
#include "host/shell/application_messages.h"

std::vector<std::uint64_t> RebarViewMembers;

void ShowMemberRebar() {}

void HideMembers() {}

void ShowAllMembers() {}

void RequestMoldPane() {
    if (HostInvokeFrame && HostInvokeFrame->GetSafeHwnd())
        ::SendMessageW(HostInvokeFrame->GetSafeHwnd(), MainFrameIvokeMessage(), 3, 0);
}
