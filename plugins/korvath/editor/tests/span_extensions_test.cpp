// A span's extension lines below the band: its two ends in 0xFFD700, and the guide lines the
// 辅助线 dialog chose, each from the band's bottom down to the view's bottom.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/layout_image_render.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {
namespace {

std::vector<float> LineXs(const sys::VectorImage& image, double top, double bottom) {
    std::vector<float> xs;
    for (const sys::VectorImage::Item& item : image.items) {
        if (item.kind != sys::VectorImage::kLine) continue;
        EXPECT_FLOAT_EQ(item.values[1], static_cast<float>(top));
        EXPECT_FLOAT_EQ(item.values[4], static_cast<float>(bottom));
        xs.push_back(item.values[0]);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// A span from 0 to 6000 with thirds, quarters and fifths on: its ends, then 2000/4000,
// 1500/4500 and 1200/4800 (L/3, L/4 and L/5 from each end).
TEST(SpanExtensions, TheEndsAndTheChosenGuidesRunDownFromTheBand) {
    BeamEditorState& state = EditorState();
    const GuideToggles kept = state.guides;
    const double keptBottom = state.bandBottom;
    state.bandBottom = -400;
    state.guides = GuideToggles{1, 1, 1, 0};
    QuickKuaShape span(0);
    span.startPoint = {0, 0};
    span.endPoint = {6000, 0};
    sys::VectorImage image;
    LayoutImageRender render(image);
    span.DrawExtensions(&render, -5000, 3);
    EXPECT_EQ(LineXs(image, -400, -5000),
              (std::vector<float>{0, 1200, 1500, 2000, 4000, 4500, 4800, 6000}));

    sys::VectorImage leftOnly;
    LayoutImageRender leftRender(leftOnly);
    state.guides = GuideToggles{0, 0, 0, 0};
    span.DrawExtensions(&leftRender, -5000, 1);
    EXPECT_EQ(LineXs(leftOnly, -400, -5000), (std::vector<float>{0}));

    sys::VectorImage below;
    LayoutImageRender belowRender(below);
    span.DrawExtensions(&belowRender, -100, 3);
    EXPECT_TRUE(below.items.empty()) << "the view's bottom lies above the band's";
    state.guides = kept;
    state.bandBottom = keptBottom;
}

} // namespace
} // namespace korvath
