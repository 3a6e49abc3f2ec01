// Image lists: adding strips with and without masks, drawing with the mask, the background
// colour, blending and the mask alone, and refusing bad handles and indexes.
#include "platform/controls/tests/tree_menu_support.h"

namespace {

using tmtest::Pixels;

// ImageList_AddMasked takes this colour as transparent, so an image body must not use it, or the
// body would vanish along with the hole.
constexpr COLORREF kKey = RGB(255, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Differs from the image colours and from black and white, so a pixel still showing paper was not
// painted over.
constexpr COLORREF kPaper = RGB(200, 200, 200);

// A strip of `count` 8 x 8 images: image k is a solid colour with a 4 x 4 key-coloured hole
// in its top-left corner.
HBITMAP MakeStrip(int count, const std::vector<COLORREF>& colors) {
    Pixels px(8 * count, 8);
    for (int k = 0; k < count; ++k) {
        const RECT cell{8 * k, 0, 8 * k + 8, 8};
        // `colors` needs at least `count` entries, since the index is not checked.
        HBRUSH b = CreateSolidBrush(colors[static_cast<std::size_t>(k)]);
        FillRect(px.dc, &cell, b);
        DeleteObject(b);
        // Painted after the body, which covers the whole cell. For k = 1 the cell spans x 8 to 15
        // and the hole x 8 to 11, as the right edge of a RECT is exclusive.
        const RECT hole{8 * k, 0, 8 * k + 4, 4};
        HBRUSH key = CreateSolidBrush(kKey);
        FillRect(px.dc, &hole, key);
        DeleteObject(key);
    }
    // A copy that outlives the Pixels.
    HDC dc = CreateCompatibleDC(nullptr);
    // Made compatible with px.dc and not with dc: a new memory DC holds a monochrome bitmap, and a
    // copy made to match it would lose the colours.
    HBITMAP copy = CreateCompatibleBitmap(px.dc, 8 * count, 8);
    HGDIOBJ old = SelectObject(dc, copy);
    BitBlt(dc, 0, 0, 8 * count, 8, px.dc, 0, 0, SRCCOPY);
    // The copy must leave the DC before it is handed out, because GDI lets a bitmap be selected
    // into one DC at a time. The caller owns it.
    SelectObject(dc, old);
    DeleteDC(dc);
    return copy;
}

// Frees the list and the strips after each test. A test that destroys `list` itself must set it to
// null.
struct ImageListTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(PlatformUseNullDriver()); }
    void TearDown() override {
        if (list) ImageList_Destroy(list);
        for (HBITMAP b : bitmaps)
            DeleteObject(b);
    }
    // The fixture keeps ownership, so tests pass the handle on without deleting it.
    HBITMAP Strip(int count, const std::vector<COLORREF>& colors) {
        bitmaps.push_back(MakeStrip(count, colors));
        return bitmaps.back();
    }
    HIMAGELIST list = nullptr;
    std::vector<HBITMAP> bitmaps;
};

TEST_F(ImageListTest, AddCutsAStripIntoImagesAndAnswersTheFirstIndex) {
    list = ImageList_Create(8, 8, ILC_COLOR32 | ILC_MASK, 1, 1);
    ASSERT_NE(list, nullptr);
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
    EXPECT_EQ(cx, 8);
    EXPECT_EQ(cy, 8);
    // The strip is 24 pixels wide and the list's images 8, which gives indexes 0 to 2; the next
    // strip therefore starts at 3.
    EXPECT_EQ(ImageList_AddMasked(list, Strip(3, {kRed, kGreen, kBlue}), kKey), 0);
    EXPECT_EQ(ImageList_AddMasked(list, Strip(1, {kBlue}), kKey), 3);
    EXPECT_EQ(ImageList_GetImageCount(list), 4);
    EXPECT_TRUE(ImageList_Remove(list, 0));
    EXPECT_EQ(ImageList_GetImageCount(list), 3);
    // Index -1 empties the list instead of being refused as out of range.
    EXPECT_TRUE(ImageList_Remove(list, -1));
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
}

// Image 1 (green) drawn over paper in each style: what the hole and the body show.
struct DrawCase {
    const char* name;
    UINT style;
    COLORREF listBackground;
    COLORREF hole;
    COLORREF body;
};

class ImageListDraw : public ImageListTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(ImageListDraw, MaskBackgroundAndBlending) {
    const DrawCase& c = GetParam();
    list = ImageList_Create(8, 8, ILC_COLOR32 | ILC_MASK, 2, 1);
    // The red image at index 0 would show up in the body if drawing ignored the index.
    ASSERT_EQ(ImageList_AddMasked(list, Strip(2, {kRed, kGreen}), kKey), 0);
    ImageList_SetBkColor(list, c.listBackground);
    Pixels px(20, 20, kPaper);
    // The image covers x 5 to 12 and y 6 to 13, so (12, 13) is its last pixel and (13, 14) lies
    // just past the corner.
    ASSERT_TRUE(ImageList_Draw(list, 1, px.dc, 5, 6, c.style));
    EXPECT_EQ(px.At(5, 6), c.hole) << c.name;      // inside the hole
    EXPECT_EQ(px.At(12, 13), c.body) << c.name;    // the image's body
    EXPECT_EQ(px.At(4, 6), kPaper) << c.name;      // outside the image
    EXPECT_EQ(px.At(13, 14), kPaper) << c.name;
}

