// Automatic placement on the host's doubles: one transaction for the run, columns fitted
// onto the drawn outlines, the floor's columns refusing overlaps.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/clipper_paths.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/library/auto_place_columns.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"

namespace pellimor {
namespace {

constexpr std::uint64_t kFloor = 0x321;
constexpr double kTextHeight = 100;

// Measures a text as 0.8 of its height per character, one height high.
class MeasuringEditor final : public korvath::testing::NullEditor {
public:
    // Leaves out as it was for anything but a text, though the call is still counted. The width
    // follows from the number of characters: KZ1 at (1000, 700) gives the box (1000, 700)-(1240,
    // 800).
    void MeasureDrawable(sys::Bound2d& out, sys::CadEntity* item) override {
        ++measured;
        const auto* text = dynamic_cast<const sys::CadText*>(item);
        if (text == nullptr) return;
        const sys::Point2d p = text->Position();
        out = sys::Bound2d(p, {p.x + 0.8 * kTextHeight * static_cast<double>(text->Text().size()), p.y + kTextHeight});
    }
    int measured = 0;
};

// Corners run counter-clockwise from the lower left. The result is a value, so a test keeps it in
// a local variable while the selection points at it.
sys::CadPolyline Rect(double x, double y, double w, double h) {
    const sys::PolyVertex v[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    return sys::CadPolyline(v, 4, true, 0.0F);
}

// An open project whose current floor is the fixture's own, empty unless a test fills it, and a
// library with one detail, KZ1, 400 wide and 600 high. Every run goes through tx, so a test can
// read from it both the added objects and the number of commits.
class AutoPlaceColumnsTest : public ::testing::Test {
protected:
    // tx is built from the project's database, so project has to stay declared before tx: members
    // are constructed in the order of their declaration, not of this list.
    AutoPlaceColumnsTest() : project(L"/tmp"), tx(project.document.database) {
        project.app.paths = &paths;
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        project.document.database.transaction = &tx;
        auto detail = std::make_unique<ZhuDaYang>();
        detail->name = L"KZ1";
        // Equal to the elevation Run passes, so that the lookup for the floor finds the detail.
        detail->topElevation = 3000;
        const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
        auto outline = std::make_unique<BianKuang_Base>(v, 4);
        outline->OffsetEdges(40);
        detail->AddItem(std::move(outline));
        library.Add(std::make_unique<DataBase_DaYang>(std::move(detail)));
    }
    // Gives the number of columns placed; the names that failed are left in results.
    int Run(const std::vector<sys::CadEntity*>& selection) {
        return AutoPlaceColumns(library, {3000, 0}, selection, project.document.database, editor, results);
    }
    // The pointers belong to tx.added and are good only while tx keeps its objects. Objects of
    // other kinds are passed over, so the indices count columns alone.
    std::vector<const CZhuGouJian*> Added() const {
        std::vector<const CZhuGouJian*> out;
        for (const auto& object : tx.added)
            if (const auto* column = dynamic_cast<const CZhuGouJian*>(object.get())) out.push_back(column);
        return out;
    }

    testing::OpenProject project;
    testing::ProjectFloor floor;
    testing::InPlaceTransaction tx;
    testing::ClipperPaths paths;
    MeasuringEditor editor;
    DataListEx library;
    PlacementResults results;
};

// Five entities in one run: two names with an outline each and a third the library doesn't have.
// The unknown name neither stops the run nor costs a second commit.
TEST_F(AutoPlaceColumnsTest, NamedOutlinesBecomeColumnsInOneTransaction) {
    sys::CadText first(L"KZ1", -1, {1000, 700}, kTextHeight, 0, 1, 0);
    sys::CadPolyline upright = Rect(600, 0, 400, 600);
    sys::CadText second(L"KZ1", -1, {10000, 500}, kTextHeight, 0, 1, 0);
    // 600 by 400 where the detail is 400 by 600, so it fits only after a quarter turn.
    sys::CadPolyline lying = Rect(9000, 0, 600, 400);
    sys::CadText unknown(L"KZ9", -1, {20000, 0}, kTextHeight, 0, 1, 0);
    EXPECT_EQ(Run({&first, &upright, &second, &lying, &unknown}), 2);
    EXPECT_EQ(tx.commits, 1);
    const auto columns = Added();
    ASSERT_EQ(columns.size(), 2U);
    // The detail's lower-left corner is its origin, so the placement takes (0, 0) to the
    // lower-left corner of the drawn outline.
    EXPECT_EQ(columns[0]->placement.TransformPoint2d({0, 0}), sys::Point2d(600, 0));
    EXPECT_EQ(columns[0]->section.name, L"KZ1");
    // The lying outline: the detail is turned onto it.
    sys::Bound2d box;
    // The box is compared rather than the placement's origin, because after a turn the detail's
    // origin need not be the lower-left corner of the result.
    ASSERT_TRUE(columns[1]->GetProperty(2, &box));
    EXPECT_EQ(box.min, sys::Point2d(9000, 0));
    EXPECT_EQ(box.max, sys::Point2d(9600, 400));
    EXPECT_EQ(results.notFoundNames, std::vector<std::wstring>{L"KZ9"});
    EXPECT_TRUE(results.notPlacedNames.empty());
}

TEST_F(AutoPlaceColumnsTest, AnOutlineDrawnAsFourLinesIsPiecedTogetherAndPlaced) {
    sys::CadText name(L"KZ1", -1, {1000, 700}, kTextHeight, 0, 1, 0);
    sys::CadLine bottom({600, 0}, {1000, 0});
    // Drawn downwards, against the direction in which the other three follow each other round the
    // outline; the lines therefore have to be joined by their common ends, whichever end was drawn
    // first.
    sys::CadLine right({1000, 600}, {1000, 0});
    sys::CadLine top({1000, 600}, {600, 600});
    sys::CadLine left({600, 600}, {600, 0});
    EXPECT_EQ(Run({&name, &bottom, &right, &top, &left}), 1);
    const auto columns = Added();
    ASSERT_EQ(columns.size(), 1U);
    sys::Bound2d box;
    ASSERT_TRUE(columns[0]->GetProperty(2, &box));
    EXPECT_EQ(box.min, sys::Point2d(600, 0));
    EXPECT_EQ(box.max, sys::Point2d(1000, 600));
    EXPECT_TRUE(results.Empty());
}

TEST_F(AutoPlaceColumnsTest, AColumnOverTheFloorsIsDroppedSilently) {
    auto standing = std::make_unique<CZhuGouJian>();
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    standing->sectionOutlines.emplace_back(v, 4);
    // The standing column covers x 700 to 1100 and the drawn outline 600 to 1000, both from y 0 to
    // 600, so they share a strip 300 wide.
    standing->placement = sys::Matrix44::Translation(700, 0, 0);
    // The test keeps ownership; the database gets the bare pointer, and the floor lists the column
    // by the same id.
    project.document.database.Store(0x401, standing.get());
    floor.entities = {0x401};
    sys::CadText name(L"KZ1", -1, {1000, 700}, kTextHeight, 0, 1, 0);
    sys::CadPolyline upright = Rect(600, 0, 400, 600);
    EXPECT_EQ(Run({&name, &upright}), 0);
    EXPECT_TRUE(Added().empty());
    EXPECT_TRUE(results.Empty()) << "not listed";
    // The transaction is committed even though nothing was added to it.
    EXPECT_EQ(tx.commits, 1);
}

// Three runs share one results object: empty with no names, empty with a name left over, and a
// selection of one stroke. The counters tell which of the two tree calls each run made.
TEST_F(AutoPlaceColumnsTest, AnEmptySelectionLeavesTheResultsAndShowsThemAgain) {
    int cleared = 0, shown = 0;
    const ResultsTreeCalls tree{[&] { ++cleared; }, [&] { ++shown; }};
    auto run = [&](const std::vector<sys::CadEntity*>& selection) {
        return AutoPlaceColumns(library, {3000, 0}, selection, project.document.database, editor, results, true,
                                tree);
    };
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(shown, 0) << "no names to show";
    results.notFoundNames = {L"KZ7"};
    // Positions go with the names by index, so a name set by hand needs its position too.
    results.notFoundPositions = {{0, 0}};
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(results.notFoundNames, std::vector<std::wstring>{L"KZ7"});
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(shown, 1) << "the names of the run before are shown again";
    // Neither empty run got as far as a commit.
    EXPECT_EQ(tx.commits, 0);
    // Closed but without any name beside it, so there is nothing to place and nothing to list; it
    // is enough to make the selection non-empty.
    sys::CadPolyline stroke = Rect(0, 0, 1, 1);
    EXPECT_EQ(run({&stroke}), 0);
    EXPECT_TRUE(results.Empty()) << "a selection holding anything replaces them";
    EXPECT_EQ(cleared, 1);
    // Still 1 from the run before: with no names left, the tree is cleared but not shown again.
    EXPECT_EQ(shown, 1);
}

TEST_F(AutoPlaceColumnsTest, TheMainWindowIsDisabledUntilTheCommandEnds) {
    WNDCLASSW wc{};
    // A window class stays registered for the whole process, so a repeated run of the test finds
    // it and skips the registration.
    if (!GetClassInfoW(nullptr, L"AutoPlaceHost", &wc)) {
        wc.lpfnWndProc = &DefWindowProcW;
        wc.lpszClassName = L"AutoPlaceHost";
        RegisterClassW(&wc);
    }
    // A popup without WS_VISIBLE: a real handle whose enabled state can be asked, with nothing
    // appearing on the screen.
    HWND main = CreateWindowExW(0, L"AutoPlaceHost", L"host", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(main, nullptr);
    project.app.mainWindow = main;
    sys::CadText name(L"KZ1", -1, {1000, 700}, kTextHeight, 0, 1, 0);
    sys::CadPolyline upright = Rect(600, 0, 400, 600);
    EXPECT_EQ(Run({&name, &upright}), 1);
    // Asked after the run has returned: placing the columns disables the window and does not
    // enable it again by itself.
    EXPECT_FALSE(IsWindowEnabled(main));
    // Taken out of the application before the window is destroyed, so that no dead handle stays
    // behind there.
    project.app.mainWindow = nullptr;
    DestroyWindow(main);
}

} // namespace
} // namespace pellimor
