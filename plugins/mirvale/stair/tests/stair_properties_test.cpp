// The elevation rows of a stair: their text, and what an edited text does to the offsets.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/stair/elevation_text.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace mirvale {
namespace {

TEST(ElevationText, OffsetsInMetresAndTheActualElevation) {
    EXPECT_EQ(ElevationText(0, 3000), L"随层(3)");
    EXPECT_EQ(ElevationText(1500, 4500), L"1.5(4.5)");
    EXPECT_EQ(ElevationText(-200, 2800), L"-0.2(2.8)");
}

// Records the rows.
class Rows final : public sys::EntityPropertyList {
public:
    struct Row {
        std::wstring category, name, value, hint, choices;
    };
    std::vector<Row> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t* hint,
             const wchar_t* choices) override {
        const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
        rows.push_back({category, name, text != nullptr ? text : L"", hint != nullptr ? hint : L"",
                        choices != nullptr ? choices : L""});
    }
    const Row* Find(const wchar_t* name) const {
        for (const Row& r : rows)
            if (r.name == name) return &r;
        return nullptr;
    }
};

class StairProperties : public ::testing::Test {
protected:
    StairProperties() : project_(L"") {
        floor_.bottomElevation = 3000;
        floor_.storeyHeight = 3000;
        project_.document.database.Store(50, &floor_);
        project_.document.database.currentFloor = 50;
        stair_.SetBlockHandle(50);
        stair_.assemblies.resize(2);
        for (LT_ZZ& a : stair_.assemblies) a.flight = std::make_unique<MirvaleData_AT>();
    }
    pellimor::testing::OpenProject project_;
    pellimor::testing::ProjectFloor floor_;
    CMirvale_SP stair_;
};

TEST_F(StairProperties, RowsShowTheFloorsElevations) {
    Rows rows;
    stair_.GetProperties(&rows);
    ASSERT_NE(rows.Find(L"名称"), nullptr);
    EXPECT_EQ(rows.Find(L"名称")->value, L"SP_LT1");
    EXPECT_EQ(rows.Find(L"底标高(m)")->value, L"随层(3)");
    EXPECT_EQ(rows.Find(L"顶标高(m)")->value, L"随层(6)");
    EXPECT_EQ(rows.Find(L"顶标高(m)")->category, L"构件");
    EXPECT_EQ(rows.Find(L"类型")->value, L"双跑楼梯");
    EXPECT_EQ(rows.Find(L"中间缝隙宽(mm)")->value, L"100");
    CMirvale_JD scissor;
    Rows jd;
    scissor.GetProperties(&jd);
    EXPECT_EQ(jd.Find(L"类型")->value, L"剪刀楼梯");
}

// The kind is shown, never typed: the row offers its one text as its only choice, which the pane
// shows as a list that takes no typing, and says so in its hint. Whatever comes back is set back
// to the kind and counts as applied, where it was once an editable row whose text the stair
// dropped without a word; a locked stair applies nothing.
TEST_F(StairProperties, TheKindRowIsShownOnly) {
    CMirvale_JD scissor;
    struct Case {
        CMirvale_SP* stair;
        const wchar_t* kind;
    } const cases[] = {{&stair_, L"双跑楼梯"}, {&scissor, L"剪刀楼梯"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.kind)));
        Rows rows;
        c.stair->GetProperties(&rows);
        const Rows::Row* row = rows.Find(L"类型");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->choices, std::wstring(c.kind) + L"\n");
        EXPECT_EQ(row->hint, L"无法修改");
        for (const wchar_t* typed : {L"12ab", L"剪刀楼梯", L"双跑楼梯"}) {
            sys::Variant value = sys::Variant::FromString(typed);
            EXPECT_TRUE(c.stair->SetProperty(L"类型", &value));
            EXPECT_STREQ(value.GetString(), c.kind);
        }
        EXPECT_EQ(c.stair->StairKind(), c.stair == &scissor ? 2 : 1);
        c.stair->locked = true;
        sys::Variant value = sys::Variant::FromString(L"12ab");
        EXPECT_FALSE(c.stair->SetProperty(L"类型", &value));
        c.stair->locked = false;
    }
    EXPECT_TRUE(project_.app.prompts.empty());
}

