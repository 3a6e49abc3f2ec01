// A stirrup's legend: the label of its sizes (computed with the covers of what the canvas
// shows, or typed), and the row it records into a layout drawing's picture.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {
namespace {

using Path = std::vector<sys::PolyVertex>;

// Builds a 600 x 400 section with chosen stirrup paths, turns it into canvas shapes, and checks
// the label and legend row each stirrup produces. The fixture first puts the shared settings into
// a known state, because computed sizes depend on their covers. Load then fills the drawing, loads
// the canvas from it and collects the stirrups, which the tests alter directly before asking for
// output. Labels are read as plain text, while legend rows are read from a recorded picture or
// from a renderer that keeps the texts it is given.
const Path kStirrupLabelHoop{{40, 40}, {560, 40}, {560, 360}, {40, 360}, {40, 40}};
const Path kStirrupLabelTie{{40, 200}, {560, 200}};
// Seven vertices, the last repeating the first, make six legs with an inward corner at (300, 200).
const Path kLShape{{40, 40}, {560, 40}, {560, 200}, {300, 200}, {300, 360}, {40, 360}, {40, 40}};

// The settings are the module's current records: each test sets what it reads and puts the
// defaults back.
class StirrupLabel : public ::testing::Test {
protected:
    void SetUp() override {
        InitProjectColumnDefaults(CurrentColumnSettings());
        InitRenFangDefaults(CurrentRenFangSettings());
        // The covers are set after the defaults, which would otherwise overwrite them. As 30
        // differs from 20, a label computed with the hidden cover would not read 360x560.
        CurrentColumnSettings().frameStirrupCover = 20;
        CurrentColumnSettings().hiddenStirrupCover = 30;
    }
    void TearDown() override {
        InitProjectColumnDefaults(CurrentColumnSettings());
        InitRenFangDefaults(CurrentRenFangSettings());
    }
};

struct Section {
    // A 600 x 400 section at the origin with the given stirrups, shown in the mode.
    void Load(int mode, const std::vector<Path>& paths, const char* notation = "") {
        const std::vector<sys::PolyVertex> corners{{0, 0}, {600, 0}, {600, 400}, {0, 400}};
        auto outline = std::make_unique<BianKuang_Base>(corners.data(), 4);
        outline->OffsetEdges(40);
        drawing.AddItem(std::move(outline));
        // Each char becomes one wchar_t, which suits the ASCII notations passed here but would not
        // convert multi-byte text.
        const std::wstring wide(notation, notation + std::char_traits<char>::length(notation));
        for (const Path& p : paths)
            drawing.AddItem(std::make_unique<GuJin_Base>(p.data(), static_cast<int>(p.size()),
                                                         sys::RebarAltDenseSpacingSpec::FromText(wide.c_str()), 3,
                                                         3, nullptr));
        // The mode and the drawing's notation are set before the load, so the shapes are built
        // with both in place.
        canvas.mode = mode;
        // This is the notation of the whole drawing. A stirrup without one of its own shows it in
        // the legend picture, and a stirrup whose own equals it shows a star on the canvas.
        drawing.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@200");
        LoadDaYangShapes(canvas, &drawing);
        canvas.CollectStirrups(stirrups);
        // A mismatch ends Load only, not the test that called it.
        ASSERT_EQ(stirrups.size(), paths.size());
    }

    // The index follows the order of the paths given to Load and must be below their number, since
    // operator[] does not check it.
    std::wstring Label(int i = 0) const {
        std::wstring text;
        stirrups[static_cast<std::size_t>(i)]->BuildLabel(text);
        return text;
    }

