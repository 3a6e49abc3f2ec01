// The secondary wall's editing form and its sketch canvas: shapes made from the wall, their
// grips and texts, the modified count through undo, the closing question, the write-back in
// one transaction with the tie notation, the formwork edition's tool bar, and the wall's
// double click reaching the editor.
#include <cmath>
#include <cwchar>
#include <deque>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/form_cun_mo_ban.h"
#include "plugins/durvane/forms/form_erci_qqg.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/secondarywall/erci_ggq_quick.h"
#include "plugins/korvath/common/tests/null_editor.h"

namespace durvane {
namespace {

using testing::WallHost;

struct Grips final : sys::QuickDraw::IGripList {
    std::vector<std::pair<int, sys::Point2d>> added;
    std::deque<sys::QuickDraw::Grip> store;
    sys::QuickDraw::Grip* Add(const sys::Point2d& at, void* data, bool) override {
        added.emplace_back(static_cast<int>(reinterpret_cast<std::intptr_t>(data)), at);
        store.push_back({});
        return &store.back();
    }
    void SetKind(int) override {}
    bool Has(int id) const {
        for (const auto& g : added)
            if (g.first == id) return true;
        return false;
    }
};

void* Grip(int id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(id)); }

ErCiXYJ SpacedRow() {
    ErCiXYJ row;
    row.direction = sys::Point2d(1, 0);
    row.alongStart = 100;
    row.alongEnd = 1300;
    row.acrossStart = 0;
    row.acrossEnd = 1000;
    row.rowFraction = 0.5f;
    row.spacing = sys::RebarSpacingSpec::FromText(L"C12@200");
    return row;
}

TEST(SecondaryWallShapes, GripFiveMovesTheRowByItsShareOfTheRangeAndStopsAtTheEnds) {
    ErciXYJ_Shape shape(nullptr);
    shape.row = SpacedRow();
    shape.ApplyGrip(5, sys::Point2d(0, 100), nullptr);
    EXPECT_FLOAT_EQ(shape.row.rowFraction, 0.6f);
    shape.ApplyGrip(5, sys::Point2d(0, 5000), nullptr);
    EXPECT_FLOAT_EQ(shape.row.rowFraction, 1.0f);
    shape.ApplyGrip(5, sys::Point2d(0, -5000), nullptr);
    EXPECT_FLOAT_EQ(shape.row.rowFraction, 0.0f);
}

TEST(SecondaryWallShapes, ACountRowHasNoRangeGrips) {
    ErciXYJ_Shape shape(nullptr);
    shape.row = SpacedRow();
    Grips spaced;
    shape.GetGrips(&spaced);
    EXPECT_TRUE(spaced.Has(3) && spaced.Has(4));
    shape.row.count = 2;
    Grips counted;
    shape.GetGrips(&counted);
    EXPECT_EQ(counted.added.size(), 3u);
    EXPECT_FALSE(counted.Has(3) || counted.Has(4));
}

TEST(SecondaryWallShapes, TypedGripMovesUseTheDiameterOnTheEndOnly) {
    ErciXYJ_Shape shape(nullptr);
    shape.row = SpacedRow();
    shape.ApplyGrip(2, sys::Point2d(10, 0), L"15d");
    EXPECT_EQ(shape.row.alongEnd, 1300 + 180);
    shape.ApplyGrip(2, sys::Point2d(-10, 0), L"15d");
    EXPECT_EQ(shape.row.alongEnd, 1300) << "backwards on the cursor's side";
    shape.ApplyGrip(1, sys::Point2d(10, 0), L"15");
    EXPECT_EQ(shape.row.alongStart, 115);
    shape.ApplyGrip(1, sys::Point2d(10, 0), L"15d");
    EXPECT_EQ(shape.row.alongStart, 130) << "the start takes the text's leading number";
    shape.ApplyGrip(2, sys::Point2d(10, 0), L"abc");
    EXPECT_EQ(shape.row.alongEnd, 1300) << "a text that does not evaluate changes nothing";
}

TEST(SecondaryWallShapes, LengthAndDescriptionTexts) {
    struct Case {
        const wchar_t* typed;
        std::uint8_t modes;
    } cases[] = {{L"1500<", 1}, {L">1500", 2}, {L">1500<", 3}, {L"1500", 3}};
    for (const Case& c : cases) {
        ErciXYJ_Shape shape(nullptr);
        shape.row = SpacedRow();
        shape.ApplyText(3, c.typed);
        EXPECT_EQ(shape.row.anchorModes, c.modes) << static_cast<const void*>(c.typed);
        EXPECT_EQ(shape.row.alongEnd, shape.row.alongStart + 1500);
    }
    ErciXYJ_Shape shape(nullptr);
    shape.ApplyText(1, L"水平筋@200");
    EXPECT_EQ(shape.row.pattern, L"水平筋[@]");
    shape.ApplyText(1, L"竖筋");
    EXPECT_EQ(shape.row.pattern, L"竖筋");
}

TEST(SecondaryWallShapes, ACountRowsNotationTakesTheCountBeforeTheGradeLetter) {
    struct Case {
        const wchar_t* typed;
        std::int32_t count;
        int diameter;
    } cases[] = {
        {L"2C14", 2, 14}, {L"C16", 4, 16}, // no count before the letter: it stays
        {L"3", 4, 12},                     // no letter: the whole text is no bar, nothing changes
        {L"5C", 5, 12},                    // a count, but no bar after the letter: the bar stays
        {L"0C18", 4, 12},                  // a count of 0 would make it a spaced row: refused
        {L"-2C18", 4, 12},                 // nor are there fewer than no bars
        {L"3xC18", 3, 18},                 // the count's leading number
        {L"x", 4, 12},
    };
    for (const Case& c : cases) {
        ErciXYJ_Shape shape(nullptr);
        shape.row = SpacedRow();
        shape.row.count = 4;
        shape.ApplyText(2, c.typed);
        EXPECT_EQ(shape.row.count, c.count) << static_cast<const void*>(c.typed);
        EXPECT_EQ(shape.row.spacing.Spec().DiameterInt(), c.diameter) << static_cast<const void*>(c.typed);
    }
}

// What a row shape hands the canvas's renderer: the band's straight pieces and arcs, its
// outline lines, and the texts with their keys.
struct RowRecorder final : sys::QuickDraw::IRender {
    struct Text {
        std::wstring text;
        sys::Point2d at;
        double angle;
        int alignment;
    };
    struct Piece {
        sys::Point2d a, b;
        double width;
    };
    std::intptr_t tag = 0;
    std::map<std::intptr_t, Text> texts;
    std::vector<Piece> pieces;
    int arcs = 0, lines = 0;

    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int) override {}
    void SetItem(const void*) override {}
    void DrawLine(const sys::Point2d&, const sys::Point2d&) override { ++lines; }
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    void DrawPolyline(const sys::Point2d* p, int n, double width, bool) override {
        if (n == 2) pieces.push_back({p[0], p[1], width});
    }
    void DrawBulgeSegment(const sys::Point2d&, const sys::Point2d&, double, double) override {}
    void DrawArc(const sys::Point2d&, double, double, double, double) override { ++arcs; }
    void DrawCircle(const sys::Point2d&, double) override {}
    void FillCircle(const sys::Point2d&, double) override {}
    void SetTextKey(std::uint64_t t) override { tag = t; }
    IRender* DrawText(const wchar_t* text, int n, const sys::Point2d& at, double, double angle, int alignment,
                      double) override {
        texts[tag] = {std::wstring(text, n), at, angle, alignment};
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const sys::Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0.0; }
};

