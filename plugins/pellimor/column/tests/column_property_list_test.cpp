// The column's rows in the property pane and what each edit does to the column, on a floor
// of 3000 at elevation 0 with the floor above at 3000.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace pellimor {
namespace {

// What a row shows: its text, or its whole number for an int row.
std::wstring Showing(const sys::Variant& value) {
    if (value.Type() == sys::Variant::kInt32) return std::to_wstring(value.ToInt());
    const wchar_t* text = value.GetString();
    return text != nullptr ? text : L"";
}

class Rows final : public sys::EntityPropertyList {
public:
    struct Row {
        std::wstring category, name;
        sys::Variant value;
        const wchar_t* hint; // kept only to tell null from empty
        std::wstring hintText, choices;
        bool hasChoices;
    };
    std::vector<Row> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t* hint,
             const wchar_t* choices) override {
        rows.push_back({category, name, value != nullptr ? *value : sys::Variant(), hint, hint ? hint : L"",
                        choices ? choices : L"", choices != nullptr});
    }
    const Row& Get(const wchar_t* name) const {
        for (const Row& r : rows)
            if (r.name == name) return r;
        static const Row none{};
        ADD_FAILURE() << "no row";
        return none;
    }
    std::wstring Text(const wchar_t* name) const { return Showing(Get(name).value); }
};

class ColumnPropertyList : public ::testing::Test {
protected:
    ColumnPropertyList() : project(L"/tmp") {
        above.bottomElevation = 3000;
        for (auto* f : {&floor, &above})
            for (std::uint8_t& g : f->concreteGrades) g = 30;
        floor.seismicGrade = above.seismicGrade = 2;
        auto& database = project.document.database;
        database.Store(kFloor, &floor);
        database.Store(kAbove, &above);
        database.buildings[0]->floors = {kFloor, kAbove};
        database.currentFloor = kFloor;
        database.transaction = &transaction;
        Place(column, kFloor, kColumn, floor);
        InitProjectColumnDefaults(CurrentColumnSettings());
    }
    ~ColumnPropertyList() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    void Place(CZhuGouJian& c, std::uint64_t floorId, std::uint64_t handle, testing::ProjectFloor& f) {
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        c.sectionOutlines = {BianKuang_Base(v, 4)};
        c.section.name = L"KZ1";
        c.SetBlockHandle(floorId);
        project.document.database.Store(handle, &c);
        f.entities.push_back(handle);
    }
    Rows Shown() {
        Rows rows;
        column.GetProperties(&rows);
        return rows;
    }
    // The edit's answer and the text it leaves in the value.
    std::pair<bool, std::wstring> Edit(const wchar_t* name, const wchar_t* text) {
        sys::Variant value = sys::Variant::FromString(text);
        const bool applied = column.SetProperty(name, &value);
        return {applied, Showing(value)};
    }

    static constexpr std::uint64_t kFloor = 0x201, kAbove = 0x202, kColumn = 0x401, kUpper = 0x402;
    testing::OpenProject project;
    testing::ProjectFloor floor, above;
    testing::InPlaceTransaction transaction{project.document.database};
    CZhuGouJian column;
};

