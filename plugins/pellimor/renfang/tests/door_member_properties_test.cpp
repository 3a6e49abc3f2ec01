// The door member in the property pane: number, name and stirrup notation under "人防", a
// sill's bottom or a lintel's top with its absolute elevation; edits of each, the notation
// passed on to the stirrups that follow it, refusals that leave the member alone; and a group
// numbered in plan order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace pellimor {
namespace {

// Drives a sill and a lintel through GetProperties and SetProperty and checks both the rows shown
// and the fields changed. The fixture puts both members on one floor that starts at 9000 and is
// 3000 high, so a sill's levels count from 9 m and a lintel's from 12 m. Rows collects what
// GetProperties adds; Set wraps a text in a Variant, passes it to SetProperty and can return the
// text left in it afterwards. Tests write the fields directly to prepare a state, then read them
// back after the edit.
class Rows final : public sys::EntityPropertyList {
public:
    struct Row {
        std::wstring category, name, value, description;
    };
    std::vector<Row> rows;
    // A null value, a value that holds no text and a null description all become empty strings, so
    // rows compare without null checks. Category and name are turned into strings unchecked and
    // must not be null.
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t* description,
             const wchar_t*) override {
        const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
        rows.push_back({category, name, text != nullptr ? text : L"", description != nullptr ? description : L""});
    }
};

class DoorMemberProperties : public ::testing::Test {
protected:
    DoorMemberProperties() : project(L"/tmp") {
        floor.storeyHeight = 3000;
        floor.bottomElevation = 9000;
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        // The casts give the braced list one element type; pointers to two different classes would
        // not deduce one.
        for (CRenFangGouJian* m : {static_cast<CRenFangGouJian*>(&sill), static_cast<CRenFangGouJian*>(&lintel)}) {
            m->SetBlockHandle(kFloor);
            m->fields.number = L"M1";
            m->fields.name = L"RF_1";
            m->fields.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C12@150");
            const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 500}, {0, 500}};
            m->fields.outline = BianKuang_Base(v, 4);
            m->fields.start = {0, 0};
            m->fields.end = {2000, 0};
        }
    }
    // SetProperty gets the address of the local Variant and may rewrite it, so the text is read
    // after the call, whether the edit was applied or refused. If the Variant then holds no text,
    // shown keeps its old value.
    static bool Set(CRenFangGouJian& m, const wchar_t* name, const wchar_t* text, std::wstring* shown = nullptr) {
        sys::Variant value = sys::Variant::FromString(text);
        const bool applied = m.SetProperty(name, &value);
        if (shown != nullptr && value.GetString() != nullptr) *shown = value.GetString();
        return applied;
    }
    static constexpr std::uint64_t kFloor = 0x331;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CMenKanGouJian sill;
    CMenLiangGouJian lintel;
};

TEST_F(DoorMemberProperties, TheRowsShowNumberNameNotationAndTheKindsElevation) {
    // The bracket is the reference level plus the offset: 9000 - 300 = 8700 gives 8.700 for the
    // sill, and 9000 + 3000 = 12000 gives 12.000 for the lintel. A zero offset shows 随层 in place
    // of a number.
    const struct {
        CRenFangGouJian* member;
        int offset;
        const wchar_t *name, *value, *tip;
    } cases[] = {
        {&sill, -300, L"底标高(m)", L"-0.300(8.700)", L"相对于本层地面标高,括号内为实际标高"},
        {&sill, 0, L"底标高(m)", L"随层(9.000)", L"相对于本层地面标高,括号内为实际标高"},
        {&lintel, 0, L"顶标高(m)", L"随层(12.000)", L"相对于本层层顶标高,括号内为实际标高"},
    };
    for (const auto& c : cases) {
        c.member->fields.elevationOffset = c.offset;
        Rows rows;
        c.member->GetProperties(&rows);
        ASSERT_GE(rows.rows.size(), 4u);
        // The four rows are addressed from the end, so rows that come before them do not disturb
        // the checks.
        const std::size_t n = rows.rows.size();
        EXPECT_EQ(rows.rows[n - 4].category, L"人防");
        EXPECT_EQ(rows.rows[n - 4].name, L"编号");
        EXPECT_EQ(rows.rows[n - 4].value, L"M1");
        EXPECT_EQ(rows.rows[n - 3].value, L"RF_1");
        EXPECT_EQ(rows.rows[n - 2].name, L"箍筋");
        EXPECT_EQ(rows.rows[n - 2].value, L"C12@150");
        EXPECT_EQ(rows.rows[n - 1].category, L"构件");
        EXPECT_EQ(rows.rows[n - 1].name, c.name);
        EXPECT_EQ(rows.rows[n - 1].value, c.value);
        EXPECT_EQ(rows.rows[n - 1].description, c.tip);
    }
}

