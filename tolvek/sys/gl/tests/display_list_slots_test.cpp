// Releasing the document's two shared display lists: a held list is deleted in its context
// and the slot emptied, the other slot left alone; an empty slot touches no context.
#include "tolvek/sys/gl/display_list_slots.h"
#include "tolvek/sys/gl/tests/gl_fixture.h"

namespace {

using namespace gltest;
using sys::GLContext;

struct Slot {
    const char* name;
    int* slot;
    int* other;
    void (*release)(GLContext*);
};

const Slot kSlots[] = {
    {"floor", &GLContext::sharedModelList, &GLContext::sharedNeighbourList, sys::ReleaseFloorList},
    {"reference floor", &GLContext::sharedNeighbourList, &GLContext::sharedModelList,
     sys::ReleaseReferenceFloorList},
};

TEST(DisplayListSlots, ReleasingAnEmptySlotTouchesNoContext) {
    REQUIRE_GLX();
    GlView v(40, 40, 60, 40);
    ASSERT_TRUE(v.gl);
    for (const Slot& s : kSlots) {
        *s.slot = 0;
        wglMakeCurrent(nullptr, nullptr);
        s.release(v.gl.get());
        EXPECT_EQ(*s.slot, 0) << s.name;
        // Not even made current for nothing.
        EXPECT_EQ(wglGetCurrentContext(), nullptr) << s.name;
        s.release(nullptr);
        EXPECT_EQ(*s.slot, 0) << s.name;
    }
}

TEST(DisplayListSlots, ReleasingDeletesTheListInItsContextAndEmptiesOnlyThatSlot) {
    REQUIRE_GLX();
    GlView v(40, 40, 60, 40);
    ASSERT_TRUE(v.gl);
    for (const Slot& s : kSlots) {
        ASSERT_TRUE(v.gl->MakeCurrent());
        const int held = v.gl->NewListName();
        const int kept = v.gl->NewListName();
        ASSERT_NE(held, 0);
        ASSERT_NE(kept, 0);
        *s.slot = held;
        *s.other = kept;
        // Between frames no context is current; the release makes its own current.
        wglMakeCurrent(nullptr, nullptr);
        s.release(v.gl.get());
        EXPECT_EQ(*s.slot, 0) << s.name;
        EXPECT_EQ(*s.other, kept) << s.name;
        EXPECT_FALSE(v.gl->MadeList(held)) << s.name;
        ASSERT_TRUE(v.gl->MakeCurrent());
        EXPECT_FALSE(glIsList(static_cast<GLuint>(held))) << s.name;
        EXPECT_TRUE(glIsList(static_cast<GLuint>(kept))) << s.name;

        // The next redraw compiles a fresh list into the emptied slot.
        if (*s.slot == 0) *s.slot = v.gl->NewListName();
        EXPECT_NE(*s.slot, 0) << s.name;
        EXPECT_TRUE(v.gl->MadeList(*s.slot)) << s.name;

        sys::ReleaseFloorList(v.gl.get());
        sys::ReleaseReferenceFloorList(v.gl.get());
        EXPECT_EQ(GLContext::sharedModelList, 0);
        EXPECT_EQ(GLContext::sharedNeighbourList, 0);
    }
}

// Without a context there is nothing to delete the list from: the name is forgotten.
TEST(DisplayListSlots, WithoutAContextTheNameIsForgotten) {
    for (const Slot& s : kSlots) {
        *s.slot = 77;
        s.release(nullptr);
        EXPECT_EQ(*s.slot, 0) << s.name;
    }
}

} // namespace