TEST_F(StairProperties, AnEditedBottomMovesTheStairAndItsFlightsFollow) {
    sys::Variant value = sys::Variant::FromString(L"随层(2.5)");
    EXPECT_TRUE(stair_.SetProperty(L"底标高(m)", &value));
    EXPECT_EQ(stair_.bottomOffset, -500);
    EXPECT_STREQ(value.GetString(), L"-0.5(2.5)");
    EXPECT_EQ(stair_.assemblies[0].flight->height, 1750) << "3500 shared by two flights";
    sys::Variant notText = sys::Variant::FromInt(5);
    EXPECT_FALSE(stair_.SetProperty(L"底标高(m)", &notText));
    EXPECT_FALSE(stair_.SetProperty(L"其他", &value));
}

// The floor runs from 3000 to 6000: a top offset counts from 6000, a bottom one from 3000. Each
// row starts at an offset of 700. Each number is the metres at the front of its part, times
// 1000 and cut; a text that does not begin with a number, 随层 among them, is 0 and puts the
// stair back on its floor, without a word. Only an offset whose level an int32 cannot hold is
// refused on the prompt line, the stair keeping its 700.
TEST_F(StairProperties, AnEditedElevationIsReadAsTheStairReadsIt) {
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        bool taken;
        int offset;
        const wchar_t* said; // the prompt line, or nothing
    } cases[] = {
        {L"底标高(m)", L"0.7(2.5)", true, -500, L""}, // the first part left: the level counts
        {L"底标高(m)", L"0.3(3)", true, 300, L""},    // the first part changed: it counts
        {L"顶标高(m)", L"0.7(7.2)", true, 1200, L""}, // 7200 - 6000
        {L"顶标高(m)", L"0.7(7.2abc", true, 1200, L""},
        {L"顶标高(m)", L"随层", true, 0, L""},
        {L"顶标高(m)", L"随层(6.5)", true, 0, L""}, // 随层 reads 0, not the 700 shown: it counts
        {L"顶标高(m)", L"1.25", true, 1250, L""},
        {L"顶标高(m)", L"1.2509", true, 1250, L""}, // cut, not rounded
        {L"底标高(m)", L"-0.3507", true, -350, L""},
        {L"底标高(m)", L" -0.35m", true, -350, L""},
        {L"底标高(m)", L"abc", true, 0, L""},
        {L"底标高(m)", L"", true, 0, L""},
        {L"顶标高(m)", L"3.6（3.6）", true, 3600, L""}, // a full-width bracket is no bracket
        {L"顶标高(m)", L"1e300", false, 700,
         L"顶标高(m) “1e300” 不是数，请输入 -2147483.648～2147477.647 之间的数"},
        {L"底标高(m)", L"0.7(nan)", false, 700,
         L"底标高(m) “0.7(nan)” 不是数，请输入 -2147483.648～2147480.647 之间的数"},
        // 2147484000 mm is past the int32, and the top's level 6000 higher still.
        {L"顶标高(m)", L"2147484", false, 700, L"顶标高(m) 2147484 不在 -2147483.648～2147477.647 之间，请重新输入"},
        {L"顶标高(m)", L"2147477.647", true, 2147477647, L""},
        {L"顶标高(m)", L"2147477.648", false, 700,
         L"顶标高(m) 2147477.648 不在 -2147483.648～2147477.647 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        stair_.topOffset = stair_.bottomOffset = 700;
        project_.app.prompts.clear();
        sys::Variant value = sys::Variant::FromString(c.typed);
        EXPECT_EQ(stair_.SetProperty(c.row, &value), c.taken);
        const bool top = std::wstring(c.row) == L"顶标高(m)";
        EXPECT_EQ(top ? stair_.topOffset : stair_.bottomOffset, c.offset);
        EXPECT_EQ(top ? stair_.bottomOffset : stair_.topOffset, 700) << "the other row kept";
        EXPECT_EQ(project_.app.prompts.empty() ? std::wstring() : project_.app.prompts.back(), c.said);
        EXPECT_EQ(value.GetString(), ElevationText(c.offset, (top ? 6000 : 3000) + c.offset))
            << "the row shows what the stair holds";
    }
}

