// A raft rebar object's property rows and edits, its corner grips with their 50 mm gap and the
// grip drag's effect on the groups, and the texts typed over its plan annotation.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace nostrel {
namespace {

using ChildRebar = ZrdAddRebar::ChildRebar;

// Lays parallel bars 3000 long along +x, the first at y 0 and the last at y w, so the coordinates
// expected below can be read straight off the picture. No groups are made here, and a test that
// needs them assigns them after this call.
void ZrdAddRebarPropertiesSpread(ZrdAddRebar& o, double w, const wchar_t* spec = L"C12@200") {
    o.kindFlags = 2;
    o.spec = sys::RebarAltSpacingSpec::FromText(spec);
    o.barDir = {1, 0, 0};
    o.spreadDir = {0, 1, 0};
    o.firstStart = {0, 0, 0};
    o.lastStart = {0, w, 0};
    o.firstLength = o.lastLength = 3000;
}

RaftJoint ZrdAddRebarPropertiesJoint(int position, int length) {
    RaftJoint j;
    j.SetType(1);
    j.position = position;
    j.length = static_cast<std::int16_t>(length);
    return j;
}

// Collects what GetProperties reports, one pair of name and value for each Add call, in call
// order, so a test can address a row by its index.
class Rows final : public sys::EntityPropertyList {
public:
    std::vector<std::pair<std::wstring, std::wstring>> rows;
    void Add(const wchar_t*, const wchar_t* name, const sys::Variant* value, const wchar_t*,
             const wchar_t*) override {
        // A null value or a null string is kept as an empty text, because building a wstring from
        // a null pointer is undefined and dropping the row would shift the indexes.
        rows.emplace_back(name, value != nullptr && value->GetString() != nullptr ? value->GetString() : L"");
    }
};

std::wstring Notation(const ZrdAddRebar& o) {
    wchar_t buf[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    o.spec.Format(buf, true);
    return buf;
}

TEST(RaftRebarProperties, TheRowsAndTheAddedBarKind) {
    ZrdAddRebar o;
    ZrdAddRebarPropertiesSpread(o, 1000, L"C10/8@200");
    // The kind and the direction bit share one field. Changing the kind from 11 to 12 must leave
    // the bit alone, which the IsXDirection check after the first edit proves.
    o.kindFlags = 11 | ZrdAddRebar::kYDirection;
    o.label = L"J1";
    Rows rows;
    o.GetProperties(&rows);
    ASSERT_EQ(rows.rows.size(), 4u);
    EXPECT_EQ(rows.rows[0].second, L"面加筋");
    EXPECT_EQ(rows.rows[1].second, L"J1");
    EXPECT_EQ(rows.rows[3].second, L"C10/8@200");
    sys::Variant bottom = sys::Variant::FromString(L"底加筋");
    EXPECT_TRUE(o.SetProperty(L"加筋类型", &bottom));
    EXPECT_EQ(o.RebarKind(), 12);
    EXPECT_FALSE(o.IsXDirection());
    sys::Variant other = sys::Variant::FromString(L"其它");
    o.SetProperty(L"加筋类型", &other);
    EXPECT_EQ(o.RebarKind(), 13);
    // Leading blanks are dropped before the label is stored, so two spaces and J2 give J2.
    sys::Variant number = sys::Variant::FromString(L"  J2");
    o.SetProperty(L"编号", &number);
    EXPECT_EQ(o.label, L"J2");
    // The variant is also an output: after an unreadable notation its text comes back empty, so a
    // caller must not expect its own input to survive the call.
    sys::Variant bad = sys::Variant::FromString(L"abc");
    o.SetProperty(L"规格", &bad);
    EXPECT_EQ(std::wstring(bad.GetString()), L"");
}

TEST(RaftRebarProperties, ANewTopKeepsTheHeightBetweenSlopedEnds) {
    struct Case {
        double first, last;
        double newFirst, newLast;
    };
    // The typed value becomes the z of the higher end, and the lower end keeps its distance: 100
    // and 400 differ by 300, so 1000 gives 700 and 1000. A difference of 0.5 counts as level, and
    // both ends land on 1000.
    for (const Case& c : {Case{100, 400, 700, 1000}, Case{100, 100.5, 1000, 1000}}) {
        ZrdAddRebar o;
        ZrdAddRebarPropertiesSpread(o, 1000);
        o.kindFlags = 12;
        o.firstStart.z = c.first;
        o.lastStart.z = c.last;
        sys::Variant top = sys::Variant::FromString(L"1000");
        EXPECT_TRUE(o.SetProperty(L"标高(m)", &top));
        EXPECT_EQ(o.firstStart.z, c.newFirst) << c.last;
        EXPECT_EQ(o.lastStart.z, c.newLast) << c.last;
    }
}

TEST(RaftRebarGrips, ACornerDraggedPastTheOtherBarStops50BeforeIt) {
    struct Case {
        int grip;
        sys::Point2d to;
        sys::Point2d firstStart, lastStart;
        std::uint32_t firstLength;
    };
    // Grips 1 and 2 are the two ends of the first bar and grip 4 is the start of the last one.
    // Dragging the first bar to y 1500, past the last at 1000, holds it at 1000 - 50 = 950;
    // dragging the last to -300 holds it at 0 + 50 = 50. Pulling the start to x 3200, beyond the
    // bar's own end at 3000, leaves start and length as they were.
    for (const Case& c :
         {Case{1, {0, 1500}, {0, 950}, {0, 1000}, 3000}, Case{2, {3000, 1500}, {0, 950}, {0, 1000}, 3000},
          Case{4, {0, -300}, {0, 0}, {0, 50}, 3000}, Case{1, {3200, 0}, {0, 0}, {0, 1000}, 3000}}) {
        ZrdAddRebar o;
        ZrdAddRebarPropertiesSpread(o, 1000);
        o.MoveCorner(c.grip, c.to, 0, true);
        EXPECT_EQ(o.firstStart.x, c.firstStart.x) << c.grip;
        EXPECT_EQ(o.firstStart.y, c.firstStart.y) << c.grip;
        EXPECT_EQ(o.lastStart.y, c.lastStart.y) << c.grip;
        EXPECT_EQ(o.firstLength, c.firstLength) << c.grip;
    }
}

TEST(RaftRebarGrips, ADragEmptiesTheGroupsUntilItIsAppliedWhichTrimsTheirJoints) {
    ZrdAddRebar o;
    ZrdAddRebarPropertiesSpread(o, 1000);
    o.firstLength = o.lastLength = 6000;
    ChildRebar g;
    g.owner = &o;
    // A joint's position is measured from the joint before it, so these two lie 3000 and 5000 from
    // the start of the bar.
    g.joints = {ZrdAddRebarPropertiesJoint(3000, 600), ZrdAddRebarPropertiesJoint(2000, 600)};
    o.groups = {g, g};
    // With the last argument false the drag is still under way, and the groups are emptied.
    o.MoveCorner(2, {4000, 0}, 0, false);
    EXPECT_TRUE(o.groups.empty());
    // The unapplied drag has emptied the groups and changed a length, so both are set again before
    // the applied drags are tried.
    o.groups = {g, g};
    for (ChildRebar& x : o.groups)
        x.owner = &o;
    o.firstLength = o.lastLength = 6000;
    // Both far ends move to 5200 so that the first and last bars end up equally long. The joint at
    // 3000 leaves 2200 after it and stays; the one at 5000 would leave only 200 and is dropped.
    o.MoveCorner(2, {5200, 0}, 0, true);
    o.MoveCorner(3, {5200, 1000}, 0, true);
    ASSERT_EQ(o.groups.size(), 2u);
    EXPECT_EQ(o.groups[0].joints.size(), 1u); // 200 would be left after the second
}

TEST(RaftRebarTexts, JointAndNotationTypedInPlace) {
    ZrdAddRebar o;
    ZrdAddRebarPropertiesSpread(o, 1000, L"C10/8@200");
    ChildRebar a, b;
    a.flags = ChildRebar::kEvenBars;
    b.flags = ChildRebar::kOddBars;
    b.joints = {ZrdAddRebarPropertiesJoint(3000, 600), ZrdAddRebarPropertiesJoint(3000, 600), ZrdAddRebarPropertiesJoint(3000, 600)};
    o.groups = {a, b};
    for (ChildRebar& x : o.groups)
        x.owner = &o;
    // The field number packs the kind of text, the group counted from 0 and the joint counted from
    // 1. A dash removes that joint, and the next one takes over its distance: 3000 + 3000 = 6000
    // from the first joint.
    o.SetTextField(0x30102, L"-", 0); // joint 2 of group 1
    ASSERT_EQ(o.groups[1].joints.size(), 2u);
    EXPECT_EQ(o.groups[1].joints[1].position, 6000);
    // Group 1 carries the second diameter, so the 8 of C10/8 becomes 12; the leading count 2 does
    // not enter the notation. The same text typed on group 0 below changes the first diameter
    // instead.
    o.SetTextField(0x20100, L"2C12", 0); // a count: the groups stay
    EXPECT_EQ(Notation(o), L"C10/12@200");
    ASSERT_EQ(o.groups.size(), 2u);
    o.SetTextField(0x20000, L"2C14", 0);
    EXPECT_EQ(Notation(o), L"C14/12@200");
    o.SetTextField(0x10000, L"  L1", 0);
    EXPECT_EQ(o.label, L"L1");
    // Once locked, the object ignores typed texts, so the label stays L1.
    o.SetLocked(true);
    o.SetTextField(0x10000, L"L2", 0);
    EXPECT_EQ(o.label, L"L1");
}

TEST(RaftRebarTexts, ANotationTypedInFullWidthOrWithGradeGlyphsReadsAsItsLetters) {
    struct Case {
        std::wstring typed;
        const wchar_t* notation;
    };
    // Only grade and diameter are typed, so the spacing of 200 comes from the starting C12@200. In
    // the last but one case %%132 reads as the grade C and the remaining 25 as the diameter.
    const Case cases[] = {
        {L"Ｃ１４", L"C14@200"},
        {L"ｃ１６", L"C16@200"},
        {L"２Ｃ１８", L"C18@200"},
        {std::wstring{wchar_t(133), L'2', L'0'}, L"D20@200"},
        {std::wstring{L'C', wchar_t(142), L'2', wchar_t(143), L'2'}, L"C22@200"},
        {L"%%13225", L"C25@200"},
        {L"Ｃ", L"C12@200"}, // no diameter: nothing changes
    };
    for (const Case& c : cases) {
        ZrdAddRebar o;
        ZrdAddRebarPropertiesSpread(o, 1000);
        o.SetTextField(0x20000, c.typed.c_str(), 0);
        EXPECT_EQ(Notation(o), c.notation) << c.notation;
    }
}

TEST(RaftRebarTexts, ATailTypedLongerOrShorterMovesTheLastJoint) {
    struct Case {
        const wchar_t* text;
        int position;
    };
    // The bar is 6000 long, so a tail of 3400 puts the joint at 6000 - 3400 = 2600, and a tail of
    // 2600 puts it at 3400.
    for (const Case& c : {Case{L"3400", 2600}, Case{L"2600", 3400}}) {
        ZrdAddRebar o;
        ZrdAddRebarPropertiesSpread(o, 400);
        o.firstLength = o.lastLength = 6000;
        // The joint has length 0, which keeps the tail a plain difference of bar length and
        // position. No groups are set, so the edit reaches the default group.
        o.defaultGroup.joints = {ZrdAddRebarPropertiesJoint(3000, 0)};
        o.defaultGroup.joints[0].SetType(2);
        o.SetTextField(0x40002, c.text, 0); // the piece after the last joint
        ASSERT_EQ(o.defaultGroup.joints.size(), 1u);
        EXPECT_EQ(o.defaultGroup.joints[0].position, c.position) << c.text;
    }
}

} // namespace
} // namespace nostrel
