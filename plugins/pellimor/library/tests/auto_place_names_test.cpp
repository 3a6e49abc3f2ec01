// Automatic placement over a box of the imported drawing, with the host's side doubled: the
// names, the outlines they take, and what the results panel is left with.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/library/auto_place_names.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"

namespace pellimor {
namespace {

using Points = std::vector<sys::Point2d>;

constexpr double kAutoPlaceNamesTextHeight = 100;

sys::CadPolyline AutoPlaceNamesRect(double x, double y, double w, double h) {
    const sys::PolyVertex v[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    return sys::CadPolyline(v, 4, true, 0.0F);
}

sys::CadText Name(const wchar_t* text, double x, double y) { return {text, -1, {x, y}, kAutoPlaceNamesTextHeight, 0, 1, 0}; }

// Stands in for the host with lambdas that read the fixture's members at the time of the call, so
// a test may change offset or outcome after SetUp and the next run sees it. The column step only
// records what it was given, which shows the outline that was chosen without building a column.
class AutoPlaceNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddDetail(L"KZ1", {{0, 0}, {400, 0}, {400, 600}, {0, 600}});
        // Two half circles between (0, 0) and (0, 800): a round detail of radius 400.
        AddDetail(L"YZ1", {{sys::Point2d(0, 0), 1.0F}, {sys::Point2d(0, 800), 1.0F}});
        // Both details have their top at 3000, the elevation asked for here, so only the text
        // decides whether one is found.
        steps.findDetail = [this](const std::wstring& text) { return FindDetailForFloor(library, text, {3000, 0}); };
        steps.measureName = [this](const sys::CadText& t) {
            // The offset is applied to the position before the box is built; the box is therefore
            // in the same coordinates as the outlines after their own offset, and its size does
            // not change.
            const sys::Point2d p = offset.TransformPoint2d(t.Position());
            const double width = 0.8 * kAutoPlaceNamesTextHeight * static_cast<double>(t.Text().size());
            return sys::Bound2d(p, sys::Point2d(p.x + width, p.y + kAutoPlaceNamesTextHeight));
        };
        steps.placeColumn = [this](const ZhuDaYang& detail, Points& corners) {
            placedNames.push_back(detail.name);
            // Copied, since the corners arrive by reference; the lists of names and corners grow
            // together and match by index.
            placedCorners.push_back(corners);
            return outcome;
        };
    }

    void AddDetail(const std::wstring& name, const std::vector<sys::PolyVertex>& outline) {
        auto detail = std::make_unique<ZhuDaYang>();
        detail->name = name;
        detail->topElevation = 3000;
        detail->AddItem(std::make_unique<BianKuang_Base>(outline.data(), static_cast<int>(outline.size())));
        library.Add(std::make_unique<DataBase_DaYang>(std::move(detail)));
    }

    // Sorts the selection afresh for each call, so an outline taken in one run is free again in
    // the next. Results are not cleared here; a test that loops does it itself.
    int Run(const std::vector<const sys::CadEntity*>& selection) {
        return AutoPlaceNames(SortAutoPlaceSelection(selection), offset, steps, results);
    }