// The row along x from 100 to 1300, laid out over 0..1100 and drawn at its middle, y = 550.
// C12@200 from 50 mm inside the range: 50, 250, 450, 650, 850, 1050, six bars.
ErCiXYJ LabelledRow() {
    ErCiXYJ row = SpacedRow();
    row.acrossEnd = 1100;
    row.pattern = L"水平筋[@]";
    row.layers = 3;
    row.anchorModes = 2; // the start not from the origin: ">" before the length
    return row;
}

TEST(SecondaryWallShapes, ARowShowsItsLengthNotationAndDescriptionAboveAndBelowItsBand) {
    ErciXYJ_Shape shape(nullptr);
    shape.row = LabelledRow();
    RowRecorder drawn;
    shape.Draw(&drawn, false);
    // m = (700, 550), p = (0, 1), angle 0: the length 15 above, the notation 15 below and the
    // description 75 below, each centred on x = 700.
    struct Expected {
        std::intptr_t key;
        const wchar_t* text;
        double x, y;
        int alignment;
    } cases[] = {{3, L">1200", 700, 565, 1}, {2, L"6C12@200双层", 700, 535, 9}, {1, L"水平筋@200", 700, 475, 9}};
    for (const Expected& c : cases) {
        ASSERT_TRUE(drawn.texts.count(c.key)) << c.key;
        const RowRecorder::Text& t = drawn.texts[c.key];
        EXPECT_EQ(t.text, c.text) << c.key;
        EXPECT_NEAR(t.at.x, c.x, 1e-9) << c.key;
        EXPECT_NEAR(t.at.y, c.y, 1e-9) << c.key;
        EXPECT_EQ(t.alignment, c.alignment) << c.key;
        EXPECT_NEAR(t.angle, 0, 1e-12) << c.key;
    }
    // The label fraction 0.75 moves the texts (0.75 - 0.5) * 1200 = 300 along the row.
    shape.row.labelFraction = 0.75f;
    RowRecorder moved;
    shape.Draw(&moved, false);
    EXPECT_NEAR(moved.texts[3].at.x, 1000, 1e-9);
    EXPECT_NEAR(moved.texts[1].at.y, 475, 1e-9);
}

