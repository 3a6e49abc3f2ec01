#include "host/shell/user_id.h"

namespace {

const wchar_t kNoUser[] = L"";

} // namespace

const wchar_t* HostUserId() {
    return kNoUser;
}