    // Declared before the canvas and therefore destroyed after it, as the canvas is loaded from a
    // pointer to this drawing.
    DaYang drawing;
    DaYang_Quick canvas;
    // Pointers to shapes of the canvas, not owned here; they hold only while the canvas keeps
    // those shapes.
    std::vector<GuJin_TuY*> stirrups;
};

// The label and the picture tests share one section.
class StirrupLegend : public StirrupLabel, public Section {};

TEST_F(StirrupLabel, ComputedSizesUseTheCoversOfWhatTheCanvasShows) {
    struct Case {
        int mode;
        Path path;
        const wchar_t* label;
    };
    // Column without a window: the frame-column cover 20 (ties 10). Door sill: 门槛顶 50,
    // 门槛底 100, 防护外 and 防护内 50. Door lintel: 门梁顶 100, 门梁底 50.
    const std::vector<Case> cases{
        {kColumnDetail, kStirrupLabelHoop, L"☆360x560"},
        {kDoorSillDetail, kStirrupLabelHoop, L"☆250x500"},
        {kDoorLintelDetail, kStirrupLabelHoop, L"☆250x500"},
        {kColumnDetail, kStirrupLabelTie, L"☆L580"},
        {kDoorSillDetail, kStirrupLabelTie, L"☆L520"},
    };
    for (const Case& c : cases) {
        // The trace also names the case when an assertion inside Load fails.
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " vertices " << c.path.size());
        // Load adds to the drawing, so each case needs a new section or the stirrups of earlier
        // cases would be counted too.
        Section section;
        section.Load(c.mode, {c.path});
        EXPECT_EQ(section.Label(), c.label);
    }
}

TEST_F(StirrupLegend, AnIrregularPathListsEveryLegJoinedByPlus) {
    Load(kColumnDetail, {kLShape});
    // The expected text is built from the lengths the stirrup itself returns, so the comparison
    // checks the prefix, order and joining. Only the first length is checked as a number.
    const std::vector<int> legs = stirrups[0]->LegLengths(true, kLShape);
    ASSERT_EQ(legs.size(), 6u);
    std::wstring expected = L"☆异形:";
    for (std::size_t i = 0; i < legs.size(); ++i)
        expected += (i ? L"+" : L"") + std::to_wstring(legs[i]);
    EXPECT_EQ(Label(), expected);
    // The bottom leg spans the full width: 600 - 2 x 20 = 560, though its centre line is 520 long.
    EXPECT_EQ(legs[0], 560);
}

TEST_F(StirrupLegend, TypedFixedSizesStandAfterAStarAndEquals) {
    struct Case {
        Path path;
        std::vector<std::int32_t> fixed;
        const wchar_t* label;
    };
    // Both the count of sizes and the path choose the form. One size gives L even on a hoop, two
    // give AxB on a hoop but a joined list on a tie, and three give the list. The numbers are
    // written as typed, in their order.
    const std::vector<Case> cases{
        {kStirrupLabelTie, {520}, L"☆=L520"},
        {kStirrupLabelHoop, {520}, L"☆=L520"},
        {kStirrupLabelHoop, {300, 500}, L"☆=300x500"},
        {kStirrupLabelTie, {300, 500}, L"☆=异形:300+500"},
        {kStirrupLabelHoop, {1, 2, 3}, L"☆=异形:1+2+3"},
    };
    Load(kColumnDetail, {kStirrupLabelHoop});
    for (const Case& c : cases) {
        stirrups[0]->SetPath(c.path);
        // These sizes take the place of the computed ones, so the covers no longer matter to the
        // label.
        stirrups[0]->SetWrappedBars(c.fixed);
        EXPECT_EQ(Label(), c.label);
    }
}

TEST_F(StirrupLegend, OnlyATieAndAClosedRightAngledFourSidedPathAreRegular) {
    struct Case {
        Path path;
        bool irregular;
    };
    // The third row moves a corner to x 600, so the leg up from P1 leans 40 over a height of 320.
    // The four-vertex row traces the same rectangle as the hoop, but does not repeat its first
    // vertex and so counts as irregular.
    const std::vector<Case> cases{
        {kStirrupLabelTie, false},
        {kStirrupLabelHoop, false},
        {{{40, 40}, {560, 40}, {560, 360}, {40, 360}, {40, 41}}, true}, // not closed
        {{{40, 40}, {560, 40}, {600, 360}, {40, 360}, {40, 40}}, true}, // no right angle at P1
        {{{40, 40}, {560, 40}, {560, 360}, {40, 360}}, true},           // four vertices
        {kLShape, true},
    };
    Load(kColumnDetail, {kStirrupLabelHoop});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        stirrups[0]->SetPath(cases[i].path);
        EXPECT_EQ(stirrups[0]->IsIrregular(), cases[i].irregular) << "case " << i;
    }
}

