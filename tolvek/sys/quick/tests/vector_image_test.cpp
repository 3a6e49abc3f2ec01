// sys::VectorImage: the initial state, the extent queries and emptiness, and what copies and
// owners through the base type keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <memory>
#include <type_traits>
#include <utility>

#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/sys/quick/vector_image2.h"

namespace {

using Item = sys::VectorImage::Item;

static_assert(std::has_virtual_destructor_v<sys::VectorImage>, "images are freed through the base type");

Item Line(float x1, float y1, float x2, float y2) {
    Item item;
    item.kind = sys::VectorImage::kLine;
    item.values[0] = x1;
    item.values[1] = y1;
    item.values[3] = x2;
    item.values[4] = y2;
    return item;
}

TEST(VectorImage, ANewImageIsEmptyWithNoExtent) {
    const sys::VectorImage image;
    EXPECT_EQ(image.color, 0u);
    EXPECT_EQ(image.lineWidth, 1.0f);
    EXPECT_TRUE(image.layer.empty());
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(image.minX, FLT_MAX);
    EXPECT_EQ(image.minY, FLT_MAX);
    EXPECT_EQ(image.maxX, FLT_MIN);
    EXPECT_EQ(image.maxY, FLT_MIN);
    EXPECT_EQ(image.Width(), 0.0f);
    EXPECT_EQ(image.Height(), 0.0f);
}

TEST(VectorImage, WidthAndHeightAreTheBoundsSpanAndZeroWhenInverted) {
    struct Case {
        float minX, minY, maxX, maxY;
        float width, height;
    };
    const Case cases[] = {
        {0, 0, 200, 100, 200, 100},        // an ordinary box
        {-30, -10, 70, 15, 100, 25},       // across the origin
        {5, 5, 5, 5, 0, 0},                // a point
        {10, 0, 5, 40, 0, 40},             // inverted in x only
        {0, 10, 40, 5, 40, 0},             // inverted in y only
        {FLT_MAX, 0, FLT_MIN, 1, 0, 1},    // x never grown
    };
    for (const Case& c : cases) {
        sys::VectorImage image;
        image.minX = c.minX;
        image.minY = c.minY;
        image.maxX = c.maxX;
        image.maxY = c.maxY;
        EXPECT_FLOAT_EQ(image.Width(), c.width) << c.minX << " " << c.maxX;
        EXPECT_FLOAT_EQ(image.Height(), c.height) << c.minY << " " << c.maxY;
    }
}

// The maxima start at the smallest positive float, so an image drawn wholly left of and
// above the origin measures from its minimum to just above 0.
TEST(VectorImage, AnImageAtNegativeCoordinatesMeasuresToJustAboveZero) {
    sys::VectorImage image;
    image.items.push_back(Line(-50, -20, -10, -5));
    // The bounds grown by both ends, as recording a line does.
    for (float x : {-50.0f, -10.0f}) {
        image.minX = std::min(image.minX, x);
        image.maxX = std::max(image.maxX, x);
    }
    for (float y : {-20.0f, -5.0f}) {
        image.minY = std::min(image.minY, y);
        image.maxY = std::max(image.maxY, y);
    }
    EXPECT_EQ(image.maxX, FLT_MIN);
    EXPECT_EQ(image.maxY, FLT_MIN);
    EXPECT_FLOAT_EQ(image.Width(), 50.0f);
    EXPECT_FLOAT_EQ(image.Height(), 20.0f);
    EXPECT_FALSE(image.IsEmpty());
}

// Emptiness is about items, not bounds: a box grown by hand without an item is still empty.
TEST(VectorImage, EmptinessFollowsTheItemsNotTheBounds) {
    sys::VectorImage image;
    image.minX = image.minY = 0;
    image.maxX = image.maxY = 10;
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(image.Width(), 10.0f);
    image.items.push_back(Line(0, 0, 1, 1));
    EXPECT_FALSE(image.IsEmpty());
    image.items.clear();
    EXPECT_TRUE(image.IsEmpty());
}

sys::VectorImage2 Recorded() {
    sys::VectorImage2 image;
    image.color = 0x12AB34;
    image.lineWidth = 2.5f;
    image.layer = L"钢筋";
    Item text;
    text.kind = sys::VectorImage::kText;
    text.text = L"3600";
    text.textHeight = 150;
    image.items = {Line(0, 0, 100, 0), text};
    image.items[1].points = {1, 2, 3, 4};
    image.minX = -5;
    image.minY = -6;
    image.maxX = 100;
    image.maxY = 150;
    return image;
}

void ExpectSameAsRecorded(const sys::VectorImage& image) {
    EXPECT_EQ(image.color, 0x12AB34u);
    EXPECT_EQ(image.lineWidth, 2.5f);
    EXPECT_EQ(image.layer, L"钢筋");
    ASSERT_EQ(image.items.size(), 2u);
    EXPECT_EQ(image.items[0].kind, sys::VectorImage::kLine);
    EXPECT_EQ(image.items[0].values[3], 100.0f);
    EXPECT_EQ(image.items[1].text, L"3600");
    EXPECT_EQ(image.items[1].points, (std::vector<float>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(image.Width(), 105.0f);
    EXPECT_FLOAT_EQ(image.Height(), 156.0f);
}

TEST(VectorImage, CopiesAndMovesKeepItemsLayerWidthColourAndBounds) {
    const sys::VectorImage2 original = Recorded();
    sys::VectorImage2 copy = original;
    ExpectSameAsRecorded(copy);
    sys::VectorImage2 moved = std::move(copy);
    ExpectSameAsRecorded(moved);
    sys::VectorImage assigned;
    assigned = original;
    ExpectSameAsRecorded(assigned);
    ExpectSameAsRecorded(original);
}

// An owner of the base type frees a derived image with its items and layer name (the
// sanitizer build reports a mismatched or leaking delete).
TEST(VectorImage, AnOwnerOfTheBaseTypeFreesADerivedImage) {
    std::unique_ptr<sys::VectorImage> owner = std::make_unique<sys::VectorImage2>(Recorded());
    ExpectSameAsRecorded(*owner);
    owner.reset();
    EXPECT_EQ(owner, nullptr);
}

} // namespace