TEST_F(ColumnPropertyList, ANewColumnShowsItsThirteenRowsAfterTheBaseRows) {
    const Rows rows = Shown();
    std::vector<std::wstring> names;
    for (const auto& r : rows.rows) names.push_back(r.name);
    ASSERT_GE(names.size(), 13u);
    const std::vector<std::wstring> own(names.end() - 13, names.end());
    EXPECT_EQ(own, (std::vector<std::wstring>{L"编号", L"构件名", L"基础厚度(mm)", L"箍筋", L"箍筋保护层", L"基础内箍筋",
                                              L"作为基础支座", L"类型", L"顶标高(m)", L"底标高(m)", L"砼强度",
                                              L"抗震等级", L"顶受屋面线控制"}));
    EXPECT_EQ(rows.Text(L"顶标高(m)"), L"随层(3)");
    EXPECT_EQ(rows.Text(L"底标高(m)"), L"随层(0)");
    EXPECT_EQ(rows.Text(L"基础厚度(mm)"), L"500");
    EXPECT_EQ(rows.Get(L"基础厚度(mm)").value.Type(), sys::Variant::kInt32) << "an int row";
    EXPECT_EQ(rows.Get(L"顶标高(m)").hintText, L"相对于本层层顶标高,括号内为实际标高");
    EXPECT_EQ(rows.Get(L"顶标高(m)").category, L"构件");
    EXPECT_EQ(rows.Get(L"编号").category, L"柱");
    EXPECT_EQ(rows.Get(L"编号").hint, nullptr);
    EXPECT_NE(rows.Get(L"砼强度").hint, nullptr) << "an empty hint";
    EXPECT_EQ(rows.Text(L"砼强度"), L"按楼层(C30)");
    EXPECT_EQ(rows.Get(L"砼强度").choices, L"按楼层(C30)\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n");
    EXPECT_EQ(rows.Text(L"抗震等级"), L"按楼层(二级)");
    EXPECT_EQ(rows.Get(L"抗震等级").choices, L"按楼层(二级)\n四级\n三级\n二级\n一级\n");
    EXPECT_EQ(rows.Text(L"类型"), L"无");
    EXPECT_EQ(rows.Get(L"类型").choices, L"无\n框架柱\n暗柱\n构造柱(二次)\n构造柱(一次)\n");
    EXPECT_EQ(rows.Text(L"作为基础支座"), L"否");
    EXPECT_EQ(rows.Text(L"顶受屋面线控制"), L"是");
    EXPECT_TRUE(rows.Text(L"箍筋保护层").starts_with(L"按工程(")) << "the project's cover";
    EXPECT_FALSE(rows.Get(L"编号").hasChoices);
}