TEST(SecondaryWallShapes, TheBandIsTwelveWideWithItsOutlineAndItsHooks) {
    ErciXYJ_Shape shape(nullptr);
    shape.row = LabelledRow();
    RowRecorder plain;
    shape.Draw(&plain, false);
    ASSERT_EQ(plain.pieces.size(), 1u) << "no hooks, no bends: one straight piece";
    EXPECT_EQ(plain.pieces[0].a, sys::Point2d(100, 550));
    EXPECT_EQ(plain.pieces[0].b, sys::Point2d(1300, 550));
    EXPECT_DOUBLE_EQ(plain.pieces[0].width, 12.0);
    EXPECT_EQ(plain.lines, 2) << "the band's two edges";
    EXPECT_EQ(plain.arcs, 0);

    shape.row.startHook = 3; // 180°: the hook bends round
    shape.row.endHook = 1;   // 90°: a leg
    RowRecorder hooked;
    shape.Draw(&hooked, false);
    EXPECT_GT(hooked.arcs, 0) << "the hooks' bends";
    EXPECT_GT(hooked.pieces.size(), 2u) << "the body and the hooks' legs";
}

TEST(SecondaryWallShapes, EachBendShowsItsLengthOnItsOwnSegmentUnderItsKey) {
    ErciXYJ_Shape shape(nullptr);
    shape.row = LabelledRow();
    shape.row.startBends = {{90, 200}};
    shape.row.endBends = {{90, 100}, {90, 50}};
    RowRecorder drawn;
    shape.Draw(&drawn, false);
    // The sketch: (100, 750), (100, 550), (1300, 550), (1300, 650), (1250, 650).
    // Key 4, the start bend: from the body (100, 550) up to (100, 750): direction (0, 1),
    // angle pi/2 (not turned), its left (-1, 0): (100 - 15, 650).
    // Key 5, the first end bend: (1300, 550) to (1300, 650): (1285, 600), pi/2.
    // Key 6, the second: (1300, 650) to (1250, 650), direction (-1, 0) reads upside down, so
    // turned: angle pi + pi, its left (0, -1) negated: (1275, 650 + 15).
    struct Expected {
        std::intptr_t key;
        const wchar_t* text;
        double x, y, angle;
    } cases[] = {{4, L"200", 85, 650, std::numbers::pi / 2},
                 {5, L"100", 1285, 600, std::numbers::pi / 2},
                 {6, L"50", 1275, 665, 2 * std::numbers::pi}};
    for (const Expected& c : cases) {
        ASSERT_TRUE(drawn.texts.count(c.key)) << c.key;
        const RowRecorder::Text& t = drawn.texts[c.key];
        EXPECT_EQ(t.text, c.text) << c.key;
        EXPECT_NEAR(t.at.x, c.x, 1e-9) << c.key;
        EXPECT_NEAR(t.at.y, c.y, 1e-9) << c.key;
        EXPECT_NEAR(std::remainder(t.angle - c.angle, 2 * std::numbers::pi), 0, 1e-9) << c.key;
        EXPECT_EQ(t.alignment, 1) << c.key;
    }
    EXPECT_FALSE(drawn.texts.count(7)) << "three bends, three texts";
}

