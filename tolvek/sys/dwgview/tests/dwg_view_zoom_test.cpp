// Zooming, panning and fitting the sheet, by the numbers, with real wheel and middle-button
// input on the view.
#include <memory>

#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/dwgview/tests/dwg_view_fixture.h"

namespace {

using namespace dwgtest;

class DwgViewZoom : public DwgViewTest {
public:
    void AddLine(DwgViewControl::Sheet* sheet, double x0, double y0, double x1, double y1) {
        Add(sheet, std::make_unique<sys::CadLine>(sys::Point2d(x0, y0), sys::Point2d(x1, y1)), 0xFFFFFF);
    }
    // A plan 10 m by 6 m moved dx along x: 11 column lines 1 m apart, 9 row lines 0.75 m apart
    // and a row of 10 columns (circles of 200) between them.
    void AddPlan(DwgViewControl::Sheet* sheet, double dx) {
        for (int i = 0; i <= 10; ++i)
            AddLine(sheet, dx + 1000.0 * i, 0, dx + 1000.0 * i, 6000);
        for (int j = 0; j <= 8; ++j)
            AddLine(sheet, dx, 750.0 * j, dx + 10000, 750.0 * j);
        for (int i = 0; i < 10; ++i)
            Add(sheet, std::make_unique<sys::CadCircle>(sys::Point2d(dx + 500 + 1000.0 * i, 3375), 200.0), 0x00FF00);
    }
    // Whether a pixel within one of the model point's is lit in the picture.
    bool LitNear(const Picture& shown, const sys::Point3d& model) {
        sys::Point3d p;
        if (!Control().ModelToPixel(model, &p)) return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = static_cast<int>(p.x) + dx, y = static_cast<int>(p.y) + dy;
                if (x >= 0 && x < kWidth && y >= 0 && y < kHeight && At(shown, x, y) != 0) return true;
            }
        return false;
    }

protected:
    // A sheet holding a line from (0, 0) to (1000, 500), fitted into 400 x 300 pixels:
    // 2.5125 = (1000 + 5) / 400 units a pixel (the height asks only (500 + 5) / 300), the
    // box's middle (500, 250) in the window's middle.
    void MakeFittedSheet() {
        sheet_ = Control().NewSheet();
        Add(sheet_, std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(1000, 500)), 0xFFFFFF);
        Control().ShowSheet(sheet_);
        Control().Fit(true);
        ExpectFitted();
    }
    void ExpectFitted() {
        EXPECT_DOUBLE_EQ(sheet_->view.pixelSize, 2.5125);
        EXPECT_DOUBLE_EQ(sheet_->view.matrix.m[3][0], -500.0);
        EXPECT_DOUBLE_EQ(sheet_->view.matrix.m[3][1], -250.0);
    }
    sys::Point3d ModelAt(int x, int y) {
        sys::Point3d p;
        EXPECT_TRUE(Control().PixelToModel(x, y, &p));
        return p;
    }
    DwgViewControl::Sheet* sheet_ = nullptr;
};

TEST_F(DwgViewZoom, FitPutsTheObjectsInTheMiddleAndCornersMapBack) {
    MakeFittedSheet();
    const sys::Point3d middle = ModelAt(200, 150);
    EXPECT_NEAR(middle.x, 500.0, 1e-9);
    EXPECT_NEAR(middle.y, 250.0, 1e-9);
    // The line's ends, 1000 units apart, lie 1000 / 2.5125 (about 398) pixels apart.
    sys::Point3d a, b;
    ASSERT_TRUE(Control().ModelToPixel(sys::Point3d(0, 0, 0), &a));
    ASSERT_TRUE(Control().ModelToPixel(sys::Point3d(1000, 500, 0), &b));
    EXPECT_NEAR(b.x - a.x, 1000.0 / 2.5125, 1e-9);
    EXPECT_NEAR(a.y - b.y, 500.0 / 2.5125, 1e-9); // y counts from the top
}