TEST_F(DoorMemberProperties, ElevationEditsTakeTheOffsetOrTheAbsoluteAndOnlyForTheirKind) {
    std::wstring shown;
    EXPECT_TRUE(Set(sill, L"底标高(m)", L"-0.3", &shown));
    EXPECT_EQ(sill.fields.elevationOffset, -300);
    EXPECT_EQ(shown, L"-0.300(8.700)");
    // The member stands at -300, so the typed -0.300 matches what is shown and the bracket
    // decides: 8500 - 9000 = -500.
    EXPECT_TRUE(Set(sill, L"底标高(m)", L"-0.300(8.500)")) << "the offset as shown: the absolute counts";
    EXPECT_EQ(sill.fields.elevationOffset, -500);
    // The offset shown is now -0.500, so -0.200 is a change and wins; the 5.000 in the bracket is
    // ignored.
    EXPECT_TRUE(Set(sill, L"底标高(m)", L"-0.200(5.000)")) << "the offset changed: it counts";
    EXPECT_EQ(sill.fields.elevationOffset, -200);
    EXPECT_TRUE(Set(sill, L"底标高(m)", L"随层"));
    EXPECT_EQ(sill.fields.elevationOffset, 0);
    EXPECT_FALSE(Set(sill, L"顶标高(m)", L"0.5")) << "a lintel's row on a sill";
    EXPECT_EQ(sill.fields.elevationOffset, 0);
    // The lintel's offset has not been edited yet, so 0.000 counts as left alone and the bracket
    // decides: 11800 - 12000 = -200.
    EXPECT_TRUE(Set(lintel, L"顶标高(m)", L"0.000(11.800)"));
    EXPECT_EQ(lintel.fields.elevationOffset, -200) << "from the floor's top";
    sys::Variant number = sys::Variant::FromInt(5);
    EXPECT_FALSE(lintel.SetProperty(L"顶标高(m)", &number)) << "not a text";
    EXPECT_EQ(lintel.fields.elevationOffset, -200);
}

// A sill's 底标高(m) and a lintel's 顶标高(m), the member at -0.3 m: the number of metres the text
// begins with, cut to the millimetre, a text that begins with none 随层 (0); with the offset left
// as shown, the bracket's number less the sill's floor bottom (9 m) or the lintel's floor top
// (12 m). Nothing is said. A level no 32-bit millimetres hold, which would wrap the offset, is
// not applied and the member keeps its -0.3 m.
TEST_F(DoorMemberProperties, ALevelIsTheNumberTheTextBeginsWithInMetresCut) {
    struct Case {
        CRenFangGouJian* member;
        const wchar_t* row;
        const wchar_t* typed;
        bool taken;
        std::int32_t offset;
    };
    // In "-0.300(xyz)" the offset is unchanged, so the bracket is read; it holds no number and
    // counts as 0, giving 0 - 9000 = -9000. In "-0.200(xyz)" the offset changed and the bracket
    // does not matter. The last row's -2147480000 mm still fits 32 bits by itself, and only taking
    // off 9000 leaves the range.
    const Case cases[] = {
        {&sill, L"底标高(m)", L"abc", true, 0},
        {&sill, L"底标高(m)", L"", true, 0},
        {&sill, L"底标高(m)", L"1.2345", true, 1234},
        {&sill, L"底标高(m)", L"0.1235", true, 123},
        {&lintel, L"顶标高(m)", L"0.5x", true, 500},
        {&sill, L"底标高(m)", L"-0.300(xyz)", true, -9000},
        {&sill, L"底标高(m)", L"-0.200(xyz)", true, -200},
        // The bracket's 11.5 m less the lintel's floor top at 12 m.
        {&lintel, L"顶标高(m)", L"-0.300(11.5)", true, -500},
        // 9 999 999 m is 9 999 999 000 mm, beyond 2 147 483 647.
        {&lintel, L"顶标高(m)", L"9999999", false, -300},
        {&sill, L"底标高(m)", L"-0.300(-2147480)", false, -300}, // less the floor's 9 m, past the int
    };
    for (const Case& c : cases) {
        // Each case must start from -300 again: the bracket counts only while the typed offset
        // equals the member's, so a value left by the previous case would change which number is
        // used.
        c.member->fields.elevationOffset = -300;
        project.app.prompts.clear();
        std::wstring shown;
        EXPECT_EQ(Set(*c.member, c.row, c.typed, &shown), c.taken) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(c.member->fields.elevationOffset, c.offset) << ::testing::PrintToString(c.typed);
        // Holds for refused texts too: SetProperty puts the member's current level back into the
        // Variant, so the pane does not keep showing the rejected input.
        EXPECT_EQ(shown, c.member->ElevationText())
            << ::testing::PrintToString(c.typed) << ": the row shows the member's level";
        EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{}) << ::testing::PrintToString(c.typed);
    }
}

