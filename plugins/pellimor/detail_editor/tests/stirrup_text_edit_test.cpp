// A stirrup's texts edited in place (the legend's fields and a shaped-node bar's notation and
// leg lengths), the texts a shaped-node drawing writes along the legs, the bands the stirrup
// is drawn as, and the formwork edition, which draws no stirrup at all.
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {
namespace {

using Path = std::vector<sys::PolyVertex>;
using sys::Point2d;

const Path kStirrupTextEditHoop{{40, 40}, {560, 40}, {560, 360}, {40, 360}, {40, 40}};
// An open line bar: right 300, up 200, right 300.
const Path kStep{{0, 0}, {300, 0}, {300, 200}, {600, 200}};

std::wstring Written(const sys::RebarAltDenseSpacingSpec& notation) {
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    notation.Format(text, true);
    return text;
}

// What a drawing hands its renderer: texts with their field, place and angle, and the
// widths of the band pieces.
class Recorder final : public sys::QuickDraw::IRender {
public:
    struct Drawn {
        std::intptr_t tag;
        std::wstring text;
        Point2d at;
        double angle;
    };
    std::intptr_t Command(int code, void*) override { return code == 100 ? kind : 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int c) override { colour = c; }
    void SetItem(const void* item) override { items.push_back(reinterpret_cast<std::intptr_t>(item)); }
    void DrawLine(const Point2d&, const Point2d&) override { ++lines; }
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    void DrawPolyline(const Point2d*, int, double width, bool) override { widths.push_back(width); }
    void DrawBulgeSegment(const Point2d&, const Point2d&, double, double) override { ++lines; }
    void DrawArc(const Point2d&, double, double, double, double width) override { widths.push_back(width); }
    void DrawCircle(const Point2d&, double) override {}
    void FillCircle(const Point2d&, double) override {}
    void SetTextKey(std::uint64_t key) override { pending = key; }
    IRender* DrawText(const wchar_t* text, int length, const Point2d& at, double, double angle, int,
                      double) override {
        texts.push_back({pending, std::wstring(text, length), at, angle});
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const Point2d*, double, double, int, double,
                       double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    bool Nothing() const { return texts.empty() && widths.empty() && lines == 0 && items.empty(); }

    std::intptr_t kind = 1;
    std::intptr_t pending = 0;
    int colour = 0;
    int lines = 0;
    std::vector<std::intptr_t> items;
    std::vector<double> widths;
    std::vector<Drawn> texts;
};

struct Scene {
    // A 600 x 400 section with one stirrup of the kind and notation, shown in the mode; the
    // drawing's notation is C8@200.
    GuJin_TuY& Load(int mode, const Path& path, const wchar_t* notation, int kind = 0) {
        const std::vector<sys::PolyVertex> corners{{0, 0}, {600, 0}, {600, 400}, {0, 400}};
        auto outline = std::make_unique<BianKuang_Base>(corners.data(), 4);
        outline->OffsetEdges(40);
        drawing.AddItem(std::move(outline));
        auto stirrup = std::make_unique<GuJin_Base>(path.data(), static_cast<int>(path.size()),
                                                    sys::RebarAltDenseSpacingSpec::FromText(notation), 3, 3, nullptr);
        stirrup->SetKind(static_cast<std::uint8_t>(kind));
        drawing.AddItem(std::move(stirrup));
        drawing.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@200");
        canvas.mode = mode;
        LoadDaYangShapes(canvas, &drawing);
        std::vector<GuJin_TuY*> stirrups;
        canvas.CollectStirrups(stirrups);
        EXPECT_EQ(stirrups.size(), 1u);
        return *stirrups.at(0);
    }

    DaYang drawing;
    DaYang_Quick canvas;
};

class StirrupTexts : public ::testing::Test {
protected:
    void SetUp() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    void TearDown() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    GuJin_TuY& Load(int mode, const Path& path, const wchar_t* notation, int kind = 0) {
        return scene.Load(mode, path, notation, kind);
    }

    Scene scene;
    DaYang_Quick& canvas = scene.canvas;
};

TEST_F(StirrupTexts, TheLegendsFieldsTypedInPlaceChangeTheBarTheSpacingOrTheNotation) {
    struct Case {
        std::uint64_t field;
        const wchar_t* typed;
        const wchar_t* notation;
    };
    const Case cases[] = {
        {1, L"C12", L"C12@100"},       // the bar, the spacing kept
        {1, L"C10/8", L"C10/8@100"},
        {1, L"", L"C8@200"},           // empty: the drawing's
        {1, L"abc", L"C10@100"},       // unreadable: unchanged
        {2, L"@150/250", L"C10@150/250"}, // the spacing, the bar kept
        {2, L"", L"C8@200"},
        {2, L"x", L"C10@100"},
        {4, L"C12@150", L"C12@150"},   // the star: a whole notation
        {4, L"☆", L"C8@200"},          // else the drawing's
        {5, L"4C8", L"C10@100"},       // a shaped-node field means nothing here
        {7, L"C12@150", L"C10@100"},
    };
    GuJin_TuY& hoop = Load(kColumnDetail, kStirrupTextEditHoop, L"C10@100");
    for (const Case& c : cases) {
        hoop.SetSpec(sys::RebarAltDenseSpacingSpec::FromText(L"C10@100"));
        hoop.SetText(c.field, c.typed, static_cast<unsigned>(std::wcslen(c.typed)), nullptr);
        EXPECT_EQ(Written(hoop.GetSpec()), c.notation) << c.field << " " << c.typed;
    }
}

TEST_F(StirrupTexts, ALabelWithEqualsHoldsItsNumbersAsFixedSizesAndTheEditIsOneUndoStep) {
    GuJin_TuY& hoop = Load(kColumnDetail, kStirrupTextEditHoop, L"C10@100");
    const std::wstring typed = L"☆=300x500";
    hoop.SetText(GuJin_TuY::kLabelField, typed.c_str(), static_cast<unsigned>(typed.size()), &canvas);
    EXPECT_EQ(hoop.labelText, typed);
    EXPECT_EQ(hoop.WrappedBars(), (std::vector<std::int32_t>{300, 500}));
    std::wstring label;
    hoop.BuildLabel(label);
    EXPECT_EQ(label, L"☆=300x500");
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    // Without "=" the text is kept but holds no sizes: the label is computed again.
    hoop.SetText(GuJin_TuY::kLabelField, L"12 34", 5, &canvas);
    EXPECT_TRUE(hoop.WrappedBars().empty());
    EXPECT_EQ(canvas.undoStack.Size(), 2u);
    ASSERT_TRUE(canvas.Undo());
    std::vector<GuJin_TuY*> stirrups;
    canvas.CollectStirrups(stirrups);
    ASSERT_EQ(stirrups.size(), 1u);
    EXPECT_EQ(stirrups[0]->WrappedBars(), (std::vector<std::int32_t>{300, 500}));
    // A bar typed in the legend is one step too, and undone back to the notation before.
    stirrups[0]->SetText(GuJin_TuY::kBarField, L"C14", 3, &canvas);
    EXPECT_EQ(Written(stirrups[0]->GetSpec()), L"C14@100");
    ASSERT_TRUE(canvas.Undo());
    stirrups.clear();
    canvas.CollectStirrups(stirrups);
    ASSERT_EQ(stirrups.size(), 1u);
    EXPECT_EQ(Written(stirrups[0]->GetSpec()), L"C10@100");
}

// A leg typed is the whole number at the start of the text. One of no length (no number among
// them) or of a negative one would leave the bar without its direction there: refused on the
// prompt line, the bar keeping its path.
TEST_F(StirrupTexts, ATypedLegLengthMovesTheFirstVertexOrEveryLaterOne) {
    testing::OpenProject project(L"/tmp");
    struct Case {
        std::uint64_t field;
        const wchar_t* typed;
        Path path;
        std::wstring prompt; // empty: nothing said
    };
    const Case cases[] = {
        {100, L"250", {{50, 0}, {300, 0}, {300, 200}, {600, 200}}, L""},
        {101, L"250", {{0, 0}, {300, 0}, {300, 250}, {600, 250}}, L""},
        {102, L"100", {{0, 0}, {300, 0}, {300, 200}, {400, 200}}, L""},
        {100, L"abc", kStep, L"长度 abc 不在 1～2147483647 之间，请重新输入"},
        {101, L"0", kStep, L"长度 0 不在 1～2147483647 之间，请重新输入"},
        {101, L"-50", kStep, L"长度 -50 不在 1～2147483647 之间，请重新输入"},
        {102, L"99.6", {{0, 0}, {300, 0}, {300, 200}, {399, 200}}, L""},
        {102, L"120mm", {{0, 0}, {300, 0}, {300, 200}, {420, 200}}, L""},
        {103, L"100", kStep, L""}, // no such leg
    };
    GuJin_TuY& bar = Load(kShapedNodeDetail, kStep, L"C10@150", 1);
    for (const Case& c : cases) {
        project.app.prompts.clear();
        bar.SetPath(kStep);
        bar.SetText(c.field, c.typed, static_cast<unsigned>(std::wcslen(c.typed)), nullptr);
        EXPECT_EQ(project.app.prompts, c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.field << " " << c.typed;
        ASSERT_EQ(bar.Path().size(), c.path.size()) << c.field;
        for (std::size_t i = 0; i < c.path.size(); ++i)
            EXPECT_EQ(bar.Path()[i].point, c.path[i].point) << c.field << " " << c.typed << " vertex " << i;
    }
}

TEST_F(StirrupTexts, AShapedNodeNotationTypedInPlaceIsACountOrASpacingByTheMode) {
    GuJin_TuY& bar = Load(kShapedNodeDetail, kStep, L"C10@150", 1);
    bar.SetText(GuJin_TuY::kShapedNotationField, L"4C8", 3, nullptr);
    EXPECT_EQ(bar.GetSpec().Spacing(), 4);
    EXPECT_EQ(bar.GetSpec().Spec().DiameterInt(), 8);
    EXPECT_EQ(bar.GetSpec().SecondSpec().DiameterInt(), 56) << "the count form's mark";
    bar.SetText(GuJin_TuY::kShapedNotationField, L"C12@100", 7, nullptr);
    EXPECT_EQ(Written(bar.GetSpec()), L"C12@100");
    // Mode 4 takes only a count.
    canvas.mode = kAnchoredShapedNodeDetail;
    bar.SetText(GuJin_TuY::kShapedNotationField, L"C14@150", 7, nullptr);
    EXPECT_EQ(Written(bar.GetSpec()), L"C12@100");
    bar.SetText(GuJin_TuY::kShapedNotationField, L"6C10", 4, nullptr);
    EXPECT_EQ(bar.GetSpec().Spacing(), 6);
    EXPECT_NE(bar.GetSpec().SecondSpec().DiameterInt(), 56);
}

TEST_F(StirrupTexts, AShapedNodeBarWritesEachStraightLegsLengthAndItsNotationAtTheLongest) {
    struct Expected {
        std::intptr_t tag;
        const wchar_t* text;
        Point2d at;
        double angle;
    };
    const double up = std::numbers::pi / 2;
    struct Case {
        const char* what;
        Path path;
        int mode;
        const wchar_t* notation;
        std::vector<Expected> texts;
    };
    const Case cases[] = {
        {"rightwards, mode 3",
         kStep,
         kShapedNodeDetail,
         L"C10@150",
         {{100, L"300", {150, 5}, 0},
          {101, L"200", {295, 100}, up},
          {102, L"300", {450, 205}, 0},
          {5, L"C10@150", {150, -17}, 0}}},
        // Run leftwards the texts are turned upright and lifted by 12 to the same side.
        {"leftwards, mode 4",
         {{600, 200}, {300, 200}, {300, 0}, {0, 0}},
         kAnchoredShapedNodeDetail,
         L"C8@200",
         {{100, L"300", {450, 183}, 0},
          {101, L"200", {305, 100}, -up},
          {102, L"300", {150, -17}, 0},
          {5, L"4C8", {450, 217}, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene own;
        GuJin_TuY& bar = own.Load(c.mode, c.path, c.notation, 1);
        if (c.mode == kAnchoredShapedNodeDetail) {
            // Four bars, held as a spacing of 4.
            sys::RebarAltDenseSpacingSpec four = bar.GetSpec();
            four.SetSpacings(4, 0);
            bar.SetSpec(four);
        }
        Recorder r;
        bar.Draw(&r, false);
        ASSERT_EQ(r.texts.size(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(r.texts[i].tag, c.texts[i].tag) << i;
            EXPECT_EQ(r.texts[i].text, c.texts[i].text) << i;
            EXPECT_NEAR(r.texts[i].at.x, c.texts[i].at.x, 1e-9) << i;
            EXPECT_NEAR(r.texts[i].at.y, c.texts[i].at.y, 1e-9) << i;
            EXPECT_NEAR(r.texts[i].angle, c.texts[i].angle, 1e-9) << i;
        }
        EXPECT_EQ(r.colour, 0xFF0000);
        // The line bar is filled as a bar 12 wide, not drawn as its centre line.
        ASSERT_FALSE(r.widths.empty());
        EXPECT_EQ(r.widths.front(), 12);
    }
}

TEST_F(StirrupTexts, AnArcLegHasNoLengthAndAStirrupThroughTheBarsIsABandSixWide) {
    Path arc = kStep;
    arc[1].bulge = 0.5;
    GuJin_TuY& bar = Load(kShapedNodeDetail, arc, L"C10@150", 0);
    Recorder r;
    bar.Draw(&r, false);
    for (const Recorder::Drawn& t : r.texts) EXPECT_NE(t.tag, 101) << "the arc's text";
    ASSERT_FALSE(r.widths.empty());
    for (double w : r.widths) EXPECT_EQ(w, 6);
    EXPECT_EQ(r.lines, 0);
}

TEST_F(StirrupTexts, TheFormworkEditionNeitherDrawsNorPicksAStirrup) {
    testing::OpenProject project(L"/tmp");
    GuJin_TuY& hoop = Load(kColumnDetail, kStirrupTextEditHoop, L"C10@100");
    Recorder screen;
    hoop.Draw(&screen, false);
    EXPECT_TRUE(screen.Nothing());
    Recorder pick;
    pick.kind = 2;
    GuJin_TuY::PickCallback(&hoop, &pick);
    EXPECT_TRUE(pick.Nothing());

    project.app.editionTag = 0x3130306E; // "n001"
    hoop.Draw(&screen, false);
    EXPECT_FALSE(screen.widths.empty());
    EXPECT_FALSE(screen.texts.empty());
    GuJin_TuY::PickCallback(&hoop, &pick);
    EXPECT_FALSE(pick.items.empty());
}

} // namespace
} // namespace pellimor
