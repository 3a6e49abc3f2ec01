// The section table form's canvas logic: where the sections stand, the change counter through
// undo and redo, and the placing tools' texts by storey and side.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/sections/section_form_logic.h"

namespace durvane {
namespace {

using sys::Point2d;

// Builds small canvases of wall sections and checks what the form's logic leaves in their records.
// A placing tool works in steps: its preview writes texts straight into the record under the
// cursor, PlaceSectionPart turns them into one counted change that can be undone, and
// UndoSectionEdit and RedoSectionEdit move the counter back and forth with it. The SectionTools
// fixture shares one canvas and one section among these steps, so what a test placed earlier is
// still there later. The last test takes a canvas through the module's section table and its file.
WallSectionRecord Thick(std::int32_t thickness) {
    WallSectionRecord r;
    r.levels.resize(1);
    r.levels[0].thickness = thickness;
    return r;
}

TEST(SectionFormLayout, ItemsOfAtMost200StandEvery4000AndAThickerOnePushesTheRest) {
    // A section stands 4000 after the one before it, plus whatever that one has over 200: the 350
    // at 5000 puts the next at 5000 + 4000 + 150 = 9150. A thinner one gives nothing back, so
    // after the 150 the third still stands at 9000.
    EXPECT_EQ(SectionItemPositions({Thick(200), Thick(150), Thick(200)}), (std::vector<std::int32_t>{1000, 5000, 9000}));
    EXPECT_EQ(SectionItemPositions({Thick(200), Thick(350), Thick(200), Thick(200)}),
              (std::vector<std::int32_t>{1000, 5000, 9150, 13150}));
    PouMianTu_List canvas;
    AddSectionItems(canvas, {Thick(200), Thick(200)});
    EXPECT_TRUE(canvas.undoStack.Empty()) << "the opening's items are no edit";
    EXPECT_EQ(canvas.shapes.size(), 2u);
}

// One section from 0 to 9000 over three storeys of 3000, so it has levels 0 to 2. The floors must
// be set before ResetLevels, which builds the levels from them.
struct SectionTools : ::testing::Test {
    SectionTools() {
        canvas.floors = {{L"1层", 11, 0, 3000}, {L"2层", 12, 3000, 3000}, {L"3层", 13, 6000, 3000}};
        auto made = std::make_unique<Q_TuYuan>();
        item = made.get();
        item->canvas = &canvas;
        item->x = 1000;
        item->record.bottom = 0;
        item->record.top = 9000;
        item->record.ResetLevels(canvas.floors);
        canvas.AddShape(made.release());
    }
    // Previews, places, then looks up the same target again to read back what the record holds.
    // Level -1 means the part at the section's foot, kept in bottomParts, so it must be told apart
    // before levels is indexed. In both arrays index 0 is the right side and 1 the left.
    StrengtheningTexts Place(const Point2d& at) {
        StrengtheningPreview jig(&canvas);
        jig.DrawAt(at);
        PlaceSectionPart(canvas, jig, at);
        const SectionTarget t = LocateSectionTarget(canvas, at, SectionTool::kStrengthening);
        const SectionStrengtheningBar& p = t.level < 0 ? item->record.bottomParts[t.right ? 0 : 1]
                                                       : item->record.levels[t.level].topParts[t.right ? 0 : 1];
        return {p.upperText, p.lowerText, p.bendText};
    }
    PouMianTu_List canvas;
    Q_TuYuan* item = nullptr;
};

void ExpectTexts(const StrengtheningTexts& got, const StrengtheningTexts& want) {
    EXPECT_EQ(got.upper, want.upper);
    EXPECT_EQ(got.lower, want.lower);
    EXPECT_EQ(got.bend, want.bend);
}

// Inside the section both texts are H/3 and there is no bend. At an end of the section the outer
// text becomes A and the bend Lae-A: the upper text at level 2, the lower one at the foot. The
// lowest storey answers for two places, the foot at y 600 and its own top part at y 2000. An x
// equal to the section's own, 1000, counts as left.
TEST_F(SectionTools, StrengtheningBarsTakeTheTextsOfTheirStoreyAndSide) {
    const struct {
        Point2d at;
        int level;
        bool right;
        StrengtheningTexts texts;
    } cases[] = {
        {{1500, 4500}, 1, true, {L"H/3", L"H/3", L""}},
        {{1000, 8000}, 2, false, {L"A", L"H/3", L"Lae-A"}},
        {{1500, 600}, -1, true, {L"H/3", L"A", L"Lae-A"}},
        {{1500, 2000}, 0, true, {L"H/3", L"H/3", L""}},
    };
    for (const auto& c : cases) {
        const SectionTarget t = LocateSectionTarget(canvas, c.at, SectionTool::kStrengthening);
        EXPECT_EQ(t.item, item);
        EXPECT_EQ(t.level, c.level) << c.at.y;
        EXPECT_EQ(t.right, c.right) << c.at.x;
        ExpectTexts(Place(c.at), c.texts);
    }
    EXPECT_EQ(canvas.changeCount, 4);
}

TEST_F(SectionTools, AnInwardBarEndTurnsTheBendAndAPlacedPartIsNotOverwritten) {
    item->record.leftTopText = L"-200";
    item->record.rightBottomText = L"-15d";
    ExpectTexts(Place({1000, 8000}), {L"A", L"H/3", L"-(Lae-A)"});
    ExpectTexts(Place({1500, 600}), {L"H/3", L"A", L"-(Lae-A)"});
    // Index 1 is the left side, which the first placement had filled with A. Placing there again
    // must keep the 500.
    item->record.levels[2].topParts[1].upperText = L"500";
    ExpectTexts(Place({1000, 8000}), {L"500", L"H/3", L"-(Lae-A)"});
}

// The preview shows its texts by writing them into the live record, so each move has to clear the
// place it leaves. Here y 4500 lies in level 1 and y 7000 in level 2.
TEST_F(SectionTools, AMovingPreviewLeavesNothingBehindAndACancelChangesNothing) {
    StrengtheningPreview jig(&canvas);
    jig.DrawAt({1500, 4500});
    EXPECT_EQ(item->record.levels[1].topParts[0].upperText, L"H/3");
    jig.DrawAt({1500, 7000});
    EXPECT_TRUE(item->record.levels[1].topParts[0].upperText.empty()) << "reset when the cursor leaves";
    jig.Reset();
    EXPECT_TRUE(item->record.levels[2].topParts[0].upperText.empty());
    EXPECT_EQ(canvas.changeCount, 0);
    EXPECT_TRUE(canvas.undoStack.Empty());
    jig.DrawAt({1500, 7000});
    jig.DrawAt({5000, 4500});
    EXPECT_TRUE(item->record.levels[2].topParts[0].upperText.empty()) << "beside every section nothing is shown";
}

TEST_F(SectionTools, UndoingEveryCommandBringsTheCounterBackToZero) {
    Place({1500, 4500});
    CopingPreview coping(&canvas, L"2C18;2C16;C8@200");
    coping.DrawAt({1500, 4500});
    PlaceSectionPart(canvas, coping, {1500, 4500});
    EXPECT_EQ(item->record.levels[1].coping.Kind(), QiangCopingSpec::kCopingBeam);
    EXPECT_EQ(canvas.changeCount, 2);
    EXPECT_TRUE(UndoSectionEdit(canvas));
    EXPECT_TRUE(UndoSectionEdit(canvas));
    EXPECT_FALSE(UndoSectionEdit(canvas)) << "nothing left to undo";
    EXPECT_EQ(canvas.changeCount, 0);
    // The second argument is the count at the last save: 0 against 0 asks nothing, 1 against 0
    // asks, 1 against 1 does not.
    EXPECT_FALSE(AsksToSave(canvas, 0)) << "closing asks nothing";
    EXPECT_TRUE(item->record.levels[1].topParts[0].upperText.empty());
    EXPECT_TRUE(RedoSectionEdit(canvas));
    EXPECT_EQ(canvas.changeCount, 1);
    EXPECT_TRUE(AsksToSave(canvas, 0));
    EXPECT_FALSE(AsksToSave(canvas, 1)) << "after 保存";
    EXPECT_TRUE(UndoSectionEdit(canvas));
    EXPECT_EQ(canvas.changeCount, 0);
}

TEST_F(SectionTools, CopingTextsPlainBeamAndHeightWithLegs) {
    QiangCopingSpec c;
    QiangCopingSpec::Parse(c, L"2C16");
    EXPECT_EQ(c.Kind(), QiangCopingSpec::kCopingBars);
    EXPECT_EQ(c.height, 0);
    QiangCopingSpec::Parse(c, L"2C18;2C16;C8@200");
    EXPECT_EQ(c.Kind(), QiangCopingSpec::kCopingBeam);
    QiangCopingSpec::Parse(c, L"2C18;2C16;C8@200;300(4)");
    EXPECT_EQ(c.height, 300);
    EXPECT_EQ(c.legs, 4);
    EXPECT_EQ(QiangCopingSpec::Format(c), L"2C18;2C16;C8@200;300(4)");
}

namespace fs = std::filesystem;

TEST(SectionFormSave, TheLiveItemsAreWrittenInCanvasOrderAndAFileThatFailedToLoadIsKept) {
    testing::WallHost host;
    const fs::path root = fs::path(::testing::TempDir()) / ("durvane_section_form_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / fs::path(u8"墙"));
    const std::string folder = root.string();
    host.document.folder = std::wstring(folder.begin(), folder.end());
    ClearSectionTable();

    PouMianTu_List canvas;
    SectionList records(3);
    records[0].name = L"WQ1";
    records[1].name = L"WQ2";
    records[2].name = L"WQ3";
    AddSectionItems(canvas, records);
    // Index 1 is WQ2, so WQ1 and WQ3 must remain, in that order.
    canvas.RemoveShape(canvas.shapes[1]->shape);
    ASSERT_EQ(SaveSectionsFrom(canvas), SaveOutcome::kSaved);
    // With the table in memory emptied, the load below can only return what the file holds.
    ClearSectionTable();
    ASSERT_EQ(LoadSectionTable(), TableLoad::kLoaded);
    ASSERT_EQ(CurrentSectionList().size(), 2u);
    EXPECT_EQ(CurrentSectionList()[0].name, L"WQ1");
    EXPECT_EQ(CurrentSectionList()[1].name, L"WQ3");

    // The bytes written next are the file's mark and a version byte of 9, higher than the 2 a
    // saved table carries, so the load must refuse them.
    const fs::path file = root / fs::path(u8"墙") / fs::path(u8"墙剖面.f");
    { std::ofstream(file, std::ios::binary) << "PMDO\x09"; }
    ClearSectionTable();
    EXPECT_EQ(LoadSectionTable(), TableLoad::kDamaged);
    EXPECT_EQ(SaveSectionsFrom(canvas), SaveOutcome::kKeptUnread);
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "PMDO\x09");

    host.document.folder = L"/proc/no-such-project";
    // Clearing also forgets the failed load; otherwise the save could stop at kKeptUnread before
    // it tries the folder, which cannot be created under /proc.
    ClearSectionTable();
    EXPECT_EQ(SaveSectionsFrom(canvas), SaveOutcome::kNotWritten) << "a failed save is the form's to report";
    ClearSectionTable();
    fs::remove_all(root);
}

} // namespace
} // namespace durvane