TEST_F(DoorMemberProperties, TheNotationPassesToTheStirrupsThatFollowItAndABadOneChangesNothing) {
    const sys::PolyVertex path[] = {{40, 40}, {360, 40}};
    // The first stirrup is built with the member's own notation, C12@150, and the second with
    // C10@100. That difference decides which one takes the new notation below.
    sill.fields.stirrups.emplace_back(path, 2, sill.fields.stirrupSpec, 3, 3, nullptr);
    sill.fields.stirrups.emplace_back(path, 2, sys::RebarAltDenseSpacingSpec::FromText(L"C10@100"), 3, 3, nullptr);
    EXPECT_FALSE(Set(sill, L"箍筋", L"abc"));
    EXPECT_EQ(sill.fields.stirrupSpec.Spacing(), 150);
    EXPECT_EQ(sill.fields.stirrups[0].GetSpec().Spacing(), 150);
    EXPECT_TRUE(Set(sill, L"箍筋", L"C14@200"));
    EXPECT_EQ(sill.fields.stirrupSpec.Spec().DiameterInt(), 14);
    EXPECT_EQ(sill.fields.stirrups[0].GetSpec().Spacing(), 200) << "followed the member's";
    EXPECT_EQ(sill.fields.stirrups[1].GetSpec().Spacing(), 100) << "its own stays";
    EXPECT_TRUE(Set(sill, L"编号", L"M2"));
    EXPECT_TRUE(Set(sill, L"构件名", L"RF_2"));
    EXPECT_EQ(sill.fields.number, L"M2");
    EXPECT_EQ(sill.fields.name, L"RF_2");
    EXPECT_FALSE(Set(sill, L"其他", L"1"));

    // The lock refuses a valid number and a valid notation alike, so M2 and spacing 200 from the
    // edits above must survive.
    sill.fields.locked = true;
    EXPECT_FALSE(Set(sill, L"编号", L"M3"));
    EXPECT_FALSE(Set(sill, L"箍筋", L"C8@100"));
    EXPECT_EQ(sill.fields.number, L"M2");
    EXPECT_EQ(sill.fields.stirrupSpec.Spacing(), 200);
}

TEST_F(DoorMemberProperties, AGroupIsNumberedInPlanOrder) {
    CMenKanGouJian right, left, above;
    right.fields.start = {5000, 0};
    right.fields.end = {6000, 0};
    left.fields.start = {0, 0};
    left.fields.end = {1000, 0};
    above.fields.start = {0, 3000};
    above.fields.end = {1000, 3000};
    // These three are built outside the fixture's loop, so they borrow the sill's outline here.
    for (CMenKanGouJian* m : {&right, &left, &above}) m->fields.outline = sill.fields.outline;
    // The list is given out of order on purpose. Numbering starts at M1 for the left member, goes
    // on to the right one on the same line, and ends with the one at y 3000. The member the call
    // is made on gets no priority: right becomes M2.
    right.SetNumber({&right, &left, &above}, L"M1+");
    EXPECT_EQ(left.fields.number, L"M1");
    EXPECT_EQ(right.fields.number, L"M2");
    EXPECT_EQ(above.fields.number, L"M3");
    right.SetNumber({}, L"M9+");
    EXPECT_EQ(right.fields.number, L"M2") << "no members, nothing";
}

} // namespace
} // namespace pellimor