// An opening's width or height typed below 100 mm is ignored without a word, the opening keeping
// its size: the text's leading number ("90O" is 90, a text without a number 0).
TEST(SecondaryWallShapes, OpeningSizesUnder100AreIgnoredAndGripsMoveTheWholeOpening) {
    WallHost host;
    ErciDK_Shape shape(nullptr);
    shape.opening = {1000, 2000, 2100, 0};
    const struct {
        int key;
        const wchar_t* typed;
    } ignored[] = {{1, L"50"}, {1, L"90O"}, {2, L""}, {2, L"-300"}};
    for (const auto& c : ignored) {
        shape.ApplyText(c.key, c.typed);
        EXPECT_DOUBLE_EQ(shape.opening.end, 2000) << c.typed;
        EXPECT_EQ(shape.opening.height, 2100) << c.typed;
    }
    EXPECT_TRUE(host.app.prompts.empty());
    shape.ApplyText(1, L"900");
    EXPECT_DOUBLE_EQ(shape.opening.end, 1900);
    shape.ApplyText(2, L"1200mm");
    EXPECT_EQ(shape.opening.height, 1200);
    shape.ApplyGrip(1, sys::Point2d(), L"100");
    EXPECT_DOUBLE_EQ(shape.opening.start, 900);
    EXPECT_DOUBLE_EQ(shape.opening.end, 1800);
    shape.ApplyGrip(4, sys::Point2d(0, 250.6), nullptr);
    EXPECT_EQ(shape.opening.bottom, 250);
    EXPECT_EQ(shape.opening.height, 1200);
}

class SecondaryWallEditor : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Form_ErciQQG::Messages();
        Form_ErciQQG::Messages() = Ask;
        asked = 0;
        auto made = std::make_unique<ErCiCGGQiangGj>();
        made->path = {{sys::PolyVertex(0, 0), {{500, 1400, 2100, 0}}},
                      {sys::PolyVertex(3000, 0), {{100, 300, 500, 900}}},
                      {sys::PolyVertex(3000, 3000), {}}};
        ErCiXYJ row = SpacedRow();
        made->barItems = {row, row};
        for (ErCiXYJ& item : made->barItems) item.owner = made.get();
        made->ties.tie.AssignText(L"C6@400x400矩");
        made->name = L"QQ1";
        wall = made.get();
        host.database.Put(std::move(made), WallHost::kFloor);
    }
    void TearDown() override { Form_ErciQQG::Messages() = previous; }
    static int Ask(HWND, const wchar_t*, const wchar_t*, UINT) {
        ++asked;
        return answer;
    }
    int Shapes(const Form_ErciQQG& form, int kind) const {
        int n = 0;
        for (const auto& entry : form.canvas.shapes)
            if ((entry->flags & sys::QuickDraw::kRemoved) == 0 &&
                dynamic_cast<ErciGGQ_Shape*>(entry->shape)->ShapeKind() == kind)
                ++n;
        return n;
    }

    static inline int asked = 0;
    static inline int answer = IDYES;
    WallHost host;
    ErCiCGGQiangGj* wall = nullptr;
    Form_ErciQQG::MessageFunction previous = nullptr;
};

