// The column in the floor's CAD export: the option bits, the layers on a CAD sink only, and
// the two schedules with their bar rows and stirrup lists.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/column_cad_drawing.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace pellimor {
namespace {

using drawtest::Call;

// Keeps the layers the drawing selects, by their texts.
class CadSink final : public drawtest::RecordingSink {
public:
    // One entry for each SetTextKey call in call order, repeats included, so a test can compare
    // the whole sequence of layer changes and not just the set of layers used.
    std::vector<std::wstring> layers;
    void SetTextKey(std::uint64_t key) override {
        RecordingSink::SetTextKey(key);
        const wchar_t* text = sys::CadLayerKeyText(key);
        // A key without a text is kept as "?", because a std::wstring must not be built from a
        // null pointer and because the entry then stands out in a compared list.
        layers.push_back(text != nullptr ? text : L"?");
    }
    std::vector<std::wstring> TextsOn() const {
        std::vector<std::wstring> out;
        for (const auto& t : texts) out.push_back(t.text);
        return out;
    }
};

class ColumnCadDrawing : public ::testing::Test {
protected:
    ColumnCadDrawing() : project(L"/tmp") {
        auto& database = project.document.database;
        database.Store(kFloor, &floor);
        database.buildings[0]->floors = {kFloor};
        database.currentFloor = kFloor;
        InitProjectColumnDefaults(CurrentColumnSettings());
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        column.section.name = L"KZ1";
        column.SetBlockHandle(kFloor);
        database.Store(kColumn, &column);
        floor.entities.push_back(kColumn);

        bar.SetOwnerId(kColumn);
        bar.barSet.isDowel = false;
        bar.barSet.jointType = 2; // sleeve
        bar.barSet.topHook = 300;
        bar.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
        // Three corners of the section, with the fourth left out, so the continuation schedule
        // must give three circles and a group of three. The dowel takes only the first run.
        for (const sys::Point2d p : {sys::Point2d(50, 50), sys::Point2d(550, 50), sys::Point2d(550, 550)}) {
            ZhuJinRun run;
            run.position = p;
            run.bendDirection = {1, 0};
            bar.runs.push_back(run);
        }
        database.Store(kBar, &bar);
        dowel.SetOwnerId(kColumn);
        dowel.barSet.isDowel = true;
        dowel.barSet.dowelBend = 150;
        dowel.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
        dowel.runs = {bar.runs.front()};
        database.Store(kDowel, &dowel);
        // The dowel comes first in the list, so a schedule that took the first bar set without
        // looking at isDowel would show up in the circle counts: one for the dowel, three for the
        // continuation bars.
        column.barRebarIds = {kDowel, kBar};

        above.SetOwnerId(kColumn);
        above.baseZone = 0;
        above.gradeDiameter = sys::GradeDiameter(3, 10);
        // Two runs of heights with 3 + 1 = 4 entries in all, which is the count the stirrup row
        // begins with.
        above.heights = {{100, 200, 300}, {400}};
        above.text = L"C10@100/200";
        database.Store(kAboveSet, &above);
        inZone.SetOwnerId(kColumn);
        // A set with baseZone 1 is listed in the dowel schedule and one with baseZone 0 in the
        // continuation schedule; the different texts tell which of the two was written.
        inZone.baseZone = 1;
        inZone.gradeDiameter = sys::GradeDiameter(3, 10);
        inZone.heights = {{-100, -300}};
        inZone.text = L"下2";
        database.Store(kZoneSet, &inZone);
        column.stirrupRebarIds = {kAboveSet, kZoneSet};
    }
    // The settings are reached through a free function and are not part of the fixture, so they
    // are reset here as well and a later test starts from the defaults.
    ~ColumnCadDrawing() override { InitProjectColumnDefaults(CurrentColumnSettings()); }

    // Draws the column once into a new sink. The flags go into the second option word while the
    // first stays 0: 0x10 turns the column on, 0x20 adds the dowel schedule and 0x40 the
    // continuation schedule, so 0x50 is the column with its continuation bars.
    CadSink Exported(std::uint32_t flags, int kind = sys::kDrawKindCad) {
        const std::uint32_t options[2] = {0, flags};
        CadSink sink;
        sink.kind = kind;
        column.DrawInPenColor(&sink, const_cast<std::uint32_t*>(options));
        return sink;
    }