// The hook tails a door-frame stirrup keeps when the frame is stretched: its first and last legs
// lie level, less than 5 apart in y, and only door drawings have them.
TEST_F(StirrupLabel, OnlyASixVertexDoorStirrupWithLevelEndLegsHasHorizontalEndLegs) {
    // The path runs in along a short top leg, down the left, across the bottom, up the right and
    // back in. The rises shift only the two free ends, so each is the difference in y along the
    // first or last leg.
    const auto frame = [](double firstRise, double lastRise) {
        return Path{{100, 340 + firstRise}, {40, 340}, {40, 40}, {560, 40}, {560, 340}, {500, 340 + lastRise}};
    };
    // The limit is strict and ignores the sign: 4.9 and -4.9 are level, 5 and -5 are not. One leg
    // out of level is enough to fail.
    const struct {
        int mode;
        Path path;
        bool level;
    } cases[] = {
        {kDoorSillDetail, frame(0, 0), true},
        {kDoorLintelDetail, frame(4.9, -4.9), true},
        {kDoorSillDetail, frame(5, 0), false}, // 5 apart is not level
        {kDoorSillDetail, frame(0, -5), false},
        {kColumnDetail, frame(0, 0), false},
        {kShapedNodeDetail, frame(0, 0), false},
        {kDoorSillDetail, kStirrupLabelHoop, false}, // five vertices
    };
    for (const auto& c : cases) {
        Section section;
        section.Load(c.mode, {c.path});
        // The remainder keeps the index of the message in range: for the hoop's five vertices 5 %
        // 5 gives 0.
        EXPECT_EQ(section.stirrups[0]->HasHorizontalEndLegs(), c.level)
            << "mode " << c.mode << ", rise " << c.path[0].point.y - 340 << " / " << c.path[5 % c.path.size()].point.y - 340;
    }
}

TEST_F(StirrupLegend, ALineBarsLegsAreItsStraightLengthsRoundedHalfUp) {
    Load(kShapedNodeDetail, {kStirrupLabelTie});
    // As a line bar in a shaped-node drawing the stirrup is measured without covers, and from the
    // path passed in, not the tie it was loaded with.
    stirrups[0]->SetKind(1);
    // 100.5 is exact in binary, so it is a true half: it goes up to 101, where rounding half to
    // even would give 100. 100.4 goes down to 100.
    const Path legs{{0, 0}, {100.5, 0}, {100.5, 100.4}};
    EXPECT_EQ(stirrups[0]->LegLengths(true, legs), (std::vector<int>{101, 100}));
}

// Positions are compared exactly, which works because the expected ones are whole numbers that a
// float holds without error. The result points into the image's items, so it must not be used
// after they change; it is null when no text stands there.
const sys::VectorImage::Item* TextAt(const sys::VectorImage& image, float x, float y) {
    for (const auto& item : image.items)
        if (item.kind == sys::VectorImage::kText && item.values[0] == x && item.values[1] == y) return &item;
    return nullptr;
}