TEST_F(SecondaryWallEditor, TheCanvasShowsTheRowsAndTheFirstSegmentsOpenings) {
    Form_ErciQQG form(wall);
    form.canvas.Load(*wall);
    EXPECT_EQ(Shapes(form, 0), 2);
    EXPECT_EQ(Shapes(form, 1), 1);
    EXPECT_TRUE(form.canvas.undoStack.Empty()) << "loading records nothing";
    EXPECT_FALSE(form.IsModified());
}

TEST_F(SecondaryWallEditor, AnEditAndItsUndoLeaveTheFormUnmodified) {
    Form_ErciQQG form(wall);
    form.canvas.Load(*wall);
    auto* shape = form.canvas.shapes.front()->shape;
    shape->MoveGrip(Grip(2), sys::Point2d(100, 0), nullptr, 0, &form.canvas);
    EXPECT_TRUE(form.IsModified());
    EXPECT_EQ(form.canvas.undoStack.Size(), 1u);
    form.OnUndoClick(nullptr, nullptr);
    EXPECT_FALSE(form.IsModified());
    EXPECT_EQ(static_cast<ErciXYJ_Shape*>(shape)->row.alongEnd, 1300);
    form.WndProc(WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, 0) << "nothing to save, nothing asked";
}

// An opening's size typed on the canvas below 100 mm changes nothing and leaves the form
// unmodified, with no undo step and no word, so that closing it asks nothing; one taken is one
// undo step.
TEST_F(SecondaryWallEditor, ARefusedOpeningSizeLeavesTheFormUnmodified) {
    Form_ErciQQG form(wall);
    form.canvas.Load(*wall);
    auto* opening = new ErciDK_Shape(&form.canvas);
    opening->opening = {1000, 2000, 1200, 900};
    form.canvas.AddShape(opening);
    host.app.prompts.clear();
    opening->SetText(1, L"50", 2, &form.canvas);
    EXPECT_TRUE(host.app.prompts.empty());
    EXPECT_DOUBLE_EQ(opening->opening.end, 2000);
    EXPECT_FALSE(form.IsModified());
    EXPECT_EQ(form.canvas.undoStack.Size(), 0u);
    opening->SetText(1, L"1500", 4, &form.canvas);
    EXPECT_DOUBLE_EQ(opening->opening.end, 2500);
    EXPECT_TRUE(form.IsModified());
    EXPECT_EQ(form.canvas.undoStack.Size(), 1u);
    form.OnUndoClick(nullptr, nullptr);
    EXPECT_DOUBLE_EQ(opening->opening.end, 2000);
    EXPECT_FALSE(form.IsModified());
    form.WndProc(WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, 0) << "nothing to save, nothing asked";
}

// A bend's length typed on the canvas is its leading number: a text without one (0) changes
// nothing and leaves the row and the form unmodified, with no undo step and no word, so that
// closing it asks nothing; one taken is one undo step.
TEST_F(SecondaryWallEditor, ARefusedBendLeavesTheFormUnmodified) {
    Form_ErciQQG form(wall);
    form.canvas.Load(*wall);
    auto* shape = static_cast<ErciXYJ_Shape*>(form.canvas.shapes.front()->shape);
    shape->row.startBends = {{90, 200}};
    shape->row.endBends = {{90, 100}};
    const struct {
        std::uint64_t key;
        const wchar_t* typed;
    } refused[] = {{4, L"abc"}, {5, L""}, {5, L"0"}};
    for (const auto& c : refused) {
        host.app.prompts.clear();
        shape->SetText(c.key, c.typed, static_cast<unsigned>(std::wcslen(c.typed)), &form.canvas);
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
        EXPECT_EQ(shape->row.startBends, (std::vector<ErCiBend>{{90, 200}})) << c.typed;
        EXPECT_EQ(shape->row.endBends, (std::vector<ErCiBend>{{90, 100}})) << c.typed;
        EXPECT_FALSE(form.IsModified()) << c.typed;
        EXPECT_EQ(form.canvas.undoStack.Size(), 0u) << c.typed;
    }
    shape->SetText(5, L"150d", 4, &form.canvas);
    EXPECT_EQ(shape->row.endBends, (std::vector<ErCiBend>{{90, 150}}));
    EXPECT_TRUE(form.IsModified());
    EXPECT_EQ(form.canvas.undoStack.Size(), 1u);
    form.OnUndoClick(nullptr, nullptr);
    EXPECT_EQ(shape->row.endBends, (std::vector<ErCiBend>{{90, 100}}));
    EXPECT_FALSE(form.IsModified());
    form.WndProc(WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, 0) << "nothing to save, nothing asked";
}

