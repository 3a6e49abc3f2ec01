// The cut length and joint marks that ShapeWeightDraw gathers from bar sketches.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/quantity/shape_weight_draw.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/ui/sketch/sketch_length.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace {

// Short hand-built bars are drawn into ShapeWeightDraw, and two results are checked: the marks
// gathered in the caller's vector and the running length handed out by TakeTotal.
// SetDiameterAndCount has to come before Draw, because the diameter ends up in the mark text and
// the count multiplies the marks. The rules function given to the sink decides whether length is
// added: with the open-document rules it is, with the default rules the total stays zero while
// marks are still gathered.
SketchLengthRules OpenDocument() {
    SketchLengthRules rules;
    rules.documentOpen = true;
    rules.bendTable = sys::DesignSettings{}.bendAdjustments;
    return rules;
}

SketchLengthRules NoDocument() { return SketchLengthRules{}; }

// The end kind sits from bit 3 upward and bit 0 stays clear, so the item is not a joint; end kind
// 4 gives flags 32.
ui::SketchVertex WeightItem(int endKind = 0, std::int32_t value = 0) {
    ui::SketchVertex v{};
    v.flags = static_cast<std::uint16_t>(endKind << 3);
    v.value = value;
    return v;
}

// Bit 0 marks a joint, the mode starts at bit 1 and the joint type at bit 12. Joint(2, 2000, 1, 4)
// therefore has flags 0x2003, with the 4 in value2.
ui::SketchVertex Joint(int jointType, std::int32_t value, int mode = 0, std::int32_t b = 0) {
    ui::SketchVertex v{};
    v.flags = static_cast<std::uint16_t>(1 | (mode << 1) | (jointType << 12));
    v.value = value;
    v.value2 = b;
    return v;
}

// A joint type without the joint bit.
ui::SketchVertex PlainWithJointType(int jointType, std::int32_t value) {
    ui::SketchVertex v = WeightItem(0, value);
    v.flags = static_cast<std::uint16_t>(jointType << 12);
    return v;
}

// A segment's length is stored on the point where it starts, so the last item carries only its end
// kind.
std::vector<ui::SketchVertex> ShapeWeightDrawStraight(int first, int last, std::int32_t value = 3000) {
    return {WeightItem(first, value), WeightItem(last)};
}

void DrawInto(ShapeWeightDraw& sink, const std::vector<ui::SketchVertex>& items) {
    sink.Draw(items.data(), static_cast<int>(items.size()), 0, 2.0f, 0, 0, 0);
}

using Marks = std::vector<std::pair<std::wstring, std::uint32_t>>;

// Pairs can be compared and printed by gtest directly. The order is kept, so comparing them also
// checks the order in which marks were added.
Marks Flatten(const std::vector<JointMark>& marks) {
    Marks out;
    for (const JointMark& m : marks)
        out.emplace_back(m.text, m.count);
    return out;
}

} // namespace

TEST(ShapeWeightDrawTest, CouplersAtBothEndsCountTwicePerBar) {
    std::vector<JointMark> marks;
    ShapeWeightDraw sink(&marks, NoDocument);
    sink.SetDiameterAndCount(25.0f, 3);
    DrawInto(sink, ShapeWeightDrawStraight(4, 4));
    // Each end of kind 4 gives one sleeve and one thread; two ends on three bars make 6 of each.
    EXPECT_EQ(Flatten(marks), (Marks{{L"套筒25", 6}, {L"丝头25", 6}}));
}

TEST(ShapeWeightDrawTest, EachEndKindGivesItsMarks) {
    struct Case {
        int endKind;
        Marks marks;
    };
    // Kinds with an empty list must leave no mark at all. Kinds 4 and 5 give two marks, the sleeve
    // before the thread.
    const Case cases[] = {
        {0, {}},
        {1, {}},
        {3, {}},
        {4, {{L"套筒20", 1}, {L"丝头20", 1}}},
        {5, {{L"反套20", 1}, {L"反丝头20", 1}}},
        {6, {{L"丝头20", 1}}},
        {7, {{L"反丝头20", 1}}},
        {8, {{L"长丝头20", 1}}},
        {9, {{L"机械锚固20", 1}}},
        {10, {{L"对焊20", 1}}},
        {11, {}},
        {14, {}},
    };
    for (const Case& c : cases) {
        // Each end gets its own sink and vector; in a shared one the second end would merge into
        // the first and a missing mark could hide.
        std::vector<JointMark> first, last;
        ShapeWeightDraw atFirst(&first, NoDocument), atLast(&last, NoDocument);
        atFirst.SetDiameterAndCount(20.0f, 1);
        atLast.SetDiameterAndCount(20.0f, 1);
        DrawInto(atFirst, ShapeWeightDrawStraight(c.endKind, 0));
        DrawInto(atLast, ShapeWeightDrawStraight(0, c.endKind));
        EXPECT_EQ(Flatten(first), c.marks) << "first end " << c.endKind;
        EXPECT_EQ(Flatten(last), c.marks) << "last end " << c.endKind;
    }
}

