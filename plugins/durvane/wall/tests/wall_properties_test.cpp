// The wall in the property pane: its rows, and the edits it takes or refuses.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/row_recorder.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/edit_coping_text.h"
#include "tolvek/sys/entity/variant.h"

namespace durvane {
namespace {

using testing::RowRecorder;
using testing::WallHost;

class WallProperties : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleWallSettings() = MakeDefaultWallSettings();
        auto owned = std::make_unique<CQiangGouJian>();
        wall = owned.get();
        wall->thickness = 200;
        wall->SetRowCount(2);
        wall->path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(3000, 0), 0, 0)};
        host.database.Put(std::move(owned), WallHost::kFloor);
    }
    bool Set(const wchar_t* name, const wchar_t* text) {
        sys::Variant v = sys::Variant::FromString(text);
        const bool applied = wall->SetProperty(name, &v);
        shown = v.GetString() != nullptr ? v.GetString() : L"";
        return applied;
    }
    std::vector<std::wstring> Names() {
        RowRecorder list;
        wall->GetProperties(&list);
        std::vector<std::wstring> names;
        for (const RowRecorder::Row& r : list.rows) names.push_back(r.name);
        return names;
    }
    WallHost host;
    CQiangGouJian* wall = nullptr;
    std::wstring shown;
};

TEST_F(WallProperties, ThicknessAndRowCountOutsideTheirRangeAreRefused) {
    EXPECT_FALSE(Set(L"墙厚(mm)", L"99"));
    EXPECT_EQ(wall->thickness, 200);
    EXPECT_TRUE(Set(L"墙厚(mm)", L"100"));
    EXPECT_EQ(wall->thickness, 100);
    sys::Variant number = sys::Variant::FromInt(250);
    EXPECT_TRUE(wall->SetProperty(L"墙厚(mm)", &number)) << "an integer value is taken as well";
    EXPECT_EQ(wall->thickness, 250);

    for (const wchar_t* refused : {L"1", L"10", L"abc", L"0"}) {
        EXPECT_FALSE(Set(L"排数", refused)) << refused;
        EXPECT_EQ(wall->rowCount, 2);
    }
    EXPECT_TRUE(Set(L"排数", L"9"));
    EXPECT_EQ(wall->rowCount, 9);
    int horizontal = 0, vertical = 0;
    for (const std::wstring& name : Names()) {
        if (name.rfind(L"水平筋_排", 0) == 0) ++horizontal;
        if (name.rfind(L"立筋_排", 0) == 0) ++vertical;
    }
    EXPECT_EQ(horizontal, 9);
    EXPECT_EQ(vertical, 9);
}

