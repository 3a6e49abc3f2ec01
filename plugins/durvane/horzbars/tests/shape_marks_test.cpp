// The joint marks of a rebar-list sketch record by the joint's kind, shared by the horizontal,
// the opening-side and the vertical bars' sketches.
#include <string>

#include <gtest/gtest.h>

#include "plugins/durvane/horzbars/shape_marks.h"
#include "plugins/durvane/horzbars/tests/shape_record_text.h"

namespace durvane {
namespace {

using testing::ShapeRecordText;

TEST(ShapeMarks, EachJointKindItsCodeSymbolAndText) {
    // The joint code stands in bits 12-15 of the flags, the symbol in bits 3-6.
    struct Case {
        long long kind;
        std::int32_t lap;
        int code, symbol;
        std::u16string text;
    } const cases[] = {
        {1, 0, 3, kShapeSymbolButtWeld, u"对"},
        {2, 0, 1, kShapeSymbolCoupler, u"套"},
        {3, 1200, 0, 0, u"搭1200"},
        {3, 10000, 0, 0, u"搭"}, // five digits would not fit: the mark alone
        {4, 9999, 4, 0, u"单9999"},
        {5, 300, 5, 0, u"双300"},
        {6, 0, 2, kShapeSymbolReverseCoupler, u"反套"},
        {7, 0, 0, kShapeSymbolThread, u"丝"}, // no joint code
        {8, 500, 0, 0, u""},
        {0, 500, 0, 0, u""},
    };
    for (const Case& c : cases) {
        sys::RebarShapeVertex record{};
        MarkJointKind(c.kind, c.lap, record);
        EXPECT_EQ(int{record.flags} >> 12, c.code) << c.kind;
        EXPECT_EQ((int{record.flags} >> 3) & 0x0F, c.symbol) << c.kind;
        EXPECT_EQ(ShapeRecordText(record), c.text) << c.kind;
    }
}

TEST(ShapeMarks, ASegmentMarkSetsTheJointBitAndTakesTheKindsMagnitude) {
    QiangBarJoint joint;
    joint.kind = -4;
    joint.lapLength = 250;
    sys::RebarShapeVertex record{};
    MarkSegment(joint, record);
    EXPECT_EQ(record.flags & kShapeJointBit, kShapeJointBit);
    EXPECT_EQ(int{record.flags} >> 12, 4);
    EXPECT_EQ(ShapeRecordText(record), u"单250");
}

} // namespace
} // namespace durvane