    DataListEx library;
    AutoPlaceSteps steps;
    sys::Matrix44 offset;
    PlaceOutcome outcome = PlaceOutcome::kPlaced;
    PlacementResults results;
    std::vector<std::wstring> placedNames;
    std::vector<Points> placedCorners;
};

TEST_F(AutoPlaceNamesTest, ANameTakesTheOutlineBesideIt) {
    const sys::CadText kz1 = Name(L"KZ1", 1000, 700);
    // Listed first and also beside the name, but 500 by 500 does not match the 400 by 600 of the
    // detail, so it is passed over.
    const sys::CadPolyline square = AutoPlaceNamesRect(1000, 0, 500, 500);
    const sys::CadPolyline outline = AutoPlaceNamesRect(600, 0, 400, 600);
    EXPECT_EQ(Run({&kz1, &square, &outline}), 1);
    EXPECT_EQ(placedNames, std::vector<std::wstring>{L"KZ1"});
    // The corners reach the column step in the order they were drawn, from the lower left.
    EXPECT_EQ(placedCorners.front(), (Points{{600, 0}, {1000, 0}, {1000, 600}, {600, 600}}));
    EXPECT_TRUE(results.Empty());
}

TEST_F(AutoPlaceNamesTest, TheSecondNameAtTheSameOutlineIsNotPlaced) {
    const sys::CadText first = Name(L"KZ1", 1000, 700);
    // Its box ends at y = -100, close below the same outline. The first name has used the outline
    // up, and no other is left for this one.
    const sys::CadText second = Name(L"KZ1", 1000, -200);
    const sys::CadPolyline outline = AutoPlaceNamesRect(600, 0, 400, 600);
    EXPECT_EQ(Run({&first, &second, &outline}), 1);
    EXPECT_EQ(results.notPlacedNames, std::vector<std::wstring>{L"KZ1"});
    EXPECT_EQ(results.notPlacedPositions, (Points{{1000, -200}}));
    // The panel's text carries a suffix for a name that could not be placed, while the list itself
    // keeps the bare name.
    EXPECT_EQ(results.Items().front().text, L"KZ1(未放置成功)");
}

TEST_F(AutoPlaceNamesTest, UnknownNamesAreListedWithTheirPositionThroughTheOffset) {
    offset = sys::Matrix44::Translation(10000, 0, 0);
    const sys::CadText unknown = Name(L"KZ9", 1000, 700);
    // In small letters it is neither found nor listed: a text that doesn't pass for a column name
    // is ignored, not reported.
    const sys::CadText lower = Name(L"kz1", 1000, 700);
    EXPECT_EQ(Run({&unknown, &lower}), 0);
    EXPECT_EQ(results.notFoundNames, std::vector<std::wstring>{L"KZ9"});
    // 1000 + 10000: the listed position is the one after the offset, not the raw one of the text.
    EXPECT_EQ(results.notFoundPositions, (Points{{11000, 700}}));
    EXPECT_TRUE(results.notPlacedNames.empty());
    EXPECT_TRUE(placedNames.empty());
}

// The same name and outline run twice, and only the answer of the column step differs. An overlap
// leaves no trace in the results, a column that does not fit is listed.
TEST_F(AutoPlaceNamesTest, WhatTheColumnAnswersDecidesTheResults) {
    const sys::CadText kz1 = Name(L"KZ1", 1000, 700);
    const sys::CadPolyline outline = AutoPlaceNamesRect(600, 0, 400, 600);
    outcome = PlaceOutcome::kOverlapping;
    EXPECT_EQ(Run({&kz1, &outline}), 0);
    EXPECT_TRUE(results.Empty()) << "an overlapping column is dropped silently";
    outcome = PlaceOutcome::kNotFitted;
    EXPECT_EQ(Run({&kz1, &outline}), 0);
    EXPECT_EQ(results.notPlacedNames, std::vector<std::wstring>{L"KZ1"});
    // The step was called in both runs, so the difference comes from its answer and not from the
    // search.
    EXPECT_EQ(placedNames.size(), 2U);
}

TEST_F(AutoPlaceNamesTest, AnOutlineOutOfTheNamesReachIsNotTaken) {
    // a = 2 x the text height + the detail's size: 800 about the name's centre (1120, 750).
    const sys::CadText kz1 = Name(L"KZ1", 1000, 700);
    // The search ends at x = 1120 + 800 = 1920 and this outline starts at 2000, 80 too far. The
    // name is known, so it counts as not placed rather than not found.
    const sys::CadPolyline far = AutoPlaceNamesRect(2000, 0, 400, 600);
    EXPECT_EQ(Run({&kz1, &far}), 0);
    EXPECT_EQ(results.notPlacedNames.size(), 1U);
}

TEST_F(AutoPlaceNamesTest, TheSearchBoxTakesStrokesWithinThePointTolerance) {
    // Name box (1000, 700)-(1240, 800): centre (1120, 750); no leader, so a = 2 x 100 + 600 =
    // 800 and the search box runs to x = 1120 + 800 = 1920. The outline's left side lies
    // `outside` beyond it, every other vertex farther out; a vertex counts as inside up to
    // the point tolerance past the box: 1 as the module starts, 0.01 x 300 = 3 after texts
    // of height 300.
    struct Case {
        double outside;
        double textHeight;  // 0: the tolerances as the module starts
        int placed;
    };
    // Half a unit to either side of each tolerance: 0.5 and 1.5 about 1, then 2.5 and 3.5 about 3.
    const Case cases[] = {{0.5, 0, 1}, {1.5, 0, 0}, {2.5, 300, 1}, {3.5, 300, 0}};
    for (const Case& c : cases) {
        // The tolerances are shared by the whole module, so each case starts from the initial
        // ones; otherwise the 3 set by one case would carry over to the next.
        ResetRecognitionTolerancesToInitial();
        const sys::CadText reference(L"C8@100", -1, {0, 0}, c.textHeight, 0, 1, 0);
        // With height 0 the reference text is left out and the initial tolerances stay in force.
        if (c.textHeight > 0) SetRecognitionTolerances({&reference});
        results.Clear();
        const sys::CadText kz1 = Name(L"KZ1", 1000, 700);
        const sys::CadPolyline outline = AutoPlaceNamesRect(1920 + c.outside, 0, 400, 600);
        EXPECT_EQ(Run({&kz1, &outline}), c.placed) << c.outside << " beyond the box, texts " << c.textHeight;
    }
    // Later tests in the same process rely on the initial values. The loop uses EXPECT, which does
    // not leave the function, so a failed case still gets here.
    ResetRecognitionTolerancesToInitial();
}

// The radius need not be exact: 405 passes for the detail's 400, while 300 is refused though that
// circle is nearer to the name.
TEST_F(AutoPlaceNamesTest, ARoundDetailTakesACircleOfItsRadius) {
    const sys::CadText yz1 = Name(L"YZ1", 1000, 1500);
    const sys::CadCircle small({1000, 1000}, 300);
    const sys::CadCircle circle({3000, 1000}, 405);
    EXPECT_EQ(Run({&yz1, &small, &circle}), 1);
    // A circle is handed on as its highest and lowest point, 1000 + 405 and 1000 - 405, with its
    // drawn radius and not the detail's.
    EXPECT_EQ(placedCorners.front(), (Points{{3000, 1405}, {3000, 595}}));
}

TEST_F(AutoPlaceNamesTest, LooseStrokesArePiecedTogetherWhenNoClosedOutlineFits) {
    const sys::CadText kz1 = Name(L"KZ1", 1000, 700);
    const sys::CadLine bottom({600, 0}, {1000, 0});
    const sys::CadLine right({1000, 0}, {1000, 600});
    std::vector<const sys::CadEntity*> handed;
    steps.closeStrokes = [&](const std::vector<const sys::CadEntity*>& strokes) {
        handed = strokes;
        std::vector<std::unique_ptr<sys::CadPolyline>> built;
        built.push_back(std::make_unique<sys::CadPolyline>(AutoPlaceNamesRect(600, 0, 400, 600)));
        return built;
    };
    EXPECT_EQ(Run({&kz1, &bottom, &right}), 1);
    // Only the lines, in the order of the selection; the name is not among them.
    EXPECT_EQ(handed, (std::vector<const sys::CadEntity*>{&bottom, &right}));
}

TEST_F(AutoPlaceNamesTest, WithoutTheHostsStepsNothingRuns) {
    const sys::CadText kz1 = Name(L"KZ1", 1000, 700);
    // An empty step ends the run before any name is looked at, so KZ1 is not even listed as not
    // placed.
    steps.placeColumn = nullptr;
    EXPECT_EQ(Run({&kz1}), 0);
    EXPECT_TRUE(results.Empty());
}

} // namespace
} // namespace pellimor