TEST_F(StirrupLegend, TheLegendRowsStandRightOfTheSectionCentredOnItsBox) {
    Load(kDoorSillDetail, {kStirrupLabelHoop, kStirrupLabelTie});
    // The text splits at the @: "C10/8" goes to the bar and "@100/200" to the spacing. The second
    // stirrup has no notation and takes C8@200 from the drawing.
    stirrups[0]->SetSpec(sys::RebarAltDenseSpacingSpec::FromText(L"C10/8@100/200"));
    sys::VectorImage image;
    for (GuJin_TuY* s : stirrups)
        s->DrawLegendToImage(&image);
    ASSERT_EQ(image.items.size(), 6u);
    // x0 = 600 + 100; two rows 50 apart centred on the 400 high box: 250 and 200.
    struct Row {
        float x, y;
        const wchar_t* text;
        float height;
        int alignment;
    };
    // Within a row the bar stands at x0 + 35 and 20 above the row's y, the spacing below it on
    // that y, and the sizes at x0 + 40. The picture's sizes carry no star, unlike BuildLabel's
    // text.
    const std::vector<Row> rows{
        {735, 270, L"C10/8", 16, 2}, {735, 250, L"@100/200", 16, 2}, {740, 250, L"250x500", 40, 0},
        {735, 220, L"C8", 16, 2},    {735, 200, L"@200", 16, 2},     {740, 200, L"L520", 40, 0},
    };
    for (const Row& r : rows) {
        const sys::VectorImage::Item* item = TextAt(image, r.x, r.y);
        ASSERT_NE(item, nullptr) << r.x << "," << r.y;
        EXPECT_EQ(item->text, r.text);
        EXPECT_EQ(item->textHeight, r.height);
        EXPECT_EQ(item->alignment, r.alignment);
        EXPECT_FLOAT_EQ(item->widthFactor, 0.7f);
        EXPECT_EQ(item->color, 0xFFFFFF);
    }
    // The picture never changes the stirrup: the one following the drawing keeps no notation.
    EXPECT_EQ(stirrups[1]->GetSpec().Spacing(), 0);
}

TEST_F(StirrupLegend, ALinkedCountAnnotationAndATypedLabelOverrideTheRow) {
    Load(kColumnDetail, {kStirrupLabelHoop});
    YinXianBZ_TuY annotation;
    // The qualified name calls the base class's SetText directly, without virtual dispatch.
    annotation.BiaoZhu_Base::SetText(L"4C12");
    stirrups[0]->linkedAnnotation = &annotation;
    stirrups[0]->labelText = L"☆=300x500";
    sys::VectorImage image;
    stirrups[0]->DrawLegendToImage(&image);
    ASSERT_EQ(image.items.size(), 3u);
    // A count before the grade splits differently from a spacing: "4C12" gives the bar C12, and 4个
    // takes the place of the spacing. The typed label loses its star but keeps the equals sign.
    EXPECT_EQ(image.items[0].text, L"C12");
    EXPECT_EQ(image.items[1].text, L"4个");
    EXPECT_EQ(image.items[2].text, L"=300x500");
    // A label typed without "=" is not used: the computed one stands.
    stirrups[0]->labelText = L"外箍";
    annotation.BiaoZhu_Base::SetText(L"C10@150");
    // DrawLegendToImage appends, so without this the second drawing would leave six items.
    image.items.clear();
    stirrups[0]->DrawLegendToImage(&image);
    ASSERT_EQ(image.items.size(), 3u);
    EXPECT_EQ(image.items[0].text, L"C10");
    EXPECT_EQ(image.items[1].text, L"@150");
    EXPECT_EQ(image.items[2].text, L"360x560");
    // The annotation is a local that dies before the fixture's canvas, so the stirrup must not
    // keep pointing to it.
    stirrups[0]->linkedAnnotation = nullptr;
}

TEST_F(StirrupLegend, AHiddenCanvasOrACircularStirrupRecordsNoLegend) {
    Load(kColumnDetail, {kStirrupLabelHoop});
    sys::VectorImage image;
    canvas.hidden = true;
    stirrups[0]->DrawLegendToImage(&image);
    EXPECT_TRUE(image.items.empty());
    // Shown again, so that the empty picture below is due to the path alone.
    canvas.hidden = false;
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle; two of them
    // make a circle 320 across that closes at (300, 40).
    stirrups[0]->SetPath(Path{{{300, 40}, 1}, {{300, 360}, 1}, {{300, 40}, 0}});
    stirrups[0]->DrawLegendToImage(&image);
    EXPECT_TRUE(image.items.empty());
}

