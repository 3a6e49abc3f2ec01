// The settings page's rule rows: what they load from the project and from a floor, what
// they accept, and what applying them writes back (and leaves alone).
#include "host/project/tests/project_settings_fixture.h"

namespace {

using namespace settingstest;

TEST_F(SettingsPageTest, ProjectRowsShowTheProjectValues) {
    sys::DesignSettings& p = Project();
    p.seismicGrade = 2;
    // Index 0 to 6 follow the rows under 混凝土强度, from 基础垫层 to 其它. All seven differ, so two families
    // mixed up would show.
    p.concreteGrades = {10, 30, 35, 40, 45, 50, 55};
    p.covers = {50, 45, 40, 35, 20, 30, 20};
    // The high four bits hold the mode (0 四舍五入, 1 向上, 2 向下) and the low four the unit (3 for 10mm,
    // 4 for 50mm).
    p.lengthRounding = 0x13; // 10mm, 向上
    // The stored number is the first digit rounded up, so 7 shows as 6舍7入.
    p.countRounding = 7;
    p.weldLengths = {8, 4};
    p.jointAdjustments = {1, 2, 3, 4, 5, 6};
    // Whole and fractional values are mixed on purpose of the display: 2.0 shows as "2", while
    // -0.4 and 4.5 show with two decimals, "-0.40" and "4.50".
    p.bendAdjustments = {-0.4f, -0.5f, -0.85f, -2.25f, 2.0f, 3.0f, 4.5f};

    Form& form = Load();
    // The 42 names are 11 top rows and 31 children. The children of a collapsed row are counted
    // too, so the indexes used below do not depend on what is expanded.
    EXPECT_EQ(RowNames(),
              (std::vector<std::wstring>{L"抗震等级", L"混凝土强度", L"基础垫层", L"基础", L"柱", L"墙", L"梁", L"板",
                                         L"其它", L"自定义锚固", L"保护层", L"基础底面", L"基础顶面", L"基础梁",
                                         L"框架柱", L"墙", L"梁", L"板", L"长度取整", L"单位", L"方式", L"数量取整",
                                         L"单双面焊长度", L"单面焊", L"双面焊", L"接头长度增减", L"绑扎搭接",
                                         L"直螺纹", L"正反套", L"对焊", L"单面焊", L"双面焊", L"原材料长度",
                                         L"连接方式", L"弯曲调整值", L"30度", L"45度", L"60度", L"90度", L"120度",
                                         L"135度", L"180度"}));
    const struct {
        const wchar_t* row;
        const wchar_t* value;
    } tops[] = {
        {L"抗震等级", L"二级"},   {L"混凝土强度", L""},       {L"自定义锚固", L"见表"},
        {L"保护层", L""},         {L"长度取整", L"10mm(向上)"}, {L"数量取整", L"6舍7入"},
        {L"单双面焊长度", L"8d | 4d"}, {L"接头长度增减", L""},   {L"原材料长度", L"见表"},
        {L"连接方式", L"未注明的按小于它的"}, {L"弯曲调整值", L""},
    };
    for (const auto& t : tops) {
        // Row returns the first match in the depth-first list. That is enough for these names,
        // which occur once, but 墙 or 单面焊 would find only the first of several.
        Property* row = Row(t.row);
        ASSERT_NE(row, nullptr) << t.row;
        EXPECT_EQ(ValueOf(row), t.value) << t.row;
    }
    // Indexes count children: 混凝土强度 is 1, its families are 2 to 8, 自定义锚固 is 9, and 保护层 is
    // therefore 10.
    EXPECT_TRUE(form.Grid().IsRowCollapsed(1)) << "混凝土强度 starts collapsed";
    EXPECT_FALSE(form.Grid().IsRowCollapsed(10)) << "保护层 starts expanded";

    std::vector<std::wstring> concrete, covers, bends;
    for (int i = 0; i < 7; ++i) {
        concrete.push_back(ValueOf(&form.Concrete().Value(i)));
        covers.push_back(ValueOf(&form.Protective().Value(i)));
        bends.push_back(ValueOf(&form.WanQu().Value(i)));
    }
    EXPECT_EQ(concrete, (std::vector<std::wstring>{L"C10", L"C30", L"C35", L"C40", L"C45", L"C50", L"C55"}));
    EXPECT_EQ(covers, (std::vector<std::wstring>{L"50", L"45", L"40", L"35", L"20", L"30", L"20"}));
    EXPECT_EQ(bends, (std::vector<std::wstring>{L"-0.40", L"-0.50", L"-0.85", L"-2.25", L"2", L"3", L"4.50"}));
    EXPECT_EQ(ValueOf(&form.RoundLength().unit), L"10mm");
    EXPECT_EQ(ValueOf(&form.RoundLength().mode), L"向上");
    EXPECT_EQ(ValueOf(&form.JoinVary().Value(5)), L"6");
}

TEST_F(SettingsPageTest, EditedRowsApplyToTheProject) {
    Form& form = Load();
    EXPECT_TRUE(form.Earthquake().SetValue(L"一级"));
    EXPECT_TRUE(form.Concrete().Value(2).SetValue(L"C40"));
    EXPECT_TRUE(form.Protective().Value(6).SetValue(L"0"));
    EXPECT_TRUE(form.RoundLength().unit.SetValue(L"50mm"));
    EXPECT_TRUE(form.RoundLength().mode.SetValue(L"向下"));
    EXPECT_TRUE(form.RoundNumber().SetValue(L"2舍3入"));
    EXPECT_TRUE(form.Weld().Value(1).SetValue(L"12"));
    EXPECT_TRUE(form.JoinVary().Value(0).SetValue(L"100"));
    EXPECT_TRUE(form.WanQu().Value(3).SetValue(L"-1.75"));
    // Put straight into the row's list without going through the table. The last two numbers are
    // the factors up to 25 mm and above it, so factorLarge is 44.
    form.UseLae().rows.push_back({'C', 0, 0, 40, 44});
    // A parent's text is built from its children's current values, so it follows the edits without
    // a new load. In the weld text the untouched first length stays at 10d.
    EXPECT_EQ(ValueOf(&form.RoundLength()), L"50mm(向下)");
    EXPECT_EQ(ValueOf(&form.Weld()), L"10d | 12d");

    // Nothing reaches the project before OK.
    EXPECT_EQ(Project().seismicGrade, 4);
    EXPECT_TRUE(document_->CustomAnchorages().empty());

    Apply();
    const sys::DesignSettings& p = Project();
    EXPECT_EQ(p.seismicGrade, 1);
    EXPECT_EQ(p.concreteGrades[2], 40);
    // The neighbour of the edited family keeps its 30, so the edit went to one index only.
    EXPECT_EQ(p.concreteGrades[3], 30);
    EXPECT_EQ(p.covers[6], 0);
    // Mode 2 (向下) in the high four bits and 4 (50mm) in the low four make 36.
    EXPECT_EQ(p.lengthRounding, 2 * 16 + 4);
    EXPECT_EQ(p.countRounding, 3);
    EXPECT_EQ(p.weldLengths[1], 12);
    EXPECT_EQ(p.jointAdjustments[0], 100);
    // Exact comparison is fine here, since a float holds -1.75 without rounding.
    EXPECT_EQ(p.bendAdjustments[3], -1.75f);
    ASSERT_EQ(document_->CustomAnchorages().size(), 1u);
    EXPECT_EQ(document_->CustomAnchorages()[0].factorLarge, 44);

    // A later load shows what was applied.
    Load();
    // The reference from the first Load still serves, because loading again refills the same Form
    // object.
    EXPECT_EQ(ValueOf(&form.Earthquake()), L"一级");
    EXPECT_EQ(ValueOf(&form.RoundNumber()), L"2舍3入");
}

// What each row accepts, each reading the text its own way: a text not accepted leaves the
// value, and the same value again is no change where the row says so.
TEST_F(SettingsPageTest, RowsAcceptOnlyTheirValues) {
    Form& form = Load();
    // The cases run in order on one form, and each starts from what the one before left in its
    // row. Covers take 0 to 100 and welds 1 to 50. SetValue returning false covers two outcomes: a
    // text out of range, and a value the row already has, such as cover 40, 四级, C30 or the second
    // bend of 0.
    const struct {
        Property* row;
        const wchar_t* text;
        bool accepted;
        const wchar_t* shown; // the value text afterwards
    } cases[] = {
        {&form.Protective().Value(0), L"101", false, L"40"},
        {&form.Protective().Value(0), L"-1", false, L"40"},
        {&form.Protective().Value(0), L"40", false, L"40"},
        {&form.Protective().Value(0), L"0", true, L"0"},
        {&form.Protective().Value(0), L"100", true, L"100"},
        {&form.Weld().Value(0), L"0", false, L"10"},
        {&form.Weld().Value(0), L"51", false, L"10"},
        {&form.Weld().Value(0), L"1", true, L"1"},
        {&form.Weld().Value(0), L"50", true, L"50"},
        {&form.JoinVary().Value(2), L"101", false, L"0"},
        {&form.JoinVary().Value(2), L"7", true, L"7"},
        {&form.RoundLength().unit, L"2mm", false, L"5mm"},
        {&form.RoundLength().unit, L"1mm", true, L"1mm"},
        {&form.RoundLength().unit, L"10mm", true, L"10mm"},
        {&form.RoundLength().mode, L"向左", false, L"四舍五入"},
        {&form.RoundLength().mode, L"向上", true, L"向上"},
        {&form.RoundNumber(), L"向上", true, L"向上"},
        {&form.RoundNumber(), L"向下", true, L"向下"},
        {&form.RoundNumber(), L"8舍9入", true, L"8舍9入"},
        {&form.Earthquake(), L"四级", false, L"四级"},
        {&form.Earthquake(), L"三级", true, L"三级"},
        {&form.Concrete().Value(4), L"C30", false, L"C30"},
        {&form.Concrete().Value(4), L"C55", true, L"C55"},
        {&form.WanQu().Value(0), L"0", true, L"0"},
        {&form.WanQu().Value(0), L"0", false, L"0"},
        {&form.WanQu().Value(0), L"1.25", true, L"1.25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.row->SetValue(c.text), c.accepted) << NameOf(c.row) << " " << c.text;
        EXPECT_EQ(ValueOf(c.row), c.shown) << NameOf(c.row) << " " << c.text;
    }
}

// Typed texts as each row reads them, nothing ever said: a cover, a weld or joint length is
// the whole number at the start of the text (0 without digits); a grade the number after the
// first character; a seismic grade its first character; the unit the number at the start; a
// count rule that number and one; a bend adjustment any decimal (0 for none). What a byte or
// float cannot hold would be saved as another value and is not accepted; nor is a project
// concrete grade of 0, which would give the family's bars no anchorage.
TEST_F(SettingsPageTest, TypedRowTextsAreReadAsEachRowReadsThem) {
    Form& form = Load();
    // Order matters here too: "101" is refused and leaves the 3 that "3x" set. Some readings
    // worked out: "乱码" has no number, so it counts as 0 and one, and rule 1 shows as 向下; "4舍6入"
    // gives 4 and one, the 5 already held, so nothing changes; C300 does not fit a byte, which
    // would keep 300 as 44; 1e39 is beyond the largest float, about 3.4e38; "按工程(C30)" has no
    // number right after its first character and so reads as 0, which a project refuses.
    const struct {
        Property* row;
        const wchar_t* typed;
        bool accepted;
        const wchar_t* shown; // the value text afterwards
    } cases[] = {
        // 保护层 梁, from 25.
        {&form.Protective().Value(5), L"abc30", true, L"0"},
        {&form.Protective().Value(5), L"3x", true, L"3"},
        {&form.Protective().Value(5), L"101", false, L"3"},
        {&form.Protective().Value(5), L"30.5", true, L"30"},
        {&form.Protective().Value(5), L"20mm", true, L"20"},
        // 单双面焊长度 单面焊, from 10.
        {&form.Weld().Value(0), L"12ab", true, L"12"},
        {&form.Weld().Value(0), L"0", false, L"12"},
        {&form.Weld().Value(0), L"", false, L"12"},
        // 接头长度增减 直螺纹, from 0.
        {&form.JoinVary().Value(1), L"5x", true, L"5"},
        {&form.JoinVary().Value(1), L"7.5", true, L"7"},
        // 弯曲调整值 90度, from -2.
        {&form.WanQu().Value(3), L"-1.5x", true, L"-1.50"},
        {&form.WanQu().Value(3), L"100001", true, L"100001"},
        {&form.WanQu().Value(3), L"1e39", false, L"100001"},
        {&form.WanQu().Value(3), L"abc", true, L"0"},
        {&form.WanQu().Value(3), L"-1.25", true, L"-1.25"},
        // 混凝土强度 柱, from C30.
        {&form.Concrete().Value(2), L"C3x", true, L"C3"},
        {&form.Concrete().Value(2), L"C35.9", true, L"C35"},
        {&form.Concrete().Value(2), L"C300", false, L"C35"},
        {&form.Concrete().Value(2), L"abc30", false, L"C35"},
        {&form.Concrete().Value(2), L"按工程(C30)", false, L"C35"},
        // 长度取整 单位, from 5mm.
        {&form.RoundLength().unit, L"7mm", false, L"5mm"},
        {&form.RoundLength().unit, L"10x", true, L"10mm"},
        // 数量取整, from 4舍5入.
        {&form.RoundNumber(), L"4舍6入", false, L"4舍5入"},
        {&form.RoundNumber(), L"3x", true, L"3舍4入"},
        {&form.RoundNumber(), L"乱码", true, L"向下"},
        {&form.RoundNumber(), L"6", true, L"6舍7入"},
        {&form.RoundNumber(), L"300", false, L"6舍7入"},
        // 抗震等级, from 四级.
        {&form.Earthquake(), L"一abc", true, L"一级"},
        {&form.Earthquake(), L"二级", true, L"二级"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so a box found below belongs to this text and not to an earlier
        // one.
        boxes_.texts.clear();
        EXPECT_EQ(c.row->SetValue(c.typed), c.accepted) << NameOf(c.row) << " " << c.typed;
        EXPECT_EQ(ValueOf(c.row), c.shown) << NameOf(c.row) << " " << c.typed;
        EXPECT_TRUE(boxes_.texts.empty()) << NameOf(c.row) << " " << c.typed;
    }

    // What was taken last is what OK writes.
    Apply();
    // From "20mm", the last cover typed.
    EXPECT_EQ(Project().covers[5], 20);
    EXPECT_EQ(Project().weldLengths[0], 12);
    EXPECT_EQ(Project().jointAdjustments[1], 7);
    EXPECT_EQ(Project().bendAdjustments[3], -1.25f);
    EXPECT_EQ(Project().concreteGrades[2], 35);
    // The mode was never touched and is 0 in the high four bits, which leaves the 3 for 10mm.
    EXPECT_EQ(Project().lengthRounding, 3);
    // From "6", stored as 6 and one. The "300" after it was refused and left this value.
    EXPECT_EQ(Project().countRounding, 7);
    EXPECT_EQ(Project().seismicGrade, 2);
}

TEST_F(SettingsPageTest, ACountRoundingOfZeroShowsAsFourFiveAndIsStoredAsFive) {
    Project().countRounding = 0;
    Form& form = Load();
    EXPECT_EQ(ValueOf(&form.RoundNumber()), L"4舍5入");
    // No row is edited in between, so OK writes this value back whether or not it was touched, and
    // a stored 0 becomes 5.
    Apply();
    EXPECT_EQ(Project().countRounding, 5);
}

TEST_F(SettingsPageTest, AFloorListsItsSeismicAndConcreteRowsOnlyAndLeavesTheProjectAlone) {
    sys::InBlockTable& floor = Floor(2);
    // Index 3 is 墙. It is set before the load so that the floor has one grade of its own among
    // families that follow the project.
    floor.SetConcreteGrade(3, 45);
    Form& form = Load(FloorId(2));
    EXPECT_EQ(RowNames(), (std::vector<std::wstring>{L"抗震等级", L"混凝土强度", L"基础垫层", L"基础", L"柱", L"墙",
                                                     L"梁", L"板", L"其它"}));
    EXPECT_EQ(ValueOf(&form.Earthquake()), L"按工程(四级)");
    EXPECT_EQ(ValueOf(&form.Concrete().Value(2)), L"按工程(C30)");
    EXPECT_EQ(ValueOf(&form.Concrete().Value(3)), L"C45");

    // Lets a row fill a list box made just for this and reads the items back, so the choices are
    // checked without opening a drop-down.
    auto choices = [](Property* row) {
        ui::ListBox list;
        row->FillList(&list);
        std::vector<std::wstring> items;
        for (int i = 0; i < list.GetCount(); ++i) {
            wchar_t text[64] = {};
            list.GetItemText(i, text);
            items.push_back(text);
        }
        return items;
    };
    EXPECT_EQ(choices(&form.Earthquake()),
              (std::vector<std::wstring>{L"按工程(四级)", L"一级", L"二级", L"三级", L"四级"}));
    const auto concrete = choices(&form.Concrete().Value(2));
    // The project's entry and ten grades. This has to hold before front and back are used, which
    // need a list that is not empty.
    ASSERT_EQ(concrete.size(), 11u);
    EXPECT_EQ(concrete.front(), L"按工程(C30)");
    EXPECT_EQ(concrete.back(), L"C60");

    // Choosing a grade, then the project again.
    EXPECT_TRUE(form.Earthquake().SetValue(L"二级"));
    EXPECT_TRUE(form.Earthquake().SetValue(L"按工程(四级)"));
    // The text shows 四级, but the value is 0 and not 4: the floor stores that it follows the
    // project, not a copy of the project's grade.
    EXPECT_EQ(form.Earthquake().value, 0);
    EXPECT_TRUE(form.Concrete().Value(2).SetValue(L"C35"));
    // Replaces the floor's own C45 with 0. A project's row refuses this same text.
    EXPECT_TRUE(form.Concrete().Value(3).SetValue(L"按工程(C30)"));
    EXPECT_TRUE(form.Earthquake().SetValue(L"三级"));

    // A copy, not a reference: Project() returns the live object, and a reference would compare it
    // with itself after Apply.
    const sys::DesignSettings before = Project();
    Apply();
    EXPECT_EQ(floor.SeismicGrade(), 3);
    EXPECT_EQ(floor.ConcreteGrades()[2], 35);
    EXPECT_EQ(floor.ConcreteGrades()[3], 0);
    EXPECT_EQ(Project().seismicGrade, before.seismicGrade);
    EXPECT_EQ(Project().concreteGrades, before.concreteGrades);
    EXPECT_EQ(Floor(1).ConcreteGrades()[2], 0) << "other floors keep theirs";

    // The floor's 0 still shows the project's grade when the project changes.
    floor.SetSeismicGrade(0);
    Project().seismicGrade = 2;
    Load(FloorId(2));
    // Nothing was written to the floor for this. The grade in brackets is looked up from the
    // project when the text is made.
    EXPECT_EQ(ValueOf(&form.Earthquake()), L"按工程(二级)");
}

TEST_F(SettingsPageTest, StockAndJointTablesReplaceTheProjectsOnlyWhenChanged) {
    Project().stockLengths.push_back({sys::GradeDiameter(3, 20), 12000});
    // One byte for each column of the joint table: 0x0101 puts 1, 套筒, in bytes 0 and 1, which are
    // 基础 and 柱.
    Project().jointKinds.push_back({sys::GradeDiameter(3, 25), 0x0101});
    Form& form = Load();
    // Something else changes the project's tables while the page is open: an OK that did not
    // touch the page's tables keeps them.
    Project().stockLengths.push_back({sys::GradeDiameter(3, 28), 6000});
    Project().defaultStockLength = 8000;
    Apply();
    // The page had loaded one stock row, so finding two shows that its older copy was not written
    // over the project's list.
    EXPECT_EQ(Project().stockLengths.size(), 2u);
    EXPECT_EQ(Project().defaultStockLength, 8000);
    EXPECT_EQ(Project().jointKinds.size(), 1u);

    // Deleting rows replaces them.
    Load();
    form.SideGrid().SetDocument(&form.YuanCaiTable());
    // A range is first row, row count, first column, column count. This one is row 1 over both
    // columns. Row 0 is the default length, so row 1 is the first listed spec, the 12000 one.
    form.SideGrid().SetSelection(ui::DataGridView::Range{1, 1, 0, 2});
    ASSERT_TRUE(form.CanDeleteSelectedRows());
    // The command works on the side grid's current document and selection, so both have to be set
    // first.
    form.OnMenuCommand(Form::kDeleteRows);
    // This flag makes Apply replace the project's list; without it the deletion would stay in the
    // page.
    EXPECT_TRUE(form.YuanCai().changed);
    form.SideGrid().SetDocument(&form.JoinTypeTable());
    // One selected cell is enough to delete its whole row.
    form.SideGrid().SetSelection(ui::DataGridView::Range{1, 1, 0, 1});
    form.OnMenuCommand(Form::kDeleteRows);
    Apply();
    ASSERT_EQ(Project().stockLengths.size(), 1u);
    // The 6000 row added behind the page's back is now in the page, because the second Load read
    // it.
    EXPECT_EQ(Project().stockLengths[0].length, 6000);
    EXPECT_TRUE(Project().jointKinds.empty());
}

TEST_F(SettingsPageTest, TheSelectedRowChoosesTheTableBesideIt) {
    Form& form = Load();
    // Takes the dialog's place as parent of the form, so that the tables can be shown without
    // opening a dialog.
    HWND host = CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 800, 500, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    RECT area{0, 0, 800, 500};
    form.ShowEmbedded(host, &area);
    ui::DataGridView& side = form.SideGrid();
    EXPECT_FALSE(side.IsVisible());
    EXPECT_EQ(side.GetLastFontIndex(), 1) << "the rebar-symbol font is the grid's font 1";

    // The grid argument is null here, while the dialog's tests pass the form's grid. The row alone
    // decides which table appears.
    form.OnPropertySelected(nullptr, &form.Concrete().Value(5));
    EXPECT_EQ(side.GetDocument(), &form.MaoGuTable());
    // Families count from 0, so 5 is 板.
    EXPECT_EQ(form.SelectedFamily(), 5);
    EXPECT_TRUE(side.IsVisible());
    form.OnPropertySelected(nullptr, &form.UseLae());
    EXPECT_EQ(side.GetDocument(), &form.UseLaeTable());
    form.OnPropertySelected(nullptr, &form.YuanCai());
    EXPECT_EQ(side.GetDocument(), &form.YuanCaiTable());
    form.OnPropertySelected(nullptr, &form.JoinType());
    EXPECT_EQ(side.GetDocument(), &form.JoinTypeTable());
    form.OnPropertySelected(nullptr, &form.Concrete());
    EXPECT_FALSE(side.IsVisible()) << "the floors' table is for a floor only";
    // Shows a table again first, so that the hidden state checked after 保护层 comes from that row
    // and not from the one before.
    form.OnPropertySelected(nullptr, &form.JoinType());
    EXPECT_TRUE(side.IsVisible());
    form.OnPropertySelected(nullptr, &form.Protective());
    EXPECT_FALSE(side.IsVisible());

    Load(FloorId(1));
    // The same row that hid the table at project scope brings up the floors' table now that a
    // floor is loaded.
    form.OnPropertySelected(nullptr, &form.Concrete());
    EXPECT_EQ(side.GetDocument(), &form.TongTable());
    EXPECT_TRUE(side.IsVisible());
    // The form's window lies inside the host, so the page goes first; destroying the host would
    // take that window from under it. TearDown resets page_ again, which does nothing on an empty
    // pointer.
    page_.reset();
    DestroyWindow(host);
}

} // namespace

TEST_F(SettingsPageTest, ApplyingThePageMarksTheDatabaseModifiedAtEitherScope) {
    // -1 stands for the project, since 0 is a valid floor index. The project runs first and ends
    // at 二级. The floor then still holds 0, shown as 按工程(二级), so choosing 二级 there is a real change
    // as well.
    for (int floor : {-1, 1}) {
        Form& form = Load(floor < 0 ? 0 : FloorId(floor));
        // Cleared after the load, so only the edit and Apply can set it again.
        Database().modified = 0;
        EXPECT_TRUE(form.Earthquake().SetValue(L"二级"));
        EXPECT_EQ(Database().modified, 0) << "a row's change waits for OK";
        Apply();
        EXPECT_EQ(Database().modified, 1) << "scope " << floor;
    }
    // Storing any object is an edit too.
    Database().modified = 0;
    // The database takes ownership of the new floor. No page is applied here, so the mark comes
    // from the storing alone.
    Database().AllocHandle(std::make_unique<sys::InBlockTable>(L"4层", 3000));
    EXPECT_EQ(Database().modified, 1);
}