// Every number row of the wall reads its text as the wall reads it, and says nothing: the
// thickness, foundation, row count and covers the value's whole number (the leading digits of a
// text, 0 for none), a thickness below 100 and a row count outside 2..9 refused; a cover of 0 and
// the shown 按工程 go back to the project's; the grade the whole number after its first
// character, 按楼层 or no number the floor's; the levels metres cut to the millimetre, a text that
// is no number 随层. Refused besides, the wall keeping its value: a grade past the byte it is kept
// in (C300 would be C44) and a level past 32-bit millimetres (it would wrap). The wall starts
// 200 thick, 500 foundation, 2 rows, covers of 20 and 25, C35 and its top at -0.5 m on a floor
// from 0 to 3 m.
TEST_F(WallProperties, TypedNumbersAreReadAsTheWallReadsThem) {
    struct Case {
        const wchar_t* row;
        const wchar_t* typed;
        bool taken;
        std::int32_t thickness, foundation, rowCount, inner, outer;
        std::uint8_t grade;
        std::int32_t top;
        std::wstring shown; // the row's text after the edit
    };
    const std::wstring innerProject = L"按工程(" + std::to_wstring(ModuleWallSettings().InnerCover()) + L")";
    const std::wstring outerProject = L"按工程(" + std::to_wstring(ModuleWallSettings().OuterCover()) + L")";
    const std::wstring floorGrade = L"按楼层(C30)";
    const Case cases[] = {
        {L"墙厚(mm)", L"abc", false, 200, 500, 2, 20, 25, 35, -500, L"200"},
        {L"墙厚(mm)", L"99", false, 200, 500, 2, 20, 25, 35, -500, L"200"},
        {L"墙厚(mm)", L"100", true, 100, 500, 2, 20, 25, 35, -500, L"100"},
        {L"墙厚(mm)", L"300mm", true, 300, 500, 2, 20, 25, 35, -500, L"300"},
        {L"墙厚(mm)", L"250.9", true, 250, 500, 2, 20, 25, 35, -500, L"250"},
        {L"基础厚度(mm)", L"12x", true, 200, 12, 2, 20, 25, 35, -500, L"12"},
        {L"基础厚度(mm)", L"-600", true, 200, -600, 2, 20, 25, 35, -500, L"-600"},
        {L"基础厚度(mm)", L"abc", true, 200, 0, 2, 20, 25, 35, -500, L"0"},
        {L"排数", L"10", false, 200, 500, 2, 20, 25, 35, -500, L"2"},
        {L"排数", L"1", false, 200, 500, 2, 20, 25, 35, -500, L"2"},
        {L"排数", L"", false, 200, 500, 2, 20, 25, 35, -500, L"2"},
        {L"排数", L"3.9", true, 200, 500, 3, 20, 25, 35, -500, L"3"},
        {L"墙内侧保护层", L"abc", true, 200, 500, 2, 0, 25, 35, -500, innerProject},
        {L"墙内侧保护层", L"-5", true, 200, 500, 2, -5, 25, 35, -500, L"-5"},
        {L"墙内侧保护层", L"按工程(15)", true, 200, 500, 2, 0, 25, 35, -500, innerProject},
        {L"墙内侧保护层", L"", true, 200, 500, 2, 0, 25, 35, -500, innerProject},
        {L"墙外侧保护层", L"30mm", true, 200, 500, 2, 20, 30, 35, -500, L"30"},
        {L"墙外侧保护层", L"0", true, 200, 500, 2, 20, 0, 35, -500, outerProject},
        {L"砼强度", L"C300", false, 200, 500, 2, 20, 25, 35, -500, L"C35"},
        {L"砼强度", L"C-5", false, 200, 500, 2, 20, 25, 35, -500, L"C35"},
        {L"砼强度", L"Cabc", true, 200, 500, 2, 20, 25, 0, -500, floorGrade},
        {L"砼强度", L"C40", true, 200, 500, 2, 20, 25, 40, -500, L"C40"},
        // From the second character on: 40 typed without its letter reads "0".
        {L"砼强度", L"40", true, 200, 500, 2, 20, 25, 0, -500, floorGrade},
        {L"砼强度", L"C255", true, 200, 500, 2, 20, 25, 255, -500, L"C255"},
        {L"顶标高(m)", L"abc", true, 200, 500, 2, 20, 25, 35, 0, L"随层(3)"},
        {L"顶标高(m)", L"", true, 200, 500, 2, 20, 25, 35, 0, L"随层(3)"},
        // 9 999 999 m is 9 999 999 000 mm, beyond what 32-bit millimetres hold.
        {L"顶标高(m)", L"9999999", false, 200, 500, 2, 20, 25, 35, -500, L"-0.5(2.5)"},
        {L"顶标高(m)", L"-0.5(-2147481)", false, 200, 500, 2, 20, 25, 35, -500, L"-0.5(2.5)"},
        // 0.1239 m is 123.9 mm, cut to 123; 2.01 m is 2010 mm, not 2009.
        {L"顶标高(m)", L"0.1239", true, 200, 500, 2, 20, 25, 35, 123, L"0.123(3.123)"},
        {L"顶标高(m)", L"2.01", true, 200, 500, 2, 20, 25, 35, 2010, L"2.01(5.01)"},
        {L"顶标高(m)", L"3.600m", true, 200, 500, 2, 20, 25, 35, 3600, L"3.6(6.6)"},
        // The part before the bracket still reads the offset: the bracket's level is taken.
        {L"顶标高(m)", L"-0.5(abc)", true, 200, 500, 2, 20, 25, 35, -3000, L"-3(0)"},
        {L"顶标高(m)", L"0.2(3.5)", true, 200, 500, 2, 20, 25, 35, 200, L"0.2(3.2)"},
        {L"顶标高(m)", L"-0.5(3.5)", true, 200, 500, 2, 20, 25, 35, 500, L"0.5(3.5)"},
        {L"顶标高(m)", L"随层", true, 200, 500, 2, 20, 25, 35, 0, L"随层(3)"},
    };
    for (const Case& c : cases) {
        wall->thickness = 200;
        wall->foundationThickness = 500;
        wall->rowCount = 2;
        wall->innerCover = 20;
        wall->outerCover = 25;
        wall->concreteGrade = 35;
        wall->topOffset = -500;
        for (WallPathVertex& v : wall->path) v.topOffset = -500;
        host.app.prompts.clear();
        EXPECT_EQ(Set(c.row, c.typed), c.taken) << c.row << " " << c.typed;
        EXPECT_EQ(wall->thickness, c.thickness) << c.typed;
        EXPECT_EQ(wall->foundationThickness, c.foundation) << c.typed;
        EXPECT_EQ(wall->rowCount, c.rowCount) << c.typed;
        EXPECT_EQ(wall->innerCover, c.inner) << c.typed;
        EXPECT_EQ(wall->outerCover, c.outer) << c.typed;
        EXPECT_EQ(wall->concreteGrade, c.grade) << c.typed;
        EXPECT_EQ(wall->topOffset, c.top) << c.typed;
        EXPECT_EQ(wall->path[1].topOffset, c.top) << c.typed << ": the vertices follow only a level taken";
        RowRecorder rows;
        wall->GetProperties(&rows);
        EXPECT_EQ(rows.Find(c.row)->value, c.shown) << c.row << " " << c.typed;
        EXPECT_TRUE(host.app.prompts.empty()) << c.row << " " << c.typed << ": nothing is said";
    }
}