// A bar row's texts and a typed grip move, on a row or an opening, that change nothing (no
// number, 0, a notation that does not read, a count of 0) say nothing and leave the shape and
// the form unmodified, with no undo step; the leading number of a text moves or sizes.
TEST_F(SecondaryWallEditor, ARefusedOrIdleRowTextOrGripMoveLeavesTheFormUnmodified) {
    Form_ErciQQG form(wall);
    form.canvas.Load(*wall);
    auto* spaced = static_cast<ErciXYJ_Shape*>(form.canvas.shapes[0]->shape);
    auto* counted = static_cast<ErciXYJ_Shape*>(form.canvas.shapes[1]->shape);
    auto* opening = static_cast<ErciDK_Shape*>(form.canvas.shapes[2]->shape);
    counted->row.count = 4;
    const ErCiXYJ spacedBefore = spaced->row, countedBefore = counted->row;
    const ErCiOpening openingBefore = opening->opening;
    enum On { kSpaced, kCounted, kOpening };
    const struct {
        On on;
        int grip; // 0: the text of the key is typed over
        int key;
        const wchar_t* typed;
    } cases[] = {
        {kSpaced, 0, 1, L"@200"}, // the text the row shows for its pattern
        {kSpaced, 0, 2, L"abc"},          {kSpaced, 0, 2, L"6C12@200双层"}, {kSpaced, 0, 3, L"abc"},
        {kSpaced, 0, 3, L"1200"},         {kCounted, 0, 2, L"xC14"},       {kCounted, 0, 2, L"0C14"},
        {kCounted, 0, 2, L"4C12"},        {kSpaced, 1, 0, L"abc"},         {kSpaced, 2, 0, L"abc"},
        {kSpaced, 3, 0, L"0"},            {kOpening, 1, 0, L"abc"},        {kOpening, 4, 0, L""},
        {kOpening, 2, 0, L"0"},
    };
    for (const auto& c : cases) {
        host.app.prompts.clear();
        sys::QuickDraw::IShape* shape = c.on == kSpaced ? static_cast<sys::QuickDraw::IShape*>(spaced)
                                        : c.on == kCounted ? static_cast<sys::QuickDraw::IShape*>(counted)
                                                           : opening;
        if (c.grip == 0)
            shape->SetText(static_cast<std::uint64_t>(c.key), c.typed, static_cast<unsigned>(std::wcslen(c.typed)),
                           &form.canvas);
        else
            shape->MoveGrip(Grip(c.grip), sys::Point2d(100, 100), c.typed, 0, &form.canvas);
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
        EXPECT_TRUE(spaced->row.SameAs(spacedBefore)) << c.typed;
        EXPECT_TRUE(counted->row.SameAs(countedBefore)) << c.typed;
        EXPECT_EQ(opening->opening, openingBefore) << c.typed;
        EXPECT_FALSE(form.IsModified()) << c.typed;
        EXPECT_EQ(form.canvas.undoStack.Size(), 0u) << c.typed;
    }
    // 1500 long from the start corner, by the leading number after ">": the end 1500 past the
    // start at 100.
    spaced->SetText(3, L">1500x<", 7, &form.canvas);
    EXPECT_EQ(spaced->row.alongEnd, 1600);
    EXPECT_EQ(spaced->row.anchorModes, 3);
    EXPECT_EQ(form.canvas.undoStack.Size(), 1u);
    // Moved left by the leading 300 of "300abc": from 500 to 200, its 900 width kept.
    opening->MoveGrip(Grip(1), sys::Point2d(-10, 0), L"300abc", 0, &form.canvas);
    EXPECT_DOUBLE_EQ(opening->opening.start, 200);
    EXPECT_DOUBLE_EQ(opening->opening.end, 1100);
    EXPECT_EQ(form.canvas.undoStack.Size(), 2u);
    form.OnUndoClick(nullptr, nullptr);
    form.OnUndoClick(nullptr, nullptr);
    EXPECT_TRUE(spaced->row.SameAs(spacedBefore));
    EXPECT_EQ(opening->opening, openingBefore);
    EXPECT_FALSE(form.IsModified());
    form.WndProc(WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, 0) << "nothing to save, nothing asked";
}

