// Where a bar end lies on a span, measured from the span's left end: the classes the bar's
// name is built from.
#include <gtest/gtest.h>

#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/quick_kua_shape.h"

namespace korvath {
namespace {

struct EndCase {
    double startX;
    double endX;
    bool atEnd;
    bool leftFree;  // no support at the span's start
    bool rightFree; // none at its end
    int code;       // 0: no class
};

TEST(SpanBarEnds, ClassesByTheShareOfTheSpanFromItsLeftEnd) {
    ASSERT_EQ(CurrentEditorContext(), nullptr);
    // A span from 6000 to 12000 (L = 6000; 0.4 L = 2400, 0.8 L = 4800).
    const EndCase cases[] = {
        {0, 6005, true, false, false, 0},                               // 5 past the left end: the span before has it
        {0, 6015, true, false, false, QuickKuaShape::kNearLeft},        // 15 past it
        {0, 8400, true, false, false, QuickKuaShape::kNearLeft},        // 2400: not past 0.4 L
        {0, 8401, true, false, false, QuickKuaShape::kMiddle},
        {0, 10800, true, false, false, QuickKuaShape::kMiddle},         // 4800: not past 0.8 L
        {0, 10801, true, false, false, QuickKuaShape::kNearRight},      // past 0.8 L
        {0, 10801, true, false, true, QuickKuaShape::kCantileverEnd},   // ... of a free end
        {0, 12001, true, false, false, QuickKuaShape::kInSupport},      // beyond the span
        {5800, 9000, false, false, false, QuickKuaShape::kInSupport},   // before the start
        {6005, 9000, false, false, false, QuickKuaShape::kInSupport},   // at the support's face
        {6005, 9000, false, true, false, QuickKuaShape::kCantileverEnd}, // at the free start
        {6015, 9000, false, false, false, QuickKuaShape::kNearLeft},
        {9000, 11000, false, false, false, QuickKuaShape::kMiddle},
        {10800, 11000, false, false, false, QuickKuaShape::kMiddle},
        {10900, 11000, false, false, false, QuickKuaShape::kNearRight},
        {10900, 11000, false, true, false, QuickKuaShape::kCantileverEnd},
        {12100, 13000, false, false, false, 0},                         // beside the span
        {0, 5900, true, false, false, 0},
    };
    for (const EndCase& c : cases) {
        QuickKuaShape span(1);
        span.startPoint = {6000, 0};
        span.endPoint = {12000, 0};
        span.leftCantilever = c.leftFree;
        span.rightCantilever = c.rightFree;
        int code = 0;
        const bool classed = span.ClassifyBarEnd(c.startX, c.endX, c.atEnd, &code);
        EXPECT_EQ(classed, c.code != 0) << c.startX << "-" << c.endX << " end " << c.atEnd;
        if (classed) EXPECT_EQ(code, c.code) << c.startX << "-" << c.endX << " end " << c.atEnd;
    }
}

} // namespace
} // namespace korvath
