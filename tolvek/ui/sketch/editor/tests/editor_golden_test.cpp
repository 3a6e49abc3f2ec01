// What the sketch editor paints, compared with golden images: the five bar shapes every
// sketch test works with, the grips with the one under the pointer, the preview of a moving
// vertex, and the value editor open with its whole text selected.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/controls/tests/golden_support/window_golden.h"
#include "tolvek/ui/sketch/editor/tests/editor_fixture.h"

namespace {

using namespace editortest;

// The folder lies beside the test's own executable. The error_code form of read_symlink does not
// throw, so where the link cannot be read the temporary directory is used instead.
std::filesystem::path ActualDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::temp_directory_path() : exe.parent_path()) / "golden-actual";
}

class EditorGoldenTest : public EditorTest {
protected:
    // The editor 440 x 240 at twice the sketch's size.
    void OpenShape(const std::vector<ui::SketchVertex>& sketch) { Open(sketch, 2, 20, 20, 440, 240); }

    std::unique_ptr<windowgolden::Picture> Capture() {
        HWND window = editor_.Hwnd();
        // Painting has to be done before the picture is taken: RDW_INVALIDATE marks the whole
        // window and RDW_UPDATENOW paints it at once instead of leaving that to the message loop.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT r{};
        GetWindowRect(window, &r);
        auto picture = std::make_unique<windowgolden::Picture>(r.right - r.left, r.bottom - r.top);
        windowgolden::Composite(*picture, window, POINT{r.left, r.top});
        return picture;
    }
    void ExpectGolden(const std::string& name) {
        std::unique_ptr<windowgolden::Picture> picture = Capture();
        // The last argument grows with the picture, one pixel in 200: 528 of the 105600 pixels of
        // a 440 x 240 editor.
        windowgolden::ExpectMatchesGolden(*picture, windowgolden::GoldenDirBeside(__FILE__), ActualDir(),
                                          name, 24, picture->Width() * picture->Height() / 200);
    }
};

TEST_F(EditorGoldenTest, TheFiveBarShapes) {
    struct Case {
        const char* name;
        std::vector<ui::SketchVertex> sketch;
    };
    const Case cases[] = {
        {"editor_straight", Straight()},
        {"editor_l_with_hook", LWithHook()},
        {"editor_u", U()},
        {"editor_stirrup", Stirrup()},
    };
    OpenShape(Straight());
    MovePointer(POINT{430, 230}); // off the bar: no hover
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing tells the editor of the swap; the new bar is painted because Capture invalidates
        // the window.
        Vertices() = c.sketch;
        ExpectGolden(c.name);
    }
}

// The editor takes no element for the ring, so Element and Vertices, which need element 0, cannot
// be used here and the picture itself is examined.
TEST_F(EditorGoldenTest, ARingOpensAnEmptyWhiteEditor) {
    OpenShape(LappedRing());
    EXPECT_TRUE(editor_.Elements().empty());
    std::unique_ptr<windowgolden::Picture> picture = Capture();
    int other = 0;
    for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x)
            other += (picture->At(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    EXPECT_EQ(other, 0);
}

TEST_F(EditorGoldenTest, GripsWithTheOneUnderThePointer) {
    OpenShape(LWithHook());
    ShowGrips(100, 80);
    MovePointer(Shifted(GripPx(1), 2, 1));
    ASSERT_EQ(editor_.Hover().kind, Hit::kGrip);
    ExpectGolden("editor_grips_hovered");
}

TEST_F(EditorGoldenTest, APreviewFollowsAMovingVertex) {
    OpenShape(U());
    ShowGrips(50, 80);
    // Left presses and releases, so the move goes on with no button held, and no second click
    // follows before the picture is taken.
    Left(GripPx(2));
    ASSERT_NE(editor_.Moving(), nullptr);
    MovePointer(Px(150, 95));
    ExpectGolden("editor_moving_vertex");
}

TEST_F(EditorGoldenTest, TheValueEditorWithItsTextSelected) {
    OpenShape(U());
    const TextBox box = ValueBox(ui::kTagValue + 1);
    Left(Px(box.CentreX(), box.CentreY()));
    ASSERT_TRUE(editor_.Edit().IsOpen());
    ExpectGolden("editor_value_selected");
    Type(L"12");
    ExpectGolden("editor_value_typed");
}

TEST_F(EditorGoldenTest, GripsKeepTheirSizeOnTheScreenAtEveryZoom) {
    Open(Straight(), 1, 100, 60, 440, 240);
    // The green run through the middle of the start vertex's grip, in pixels.
    auto gripWidth = [this] {
        const POINT centre = GripPx(0);
        std::unique_ptr<windowgolden::Picture> picture = Capture();
        RECT window{};
        GetWindowRect(editor_.Hwnd(), &window);
        POINT origin{0, 0};
        ClientToScreen(editor_.Hwnd(), &origin);
        // The grip's place is in client pixels while the picture begins at the window's corner, so
        // the client origin's offset from that corner is added.
        const int y = centre.y + origin.y - window.top;
        const int x0 = centre.x + origin.x - window.left;
        int left = x0;
        int right = x0;
        while (left > 0 && picture->At(left - 1, y) == 0x00FF00u)
            --left;
        while (right + 1 < picture->Width() && picture->At(right + 1, y) == 0x00FF00u)
            ++right;
        // The start pixel is counted without a look at its colour, so the result is 1 even where
        // there is no grip; the check for at least 10 rules that out.
        return right - left + 1;
    };
    ShowGrips(40, 50);
    MovePointer(POINT{430, 230});
    const int before = gripWidth();
    EXPECT_GE(before, 10);
    MovePointer(Px(20, 50));
    for (int i = 0; i < 2; ++i)
        PlatformInjectMouseWheel(WHEEL_DELTA, 0);
    Pump();
    // Two notches take the scale from 1 to 2.25, so a grip that grew with the sketch would go from
    // 10 pixels to about 22 and fail the last check.
    ASSERT_NEAR(editor_.Scale(), 2.25f, 1e-5);
    ASSERT_FALSE(editor_.Grips().empty());
    // The pointer leaves the start vertex again, so that both widths are measured without a hover
    // on the grip.
    MovePointer(POINT{430, 230});
    EXPECT_NEAR(gripWidth(), before, 1);
}

} // namespace