TEST(ShapeWeightDrawTest, InnerJointsCountByTypeAndProduct) {
    struct Case {
        const char* name;
        ui::SketchVertex joint;
        Marks marks;
    };
    // In mode 1 the marks are multiplied by value2, so the reverse coupler with 4 gives 4 of each
    // text. The low byte alone counts: 258 % 256 = 2. In mode 2 the 2500 in value2 is no factor
    // and the joint counts once.
    const Case cases[] = {
        {"reverse coupler of a product with B = 4", Joint(2, 2000, 1, 4),
         {{L"反丝套筒16", 4}, {L"丝头16", 4}, {L"反丝头16", 4}}},
        {"coupler: one sleeve, two threads", Joint(1, 2000), {{L"套筒16", 1}, {L"丝头16", 2}}},
        {"B is taken modulo 256", Joint(3, 2000, 1, 258), {{L"对焊16", 2}}},
        {"a range counts once", Joint(4, 2000, 2, 2500), {{L"单面焊16", 1}}},
        {"double weld", Joint(5, 2000), {{L"双面焊16", 1}}},
        {"cold sleeve", Joint(6, 2000), {{L"冷挤压16", 1}}},
        {"lap joints leave no mark", Joint(0, 2000), {}},
        {"a plain point with a joint type is no joint", PlainWithJointType(1, 2000), {}},
    };
    for (const Case& c : cases) {
        std::vector<JointMark> marks;
        ShapeWeightDraw sink(&marks, NoDocument);
        sink.SetDiameterAndCount(16.0f, 1);
        // Both ends have kind 0, which leaves no mark, so whatever is gathered comes from the
        // middle item.
        DrawInto(sink, {WeightItem(0, 3000), c.joint, WeightItem(0)});
        EXPECT_EQ(Flatten(marks), c.marks) << c.name;
    }
}

TEST(ShapeWeightDrawTest, JointBitsOnEndItemsAreNotInnerJoints) {
    std::vector<JointMark> marks;
    ShapeWeightDraw sink(&marks, NoDocument);
    sink.SetDiameterAndCount(16.0f, 1);
    // Both items are ends of the bar, so their joint bit is not counted, and their end kind reads
    // 0, which gives no end mark either.
    DrawInto(sink, {Joint(1, 3000), Joint(1, 0)});
    EXPECT_TRUE(marks.empty());
}

TEST(ShapeWeightDrawTest, HalfMillimetreDiameterWritesWholeMarksButMeasuresExactly) {
    std::vector<JointMark> marks;
    ShapeWeightDraw sink(&marks, OpenDocument);
    sink.SetDiameterAndCount(12.5f, 1);
    const std::vector<ui::SketchVertex> bar = {WeightItem(4, 2000), WeightItem(4)};
    DrawInto(sink, bar);
    // The mark text drops the fraction, 12.5 becoming 12, while the length below must still be
    // computed with 12.5.
    EXPECT_EQ(Flatten(marks), (Marks{{L"套筒12", 2}, {L"丝头12", 2}}));

    // A hooked bar whose length depends on the half millimetre.
    const std::vector<ui::SketchVertex> hooked = {WeightItem(3, 1667), WeightItem(3)};
    const auto table = OpenDocument().bendTable;
    const int exact = ui::SketchLength(hooked.data(), 2, 12.5f, table.data(), nullptr);
    // If 12.0 and 12.5 gave the same length, the last check could not tell which diameter the sink
    // used, so the test stops here.
    ASSERT_NE(exact, ui::SketchLength(hooked.data(), 2, 12.0f, table.data(), nullptr));
    // Discards the length left by the first bar, so that the next total holds the hooked bar
    // alone.
    sink.TakeTotal();
    DrawInto(sink, hooked);
    EXPECT_EQ(sink.TakeTotal(), static_cast<std::uint32_t>(exact));
}