TEST_F(WallProperties, TheElevationsTakeTheAbsolutePartOnlyWhenTheOffsetWasLeft) {
    EXPECT_TRUE(Set(L"顶标高(m)", L"随层(3.2)"));
    EXPECT_EQ(wall->topOffset, 200);
    EXPECT_EQ(wall->path[1].topOffset, 200) << "every vertex follows";
    EXPECT_EQ(shown, L"0.2(3.2)");
    wall->topOffset = 0;
    EXPECT_TRUE(Set(L"顶标高(m)", L"1.5(4.5)"));
    EXPECT_EQ(wall->topOffset, 1500);
    host.database.Floor(WallHost::kFloor).bottomElevation = 3000;
    EXPECT_TRUE(Set(L"底标高(m)", L"随层(2.5)"));
    EXPECT_EQ(wall->bottomOffset, -500);
    sys::Variant empty;
    EXPECT_FALSE(wall->SetProperty(L"底标高(m)", &empty));
}

TEST_F(WallProperties, ChoicesAndTheTextsTheyStoreAs) {
    EXPECT_TRUE(Set(L"弯钩方式", L"对向"));
    EXPECT_EQ(wall->hookStyle, 7);
    EXPECT_TRUE(Set(L"弯钩方式", L"U型"));
    EXPECT_EQ(wall->hookStyle, 3);
    EXPECT_TRUE(Set(L"弯钩方式", L"圆"));
    EXPECT_EQ(wall->hookStyle, 3) << "another text changes nothing and still answers applied";
    wall->hookStyle = 0;
    RowRecorder list;
    wall->GetProperties(&list);
    EXPECT_EQ(list.Find(L"弯钩方式")->value, L"对向");

    EXPECT_TRUE(Set(L"插筋方式", L"按工程"));
    EXPECT_EQ(wall->dowelMode, 255);
    EXPECT_EQ(shown, L"按工程(全部直锚)");
    EXPECT_TRUE(Set(L"插筋方式", L"按工程(全部直锚)"));
    EXPECT_EQ(wall->dowelMode, 255);
    EXPECT_TRUE(Set(L"砼强度", L"C35"));
    EXPECT_EQ(wall->concreteGrade, 35);
    EXPECT_TRUE(Set(L"砼强度", L"按楼层(C30)"));
    EXPECT_EQ(wall->concreteGrade, 0);

    EXPECT_TRUE(Set(L"水平筋_排2", L"B14@150"));
    EXPECT_EQ(wall->rows[1].horizontal.Spacing(), 150);
    EXPECT_FALSE(Set(L"立筋_排1", L"无"));
    EXPECT_FALSE(Set(L"拉结筋", L"C6"));
    EXPECT_TRUE(Set(L"拉结筋", L"C6@600x450"));
    EXPECT_EQ(wall->tieSpec.spacingAcross, 600);
    EXPECT_TRUE(Set(L"墙内侧保护层", L"按工程(15)"));
    EXPECT_EQ(wall->innerCover, 0);
    EXPECT_EQ(shown.rfind(L"按工程(", 0), 0u);
    EXPECT_TRUE(Set(L"墙外侧保护层", L"30"));
    EXPECT_EQ(wall->outerCover, 30);
    EXPECT_TRUE(Set(L"压顶钢筋", L"压顶筋(4C12)"));
    EXPECT_EQ(wall->coping.Kind(), QiangCopingSpec::kCopingBars);
    RowRecorder again;
    wall->GetProperties(&again);
    EXPECT_EQ(again.Find(L"压顶钢筋")->value, L"压顶筋(4C12)") << "the shown text reads back as it was";
    EXPECT_TRUE(Set(L"压顶钢筋", L"压顶梁(2C18;2C16;C8@200;300)"));
    EXPECT_EQ(wall->coping.Kind(), QiangCopingSpec::kCopingBeam);
    EXPECT_EQ(QiangCopingSpec::Format(wall->coping), L"2C18;2C16;C8@200;300");
    EXPECT_TRUE(Set(L"压顶钢筋", L"4C12"));
    EXPECT_EQ(QiangCopingSpec::Format(wall->coping), L"4C12");
    EXPECT_EQ(again.Find(L"水平筋_排2")->value, L"B14@150");
    EXPECT_EQ(again.Find(L"墙外侧保护层")->value, L"30");
    EXPECT_EQ(again.Find(L"砼强度")->value, L"按楼层(C30)");
}

