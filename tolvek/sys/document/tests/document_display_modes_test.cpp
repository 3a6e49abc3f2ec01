// The display modes with the view saved and restored around them, the class filter of the
// building views, the standard views and the two zoom-to-fit operations.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/document/standard_view.h"
#include "tolvek/sys/document/tests/render_fixture.h"
#include "tolvek/sys/document/tool/tool_3d_look.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/document/view_messages.h"
#include "tolvek/sys/document/view_state_transform.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/pick/display_mode.h"

namespace {

using namespace rendertest;
using DisplayModes = RenderTest;
using ViewControl = RenderTest;
using sys::Point2d;

// The display-mode requests the host's view received (view message 13).
std::vector<LPARAM> g_hostRequests;

bool RecordHostRequests(sys::DocumentA&, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == sys::DocumentIvokeMessage() && (wParam & 0xFF) == sys::kViewDisplayMode)
        g_hostRequests.push_back(lParam);
    return false;
}

bool IsTool(sys::DocumentA& document, const void* tag) {
    return document.CurrentTool() && document.CurrentTool()->TypeTag() == tag;
}

TEST_F(DisplayModes, SpecialModesPushTheViewOnceAndClosingRestoresIt) {
    doctest::SetViewInputHook(&RecordHostRequests);
    g_hostRequests.clear();
    document_->View()->scale = 3.0;
    const std::uint64_t entity = AddEntity(1);
    document_->SelectEntities(&entity, 1);
    const double planScale = document_->View()->scale;

    // Whole building, then floor 3D: one push; the view changes meanwhile.
    document_->SetDisplayMode(3);
    EXPECT_EQ(sys::DocumentA::DisplayMode(), sys::kDisplayBuilding);
    EXPECT_TRUE(IsTool(*document_, &sys::Tool_Default::kTypeTag));
    document_->View()->scale = 40.0;
    document_->SetDisplayMode(4);
    EXPECT_EQ(sys::DocumentA::DisplayMode(), sys::kDisplayFloor3d);
    EXPECT_EQ(document_->ViewStack().size(), 1u);
    EXPECT_DOUBLE_EQ(document_->SavedPlanView().scale, planScale);
    document_->SetDisplayMode(5);
    EXPECT_EQ(sys::DocumentA::DisplayMode(), sys::kDisplayAllBuildings);
    document_->View()->scale = 80.0;

    document_->SetDisplayMode(0);
    EXPECT_EQ(sys::DocumentA::DisplayMode(), sys::kDisplayFloor);
    EXPECT_TRUE(document_->ViewStack().empty());
    EXPECT_DOUBLE_EQ(document_->View()->scale, planScale);
    EXPECT_EQ(document_->SelectionCount(), 0u);

    // Closing in the normal mode does nothing, not even tell the host.
    document_->SetDisplayMode(0);
    document_->SetDisplayMode(9);
    EXPECT_EQ(g_hostRequests, (std::vector<LPARAM>{3, 4, 5, 0}));
}

TEST_F(DisplayModes, AMiddleDoubleClickClosesTheBuildingViewsAsClosingDoes) {
    doctest::SetViewInputHook(&RecordHostRequests);
    struct Case {
        const char* name;
        int request;  // the special mode entered from the plan
        bool closes;  // the double click leaves it
    };
    const Case cases[] = {
        {"whole building", 3, true},
        {"all buildings", 5, true},
        {"floor 3D", 4, false},
    };
    for (const Case& c : cases) {
        sys::StoreDisplayMode(sys::kDisplayFloor);
        document_->ViewStack().clear();
        document_->View()->planRotation = 0.5;
        const std::uint64_t entity = AddEntity(1);
        document_->SelectEntities(&entity, 1);
        document_->SetDisplayMode(c.request);
        document_->View()->planRotation = 0.0; // turned meanwhile
        g_hostRequests.clear();

        document_->OnDoubleClick(MK_MBUTTON, 10, 10);
        if (c.closes) {
            EXPECT_EQ(sys::DocumentA::DisplayMode(), sys::kDisplayFloor) << c.name;
            EXPECT_TRUE(document_->ViewStack().empty()) << c.name;
            EXPECT_DOUBLE_EQ(document_->View()->planRotation, 0.5) << c.name << ": the plan's turn is back";
            EXPECT_EQ(document_->SelectionCount(), 0u) << c.name;
            EXPECT_EQ(g_hostRequests, std::vector<LPARAM>{0}) << c.name << ": the host's buttons follow";
        } else {
            EXPECT_EQ(sys::DocumentA::DisplayMode(), sys::kDisplayFloor3d) << c.name;
            EXPECT_EQ(document_->ViewStack().size(), 1u) << c.name;
            EXPECT_TRUE(g_hostRequests.empty()) << c.name;
        }
    }
    document_->SetDisplayMode(0);
}