TEST_F(SecondaryWallEditor, SavingWritesTheShapesBackInOneTransaction) {
    Form_ErciQQG form(wall);
    form.canvas.Load(*wall);
    static_cast<ErciXYJ_Shape*>(form.canvas.shapes[0]->shape)->row.alongEnd = 2000;
    form.canvas.RemoveShape(form.canvas.shapes[1]->shape);
    static_cast<ErciDK_Shape*>(form.canvas.shapes[2]->shape)->opening.end = 1500;
    form.tieText->ChangeText(L"C8@300x600梅");
    ++form.canvas.modifyCount;
    answer = IDYES;
    const int before = host.database.commits;
    form.WndProc(WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(host.database.commits, before + 1);
    ASSERT_EQ(wall->barItems.size(), 1u);
    EXPECT_EQ(wall->barItems[0].alongEnd, 2000);
    EXPECT_EQ(wall->barItems[0].owner, wall);
    EXPECT_DOUBLE_EQ(wall->path[0].openings.at(0).end, 1500);
    EXPECT_EQ(wall->path[1].openings.size(), 1u) << "other segments keep their openings";
    EXPECT_EQ(wall->ties.tie.spacingAcross, 300);
    EXPECT_EQ(wall->ties.tie.spacingAlong, 600);
    EXPECT_EQ(wall->ties.text, L"@300x600");
}

TEST_F(SecondaryWallEditor, CancelKeepsTheFormAndNoLeavesTheWall) {
    Form_ErciQQG form(wall);
    form.canvas.Load(*wall);
    static_cast<ErciXYJ_Shape*>(form.canvas.shapes[0]->shape)->row.alongEnd = 2000;
    ++form.canvas.modifyCount;
    answer = IDCANCEL;
    EXPECT_EQ(form.WndProc(WM_CLOSE, 0, 0), 0);
    EXPECT_TRUE(form.IsModified());
    answer = IDNO;
    form.WndProc(WM_CLOSE, 0, 0);
    EXPECT_EQ(wall->barItems[0].alongEnd, 1300);
    EXPECT_EQ(host.database.commits, 0);
}

TEST_F(SecondaryWallEditor, ATieTextThatDoesNotParseIsPutBackAndAnUntickedBoxClearsTheTies) {
    Form_ErciQQG form(wall);
    form.canvas.Load(*wall);
    EXPECT_TRUE(form.tieBox->IsChecked());
    form.tieText->ChangeText(L"abc");
    EXPECT_EQ(form.tieText->Text(), L"C6@400x400矩");
    EXPECT_FALSE(form.IsModified());
    form.tieText->ChangeText(L"C6@400");
    EXPECT_EQ(form.canvas.modifyCount, 1);
    // A text that parses with more after it is kept as typed.
    form.tieText->ChangeText(L"C8@300x600梅 拉筋");
    EXPECT_EQ(form.tieText->Text(), L"C8@300x600梅 拉筋");
    EXPECT_EQ(form.canvas.modifyCount, 2);
    form.tieBox->SetChecked(false);
    form.SaveToWall();
    EXPECT_FALSE(wall->ties.tie.IsValid());
}

TEST_F(SecondaryWallEditor, MiddleIsExclusiveOfNearAndFar) {
    Form_ErciQQG form(wall);
    EXPECT_EQ(form.LayerMask(), 3);
    form.middleBox->SetChecked(true);
    form.OnMiddleChanged(nullptr, nullptr);
    EXPECT_EQ(form.LayerMask(), 4);
    form.nearBox->SetChecked(true);
    form.OnNearFarChanged(nullptr, nullptr);
    EXPECT_EQ(form.LayerMask(), 1);
}

TEST_F(SecondaryWallEditor, TheFormworkEditionShowsTemplateUndoRedoAndDimensionAndSavingClearsTheTies) {
    host.app.editionTag = 0x3130306D; // "m001"
    Form_ErciQQG form(wall);
    EXPECT_EQ(form.tieBox, nullptr);
    EXPECT_EQ(form.nearBox, nullptr);
    int buttons = 0;
    for (const auto& item : form.toolBar.Items())
        if (dynamic_cast<ui::ToolBar::ToolBarSeparator*>(item.get()) == nullptr) ++buttons;
    EXPECT_EQ(buttons, 4);
    form.canvas.Load(*wall);
    form.SaveToWall();
    EXPECT_FALSE(wall->ties.tie.IsValid());
    EXPECT_EQ(form.LayerMask(), 0);
}

// The canvas takes what the tool bar along the top and the status bar along the foot leave:
// full width, from the tool bar's bottom edge to the status bar's top edge, whatever the size.
TEST_F(SecondaryWallEditor, TheCanvasFillsTheSpaceBetweenTheToolBarAndTheStatusBar) {
    Form_ErciQQG form(wall);
    form.ShowModeless(nullptr);
    ASSERT_NE(form.Hwnd(), nullptr);
    ASSERT_NE(form.statusBar, nullptr);
    const auto inForm = [&](HWND child) {
        RECT box{};
        GetWindowRect(child, &box);
        MapWindowPoints(nullptr, form.Hwnd(), reinterpret_cast<POINT*>(&box), 2);
        return box;
    };
    for (const SIZE size : {SIZE{900, 600}, SIZE{420, 300}}) {
        SetWindowPos(form.Hwnd(), nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOMOVE);
        RECT client{};
        GetClientRect(form.Hwnd(), &client);
        const RECT tools = inForm(form.toolBar.Hwnd());
        const RECT status = inForm(form.statusBar);
        const RECT canvas = inForm(form.canvasHost.Hwnd());
        EXPECT_GT(tools.bottom, 0);
        EXPECT_GT(status.bottom - status.top, 0);
        EXPECT_EQ(status.bottom, client.bottom) << "the status bar stands on the foot";
        EXPECT_EQ(canvas.left, 0);
        EXPECT_EQ(canvas.right, client.right);
        EXPECT_EQ(canvas.top, tools.bottom);
        EXPECT_EQ(canvas.bottom, status.top);
    }
    DestroyWindow(form.Hwnd());
}

void* g_dialogRows = nullptr;
std::size_t g_rowCount = 0;
void SeeDialog(ui::Form& dialog, HWND) {
    g_dialogRows = &dialog;
    wchar_t name[32] = {};
    static_cast<Form_CunMoBan&>(dialog).nameText.GetText(name, 32);
    g_rowCount = std::wstring(name) == L"QQ1" ? 1 : 0;
}

TEST_F(SecondaryWallEditor, TheTemplateButtonShowsTheSaveDialogAndTheDoubleClickTheEditor) {
    const auto before = Form_ErciQQG::TemplateDialog();
    Form_ErciQQG::TemplateDialog() = SeeDialog;
    {
        Form_ErciQQG form(wall);
        form.canvas.Load(*wall);
        form.OnTemplateClick(nullptr, nullptr);
        EXPECT_NE(g_dialogRows, nullptr);
        EXPECT_EQ(g_rowCount, 1u) << "named after the wall";
        EXPECT_EQ(form.CanvasRows().size(), 2u);
    }
    Form_ErciQQG::TemplateDialog() = before;

    struct Editor final : korvath::testing::NullEditor {
        int shown = 0;
        LRESULT ShowDialog(ui::Control* form) override {
            shown += dynamic_cast<Form_ErciQQG*>(form) != nullptr ? 1 : 0;
            return 0;
        }
    } editor;
    host.document.editor = &editor;
    wall->OpenEditor();
    EXPECT_EQ(editor.shown, 1);
    host.document.editor = nullptr;
}

} // namespace
} // namespace durvane
