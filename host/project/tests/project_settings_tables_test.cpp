// The tables beside the settings page's rows: the standard anchorage factors the members will
// use, the custom anchorage, stock length and joint rows as typed into them, deleting rows,
// and the concrete grades of every floor written at once.
#include "host/project/tests/project_settings_fixture.h"

namespace {

using namespace settingstest;
using Range = ui::DataGridView::Range;

// The factor cells of the standard table, rows 一级钢 to 四级钢, "≤25" then "＞25".
std::vector<std::wstring> Factors(ui::DataGridView::Document& table) {
    std::vector<std::wstring> cells;
    for (int row = 2; row <= 5; ++row)
        for (int column = 1; column <= 2; ++column) cells.push_back(Cell(table, column, row));
    return cells;
}

TEST_F(SettingsPageTest, TheStandardTableShowsLaeOfTheFamilysGradeForEverySeismicGrade) {
    Form& form = Load();
    form.OnPropertySelected(nullptr, &form.Concrete().Value(2)); // 柱, C30
    auto& table = form.MaoGuTable();
    EXPECT_EQ(Cell(table, 0, 0), L"四级\n抗震LaE");
    EXPECT_EQ(Cell(table, 1, 0), L"C30");
    EXPECT_EQ(Cell(table, 1, 1), L"≤25");
    EXPECT_EQ(Cell(table, 2, 1), L"＞25");
    EXPECT_EQ(Cell(table, 0, 4), L"三级钢");
    EXPECT_EQ(Cell(table, 2, -1), L"C");
    EXPECT_EQ(Cell(table, -1, 5), L"6");
    Range merged{};
    ASSERT_TRUE(table.GetMergedRange(0, 1, &merged));
    EXPECT_TRUE(merged.Equals(Range{0, 2, 0, 1}));
    ASSERT_TRUE(table.GetMergedRange(2, 0, &merged));
    EXPECT_TRUE(merged.Equals(Range{0, 1, 1, 2}));

    // 四级: la, and 1.1 × la rounded for bars above 25 mm.
    EXPECT_EQ(Factors(table), (std::vector<std::wstring>{L"30d", L"33d", L"29d", L"32d", L"35d", L"39d", L"43d", L"47d"}));
    const struct {
        const wchar_t* seismic;
        const wchar_t* concrete;
        std::vector<std::wstring> factors;
    } cases[] = {
        {L"三级", L"C30", {L"32d", L"35d", L"31d", L"33d", L"37d", L"41d", L"45d", L"49d"}},
        {L"二级", L"C30", {L"35d", L"39d", L"33d", L"36d", L"40d", L"45d", L"49d", L"54d"}},
        {L"一级", L"C25", {L"39d", L"43d", L"38d", L"42d", L"46d", L"51d", L"55d", L"61d"}},
        {L"一级", L"C60", {L"24d", L"26d", L"24d", L"26d", L"29d", L"32d", L"35d", L"38d"}},
        {L"三级", L"C45", {L"25d", L"28d", L"24d", L"26d", L"29d", L"33d", L"36d", L"39d"}},
        {L"四级", L"C15", {L"34d", L"37d", L"33d", L"36d", L"40d", L"44d", L"48d", L"53d"}},
    };
    for (const auto& c : cases) {
        form.Earthquake().SetValue(c.seismic);
        form.Concrete().Value(2).SetValue(c.concrete);
        EXPECT_EQ(Cell(table, 1, 0), c.concrete);
        EXPECT_EQ(Factors(table), c.factors) << c.seismic << c.concrete;
    }
}

TEST_F(SettingsPageTest, AFloorFollowingTheProjectShowsTheProjectsGrades) {
    Project().seismicGrade = 3;
    Form& form = Load(FloorId(1));
    form.OnPropertySelected(nullptr, &form.Concrete().Value(2));
    auto& table = form.MaoGuTable();
    EXPECT_EQ(Cell(table, 0, 0), L"按工程(三级)\n抗震LaE");
    EXPECT_EQ(Cell(table, 1, 0), L"按工程(C30)");
    EXPECT_EQ(Factors(table), (std::vector<std::wstring>{L"32d", L"35d", L"31d", L"33d", L"37d", L"41d", L"45d", L"49d"}));
}

TEST_F(SettingsPageTest, ACustomRowForEveryCBarShowsInTheStandardTable) {
    Form& form = Load();
    auto& custom = form.UseLaeTable();
    EXPECT_EQ(custom.GetRowCount(), 1) << "the entry row only";
    EXPECT_FALSE(Enter(custom, 1, 0, L"一级")) << "the entry row takes a letter first";
    ASSERT_TRUE(Enter(custom, 0, 0, L"C"));
    ASSERT_EQ(form.UseLae().rows.size(), 1u);
    EXPECT_EQ(Cell(custom, 0, 0), L"C");
    EXPECT_EQ(Cell(custom, 1, 0), L"不限");
    EXPECT_EQ(Cell(custom, 2, 0), L"不限");
    EXPECT_EQ(Cell(custom, 3, 0), L"37");
    EXPECT_TRUE(Enter(custom, 3, 0, L"40"));
    EXPECT_TRUE(Enter(custom, 4, 0, L"44"));
    form.ApplyTo();

    form.OnPropertySelected(nullptr, &form.Concrete().Value(4));
    auto& table = form.MaoGuTable();
    for (const wchar_t* seismic : {L"一级", L"三级", L"四级"}) {
        form.Earthquake().SetValue(seismic);
        for (const wchar_t* concrete : {L"C25", L"C40", L"C60"}) {
            form.Concrete().Value(4).SetValue(concrete);
            EXPECT_EQ(Cell(table, 1, 4), L"40d") << seismic << concrete;
            EXPECT_EQ(Cell(table, 2, 4), L"44d") << seismic << concrete;
        }
    }
    EXPECT_NE(Cell(table, 1, 3), L"40d") << "二级钢 keeps the standard factor";
}

TEST_F(SettingsPageTest, CustomAnchorageCellsTakeTheirValues) {
    Form& form = Load();
    auto& table = form.UseLaeTable();
    ASSERT_TRUE(Enter(table, 0, 0, L"B"));
    const struct {
        int column;
        const wchar_t* text;
        bool accepted;
        const wchar_t* shown;
    } cases[] = {
        {1, L"二级", true, L"二级"},  {1, L"不限", true, L"不限"}, {1, L"四级", true, L"四级"},
        {2, L"C35", true, L"C35"},    {2, L"不限", true, L"不限"}, {2, L"C60", true, L"C60"},
        {3, L"1", false, L"37"},      {3, L"100", false, L"37"},  {3, L"2", true, L"2"},
        {3, L"98.6", true, L"98"},    {4, L"abc", false, L"37"},  {0, L"D", true, L"D"},
        {0, L"1", false, L"D"},       {0, L"", false, L"D"},
        // The bars' grade letters are capitals: a small letter names the same grade.
        {0, L"e", true, L"E"},        {0, L"1", false, L"E"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Enter(table, c.column, 0, c.text), c.accepted) << c.column << " " << c.text;
        EXPECT_EQ(Cell(table, c.column, 0), c.shown) << c.column << " " << c.text;
    }
    EXPECT_EQ(table.GetCellKind(0, 0), -4);
    EXPECT_EQ(table.GetCellKind(3, 0), 1);
    EXPECT_EQ(Cell(table, 4, -1), L">25");

    // Delete: the one row at the selection's first row; never the entry row.
    ASSERT_TRUE(Enter(table, 0, 1, L"A"));
    form.SideGrid().SetDocument(&table);
    form.SideGrid().SetSelection(Range{0, 3, 0, 5});
    EXPECT_FALSE(form.CanDeleteSelectedRows()) << "the entry row is selected";
    form.SideGrid().SetSelection(Range{0, 1, 0, 1});
    form.OnMenuCommand(Form::kDeleteRows);
    ASSERT_EQ(form.UseLae().rows.size(), 1u);
    EXPECT_EQ(form.UseLae().rows[0].steelLetter, 'A');
}

TEST_F(SettingsPageTest, StockLengthCellsTakeLengthsAndSpecs) {
    Form& form = Load();
    auto& table = form.YuanCaiTable();
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(Cell(table, 0, 0), L"默认");
    EXPECT_EQ(Cell(table, 1, 0), L"9000");
    EXPECT_EQ(table.GetCellFont(0, 1), 1) << "the rebar-symbol font";
    EXPECT_FALSE(Enter(table, 0, 0, L"C20")) << "the default row's name";
    EXPECT_FALSE(Enter(table, 1, 1, L"12000")) << "the entry row takes a spec first";
    ASSERT_TRUE(Enter(table, 0, 1, L"C20"));
    EXPECT_TRUE(form.YuanCai().changed);
    EXPECT_EQ(Cell(table, 0, 1), L"C20");
    EXPECT_EQ(Cell(table, 1, 1), L"9000");
    ASSERT_TRUE(Enter(table, 0, 2, L"C25"));
    EXPECT_FALSE(Enter(table, 0, 3, L"C20")) << "a spec already listed, in the entry row";
    EXPECT_FALSE(Enter(table, 0, 2, L"C20")) << "a spec already listed, in a data row";
    EXPECT_FALSE(Enter(table, 0, 3, L"12")) << "no spec";
    EXPECT_TRUE(Enter(table, 0, 2, L"C28"));
    EXPECT_EQ(Cell(table, 0, 2), L"C28");

    const struct {
        const wchar_t* text;
        bool accepted;
    } lengths[] = {{L"2999", false}, {L"60001", false}, {L"3000", true}, {L"9000mm", true}, {L"60000", true}};
    for (const auto& c : lengths) {
        EXPECT_EQ(Enter(table, 1, 1, c.text), c.accepted) << c.text;
        EXPECT_EQ(Enter(table, 1, 0, c.text), c.accepted) << c.text << " (default)";
    }
    EXPECT_EQ(Cell(table, 1, 1), L"60000");
    EXPECT_EQ(Cell(table, 1, 0), L"60000");

    // Deleting: never the default row, never the entry row.
    form.SideGrid().SetDocument(&table);
    form.SideGrid().SetSelection(Range{0, 2, 0, 2});
    form.OnMenuCommand(Form::kDeleteRows);
    EXPECT_EQ(form.YuanCai().rows.size(), 2u);
    form.SideGrid().SetSelection(Range{1, 2, 1, 1});
    form.OnMenuCommand(Form::kDeleteRows);
    EXPECT_TRUE(form.YuanCai().rows.empty());
}

// Typed cells as each column reads them, nothing ever said: a factor is the decimal number at
// the start of the text, truncated, 2 to 99; a concrete grade the number from the first digit
// on, truncated (a grade beyond the byte it is kept in is not accepted); a seismic grade its
// first character; a stock length the whole number at the start, 3000 to 60000; a spec the
// first one in the text, in no row yet.
TEST_F(SettingsPageTest, TypedCellsAreReadAsEachColumnReadsThem) {
    Form& form = Load();
    ASSERT_TRUE(Enter(form.UseLaeTable(), 0, 0, L"C")); // {C, 不限, 不限, 37, 37}
    const struct {
        ui::DataGridView::Document* table;
        int column;
        int row;
        const wchar_t* typed;
        bool accepted;
        const wchar_t* shown;
    } cases[] = {
        // 自定义锚固 ≤25 and >25.
        {&form.UseLaeTable(), 3, 0, L"abc30", false, L"37"},
        {&form.UseLaeTable(), 3, 0, L"3x", true, L"3"},
        {&form.UseLaeTable(), 3, 0, L"99.7", true, L"99"},
        {&form.UseLaeTable(), 3, 0, L"40.5", true, L"40"},
        {&form.UseLaeTable(), 4, 0, L"", false, L"37"},
        {&form.UseLaeTable(), 4, 0, L"44d", true, L"44"},
        // 自定义锚固 砼.
        {&form.UseLaeTable(), 2, 0, L"abc30", true, L"C30"},
        {&form.UseLaeTable(), 2, 0, L"C3x", true, L"C3"},
        {&form.UseLaeTable(), 2, 0, L"C10", true, L"C10"},
        {&form.UseLaeTable(), 2, 0, L"C300", false, L"C10"},
        {&form.UseLaeTable(), 2, 0, L"C45", true, L"C45"},
        {&form.UseLaeTable(), 2, 0, L"不限", true, L"不限"},
        // 自定义锚固 抗震.
        {&form.UseLaeTable(), 1, 0, L"二abc", true, L"二级"},
        {&form.UseLaeTable(), 1, 0, L"abc", true, L"不限"},
        {&form.UseLaeTable(), 1, 0, L"三级", true, L"三级"},
        // 原材料长度(mm), the default row, from 9000.
        {&form.YuanCaiTable(), 1, 0, L"abc30", false, L"9000"},
        {&form.YuanCaiTable(), 1, 0, L"12000x", true, L"12000"},
        {&form.YuanCaiTable(), 1, 0, L"12000.5", true, L"12000"},
        {&form.YuanCaiTable(), 1, 0, L"2999.9", false, L"12000"},
        // 直径 of the stock lengths and the joints.
        {&form.YuanCaiTable(), 0, 1, L"C20x", true, L"C20"},
        {&form.YuanCaiTable(), 0, 2, L"C20", false, L""},
        {&form.YuanCaiTable(), 0, 2, L"abcC20", false, L""},
        {&form.YuanCaiTable(), 0, 1, L"C20", false, L"C20"}, // its own again: in the table already
        {&form.YuanCaiTable(), 0, 2, L"12", false, L""},
        {&form.JoinTypeTable(), 0, 1, L"C16x", true, L"C16"},
    };
    for (const auto& c : cases) {
        boxes_.texts.clear();
        EXPECT_EQ(Enter(*c.table, c.column, c.row, c.typed), c.accepted) << c.column << " " << c.typed;
        EXPECT_EQ(Cell(*c.table, c.column, c.row), c.shown) << c.column << " " << c.typed;
        EXPECT_TRUE(boxes_.texts.empty()) << c.column << " " << c.typed;
    }
    EXPECT_EQ(form.UseLae().rows[0].factorSmall, 40);
    EXPECT_EQ(form.UseLae().rows[0].seismicGrade, 3);
    EXPECT_EQ(form.YuanCai().defaultLength, 12000);
}

// A floor's grade cell: a text longer than 2 characters whose first "C" with two digits gives
// the grade, 0 and the scale of fives from 25 to 65 accepted, or else only 按工程; nothing said.
TEST_F(SettingsPageTest, AFloorGradeCellTakesTheFirstCAndTwoDigits) {
    Form& form = Load(FloorId(2)); // 2层
    auto& table = form.TongTable();
    form.SideGrid().SetDocument(&table);
    const struct {
        const wchar_t* typed;
        int grade; // -1: rejected, the floor's grade kept
    } cases[] = {
        {L"C3x", -1},  {L"C20", -1},   {L"C33", -1},   {L"C32.5", -1}, {L"35", -1},  {L"C70", -1},
        {L"abc30", 30}, {L"xC40y", 40}, {L"c45", 45},  {L"C450", 45},  {L"按工程", 0}, {L"C35", 35},
        {L"按工程x", -1},
    };
    // Row 1 is 2层, the page's own floor.
    int kept = 0;
    for (const auto& c : cases) {
        boxes_.texts.clear();
        EXPECT_EQ(Enter(table, 1, 1, c.typed), c.grade >= 0) << c.typed;
        if (c.grade >= 0) kept = c.grade;
        EXPECT_EQ(Floor(2).ConcreteGrades()[2], kept) << c.typed;
        EXPECT_TRUE(boxes_.texts.empty()) << c.typed;
    }
    EXPECT_EQ(ValueOf(&form.Concrete().Value(2)), L"C35");
}

TEST_F(SettingsPageTest, ANewJointRowCopiesTheRowAboveIt) {
    Form& form = Load();
    auto& table = form.JoinTypeTable();
    EXPECT_EQ(Cell(table, 1, 0), L"搭接");
    ASSERT_TRUE(Enter(table, 0, 1, L"C16"));
    EXPECT_EQ(form.JoinType().rows[0].kinds, 0u) << "the first row: 搭接 everywhere";
    // Columns 基础, 柱, 墙, 板 are bytes 0, 1, 2 and 4.
    EXPECT_TRUE(Enter(table, 1, 1, L"套筒"));
    EXPECT_TRUE(Enter(table, 2, 1, L"正反套"));
    EXPECT_TRUE(Enter(table, 3, 1, L"对焊"));
    EXPECT_TRUE(Enter(table, 4, 1, L"双面焊"));
    EXPECT_EQ(form.JoinType().rows[0].kinds, 0x0500030201u);
    EXPECT_TRUE(Enter(table, 2, 0, L"单面焊"));
    EXPECT_EQ(form.JoinType().defaultWord, 0x0400u);
    EXPECT_TRUE(Enter(table, 2, 0, L"别的"));
    EXPECT_EQ(form.JoinType().defaultWord, 0u);
    EXPECT_FALSE(Enter(table, 1, 2, L"套筒")) << "the entry row takes a spec first";

    ASSERT_TRUE(Enter(table, 0, 2, L"C25"));
    EXPECT_EQ(form.JoinType().rows[1].kinds, 0x0500030201u);
    EXPECT_EQ(Cell(table, 4, 2), L"双面焊");
    EXPECT_EQ(Cell(table, 0, 2), L"C25");
    EXPECT_TRUE(form.JoinType().changed);
    EXPECT_FALSE(Enter(table, 0, 3, L"C16"));
}

TEST_F(SettingsPageTest, TheFloorsTableWritesEverySelectedCellAtOnce) {
    Form& form = Load(FloorId(2)); // 2层
    form.OnPropertySelected(nullptr, &form.Concrete());
    auto& table = form.TongTable();
    ui::DataGridView& side = form.SideGrid();
    ASSERT_EQ(side.GetDocument(), &table);
    ASSERT_EQ(table.GetRowCount(), 4);
    EXPECT_EQ(Cell(table, 0, 0), L"3层") << "top floor first";
    EXPECT_EQ(Cell(table, 0, 3), L"基础层");
    EXPECT_EQ(Cell(table, 1, -1), L"柱");
    EXPECT_EQ(Cell(table, 1, 0), L"(C30)");

    // Three floors (3层, 2层, 1层) by 柱 to 板.
    side.SetSelection(Range{0, 3, 1, 4});
    ASSERT_TRUE(Enter(table, 1, 0, L"C35"));
    int set = 0;
    for (int floor = 0; floor < 4; ++floor)
        for (int family = 0; family < 7; ++family) set += Floor(floor).ConcreteGrades()[static_cast<std::size_t>(family)] == 35;
    EXPECT_EQ(set, 12);
    EXPECT_EQ(Floor(0).ConcreteGrades()[2], 0) << "基础层 was not selected";
    EXPECT_EQ(Floor(3).ConcreteGrades()[6], 0) << "其它 was not selected";
    EXPECT_EQ(Cell(table, 2, 1), L"C35");
    EXPECT_EQ(ValueOf(&form.Concrete().Value(3)), L"C35") << "the page's own floor follows";

    EXPECT_FALSE(Enter(table, 1, 0, L"")) << "a cut cell changes nothing";
    EXPECT_FALSE(Enter(table, 1, 0, L"C20"));
    EXPECT_FALSE(Enter(table, 1, 0, L"C70"));
    EXPECT_FALSE(Enter(table, 1, 0, L"工程"));
    EXPECT_FALSE(Enter(table, 0, 0, L"C40")) << "the names column";
    EXPECT_EQ(Floor(3).ConcreteGrades()[2], 35);

    ASSERT_TRUE(Enter(table, 1, 0, L"按工程"));
    for (int floor = 1; floor < 4; ++floor) EXPECT_EQ(Floor(floor).ConcreteGrades()[4], 0);
    EXPECT_EQ(ValueOf(&form.Concrete().Value(3)), L"按工程(C30)");
}

} // namespace
