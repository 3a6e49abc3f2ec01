// Zooming, panning and fitting the sheet, by the numbers, with real wheel and middle-button
// input on the view.
#include <memory>

#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/dwgview/tests/dwg_view_fixture.h"

namespace {

using namespace dwgtest;

class DwgViewZoom : public DwgViewTest {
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
