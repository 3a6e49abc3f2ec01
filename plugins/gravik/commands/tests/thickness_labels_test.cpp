// Thickness labels among the texts of the floor's imported drawing.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/commands/thickness_labels.h"
#include "plugins/testing/imported_drawing.h"

namespace gravik {
namespace {

// Inserted at 1000, 0.
struct Drawing : plugintest::ImportedDrawing {
    Drawing() { offset = sys::Matrix44::Translation(-1000, 0, 0); }
};

TEST(ThicknessLabels, TwoDigitsAndAbove50) {
    Drawing drawing;
    drawing.Text(L"板厚h=120", 5000, 2000);
    drawing.Text(L"H=5", 0, 0);
    drawing.Text(L"H=45", 0, 0);
    drawing.Text(L"LB1 H=150 其它", 100, 100);
    drawing.items.push_back(nullptr); // a hidden entry
    const std::vector<ThicknessLabel> labels = FindThicknessLabels(drawing);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].thickness, 120);
    EXPECT_EQ(labels[0].position, sys::Point2d(4000, 2000)) << "moved by the drawing's offset";
    EXPECT_EQ(labels[1].thickness, 150);
}

} // namespace
} // namespace gravik