    static constexpr std::uint64_t kFloor = 0x201, kColumn = 0x401, kBar = 0x501, kDowel = 0x502,
                                   kAboveSet = 0x601, kZoneSet = 0x602;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZhuGouJian column;
    CZhuJin_GangJin bar, dowel;
    CGuJin_GangJin above, inZone;
};

// 0x60 asks for both schedules but lacks 0x10, so nothing at all is recorded, not even a pen
// colour.
TEST_F(ColumnCadDrawing, TheScheduleBitsWithoutTheColumnBitDrawNothing) {
    for (std::uint32_t flags : {0x20u, 0x40u, 0x60u, 0x0u})
        EXPECT_TRUE(Exported(flags).calls.empty()) << flags;
    const CadSink outline = Exported(0x10);
    EXPECT_EQ(outline.CallsOf("DrawBulgePolyline").size(), 1u);
    EXPECT_EQ(outline.layers, (std::vector<std::wstring>{L"Layer:柱边框"}));
    EXPECT_TRUE(outline.texts.empty()) << "no schedule";
    EXPECT_EQ(outline.CallsOf("SetColor")[0].args, (std::vector<double>{0, 0, 0}));
}

TEST_F(ColumnCadDrawing, OnAnotherSinkTheSameGeometryWithoutLayers) {
    const CadSink cad = Exported(0x70);
    const CadSink view = Exported(0x70, 3);
    EXPECT_TRUE(view.layers.empty());
    EXPECT_EQ(view.TextsOn(), cad.TextsOn());
    EXPECT_EQ(view.CallsOf("DrawPolyline").size(), cad.CallsOf("DrawPolyline").size());
    // The outline selects its layer once, then each of the two schedules selects name, bars and
    // stirrups again: 1 + 2 x 3 = 7 entries.
    EXPECT_EQ(cad.layers, (std::vector<std::wstring>{L"Layer:柱边框", L"Layer:柱名称", L"Layer:柱立筋", L"Layer:柱箍筋",
                                                     L"Layer:柱名称", L"Layer:柱立筋", L"Layer:柱箍筋"}));
}

TEST_F(ColumnCadDrawing, TheContinuationScheduleNumbersItsBarsAndListsTheStirrupsAboveTheZone) {
    const CadSink sink = Exported(0x50);
    EXPECT_EQ(sink.CallsOf("DrawCircle").size(), 3u) << "a circle at each bar position";
    const std::vector<std::wstring> texts = sink.TextsOn();
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], L"KZ1") << "the label first";
    EXPECT_EQ(sink.texts[0].position.x, 600);
    EXPECT_EQ(sink.texts[0].position.y, 600);
    EXPECT_EQ(texts[1], L"1");
    EXPECT_EQ(sink.texts[1].alignment, 5);
    // Index 4 follows the label at 0 and the three bar numbers at 1 to 3. The row starts 50 to the
    // right of the section's corner at (600, 600) and 40 below it.
    EXPECT_TRUE(texts[4].starts_with(L"1:3")) << "group 1, three bars";
    EXPECT_EQ(sink.texts[4].position.x, 650);
    EXPECT_EQ(sink.texts[4].position.y, 560);
    EXPECT_TRUE(texts.back().starts_with(L"4") && texts.back().ends_with(L":C10@100/200"))
        << "four entries, the set above the foundation zone only";
    int hooks = 0;
    for (const Call& c : sink.CallsOf("DrawPolyline")) hooks += c.args[0] == 2 && c.args[1] == 6 ? 1 : 0;
    EXPECT_EQ(hooks, 3 + 1) << "the top hook at each position and the sleeve mark";
    bool top = false;
    for (const std::wstring& t : texts) top = top || t == L"300";
    EXPECT_TRUE(top) << "the top hook written at the sketch's end";
}

TEST_F(ColumnCadDrawing, JointlessContinuationBarsGetNoRowsButTheNameAndStirrupsStay) {
    // With a joint type of 0 the continuation bars drop out, circles and rows alike, so only the
    // name and the stirrup row are left and that row stands at 600 - 40 - 20 = 540.
    bar.barSet.jointType = 0;
    const CadSink sink = Exported(0x50);
    EXPECT_TRUE(sink.CallsOf("DrawCircle").empty());
    const std::vector<std::wstring> texts = sink.TextsOn();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], L"KZ1");
    EXPECT_TRUE(texts[1].ends_with(L":C10@100/200"));
    EXPECT_EQ(sink.texts[1].position.y, 600 - 40 - 20) << "half a text height below the base";
}

TEST_F(ColumnCadDrawing, TheDowelScheduleWritesTheLowerBendBeforeTheSketch) {
    const CadSink sink = Exported(0x30);
    EXPECT_EQ(sink.CallsOf("DrawCircle").size(), 1u);
    const std::vector<std::wstring> texts = sink.TextsOn();
    bool bend = false;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == L"150") {
            bend = true;
            EXPECT_EQ(sink.texts[i].alignment, 2) << "right aligned at the sketch's start";
        }
    EXPECT_TRUE(bend);
    EXPECT_TRUE(texts.back().ends_with(L":下2")) << "the set in the foundation zone";
}

} // namespace
} // namespace pellimor
