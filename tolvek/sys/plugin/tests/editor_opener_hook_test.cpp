// The members' edit actions through the opener handed over: nothing opens before it, the
// opener gets the very member, and each member class has its own.
#include <gtest/gtest.h>

#include "tolvek/sys/plugin/editor_opener_hook.h"

namespace {

struct OpenerHookWall {
    int opened = 0;
};
struct OpenerHookStair {
    int opened = 0;
};

const void* openerHookLastMember = nullptr;

template <class Member>
void OpenerHookCount(Member& member) {
    ++member.opened;
    openerHookLastMember = &member;
}

// Sets a hook for one test and clears it again, so that the tests do not see each other's.
template <class Member>
class OpenerHookScope {
public:
    explicit OpenerHookScope(sys::EditorOpener<Member> opener) { sys::EditorOpenerHook<Member>() = opener; }
    ~OpenerHookScope() { sys::EditorOpenerHook<Member>() = nullptr; }
    OpenerHookScope(const OpenerHookScope&) = delete;
    OpenerHookScope& operator=(const OpenerHookScope&) = delete;
};

TEST(EditorOpenerHook, NothingOpensBeforeAnOpenerIsHandedOver) {
    EXPECT_EQ(sys::EditorOpenerHook<OpenerHookWall>(), nullptr);
    OpenerHookWall wall;
    openerHookLastMember = nullptr;
    sys::OpenThroughHook(wall);
    EXPECT_EQ(wall.opened, 0);
    EXPECT_EQ(openerHookLastMember, nullptr);
}

TEST(EditorOpenerHook, TheOpenerGetsTheMemberItWasAskedFor) {
    const OpenerHookScope<OpenerHookWall> scope(&OpenerHookCount<OpenerHookWall>);
    OpenerHookWall first;
    OpenerHookWall second;
    sys::OpenThroughHook(second);
    EXPECT_EQ(openerHookLastMember, &second);
    sys::OpenThroughHook(first);
    sys::OpenThroughHook(first);
    EXPECT_EQ(openerHookLastMember, &first);
    EXPECT_EQ(first.opened, 2);
    EXPECT_EQ(second.opened, 1);
}

TEST(EditorOpenerHook, EachMemberClassHasItsOwnOpener) {
    const OpenerHookScope<OpenerHookStair> scope(&OpenerHookCount<OpenerHookStair>);
    OpenerHookWall wall;
    OpenerHookStair stair;
    sys::OpenThroughHook(wall);
    sys::OpenThroughHook(stair);
    EXPECT_EQ(wall.opened, 0);
    EXPECT_EQ(stair.opened, 1);
    // Handing the wall's over later leaves the stair's as it was.
    const OpenerHookScope<OpenerHookWall> wallScope(&OpenerHookCount<OpenerHookWall>);
    sys::OpenThroughHook(stair);
    EXPECT_EQ(stair.opened, 2);
    EXPECT_EQ(wall.opened, 0);
}

} // namespace