TEST_F(DisplayModes, RebarViewKeepsTheToolAndCachesWhatIsShown) {
    const std::uint64_t shown = AddMember(1);
    const std::uint64_t hidden = AddMember(2);
    const std::uint64_t bar = AddBar(3, shown);
    Entry(hidden)->flags = sys::kEntryHidden;

    document_->SetDisplayMode(1);
    ASSERT_TRUE(IsTool(*document_, &sys::Tool_3DLook::kTypeTag));
    sys::ToolBase* orbit = document_->CurrentTool();

    document_->SetDisplayMode(2);
    EXPECT_EQ(sys::DocumentA::DisplayMode(), sys::kDisplayRebar);
    EXPECT_EQ(document_->CurrentTool(), orbit);
    EXPECT_EQ(Entry(shown)->flags, sys::kEntryCached);
    EXPECT_EQ(Entry(hidden)->flags, sys::kEntryHidden);
    EXPECT_EQ(Entry(bar)->flags, sys::kBarEntryFlags);
    EXPECT_EQ(document_->ViewStack().size(), 1u);

    // From the rebar view to a building view: no second push, the default tool.
    document_->SetDisplayMode(4);
    EXPECT_EQ(document_->ViewStack().size(), 1u);
    EXPECT_TRUE(IsTool(*document_, &sys::Tool_Default::kTypeTag));
}

TEST_F(DisplayModes, TheOrbitToolTurnsAViewOfAnySizeAlike) {
    // A drag of 3 pixels to the right from where no roll is asked: an orbit of 3 × 0.01745328
    // rad (3°) whatever the window's size. A view below 10 pixels cannot roll (its left button
    // clears the roll flag and measures nothing), but it still orbits.
    struct Case {
        const char* name;
        int width, height;
        int x, y; // the pressed pixel: the centre of the larger view, inside r = 150 - 50
    };
    const Case cases[] = {{"a view of 400 × 300", 400, 300, 200, 150}, {"a view of 8 × 8", 8, 8, 4, 4}};
    std::vector<sys::Matrix44> turned;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *document_->View() = sys::ViewState();
        ASSERT_TRUE(SetWindowPos(view_, nullptr, 0, 0, c.width, c.height, SWP_NOMOVE | SWP_NOZORDER));
        auto* orbit = new sys::Tool_3DLook(); // the document owns it (Cancel answers true)
        document_->SetTool(orbit);
        orbit->OnButtonDown(MK_LBUTTON, c.x, c.y);
        EXPECT_TRUE(orbit->OnMouseMove(MK_LBUTTON, c.x + 3, c.y));
        turned.push_back(document_->View()->matrix);
        document_->SetTool(nullptr);
    }
    const sys::Matrix44 plan = sys::ViewState().matrix;
    double moved = 0.0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            moved = std::max(moved, std::fabs(turned[0].m[i][j] - plan.m[i][j]));
            EXPECT_NEAR(turned[1].m[i][j], turned[0].m[i][j], 1e-9) << i << "," << j;
        }
    // An orbit of 3° moves an element of the plan's rotation by sin 3° ≈ 0.0523 (some by less).
    EXPECT_NEAR(moved, std::sin(3.0 * 0.01745328), 1e-6);
}