// The texts a drawing writes, with their edit field and position.
class TextRecorder final : public sys::QuickDraw::IRender {
public:
    struct Drawn {
        std::intptr_t tag;
        std::wstring text;
        sys::Point2d at;
        int alignment;
    };
    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int) override {}
    void SetItem(const void*) override {}
    void DrawLine(const sys::Point2d&, const sys::Point2d&) override {}
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    void DrawPolyline(const sys::Point2d*, int, double, bool) override {}
    void DrawBulgeSegment(const sys::Point2d&, const sys::Point2d&, double, double) override {}
    void DrawArc(const sys::Point2d&, double, double, double, double) override {}
    void DrawCircle(const sys::Point2d&, double) override {}
    void FillCircle(const sys::Point2d&, double) override {}
    // The key holds for the texts that follow until another is set, so a text drawn without a new
    // key gets the previous one.
    void SetTextKey(std::uint64_t key) override { pending = key; }
    IRender* DrawText(const wchar_t* text, int length, const sys::Point2d& at, double, double, int alignment,
                      double) override {
        // The text is copied by its length, so it needs no terminator and may change after the
        // call.
        texts.push_back({pending, std::wstring(text, length), at, alignment});
        return this;
    }
    // Multi-line texts are not recorded, so the counts in the tests cover DrawText alone.
    IRender* DrawMText(const wchar_t*, unsigned, const sys::Point2d*, double, double, int, double,
                       double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    std::intptr_t pending = 0;
    std::vector<Drawn> texts;
};

TEST_F(StirrupLegend, OnTheCanvasTheDrawingsOwnNotationShowsAStarAndIsLetGo) {
    Load(kColumnDetail, {kStirrupLabelHoop, kStirrupLabelTie}, "C8@200");
    stirrups[1]->SetSpec(sys::RebarAltDenseSpacingSpec::FromText(L"C10@100"));
    TextRecorder r;
    // Unlike the picture, drawing on the canvas can change the stirrup, so the notation is checked
    // after this loop.
    for (GuJin_TuY* s : stirrups)
        s->Draw(&r, false);
    // Two texts for the starred row, three for the row with its own notation.
    ASSERT_EQ(r.texts.size(), 5u);
    // Row 0 (y 250): the star right-aligned at x0 + 28 and the label; its own C8@200, the
    // same as the drawing's, is cleared.
    EXPECT_EQ(r.texts[0].tag, 4);
    EXPECT_EQ(r.texts[0].text, L"☆");
    EXPECT_EQ(r.texts[0].at, sys::Point2d(728, 250));
    EXPECT_EQ(r.texts[0].alignment, 2);
    EXPECT_EQ(r.texts[1].tag, 3);
    EXPECT_EQ(r.texts[1].text, L"360x560");
    EXPECT_EQ(r.texts[1].at, sys::Point2d(740, 250));
    EXPECT_EQ(stirrups[0]->GetSpec().Spacing(), 0);
    // Row 1 (y 200): its own notation as bar and spacing, kept.
    EXPECT_EQ(r.texts[2].tag, 1);
    EXPECT_EQ(r.texts[2].text, L"C10");
    // The same places as in the picture: 700 + 35 across, and 20 above the row's y of 200.
    EXPECT_EQ(r.texts[2].at, sys::Point2d(735, 220));
    EXPECT_EQ(r.texts[3].tag, 2);
    EXPECT_EQ(r.texts[3].text, L"@100");
    EXPECT_EQ(r.texts[4].tag, 3);
    EXPECT_EQ(r.texts[4].text, L"L580");
    EXPECT_EQ(stirrups[1]->GetSpec().Spacing(), 100);
}

TEST_F(StirrupLegend, AShapedNodeDrawingHasNoLegendRow) {
    // The notation differs from the drawing's, so on a canvas with legend rows it would be written
    // out; here no text may carry the legend's tags 1 to 4.
    Load(kShapedNodeDetail, {kStirrupLabelHoop}, "C10@100");
    TextRecorder r;
    stirrups[0]->Draw(&r, false);
    // It writes the sizes along the legs instead.
    ASSERT_FALSE(r.texts.empty());
    for (const TextRecorder::Drawn& t : r.texts) EXPECT_TRUE(t.tag == 5 || t.tag >= 100) << t.tag;
}

} // namespace
} // namespace pellimor