// The widths of the two columns of flights and the gap between them are the whole number at
// the front of the text, 0 for none, without a word; the stair starts at 1450 + 100 + 1450.
// Only a width below 0 (the stair turned inside out) or one that would overflow the stair's
// width, their sum in an int32, is refused on the prompt line, keeping every width.
TEST_F(StairProperties, AnEditedWidthIsReadAsTheStairReadsIt) {
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        bool taken;
        int width1, gap, width2; // what the stair holds after the edit
        const wchar_t* shown;    // the row's text after the edit
        const wchar_t* said;     // the prompt line, or nothing
    } cases[] = {
        {L"梯段1宽(mm)", L"1200", true, 1200, 100, 1450, L"1200", L""},
        {L"中间缝隙宽(mm)", L"0", true, 1450, 0, 1450, L"0", L""},
        {L"梯段2宽(mm)", L"1600mm", true, 1450, 100, 1600, L"1600", L""},
        {L"梯段2宽(mm)", L"1500.6", true, 1450, 100, 1500, L"1500", L""},
        {L"梯段1宽(mm)", L" +1300", true, 1300, 100, 1450, L"1300", L""},
        {L"梯段1宽(mm)", L"abc", true, 0, 100, 1450, L"0", L""},
        {L"梯段1宽(mm)", L"12ab", true, 12, 100, 1450, L"12", L""},
        {L"中间缝隙宽(mm)", L"", true, 1450, 0, 1450, L"0", L""},
        {L"梯段2宽(mm)", L"-5", false, 1450, 100, 1450, L"1450",
         L"梯段2宽(mm) -5 不在 0～2147482097 之间，请重新输入"},
        // 2147483647 - 1450 - 100 = 2147482097: one more would overflow the stair's width.
        {L"梯段1宽(mm)", L"2147482097", true, 2147482097, 100, 1450, L"2147482097", L""},
        {L"梯段1宽(mm)", L"2147482098", false, 1450, 100, 1450, L"1450",
         L"梯段1宽(mm) 2147482098 不在 0～2147482097 之间，请重新输入"},
        {L"梯段1宽(mm)", L"99999999999999999999", false, 1450, 100, 1450, L"1450",
         L"梯段1宽(mm) 99999999999999999999 不在 0～2147482097 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.row) + L" " + c.typed));
        stair_.width1 = stair_.width2 = 1450;
        stair_.gap = 100;
        project_.app.prompts.clear();
        sys::Variant value = sys::Variant::FromString(c.typed);
        EXPECT_EQ(stair_.SetProperty(c.row, &value), c.taken);
        EXPECT_EQ(stair_.width1, c.width1);
        EXPECT_EQ(stair_.gap, c.gap);
        EXPECT_EQ(stair_.width2, c.width2);
        EXPECT_STREQ(value.GetString(), c.shown);
        EXPECT_EQ(project_.app.prompts.empty() ? std::wstring() : project_.app.prompts.back(), c.said);
    }
    stair_.locked = true;
    sys::Variant value = sys::Variant::FromString(L"900");
    EXPECT_FALSE(stair_.SetProperty(L"梯段1宽(mm)", &value));
    EXPECT_EQ(stair_.width1, 1450) << "a locked stair keeps its widths";
}

TEST_F(StairProperties, ALockedStairRefusesItsOwnRows) {
    stair_.locked = true;
    sys::Variant value = sys::Variant::FromString(L"LT9");
    EXPECT_FALSE(stair_.SetProperty(L"名称", &value));
    EXPECT_EQ(stair_.name, L"SP_LT1");
    stair_.locked = false;
    EXPECT_TRUE(stair_.SetProperty(L"名称", &value));
    EXPECT_EQ(stair_.name, L"LT9");
}

} // namespace
} // namespace mirvale