TEST_F(DisplayModes, BuildingViewsFillTheClassFilterFromTheFloorsVisibility) {
    const std::uint64_t member = AddMember(1);
    Entry(member)->flags = sys::kEntryHidden; // hidden on the current floor
    AddEntity(2, 0, FloorAt(2).Handle());     // a class only another floor has
    sys::InFloors* other = Db().AddBuilding(L"B", nullptr);
    ASSERT_NE(other, nullptr);

    document_->SetDisplayMode(3);
    sys::ClassFilterMap& filter = sys::DocumentA::ClassFilter();
    ASSERT_EQ(filter.size(), 2u);
    EXPECT_FALSE(filter.at("RenderTestMember").visible);
    EXPECT_TRUE(filter.at("RenderTestEntity").visible);

    // Every building: the added building's floors count too (it has none here).
    document_->SetDisplayMode(5);
    EXPECT_EQ(filter.size(), 2u);
    document_->SetDisplayMode(0);
    EXPECT_TRUE(filter.empty());
}

TEST_F(ViewControl, StandardViewsAreAbsoluteAndKeepScaleAndCentre) {
    sys::ViewState* view = document_->View();
    view->scale = 12.0;
    view->centre = sys::Point3d(1, 2, 3);
    view->planRotation = 0.25;
    view->matrix.m[3][0] = 500.0;

    document_->SetStandardView(1, false); // front: y goes into the screen, z up
    EXPECT_NEAR(view->matrix.m[1][2], -1.0, 1e-12);
    EXPECT_NEAR(view->matrix.m[2][1], 1.0, 1e-12);
    EXPECT_EQ(view->matrix.m[3][0], 0.0);

    document_->SetStandardView(5, false);
    const sys::Matrix44 once = view->matrix;
    document_->SetStandardView(5, true);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(view->matrix.m[r][c], once.m[r][c]) << r << c;
    const sys::Matrix44 expected = sys::Matrix44::Multiply(sys::Matrix44::Rotation(0, 0, 1, sys::kPi / 4),
                                                           sys::Matrix44::Rotation(1, 0, 0, -sys::kPi / 3));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(view->matrix.m[r][c], expected.m[r][c], 1e-12) << r << c;

    document_->SetStandardView(0, false);
    EXPECT_TRUE(sys::ToViewTransform(*view).IsPlan());
    EXPECT_EQ(view->scale, 12.0);
    EXPECT_EQ(view->centre.z, 3.0);
    EXPECT_EQ(view->planRotation, 0.25);
}

// A command that asks for the plan in a plan the user panned keeps the pan; from a turned
// view it gets the plan itself.
TEST_F(ViewControl, ACommandsPlanRequestKeepsAPannedPlan) {
    sys::ViewState* view = document_->View();
    view->matrix = sys::Matrix44::Translation(-4000.0, 2500.0, 0.0);
    view->scale = 7.0;
    document_->SendViewMessage(sys::kViewStandardView, 0);
    EXPECT_EQ(view->matrix.m[3][0], -4000.0);
    EXPECT_EQ(view->matrix.m[3][1], 2500.0);
    EXPECT_EQ(view->scale, 7.0);
    EXPECT_TRUE(sys::TurnedAsStandardView(view->matrix, 0));

    document_->SetStandardView(5, false);
    view->matrix.m[3][0] = 300.0;
    document_->SendViewMessage(sys::kViewStandardView, 0);
    EXPECT_TRUE(sys::TurnedAsStandardView(view->matrix, 0));
    EXPECT_EQ(view->matrix.m[3][0], 0.0) << "a turned view becomes the plan itself";
    EXPECT_FALSE(sys::TurnedAsStandardView(sys::Matrix44::Rotation(0, 0, 1, 0.1), 0));
}