std::vector<DrawCase> DrawCases() {
    const COLORREF hl = GetSysColor(COLOR_HIGHLIGHT);
    // Each channel is the mean of green and the highlight; a highlight of (0, 120, 215) gives (0,
    // 187, 107).
    const COLORREF blended = RGB(GetRValue(hl) / 2, (255 + GetGValue(hl)) / 2, GetBValue(hl) / 2);
    return {
        {"normal, no background", ILD_NORMAL, CLR_NONE, kPaper, kGreen},
        {"normal, blue background", ILD_NORMAL, kBlue, kBlue, kGreen},
        {"transparent over a background", ILD_TRANSPARENT, kBlue, kPaper, kGreen},
        {"mask", ILD_MASK, CLR_NONE, RGB(255, 255, 255), RGB(0, 0, 0)},
        {"blend 50 with the highlight", ILD_BLEND50, CLR_NONE, kPaper, blended},
    };
}

INSTANTIATE_TEST_SUITE_P(Styles, ImageListDraw, ::testing::ValuesIn(DrawCases()));

TEST_F(ImageListTest, AMaskBitmapHidesItsWhitePixels) {
    list = ImageList_Create(8, 8, ILC_COLOR32 | ILC_MASK, 1, 1);
    HBITMAP image = Strip(1, {kRed});
    HBITMAP mask = CreateBitmap(8, 8, 1, 1, nullptr); // starts black: all opaque
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, mask);
    const RECT right{4, 0, 8, 8};
    FillRect(dc, &right, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(dc, old);
    DeleteDC(dc);
    ASSERT_EQ(ImageList_Add(list, image, mask), 0);
    // Deleted before the draw, so the list has to work from its own copy of the mask.
    DeleteObject(mask);
    Pixels px(8, 8, kPaper);
    ImageList_Draw(list, 0, px.dc, 0, 0, ILD_TRANSPARENT);
    EXPECT_EQ(px.At(0, 0), kKey); // a plain Add keeps the key colour: only the mask hides
    EXPECT_EQ(px.At(2, 6), kRed);
    EXPECT_EQ(px.At(6, 6), kPaper);
}

TEST_F(ImageListTest, AListWithoutMaskDrawsTheKeyPixelsBlack) {
    list = ImageList_Create(8, 8, ILC_COLOR32, 1, 1);
    // With no mask to record the hole, the hole cannot let the paper through, even with
    // ILD_TRANSPARENT.
    ASSERT_EQ(ImageList_AddMasked(list, Strip(1, {kRed}), kKey), 0);
    Pixels px(8, 8, kPaper);
    ImageList_Draw(list, 0, px.dc, 0, 0, ILD_TRANSPARENT);
    EXPECT_EQ(px.At(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(px.At(6, 6), kRed);
}

TEST_F(ImageListTest, DrawingKeepsToTheDestinationsClipping) {
    list = ImageList_Create(8, 8, ILC_COLOR32 | ILC_MASK, 1, 1);
    ImageList_AddMasked(list, Strip(1, {kRed}), kKey);
    Pixels px(20, 20, kPaper);
    // Leaves x 0 to 9 open. The image spans x 6 to 13, so the clip edge cuts through its body
    // between the two pixels checked.
    IntersectClipRect(px.dc, 0, 0, 10, 20);
    ImageList_Draw(list, 0, px.dc, 6, 6, ILD_NORMAL);
    EXPECT_EQ(px.At(9, 12), kRed);
    EXPECT_EQ(px.At(10, 12), kPaper);
}

TEST_F(ImageListTest, BadHandlesIndexesAndSizesAreRefused) {
    EXPECT_EQ(ImageList_Create(0, 16, ILC_COLOR32, 1, 1), nullptr);
    EXPECT_EQ(ImageList_Create(16, 100000, ILC_COLOR32, 1, 1), nullptr);
    list = ImageList_Create(8, 8, ILC_COLOR32 | ILC_MASK, 1, 1);
    ImageList_AddMasked(list, Strip(1, {kRed}), kKey);
    Pixels px(8, 8, kPaper);
    EXPECT_FALSE(ImageList_Draw(list, 1, px.dc, 0, 0, ILD_NORMAL));
    EXPECT_FALSE(ImageList_Draw(list, -1, px.dc, 0, 0, ILD_NORMAL));
    EXPECT_EQ(ImageList_Add(list, nullptr, nullptr), -1);
    HIMAGELIST gone = list;
    EXPECT_TRUE(ImageList_Destroy(gone));
    // Keeps TearDown from destroying the list a second time; `gone` still holds the stale handle
    // for the calls below.
    list = nullptr;
    EXPECT_FALSE(ImageList_Destroy(gone));
    EXPECT_EQ(ImageList_GetImageCount(gone), 0);
    EXPECT_EQ(ImageList_AddMasked(gone, Strip(1, {kRed}), kKey), -1);
    EXPECT_FALSE(ImageList_Draw(gone, 0, px.dc, 0, 0, ILD_NORMAL));
    EXPECT_EQ(px.At(0, 0), kPaper);
}

} // namespace
