// What the view shows: the sample sheet against its golden image, object colours, and the
// marked objects drawn three pixels wide while the cut tool is current.
#include <memory>

#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/dwgview/tests/dwg_view_fixture.h"

namespace {

using namespace dwgtest;

class SheetPicture : public DwgViewTest {};

// Rasterisation is exact on one machine; the tolerance leaves room for another build of
// Mesa's software renderer rounding an edge differently.
constexpr int kTolerance = 24, kAllowed = 120;

TEST_F(SheetPicture, ASmallSheetMatchesItsGoldenImage) {
    // A title block: a frame with a divided strip, an arc over a column line, a text. Drawn
    // fitted into the window, as a sheet shows when chosen.
    DwgViewControl::Sheet* sheet = Control().NewSheet();
    const sys::Point2d frame[] = {{0, 0}, {4200, 0}, {4200, 2970}, {0, 2970}};
    for (int i = 0; i < 4; ++i)
        Add(sheet, std::make_unique<sys::CadLine>(frame[i], frame[(i + 1) % 4]), 0xFFFFFF);
    Add(sheet, std::make_unique<sys::CadLine>(sys::Point2d(0, 500), sys::Point2d(4200, 500)), 0xFFFFFF);
    Add(sheet, std::make_unique<sys::CadLine>(sys::Point2d(2800, 0), sys::Point2d(2800, 500)), 0xFFFFFF);
    Add(sheet, std::make_unique<sys::CadLine>(sys::Point2d(2100, 700), sys::Point2d(2100, 2700)), 0x0000FF);
    Add(sheet, std::make_unique<sys::CadArc>(sys::Point2d(2100, 1700), 900.0, 0.0, 3.14159265358979),
        0x00FF00);
    Add(sheet, MakeText(L"PLAN 1:100", 300, 150, 220), 0x00FFFF);
    Control().ShowSheet(sheet);
    Control().Fit(false);
    const Picture shown = Paint();
    EXPECT_FALSE(Control().FitPending());
    // The colour word's low byte is red (0x00BBGGRR): the column line is red, the arc green.
    // Within a pixel of where the model point lies: lines on a pixel's edge go either way.
    const auto near = [&](const sys::Point3d& model, std::uint32_t colour) {
        sys::Point3d p;
        if (!Control().ModelToPixel(model, &p)) return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (At(shown, static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy) == colour) return true;
        return false;
    };
    EXPECT_TRUE(near(sys::Point3d(2100, 1200, 0), 0xFF0000u));
    EXPECT_TRUE(near(sys::Point3d(2100 + 900 * 0.6, 1700 + 900 * 0.8, 0), 0x00FF00u));
    CompareWithGolden(shown, kWidth, kHeight, "sheet", kTolerance, kAllowed);
}

TEST_F(SheetPicture, MarkedObjectsAreThickWhileCutting) {
    struct Case {
        const char* name;
        bool displayLists;
        int mode;
        int width; // lit pixels across the marked line A
    };
    const Case cases[] = {
        {"direct drawing, cutting", false, DwgViewControl::kModeCut, 3},
        {"display list, cutting", true, DwgViewControl::kModeCut, 3},
        {"direct drawing, naming", false, DwgViewControl::kModeName, 1},
        {"display list, naming", true, DwgViewControl::kModeName, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DwgViewControl::Sheet* sheet = NewSampleSheet();
        Control().SetDisplayListMode(c.displayLists);
        Control().SetOwner(OwnerWindow(), c.mode);
        Control().Pick(POINT{160, 70}, RECT{40, 30, 160, 70}, DwgViewControl::kPickWindow, false, nullptr);
        ASSERT_EQ(Marks(), (std::vector<int>{1, 0, 0, 0}));
        const Picture shown = Paint();
        EXPECT_EQ(LitInColumn(shown, 100, 40, 60), c.width); // A
        EXPECT_EQ(LitInColumn(shown, 300, 40, 60), 1);       // B, not marked
        EXPECT_EQ(sheet->displayList != 0, c.displayLists);
        Control().RemoveSheet(sheet);
    }
}

TEST_F(SheetPicture, MarkingNeverCompilesTheListAgain) {
    DwgViewControl::Sheet* sheet = NewSampleSheet();
    Paint();
    const int list = sheet->displayList;
    ASSERT_NE(list, 0);
    Control().SetOwner(OwnerWindow(), DwgViewControl::kModeCut);
    Control().Pick(POINT{160, 70}, RECT{40, 30, 160, 70}, DwgViewControl::kPickWindow, false, nullptr);
    Paint();
    EXPECT_EQ(sheet->displayList, list);
    // Turning lists off draws the same picture directly.
    const Picture listed = Paint();
    Control().SetDisplayListMode(false);
    const Picture direct = Paint();
    EXPECT_EQ(listed, direct);
}

TEST_F(SheetPicture, ThePromptFollowsTheCursor) {
    // The tool's prompt: a light label 20 pixels right of the cursor and 50 below it.
    NewSampleSheet();
    MoveTo(100, 100);
    const Picture plain = Paint();
    EXPECT_EQ(At(plain, 125, 155), 0u);
    Control().SetOwner(OwnerWindow(), DwgViewControl::kModeCut);
    ASSERT_TRUE(Control().HasPromptLabel());
    const Picture prompted = Paint();
    EXPECT_NE(At(prompted, 125, 155), 0u);
    EXPECT_EQ(At(prompted, 118, 155), 0u);
    EXPECT_EQ(At(prompted, 125, 148), 0u);
    // It moves with the cursor.
    MoveTo(200, 40);
    const Picture moved = Paint();
    EXPECT_EQ(At(moved, 125, 155), 0u);
    EXPECT_NE(At(moved, 225, 95), 0u);
}

TEST_F(SheetPicture, ColourWordsKeepRedInTheLowByte) {
    // The same words the floor drawing reads: 0x00BBGGRR, drawn alike with and without lists.
    const struct {
        std::int32_t word;
        std::uint32_t pixel; // as read back, 0xRRGGBB
    } cases[] = {
        {0x0000FF, 0xFF0000u}, {0xFF0000, 0x0000FFu}, {0x00FF00, 0x00FF00u}, {0x00FFFF, 0xFFFF00u}, {0x80FF00, 0x00FF80u},
    };
    for (const bool lists : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << c.word << (lists ? " listed" : " direct"));
            DwgViewControl::Sheet* sheet = Control().NewSheet();
            Add(sheet, std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(1000, 500)), c.word);
            Control().SetDisplayListMode(lists);
            Control().ShowSheet(sheet);
            Control().Fit(false);
            const Picture shown = Paint();
            sys::Point3d p;
            ASSERT_TRUE(Control().ModelToPixel(sys::Point3d(500, 250, 0), &p));
            bool found = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    found = found || At(shown, static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy) == c.pixel;
            EXPECT_TRUE(found);
            Control().RemoveSheet(sheet);
        }
    }
}

} // namespace