TEST_F(DwgViewZoom, WheelZoomsAboutTheCursor) {
    MakeFittedSheet();
    struct Case {
        int delta;
        double scale; // units a pixel afterwards
    };
    // Away from the user zooms in by 1.5, toward the user zooms out by 1.5.
    const Case cases[] = {{120, 2.5125 / 1.5}, {-120, 2.5125 * 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        Control().Fit(true);
        MoveTo(300, 100);
        const sys::Point3d before = ModelAt(300, 100);
        EXPECT_NEAR(before.x, 751.25, 1e-9); // 500 + 100 * 2.5125
        EXPECT_NEAR(before.y, 375.625, 1e-9);
        Wheel(c.delta);
        EXPECT_NEAR(sheet_->view.pixelSize, c.scale, 1e-12);
        // The model point under the cursor stays there; the middle moves toward it or away.
        const sys::Point3d after = ModelAt(300, 100);
        EXPECT_NEAR(after.x, 751.25, 1e-9);
        EXPECT_NEAR(after.y, 375.625, 1e-9);
        EXPECT_NEAR(sheet_->view.matrix.m[3][0], -(751.25 - 100 * c.scale), 1e-9);
        EXPECT_NEAR(sheet_->view.matrix.m[3][1], -(375.625 - 50 * c.scale), 1e-9);
    }
}

TEST_F(DwgViewZoom, MiddleDragPansByThePixelsMoved) {
    MakeFittedSheet();
    // 30 pixels right and 20 up: the model moves with the cursor.
    MiddleDrag(POINT{100, 100}, POINT{130, 80});
    EXPECT_DOUBLE_EQ(sheet_->view.pixelSize, 2.5125);
    EXPECT_NEAR(sheet_->view.matrix.m[3][0], -500.0 + 30 * 2.5125, 1e-9);
    EXPECT_NEAR(sheet_->view.matrix.m[3][1], -250.0 + 20 * 2.5125, 1e-9);
    const sys::Point3d grabbed = ModelAt(130, 80);
    const sys::Point3d was = sys::Point3d(500.0 + (100 - 200) * 2.5125, 250.0 + (150 - 100) * 2.5125, 0.0);
    EXPECT_NEAR(grabbed.x, was.x, 1e-9);
    EXPECT_NEAR(grabbed.y, was.y, 1e-9);
    // A plain move afterwards pans nothing.
    MoveTo(250, 250);
    EXPECT_NEAR(sheet_->view.matrix.m[3][0], -500.0 + 30 * 2.5125, 1e-9);
}

TEST_F(DwgViewZoom, MiddleDoubleClickFitsAgain) {
    MakeFittedSheet();
    MoveTo(50, 60);
    Wheel(120);
    Wheel(120);
    EXPECT_NE(sheet_->view.pixelSize, 2.5125);
    MiddleDoubleClick(50, 60);
    ExpectFitted();
}

TEST_F(DwgViewZoom, FitWaitsForThePaintWhenAskedTo) {
    MakeFittedSheet();
    sheet_->view.pixelSize = 7.0;
    Control().Fit(false);
    EXPECT_TRUE(Control().FitPending());
    EXPECT_DOUBLE_EQ(sheet_->view.pixelSize, 7.0);
    Paint();
    EXPECT_FALSE(Control().FitPending());
    ExpectFitted();
    // A sheet without objects keeps its view.
    DwgViewControl::Sheet* empty = Control().NewSheet();
    Control().ShowSheet(empty);
    empty->view.pixelSize = 3.0;
    Control().Fit(true);
    EXPECT_DOUBLE_EQ(empty->view.pixelSize, 3.0);
}

struct FitCase {
    const char* name;
    void (*far)(DwgViewZoom&, DwgViewControl::Sheet*); // what the sheet holds beside the plan
    double pixelSize;
    double tx, ty;     // the view's translation: minus the fitted box's middle
    bool planOnScreen; // the plan's lines lit in the view
};

// A sheet is fitted whole when the view can show it whole; one that it cannot (wider than
// 700 mm a pixel asks for) is fitted to where the most of it lies, not to its box's empty
// middle. The 400 x 300 view shows 280 m across at its coarsest.
TEST_F(DwgViewZoom, AWideSheetIsFittedToTheMainBodyOfItsDrawing) {
    const FitCase cases[] = {
        // Two sides of a block inserted 3256 times too large (as in a drawing of another
        // program), lines of a thousand kilometres, and two marks a metre off the plan's
        // corners, beyond the middle of the objects but near them: the plan with its marks,
        // 12 m by 8 m, (12000 + 5) / 400 a pixel.
        {"a block far too large beside the plan",
         [](DwgViewZoom& t, DwgViewControl::Sheet* s) {
             t.AddLine(s, -2680430.1, -149463.9, -1715106.8, 876718.6);
             t.AddLine(s, 731426.9, -1085950.5, -741961.7, 375807.8);
             t.AddLine(s, -1000, -1000, -900, -1000);
             t.AddLine(s, 10900, 7000, 11000, 7000);
         },
         12005.0 / 400, -5000, -3000, true},
        // A stray line 250 m away still fits at (250000 + 5) / 400 = 625.0125 a pixel: whole.
        {"a stray line the view can still show",
         [](DwgViewZoom& t, DwgViewControl::Sheet* s) { t.AddLine(s, 250000, 0, 250000, 100); },
         250005.0 / 400, -125000, -3000, true},
        // Two plans 1000 km apart are the drawing's two halves: its whole box, at the
        // coarsest zoom, centred between them.
        {"two plans far apart",
         [](DwgViewZoom& t, DwgViewControl::Sheet* s) { t.AddPlan(s, 1000000); },
         700.0, -505000, -3000, false},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        DwgViewControl::Sheet* sheet = Control().NewSheet();
        AddPlan(sheet, 0);
        c.far(*this, sheet);
        Control().ShowSheet(sheet);
        Control().Fit(false);
        const Picture shown = Paint();
        // As the sheet shows when chosen, and again after a middle double click.
        for (const char* when : {"chosen", "zoomed to extents"}) {
            SCOPED_TRACE(when);
            EXPECT_NEAR(sheet->view.pixelSize, c.pixelSize, 1e-9);
            EXPECT_NEAR(sheet->view.matrix.m[3][0], c.tx, 1e-6);
            EXPECT_NEAR(sheet->view.matrix.m[3][1], c.ty, 1e-6);
            sheet->view.pixelSize = 3.0;
            sheet->view.matrix.m[3][0] = 123456.0;
            MiddleDoubleClick(200, 150);
        }
        // The plan's lines where the view puts them: its middle column line and a row line.
        // (At 625 mm a pixel the plan is a patch of 16 by 10 pixels, still lit there.)
        if (c.planOnScreen) {
            for (const sys::Point3d& on : {sys::Point3d(5000, 1000, 0), sys::Point3d(5000, 5000, 0),
                                           sys::Point3d(2500, 3000, 0)})
                EXPECT_TRUE(LitNear(shown, on)) << on.x << ", " << on.y;
        }
        Control().RemoveSheet(sheet);
    }
}

TEST_F(DwgViewZoom, ASheetOfFewerThanTenObjectsIsFittedWhole) {
    // Two short lines 10 km apart: too few objects to tell the drawing's body from strays.
    DwgViewControl::Sheet* sheet = Control().NewSheet();
    AddLine(sheet, 0, 0, 100, 0);
    AddLine(sheet, 10000000, 0, 10000100, 0);
    Control().ShowSheet(sheet);
    Control().Fit(true);
    EXPECT_DOUBLE_EQ(sheet->view.pixelSize, 700.0);
    EXPECT_DOUBLE_EQ(sheet->view.matrix.m[3][0], -5000050.0);
}

TEST_F(DwgViewZoom, WithoutASheetInputChangesNothing) {
    // Only the control's own view exists; wheel and drags leave it alone.
    const double scale = Control().OwnView().pixelSize;
    MoveTo(200, 150);
    Wheel(120);
    MiddleDrag(POINT{100, 100}, POINT{150, 150});
    EXPECT_DOUBLE_EQ(Control().OwnView().pixelSize, scale);
    EXPECT_DOUBLE_EQ(Control().OwnView().matrix.m[3][0], 0.0);
}

// The wheel zooms without a click because a move over the view takes the focus; a disabled
// view leaves the focus where it is. The view erases nothing before it paints.
TEST_F(DwgViewZoom, AMoveTakesTheFocusOnlyIntoAnEnabledViewAndNothingIsErased) {
    struct Case {
        bool enabled;
        bool focused;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SetFocus(OwnerWindow());
        EnableWindow(Window(), c.enabled ? TRUE : FALSE);
        SendMessageW(Window(), WM_MOUSEMOVE, 0, MAKELPARAM(200, 150));
        EXPECT_EQ(GetFocus() == Window(), c.focused) << c.enabled;
    }
    HDC dc = GetDC(Window());
    EXPECT_EQ(SendMessageW(Window(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    ReleaseDC(Window(), dc);
}

} // namespace