// The pane reads a button row's choices as "&", the mode digit, then the function's address in
// 16-bit units, low first, up to the first zero unit.
TEST_F(WallProperties, TheCopingRowIsAButtonThatCallsTheCopingDialog) {
    RowRecorder list;
    wall->GetProperties(&list);
    const RowRecorder::Row* row = list.Find(L"压顶钢筋");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->value, L"无");
    const std::wstring& choices = row->choices;
    ASSERT_GE(choices.size(), 3u);
    EXPECT_EQ(choices.substr(0, 2), L"&3") << "a button without typing";
    std::uint64_t address = 0;
    for (std::size_t i = 2; i < choices.size() && i < 6; ++i)
        address |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(choices[i]) & 0xFFFFu) << (16 * (i - 2));
    EXPECT_EQ(address, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&EditCopingText)));
}

TEST_F(WallProperties, ALockedWallTakesNoEdit) {
    wall->locked = 1;
    EXPECT_FALSE(Set(L"墙厚(mm)", L"300"));
    EXPECT_FALSE(Set(L"编号", L"7"));
    EXPECT_EQ(wall->thickness, 200);
    wall->locked = 0;
    EXPECT_TRUE(Set(L"编号", L"7"));
    EXPECT_EQ(wall->number, L"7");
    EXPECT_FALSE(Set(L"厚度", L"7")) << "no such property";
}

TEST_F(WallProperties, AnElevationLabelEditedInTheViewChangesItsVertexOnly) {
    // Keys 1 and 2 the top offsets, 3 and 4 the bottom offsets of the two vertices.
    wall->SetTextField(2, L"随层(3.2)", 0);
    EXPECT_EQ(wall->path[1].topOffset, 200);
    EXPECT_EQ(wall->path[0].topOffset, 0);
    EXPECT_EQ(wall->topOffset, 0) << "the wall's own offset stays";
    wall->SetTextField(3, L"-0.3(-0.3)", 0);
    EXPECT_EQ(wall->path[0].bottomOffset, -300);
    wall->SetTextField(4, L"1.5", 0);
    EXPECT_EQ(wall->path[1].bottomOffset, 0) << "a plain number changes nothing";
    wall->SetTextField(5, L"随层(9)", 0);
    wall->SetTextField(0, L"随层(9)", 0);
    for (const WallPathVertex& v : wall->path) EXPECT_NE(v.topOffset, 6000) << "no such key";
}

} // namespace
} // namespace durvane