TEST_F(ViewControl, ZoomExtentsFitsTheFloorUnderTheCap) {
    RecordingEntity line;
    line.data.tag = 1;
    line.data.from = Point2d(0, 0);
    line.data.to = Point2d(100000, 0);
    Add(line);
    struct Case {
        int width;
        double scale;
    };
    for (const Case c : {Case{200, 500.025}, Case{100, 700.0}}) {
        SetWindowPos(view_, nullptr, 0, 0, c.width, 150, SWP_NOZORDER | SWP_NOACTIVATE);
        document_->View()->matrix = sys::Matrix44::Rotation(1, 0, 0, 1.0);
        document_->ZoomExtents();
        const sys::ViewState& view = *document_->View();
        EXPECT_DOUBLE_EQ(view.scale, c.scale);
        EXPECT_TRUE(sys::ToViewTransform(view).IsPlan());
        EXPECT_DOUBLE_EQ(view.matrix.m[3][0], -50000.0);
        EXPECT_DOUBLE_EQ(view.matrix.m[3][1], 0.0);
    }
    EXPECT_TRUE(IsTool(*document_, &sys::Tool_Default::kTypeTag));
}

TEST_F(ViewControl, ZoomExtentsTakesTheShownDrawingAndLeavesAnEmptyFloorAlone) {
    sys::ViewState before = *document_->View();
    before.scale = 2.0;
    *document_->View() = before;
    document_->ZoomExtents();
    EXPECT_EQ(document_->View()->scale, 2.0) << "nothing measured";

    // An imported drawing at insertion point (1000, 0): its line from 1000 to 5000 lands at
    // 0 to 4000 on the floor.
    class Line : public sys::CadEntity {
    public:
        void Draw(sys::WorldDraw* draw) const override {
            draw->DrawLine2d(Point2d(1000, 0), Point2d(5000, 0));
        }
    };
    auto owned = std::make_unique<sys::FloorDrawing>();
    sys::FloorDrawing* drawing = owned.get();
    Db().Drawings().push_back(std::move(owned));
    drawing->SetInsertionPoint(1000, 0);
    drawing->Append(std::make_unique<Line>());
    Floor().SetDrawing(drawing);
    document_->ZoomExtents();
    EXPECT_DOUBLE_EQ(document_->View()->matrix.m[3][0], -2000.0);
    EXPECT_DOUBLE_EQ(document_->View()->scale, 4005.0 / kViewWidth);

    Floor().SetDrawingShown(false);
    *document_->View() = before;
    document_->ZoomExtents();
    EXPECT_EQ(document_->View()->scale, 2.0);
}

struct WideFloorCase {
    const char* name;
    std::vector<std::array<double, 4>> far; // lines of the drawing beside its plan (drawing coordinates)
    double turn;                            // the plan rotation, radians
    double scale;
    double tx, ty;     // the view's translation (unturned cases only)
    bool planOnScreen; // the plan's corners and middle inside the view
    // Measuring draws of the floor's own entity: a second one when the view cannot show the whole.
    std::size_t passes;
};

