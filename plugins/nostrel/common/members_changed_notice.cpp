/*
 * Holds the callback in a function-local static and calls it directly, within the call that
 * reports the change.
 */
#include "plugins/nostrel/common/members_changed_notice.h"

#include <utility>

namespace nostrel {
namespace {

std::function<void()>& Listener() {
    static std::function<void()> listener;
    return listener;
}

} // namespace

void SetMembersChangedListener(std::function<void()> listener) { Listener() = std::move(listener); }

void NoticeMembersChanged() {
    if (Listener()) Listener()();
}

} // namespace nostrel