TEST(ShapeWeightDrawTest, LengthAddsUpUntilTaken) {
    // A null mark list is allowed; the sink then only adds up length.
    ShapeWeightDraw sink(nullptr, OpenDocument);
    sink.SetDiameterAndCount(20.0f, 1);
    DrawInto(sink, ShapeWeightDrawStraight(0, 0, 3000));
    DrawInto(sink, ShapeWeightDrawStraight(0, 0, 1500));
    EXPECT_EQ(sink.TakeTotal(), 4500u);
    // Taking the total also resets it, so a second call finds nothing.
    EXPECT_EQ(sink.TakeTotal(), 0u);
}

TEST(ShapeWeightDrawTest, WithoutDocumentMarksCountButLengthStaysZero) {
    std::vector<JointMark> marks;
    ShapeWeightDraw sink(&marks, NoDocument);
    sink.SetDiameterAndCount(20.0f, 2);
    DrawInto(sink, ShapeWeightDrawStraight(6, 0, 3000));
    EXPECT_EQ(sink.TakeTotal(), 0u);
    EXPECT_EQ(Flatten(marks), (Marks{{L"丝头20", 2}}));
}

TEST(ShapeWeightDrawTest, MarksMergeAcrossBarsInOrderOfFirstAppearance) {
    std::vector<JointMark> marks;
    ShapeWeightDraw sink(&marks, NoDocument);
    sink.SetDiameterAndCount(20.0f, 1);
    DrawInto(sink, ShapeWeightDrawStraight(10, 0));
    sink.SetDiameterAndCount(20.0f, 5);
    DrawInto(sink, ShapeWeightDrawStraight(4, 10));
    sink.SetDiameterAndCount(25.0f, 1);
    DrawInto(sink, ShapeWeightDrawStraight(10, 0));
    // The first bar adds one butt weld and the second adds five more, giving 6 in the entry that
    // already stands first. Diameter 25 changes the text, so the last bar opens an entry of its
    // own.
    EXPECT_EQ(Flatten(marks), (Marks{{L"对焊20", 6}, {L"套筒20", 5}, {L"丝头20", 5}, {L"对焊25", 1}}));
}

TEST(ShapeWeightDrawTest, MarkTextsAreBoundedAndNeverFormatted) {
    std::vector<JointMark> marks;
    ShapeWeightDraw sink(&marks, NoDocument);
    sink.SetDiameterAndCount(20.0f, 1);
    // The text is cut to 49 characters, which falls before the %d, so the number 20 does not
    // appear.
    sink.AddMark(std::wstring(80, L'长').append(L"%d").c_str(), 20);
    // Only %d is replaced, by 7; the other percent signs must come through as plain characters.
    sink.AddMark(L"%s%n%x%d", 7);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].text, std::wstring(49, L'长'));
    EXPECT_EQ(marks[1].text, L"%s%n%x7");
}

TEST(ShapeWeightDrawTest, EmptyAndMissingItemListsAreIgnored) {
    std::vector<JointMark> marks;
    ShapeWeightDraw sink(&marks, OpenDocument);
    sink.SetDiameterAndCount(20.0f, 1);
    // A null list is ignored even though the count says 3.
    sink.Draw(nullptr, 3, 0, 2.0f, 0, 0, 0);
    // End kind 4 would leave marks if the item were read despite the count of 0, so the empty list
    // below shows that it was not.
    const ui::SketchVertex one = WeightItem(4, 100);
    sink.Draw(&one, 0, 0, 2.0f, 0, 0, 0);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(sink.TakeTotal(), 0u);
    // A single point has no segment, so its value of 100 is not measured.
    EXPECT_EQ(sink.Measure(&one, 1, nullptr), 0);
    EXPECT_EQ(sink.GetDpi(), 96.0f);
}

TEST(ShapeWeightDrawTest, WithoutAnApplicationNoDocumentIsOpen) {
    // The test holds only while no application exists in the process; a test that leaves one
    // behind would stop it here.
    ASSERT_EQ(sys::AppInstance(), nullptr);
    EXPECT_FALSE(ActiveSketchLengthRules().documentOpen);
    std::vector<JointMark> marks;
    ShapeWeightDraw sink(&marks);
    sink.SetDiameterAndCount(20.0f, 1);
    DrawInto(sink, ShapeWeightDrawStraight(4, 0, 3000));
    EXPECT_EQ(sink.TakeTotal(), 0u);
    // The first end still gives its sleeve and its thread, although no length is added.
    EXPECT_EQ(marks.size(), 2u);
}
