// Which distance the previewed dimension measures, by where the cursor lies against the box of
// the two points, and for points whose box has no height or no width.
#include <gtest/gtest.h>

#include "tolvek/sys/plugin/cursor_dimension.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace {

TEST(CursorDimension, TheCursorsSideOfTheBoxChoosesTheDistance) {
    struct Case {
        sys::Point2d p1, p2, cursor;
        const wchar_t* text;
    };
    // (0,0)-(300,400): rise 400, run 300, along the points 500.
    const Case cases[] = {
        {{0, 0}, {300, 400}, {2000, 500}, L"400"},  // right of the box
        {{300, 400}, {0, 0}, {-50, 100}, L"400"},   // left of it, the points either way round
        {{0, 0}, {300, 400}, {2000, 2000}, L"400"}, // beside and above: beside wins
        {{0, 0}, {300, 400}, {150, 2000}, L"300"},  // above
        {{0, 0}, {300, 400}, {150, -10}, L"300"},   // below
        {{0, 0}, {300, 400}, {150, 200}, L"500"},   // inside
        {{0, 0}, {300, 400}, {300, 400}, L"500"},   // on its corner, which is inside
        // A box without height has no rise: beside and above it the run is measured.
        {{0, 0}, {300, 0}, {2000, 500}, L"300"},
        // Without width, above it is not the run (0) but the distance along the points.
        {{0, 0}, {0, 400}, {0, 2000}, L"400"},
        {{10, 10}, {10, 10}, {500, 500}, nullptr}, // one point twice: nothing to measure
    };
    for (const Case& c : cases) {
        quicktest::StrokeSink sink;
        sys::DrawCursorDimension(&sink, c.p1, c.p2, c.cursor, 100.0);
        if (c.text == nullptr) {
            EXPECT_TRUE(sink.strokes.empty());
            continue;
        }
        ASSERT_EQ(sink.texts.size(), 1u) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(sink.texts[0].text, c.text) << c.cursor.x << "," << c.cursor.y;
    }
}

} // namespace
