// The end-shape editor's picture: a value text per segment length and angle under its value
// id, and the edits those ids take back.
#include <string>

#include <gtest/gtest.h>

#include "plugins/korvath/forms/foot_form/tests/text_monitor.h"
#include "plugins/korvath/freebar/shape_hook.h"

namespace korvath {
namespace {

using picturetest::TextMonitor;

void Edit(ShapeHook& hook, int id, const std::wstring& text) {
    hook.SetText(id, text.c_str(), static_cast<int>(text.size()));
}

TEST(ShapeHook, EachSegmentShowsItsLengthAndAngleUnderItsValueIds) {
    for (bool startSide : {true, false}) {
        ShapeListHookIO list;
        list.SetShape(EndShape::FromText(L"90 300,-45 200"), startSide);
        TextMonitor m;
        list.GetAt(0)->Draw(&m);
        EXPECT_EQ(m.texts[1], L"300");
        EXPECT_EQ(m.texts[1 | ShapeHook::kAngleBit], L"90");
        EXPECT_EQ(m.texts[2], L"200");
        EXPECT_EQ(m.texts[2 | ShapeHook::kAngleBit], L"-45");
        EXPECT_EQ(m.outlines, 1);
    }
}

TEST(ShapeHook, EditsChangeTheSegmentsAndMarkTheList) {
    ShapeListHookIO list;
    list.SetShape(EndShape::FromText(L"90 300,90 200"), true);
    EXPECT_FALSE(list.modified);
    Edit(list.Hook(), 1, L"400");
    Edit(list.Hook(), 2 | ShapeHook::kAngleBit, L"-90");
    EXPECT_TRUE(list.modified);
    EndShape edited;
    list.Hook().GetShape(&edited);
    EXPECT_EQ(edited.Format(), L"90 400,-90 200");
    // A number beyond any field does not overflow.
    Edit(list.Hook(), 1 | ShapeHook::kAngleBit, L"99999999999");
    list.Hook().GetShape(&edited);
    EXPECT_EQ(EndShape::SegmentAngle(edited.segment[0]), 255);
    // A new shape clears the note.
    list.SetShape(edited, false);
    EXPECT_FALSE(list.modified);
}

} // namespace
} // namespace korvath