// A floor whose attached drawing the view cannot show whole (wider than 700 mm a pixel asks
// for) is fitted to where the most of the floor and its drawing lie, as the sheet form fits
// the sheet, and not to the empty middle of the whole box. The floor holds a line along its
// plan's lower edge, (0, 0) to (10 000, 0); the drawing, inserted at (1000, 0), a plan 10 m by
// 6 m on the floor (11 column and 9 row lines, each its own item) and the lines beside it. The
// 640 x 480 view shows 448 m across at its coarsest.
TEST_F(ViewControl, ZoomExtentsOfAFloorWithADrawingFarTooWideShowsItsPlan) {
    RecordingEntity edge;
    edge.data.tag = 1;
    edge.data.from = Point2d(0, 0);
    edge.data.to = Point2d(10000, 0);
    Add(edge);
    const std::vector<std::array<double, 4>> block = {{-2680430.1, -149463.9, -1715106.8, 876718.6},
                                                      {731426.9, -1085950.5, -741961.7, 375807.8}};
    const std::vector<std::array<double, 4>> stray = {{401000, 0, 401000, 100}};
    std::vector<std::array<double, 4>> secondPlan;
    for (int i = 0; i <= 10; ++i)
        secondPlan.push_back({1001000.0 + 1000.0 * i, 0, 1001000.0 + 1000.0 * i, 6000});
    for (int j = 0; j <= 8; ++j)
        secondPlan.push_back({1001000.0, 750.0 * j, 1011000.0, 750.0 * j});
    const WideFloorCase cases[] = {
        // Two sides of a block inserted 3256 times too large, as in a drawing of another
        // program: the plan alone, 10 m by 6 m, (10 000 + 5) / 640 a pixel, about (5000, 3000).
        {"a block far too large beside the plan", block, 0.0, 10005.0 / kViewWidth, -5000, -3000, true, 2},
        // The same turned a quarter: the plan stands 6 m by 10 m, (10 000 + 5) / 480 a pixel.
        {"the same in a turned plan", block, sys::kHalfPi, 10005.0 / kViewHeight, 0, 0, true, 2},
        // A stray line 400 km off still fits at (400 000 + 5) / 640 = 625.0078 a pixel: whole,
        // measured once.
        {"a stray line the view can still show", stray, 0.0, 400005.0 / kViewWidth, -200000, -3000, true, 1},
        // A second plan 1000 km off is the drawing's other half: its whole box, at the coarsest
        // zoom, centred between the two.
        {"two plans far apart", secondPlan, 0.0, 700.0, -505000, -3000, false, 2},
    };
    for (const WideFloorCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto owned = std::make_unique<sys::FloorDrawing>();
        sys::FloorDrawing* drawing = owned.get();
        Db().Drawings().push_back(std::move(owned));
        drawing->SetInsertionPoint(1000, 0);
        for (int i = 0; i <= 10; ++i)
            drawing->Append(std::make_unique<sys::CadLine>(Point2d(1000 + 1000.0 * i, 0),
                                                           Point2d(1000 + 1000.0 * i, 6000)));
        for (int j = 0; j <= 8; ++j)
            drawing->Append(
                std::make_unique<sys::CadLine>(Point2d(1000, 750.0 * j), Point2d(11000, 750.0 * j)));
        for (const auto& [x0, y0, x1, y1] : c.far)
            drawing->Append(std::make_unique<sys::CadLine>(Point2d(x0, y0), Point2d(x1, y1)));
        Floor().SetDrawing(drawing);
        document_->View()->planRotation = c.turn;
        document_->View()->matrix = sys::Matrix44::Translation(123456, 0, 0);
        Log().clear();

        document_->ZoomExtents();
        const sys::ViewState& view = *document_->View();
        EXPECT_NEAR(view.scale, c.scale, 1e-9);
        if (c.turn == 0.0) {
            EXPECT_NEAR(view.matrix.m[3][0], c.tx, 1e-6);
            EXPECT_NEAR(view.matrix.m[3][1], c.ty, 1e-6);
        }
        const std::vector<DrawCall> calls = CallsOf(1);
        const auto measuring = [](const DrawCall& call) { return call.kind == 3; };
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(), measuring), static_cast<std::ptrdiff_t>(c.passes))
            << "measuring draws";
        if (c.planOnScreen) {
            for (const Point2d on : {Point2d(0, 0), Point2d(10000, 6000), Point2d(5000, 3000)}) {
                sys::Point3d pixel;
                document_->WorldToScreen(sys::Point3d(on.x, on.y, 0), &pixel, 1);
                EXPECT_TRUE(pixel.x >= 0 && pixel.x <= kViewWidth && pixel.y >= 0 && pixel.y <= kViewHeight)
                    << on.x << ", " << on.y << " at pixel " << pixel.x << ", " << pixel.y;
            }
        }
        document_->ClearFloorDrawing(drawing);
    }
}