// A top typed without a bracket: a roof word sets its mode; any other text clears the mode
// first and then, when it is "基础", "顶" or a number (its leading number not 0 or the text
// starting with "0"), gives the offset of that many metres, cut to the millimetre. With a
// bracket, the number before it is the offset, unless it is the present one: then the bracketed
// level was edited. Nothing is said.
TEST_F(ColumnPropertyList, TopEditsSetTheModeOrTheOffsetAndShowTheActualTop) {
    struct Case {
        const wchar_t* typed;
        bool applied;
        std::uint8_t mode;
        std::int32_t offset;
        const wchar_t* shown; // null: not looked at
    };
    // In turn on one column: each starts where the one before left it.
    const Case cases[] = {
        {L"0.5", true, 0, 500, L"0.5(3.5)"},
        {L"0.5(4)", true, 0, 1000, L"1(4)"},      // the actual top edited
        {L"0.8(3.5)", true, 0, 800, L"0.8(3.8)"}, // the offset edited
        {L"随层", true, 0, 0, L"随层(3)"},
        {L"随上层屋面", true, 1, 0, L"随上层屋面(3)"},
        {L"0.3", true, 0, 300, L"0.3(3.3)"}, // a number clears the mode
        {L"随本层屋面", true, 2, 300, L"随本层屋面(3.3)"},
        {L"顶", true, 1, 300, L"随上层屋面(3.3)"},
        // Refused, the roof mode cleared before the text was looked at (and with it the offset).
        {L"abc", false, 0, 0, nullptr},
        {L"0.25m", true, 0, 250, L"0.25(3.25)"},
        {L"12abc", true, 0, 12000, L"12(15)"},
        {L"基础", true, 0, 0, L"随层(3)"},
        {L"1.2345", true, 0, 1234, L"1.234(4.234)"},
        {L"0.3(x)", true, 0, 300, L"0.3(3.3)"},
        // The offset before the bracket is the present one: the bracket's "x" is a level of 0.
        {L"0.3(x)", true, 0, -3000, L"-3(0)"},
        {L"", false, 0, -3000, nullptr},
        {L"-0", false, 0, -3000, nullptr},
        {L"0", true, 0, 0, L"随层(3)"},
        {L"-0.45", true, 0, -450, L"-0.45(2.55)"},
        // 3 000 000 m is beyond what 32-bit millimetres hold: refused, not wrapped.
        {L"3000000", false, 0, -450, nullptr},
        {L"0(3000000)", true, 0, 0, L"随层(3)"},
        {L"0(3000000)", false, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        project.app.prompts.clear();
        const auto [applied, shown] = Edit(L"顶标高(m)", c.typed);
        EXPECT_EQ(applied, c.applied) << ::testing::PrintToString(c.typed);
        EXPECT_TRUE(project.app.prompts.empty()) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(column.section.topMode, c.mode) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(column.section.topOffset, c.offset) << ::testing::PrintToString(c.typed);
        if (c.shown != nullptr) {
            EXPECT_EQ(shown, c.shown) << ::testing::PrintToString(c.typed);
        }
    }
}

// The row of a column on the roof above shows 随上层屋面(3): its bracket edited alone is the
// actual top, 3.6 m over the floor's 3.0 an offset of 600.
TEST_F(ColumnPropertyList, TheBracketOfARoofTopIsTheActualTop) {
    EXPECT_TRUE(Edit(L"顶标高(m)", L"随上层屋面").first);
    ASSERT_EQ(column.section.topOffset, 0);
    EXPECT_TRUE(Edit(L"顶标高(m)", L"随上层屋面(3.6)").first);
    EXPECT_EQ(column.section.topOffset, 600);
    EXPECT_TRUE(project.app.prompts.empty());
}

TEST_F(ColumnPropertyList, BottomEditsByNumberOrByTheActualBottom) {
    struct Case {
        const wchar_t* typed;
        bool applied;
        std::int32_t offset;
        const wchar_t* shown; // null: not looked at
    };
    const Case cases[] = {
        {L"-0.2", true, -200, L"-0.2(-0.2)"},   {L"-0.2(0.1)", true, 100, L"0.1(0.1)"},
        {L"随层", true, 0, L"随层(0)"},         {L"x", false, 0, nullptr},
        {L"-1.5m", true, -1500, L"-1.5(-1.5)"}, {L"基础", true, 0, L"随层(0)"},
        {L"顶", true, 0, L"随层(0)"},           {L"", false, 0, nullptr},
        {L"-3000000", false, 0, nullptr},
    };
    for (const Case& c : cases) {
        project.app.prompts.clear();
        const auto [applied, shown] = Edit(L"底标高(m)", c.typed);
        EXPECT_EQ(applied, c.applied) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(column.section.bottomOffset, c.offset) << ::testing::PrintToString(c.typed);
        if (c.shown != nullptr) {
            EXPECT_EQ(shown, c.shown) << ::testing::PrintToString(c.typed);
        }
        EXPECT_TRUE(project.app.prompts.empty()) << ::testing::PrintToString(c.typed);
    }
}

TEST_F(ColumnPropertyList, EditsOfTheOtherRows) {
    EXPECT_TRUE(Edit(L"箍筋", L"C8@100/200B").first);
    EXPECT_EQ(column.section.stirrupSuffix, 1);
    EXPECT_EQ(column.section.stirrupSpec.word, sys::RebarAltDenseSpacingSpec::FromText(L"C8@100/200").word);
    EXPECT_EQ(Shown().Text(L"箍筋"), L"C8@100/200B");
    const auto notation = column.section.stirrupSpec;
    EXPECT_FALSE(Edit(L"箍筋", L"C8").first) << "no spacing";
    EXPECT_EQ(column.section.stirrupSpec.word, notation.word);

    EXPECT_TRUE(Edit(L"砼强度", L"C35").first);
    EXPECT_EQ(column.concreteGrade, 35);
    EXPECT_EQ(Shown().Text(L"砼强度"), L"C35");
    EXPECT_TRUE(Edit(L"砼强度", L"按楼层(C30)").first);
    EXPECT_EQ(column.concreteGrade, 0);
    EXPECT_EQ(Shown().Text(L"砼强度"), L"按楼层(C30)");

    EXPECT_TRUE(Edit(L"抗震等级", L"三级").first);
    EXPECT_EQ(column.seismicGrade, 3);
    EXPECT_TRUE(Edit(L"抗震等级", L"五级").first) << "no choice: unchanged, still true";
    EXPECT_EQ(column.seismicGrade, 3);

    EXPECT_TRUE(Edit(L"类型", L"构造柱(一次)").first);
    EXPECT_EQ(column.columnType, 2);
    EXPECT_TRUE(Edit(L"类型", L"其他").first);
    EXPECT_EQ(column.columnType, 2);

    EXPECT_TRUE(Edit(L"作为基础支座", L"是").first);
    EXPECT_TRUE(column.section.IsFoundationSupport());
    EXPECT_TRUE(Edit(L"顶受屋面线控制", L"否").first);
    EXPECT_EQ(column.topByRoofLine, 0);

    EXPECT_TRUE(Edit(L"箍筋保护层", L"35").first);
    EXPECT_EQ(column.section.stirrupCover, 35);
    const auto [applied, shown] = Edit(L"箍筋保护层", L"按工程");
    EXPECT_TRUE(applied);
    EXPECT_EQ(column.section.stirrupCover, 0);
    EXPECT_EQ(shown, L"按工程(" + std::to_wstring(column.EffectiveStirrupCover()) + L")");

    EXPECT_TRUE(Edit(L"基础内箍筋", L"4C10").first);
    EXPECT_EQ(Shown().Text(L"基础内箍筋"), L"4C10");
    EXPECT_TRUE(Edit(L"基础内箍筋", L"C8@100").first);
    EXPECT_EQ(Shown().Text(L"基础内箍筋"), L"C8@100");

    sys::Variant thickness = sys::Variant::FromInt(800);
    EXPECT_TRUE(column.SetProperty(L"基础厚度(mm)", &thickness));
    EXPECT_EQ(column.section.FootingThicknessValue(), 800);
    EXPECT_EQ(thickness.Type(), sys::Variant::kInt32);
    EXPECT_EQ(thickness.ToInt(), 800);
    // A typed text comes back as the int the row now shows, so the pane keeps an int row.
    sys::Variant typed = sys::Variant::FromString(L"650.9");
    EXPECT_TRUE(column.SetProperty(L"基础厚度(mm)", &typed));
    EXPECT_EQ(typed.Type(), sys::Variant::kInt32);
    EXPECT_EQ(typed.ToInt(), 650);
    sys::Variant refused = sys::Variant::FromInt(2);
    EXPECT_FALSE(column.SetProperty(L"基础厚度(mm)", &refused));
    EXPECT_EQ(column.section.FootingThicknessValue(), 650);
    EXPECT_EQ(refused.Type(), sys::Variant::kInt32);
    EXPECT_EQ(refused.ToInt(), 650);
    EXPECT_FALSE(Edit(L"无此行", L"1").first);
}

// 基础厚度(mm) is the whole number at the start of the text, 0 when there is none; 1 and 2, the
// codes of a column on a column or a beam, and a negative value, the mark of an assumed
// thickness, are refused aloud. 箍筋保护层 is the whole number at the start of the text,
// none ("按工程", letters, a blank) giving it back to the project. 砼强度 is the whole number from
// the second character on ("C40", "45" the grade 5, "Cabc" the floor's); one its byte cannot
// hold is refused aloud rather than stored as C44.
TEST_F(ColumnPropertyList, TheFootingCoverAndGradeRowsReadTheirNumbers) {
    struct Case {
        const wchar_t* row;
        const wchar_t* typed;
        bool taken;
        std::int32_t footing, cover;
        std::uint8_t grade;
        const wchar_t* shown;
        std::wstring prompt; // empty: nothing said
    };
    const std::wstring cover = L"按工程(" + std::to_wstring(column.EffectiveStirrupCover()) + L")";
    const Case cases[] = {
        {L"基础厚度(mm)", L"abc", true, 0, 35, 35, L"0", L""},
        {L"基础厚度(mm)", L"", true, 0, 35, 35, L"0", L""},
        {L"基础厚度(mm)", L"2", false, 800, 35, 35, L"800", L"基础厚度(mm) 2 不在 0、3～2147483647 之间，请重新输入"},
        {L"基础厚度(mm)", L"1.9", false, 800, 35, 35, L"800", L"基础厚度(mm) 1 不在 0、3～2147483647 之间，请重新输入"},
        {L"基础厚度(mm)", L"-600", false, 800, 35, 35, L"800",
         L"基础厚度(mm) -600 不在 0、3～2147483647 之间，请重新输入"},
        {L"基础厚度(mm)", L"99999999999", true, 2147483647, 35, 35, L"2147483647", L""},
        {L"基础厚度(mm)", L"3", true, 3, 35, 35, L"3", L""},
        {L"基础厚度(mm)", L"1200mm", true, 1200, 35, 35, L"1200", L""},
        {L"基础厚度(mm)", L"650.9", true, 650, 35, 35, L"650", L""},
        {L"箍筋保护层", L"abc", true, 800, 0, 35, cover.c_str(), L""},
        {L"箍筋保护层", L"-5", true, 800, -5, 35, L"-5", L""},
        {L"箍筋保护层", L"40", true, 800, 40, 35, L"40", L""},
        {L"箍筋保护层", L"", true, 800, 0, 35, cover.c_str(), L""},
        {L"箍筋保护层", L"0", true, 800, 0, 35, cover.c_str(), L""},
        {L"箍筋保护层", cover.c_str(), true, 800, 0, 35, cover.c_str(), L""},
        {L"砼强度", L"C300", false, 800, 35, 35, L"C35", L"砼强度 C300 不在 C0～C255 之间，请重新输入"},
        {L"砼强度", L"C-5", false, 800, 35, 35, L"C35", L"砼强度 C-5 不在 C0～C255 之间，请重新输入"},
        {L"砼强度", L"Cabc", true, 800, 35, 0, L"按楼层(C30)", L""},
        {L"砼强度", L"C0", true, 800, 35, 0, L"按楼层(C30)", L""},
        {L"砼强度", L"C40", true, 800, 35, 40, L"C40", L""},
        {L"砼强度", L"45", true, 800, 35, 5, L"C5", L""},
        {L"砼强度", L"按楼层(C30)", true, 800, 35, 0, L"按楼层(C30)", L""},
    };
    for (const Case& c : cases) {
        column.section.footingThickness = 800;
        column.section.stirrupCover = 35;
        column.concreteGrade = 35;
        project.app.prompts.clear();
        const auto [applied, shown] = Edit(c.row, c.typed);
        EXPECT_EQ(applied, c.taken) << c.typed;
        EXPECT_EQ(column.section.FootingThicknessValue(), c.footing) << c.typed;
        EXPECT_EQ(column.section.stirrupCover, c.cover) << c.typed;
        EXPECT_EQ(column.concreteGrade, c.grade) << c.typed;
        if (c.taken) {
            EXPECT_EQ(shown, c.shown) << c.typed;
        }
        EXPECT_EQ(Shown().Text(c.row), c.shown) << c.typed;
        EXPECT_EQ(project.app.prompts,
                  c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.typed;
    }
}

// A cover typed with more after its whole number keeps only the number; the row then shows it.
TEST_F(ColumnPropertyList, ACoverTypedWithMoreAfterItsNumberKeepsTheNumber) {
    EXPECT_TRUE(Edit(L"箍筋保护层", L"40.9mm").first);
    EXPECT_EQ(column.section.stirrupCover, 40);
    EXPECT_EQ(Shown().Text(L"箍筋保护层"), L"40");
    EXPECT_TRUE(Edit(L"箍筋保护层", L"99999999999").first);
    EXPECT_EQ(column.section.stirrupCover, 2147483647) << "held at what the int holds, not wrapped";
}

TEST_F(ColumnPropertyList, ALockedColumnRefusesItsRows) {
    column.number = L"1";
    column.SetLocked(true);
    EXPECT_FALSE(Edit(L"编号", L"9").first);
    EXPECT_EQ(column.number, L"1");
    EXPECT_FALSE(Edit(L"顶标高(m)", L"0.5").first);
    EXPECT_EQ(column.section.topOffset, 0);
}

TEST_F(ColumnPropertyList, TheTopAndBottomAreCarriedToTheColumnsAboveAndBelow) {
    CZhuGouJian upper;
    Place(upper, kAbove, kUpper, above);
    EXPECT_TRUE(Edit(L"顶标高(m)", L"0.3").first);
    EXPECT_EQ(upper.section.bottomOffset, 300) << "the column standing on it";
    EXPECT_EQ(transaction.commits, 1);

    project.document.database.currentFloor = kAbove;
    sys::Variant value = sys::Variant::FromString(L"0.1");
    EXPECT_TRUE(upper.SetProperty(L"底标高(m)", &value));
    EXPECT_EQ(column.section.topOffset, 100) << "the column under it";

    column.section.name = L"TZ1";
    EXPECT_TRUE(Edit(L"顶标高(m)", L"0.4").first);
    EXPECT_EQ(upper.section.bottomOffset, 100) << "a name with TZ carries nothing";
}

} // namespace
} // namespace pellimor