TEST_F(ViewControl, ZoomToEntitiesCentresThemWhereverTheViewWasPanned) {
    RecordingEntity point;
    point.data.tag = 1;
    point.data.from = point.data.to = Point2d(3000, 4000);
    const std::uint64_t handle = Add(point);
    sys::ViewState* view = document_->View();

    for (double pan : {0.0, 12345.0}) {
        SCOPED_TRACE(pan);
        view->matrix = sys::Matrix44::Translation(pan, -pan, 0.0);
        document_->ZoomToEntities(&handle, 1, 0.0);
        // A point measures nothing but the 5 pixels to spare.
        EXPECT_DOUBLE_EQ(view->scale, 5.0 / kViewHeight);
        EXPECT_DOUBLE_EQ(view->matrix.m[3][0], -3000.0);
        EXPECT_DOUBLE_EQ(view->matrix.m[3][1], -4000.0);
        EXPECT_DOUBLE_EQ(view->centre.x, 3000.0);
        EXPECT_DOUBLE_EQ(view->centre.y, 4000.0);
    }

    // The search's selection zooms with the minimum of 9.
    document_->SelectEntities(&handle, 1);
    EXPECT_DOUBLE_EQ(view->scale, 9.0);

    // A turned view keeps its turn; nothing listed exists: the view stays.
    document_->SetStandardView(5, false);
    const sys::Matrix44 turned = view->matrix;
    document_->ZoomToEntities(&handle, 1, 0.0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(view->matrix.m[r][c], turned.m[r][c]);
    const double scale = view->scale;
    const std::uint64_t missing = 0x4242;
    document_->ZoomToEntities(&missing, 1, 0.0);
    EXPECT_EQ(view->scale, scale);
}

TEST_F(ViewControl, ZoomToEntitiesWithoutHandlesMeasuresTheFloor) {
    RecordingEntity a;
    a.data.tag = 1;
    a.data.from = Point2d(-1000, -500);
    a.data.to = Point2d(-1000, -500);
    Add(a);
    RecordingEntity b;
    b.data.tag = 2;
    b.data.from = Point2d(1000, 500);
    b.data.to = Point2d(1000, 500);
    Add(b);
    document_->ZoomToEntities(nullptr, 0, 0.0);
    const sys::ViewState& view = *document_->View();
    EXPECT_DOUBLE_EQ(view.scale, std::max(2005.0 / kViewWidth, 1005.0 / kViewHeight));
    EXPECT_DOUBLE_EQ(view.matrix.m[3][0], 0.0);
    EXPECT_DOUBLE_EQ(view.matrix.m[3][1], 0.0);
}

TEST_F(ViewControl, FloorThreeDFitsTheMembersItDrawsAndNotThePlanEntities) {
    // The axis grid stands for the plan's other entities: 30 m by 20 m, beyond the members.
    RecordingEntity grid;
    grid.data.tag = 1;
    grid.data.from = Point2d(-2000, -2000);
    grid.data.to = Point2d(28000, 18000);
    Add(grid);
    RecordingMember beam;
    beam.data.tag = 2;
    beam.data.from = Point2d(1000, 1000);
    beam.data.to = Point2d(5000, 1000);
    Add(beam);
    struct Case {
        int request;
        double scale;   // model millimetres per pixel
        double centreX; // of what was measured
        double centreY;
    };
    // The plan fits both: 30 000 + 5 over 640 pixels, about (13 000, 8 000). The floor's 3D
    // view draws the member alone: 4 000 + 5 over 640, about (3 000, 1 000).
    for (const Case c : {Case{0, 30005.0 / kViewWidth, 13000.0, 8000.0},
                         Case{4, 4005.0 / kViewWidth, 3000.0, 1000.0}}) {
        SCOPED_TRACE(c.request);
        document_->SetDisplayMode(c.request);
        document_->View()->matrix = sys::Matrix44();
        document_->ZoomToEntities(nullptr, 0, 0.0);
        const sys::ViewState& view = *document_->View();
        EXPECT_DOUBLE_EQ(view.scale, c.scale);
        EXPECT_DOUBLE_EQ(view.matrix.m[3][0], -c.centreX);
        EXPECT_DOUBLE_EQ(view.matrix.m[3][1], -c.centreY);
        EXPECT_DOUBLE_EQ(view.centre.x, c.centreX);
        document_->SetDisplayMode(0);
    }
}

} // namespace
