// The elevation's bar groups as drawn texts under their keys and as the targets of typed texts:
// an edit reaches every bar of the group, is one undo record, and undo puts the bars back.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/elevation/qiang_gj_group_texts.h"
#include "tolvek/sys/quick/vector_image.h"

namespace durvane {
namespace {

// Groups of bars on one shared canvas are drawn into a recording renderer or exported to a vector
// image, and the tests read back texts, strokes and places. Edits go in as typed texts under a key
// made of item index and code, the same key a drawn text carries, and the checks then look at the
// bars themselves and at the undo stack. Vertical and strengthening groups hold plain pointers to
// bars owned elsewhere, while horizontal items own theirs. A test that hangs a local bar on the
// canvas therefore has to detach it and clear the undo and redo stacks before it ends.
class Recorder final : public sys::QuickDraw::IRender {
public:
    struct Text {
        std::wstring text;
        sys::Point2d at;
        // The key in force when the text was drawn, which names the item and code an edit of it
        // would reach; the closed top's text is expected to carry 0.
        std::uint64_t key;
        int colour;
    };
    struct Stroke {
        sys::Point2d a, b;
        // A plain line is recorded with width 1 and a polyline with the width it was drawn with,
        // so a test can tell a bar of diameter 12 from thin lines.
        double width;
        int colour;
    };
    // Colour and key are set by separate calls before a draw call, so both are kept here and
    // stamped on what follows. Nothing resets them or the lists, which is why a test takes a new
    // Recorder for a second drawing.
    int colour = 0;
    std::intptr_t tag = 0;
    std::vector<Text> texts;
    std::vector<Stroke> strokes;

    // Returns a copy of the first match in drawing order, or nullopt when no text was drawn under
    // the key. A second text under the same key would go unnoticed.
    std::optional<Text> Keyed(std::uint64_t key) const {
        for (const Text& t : texts)
            if (t.key == key) return t;
        return std::nullopt;
    }
    // Matches the whole text and ignores the key, which suits texts drawn without one, such as the
    // closed top.
    std::optional<Text> Find(const std::wstring& text) const {
        for (const Text& t : texts)
            if (t.text == text) return t;
        return std::nullopt;
    }

    std::intptr_t Command(int, void*) override { return 0; }
    // The matrix calls do nothing, so recorded coordinates are the raw arguments of the draw
    // calls. A shape that placed its parts by Translate or Scale would be recorded at its local
    // coordinates.
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int c) override { colour = c; }
    void SetItem(const void*) override {}
    void DrawLine(const sys::Point2d& a, const sys::Point2d& b) override { strokes.push_back({a, b, 1, colour}); }
    // Splits the polyline into one stroke per pair of neighbouring vertices: three vertices give
    // two strokes, one or none gives no stroke. Bulges and the last flag are dropped, so an arc
    // would be recorded as its chord.
    void DrawBulgePolyline(const sys::PolyVertex* v, int n, double width, bool) override {
        for (int i = 0; i + 1 < n; ++i)
            strokes.push_back({sys::Point2d(v[i].point.x, v[i].point.y), sys::Point2d(v[i + 1].point.x, v[i + 1].point.y), width, colour});
    }
    // The empty draw calls from here on leave no trace in the lists; a shape that switched to one
    // of them would seem to draw nothing in these tests.
    void DrawPolyline(const sys::Point2d*, int, double, bool) override {}
    void DrawBulgeSegment(const sys::Point2d&, const sys::Point2d&, double, double) override {}
    void DrawArc(const sys::Point2d&, double, double, double, double) override {}
    void DrawCircle(const sys::Point2d&, double) override {}
    void FillCircle(const sys::Point2d&, double) override {}
    // The item index sits in the upper 32 bits of the key, so the trip through the signed
    // pointer-sized tag keeps it only where pointers have 64 bits.
    void SetTextKey(std::uint64_t t) override { tag = t; }
    // Takes exactly n characters, so the text need not end in a null, and returns this renderer so
    // that the caller can go on with it.
    IRender* DrawText(const wchar_t* text, int n, const sys::Point2d& at, double, double, int, double) override {
        texts.push_back({std::wstring(text, n), at, static_cast<std::uint64_t>(tag), colour});
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const sys::Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0.0; }
};

// An ordinary bar from its foot z0 up to the storey's top (stored top 0: the storey is 3000
// without a document), two runs so that an edit must reach both.
std::unique_ptr<CQiang_LiJin> Bar(double z0, bool side) {
    auto bar = std::make_unique<CQiang_LiJin>();
    // Grade 3 is written as the letter C in the texts, so this bar is labelled C16.
    bar->spec = sys::GradeDiameter(3, 16);
    bar->points.resize(2);
    for (QiangBarPoint& p : bar->points) {
        p.bottom.z = z0;
        p.top.z = 0;
        p.topLegSide = side;
    }
    // Hook 200 and lap 560 are the starting values the later checks rely on; for example the
    // length shown is 3000 - 0 + 560 = 3560.
    bar->topLeg = 200;
    bar->jointKind = 3;
    bar->jointLength = 560;
    return bar;
}

class GroupTexts : public ::testing::Test {
protected:
    GroupTexts() {
        canvas.bottom = 0;
        canvas.top = 3000;
        bars.push_back(Bar(0, true));
        bars.push_back(Bar(0, true));
        group = new Qiang_LiJin_Zu_Shape(&canvas);
        // The bars stand at x = 200 and x = 400, and many expected coordinates below are offsets
        // from these two places. The items keep plain pointers, which stay good when the list
        // grows because each bar has its own allocation.
        for (std::size_t i = 0; i < bars.size(); ++i) {
            LiJinGroupItem item;
            item.upper = {static_cast<float>(200 + 200 * i), bars[i].get(), 0, &canvas, nullptr};
            item.hasUpper = true;
            group->items.push_back(item);
        }
        // The canvas takes over the shape here; the member stays only as a plain pointer for the
        // tests to use and must not be deleted.
        canvas.AddShape(group);
    }

    // Goes through SetText, the entry the shapes offer for an edited text, rather than changing a
    // bar directly, so parsing, refusal and the undo record are tested together. It takes the base
    // shape and so serves every kind of group.
    void Type(sys::QuickDraw::IShape* shape, std::size_t item, int code, const std::wstring& text) {
        shape->SetText(GroupTextKey(item, code), text.c_str(), static_cast<unsigned>(text.size()), &canvas);
    }

    durvane::testing::WallHost host; // records the prompt line
    // Declared before the canvas and so destroyed after it: the shapes and undo records on the
    // canvas go while the bars they refer to still exist. Changing the order of these members
    // would break that.
    std::vector<std::unique_ptr<CQiang_LiJin>> bars; // the form's list stands in here
    CQiangGouJian_CS_Zu canvas;
    Qiang_LiJin_Zu_Shape* group = nullptr;
};

// The second bar stands at 400 with its hook on the +x side, so the hook's text is expected 44 to
// the right of it and 6 above the storey's top of 3000. The gap is 0 because the foot lies on the
// bottom.
TEST_F(GroupTexts, EveryEditableTextCarriesItsItemAndCodeAndTheBarsLengthsShow) {
    Recorder r;
    group->Draw(&r, false);
    const auto hook = r.Keyed(GroupTextKey(1, 17));
    ASSERT_TRUE(hook.has_value()) << "the second bar's top hook";
    EXPECT_EQ(hook->text, L"200");
    EXPECT_DOUBLE_EQ(hook->at.x, 400 + 44);
    EXPECT_DOUBLE_EQ(hook->at.y, 3000 + 6);
    const auto lap = r.Keyed(GroupTextKey(0, 9));
    ASSERT_TRUE(lap.has_value());
    EXPECT_EQ(lap->text, L"560");
    const auto length = r.Keyed(GroupTextKey(0, 3));
    ASSERT_TRUE(length.has_value());
    EXPECT_EQ(length->text, L"3560") << "top - foot + lap";
    EXPECT_TRUE(r.Find(L"C16-").has_value());
    const auto gap = r.Keyed(GroupTextKey(0, 2));
    ASSERT_TRUE(gap.has_value()) << "a bar without a dowel shows its gap to the bottom";
    EXPECT_EQ(gap->text, L"0");
}

// The text is typed on item 1 only, yet both bars must change and leave one undo record. The cap
// runs from 150 to 250 around the first bar at 200; the check on its left end keeps the second
// bar's cap, around 400, from passing for it.
TEST_F(GroupTexts, AZeroOnTheTopHookClosesTheTopOfEveryBarAndDrawsTheCap) {
    Type(group, 1, 17, L"0");
    for (const auto& bar : bars) EXPECT_EQ(bar->topLeg, CQiang_LiJin::kStraightEnd);
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    Recorder r;
    group->Draw(&r, false);
    const auto closed = r.Find(L"封");
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(closed->key, 0u) << "the closed top is not edited in place";
    EXPECT_DOUBLE_EQ(closed->at.y, 3006);
    bool cap = false;
    for (const auto& s : r.strokes)
        if (s.a.y == 3000 && s.b.y == 3000 && std::fabs(s.b.x - s.a.x - 100) < 1e-9 && s.a.x == 150) cap = true;
    EXPECT_TRUE(cap) << "a 100-wide cap centred on the first bar";
    // With the top closed there is no hook length to show, so no text may remain under the hook's
    // key.
    EXPECT_FALSE(r.Keyed(GroupTextKey(0, 17)).has_value());
}

// The sign is spent on the side flag: true becomes false at both runs of both bars, and only the
// size 150 is stored. The text thus reads 150 without a sign and moves from 44 right of the bar to
// 44 left of it.
TEST_F(GroupTexts, AMinus150TurnsTheHookOfEveryRunAndStores150AndOneUndoPutsItBack) {
    Type(group, 0, 17, L"-150");
    for (const auto& bar : bars) {
        EXPECT_EQ(bar->topLeg, 150);
        for (const QiangBarPoint& p : bar->points) EXPECT_FALSE(p.topLegSide);
    }
    Recorder r;
    group->Draw(&r, false);
    const auto hook = r.Keyed(GroupTextKey(0, 17));
    ASSERT_TRUE(hook.has_value());
    EXPECT_EQ(hook->text, L"150");
    EXPECT_DOUBLE_EQ(hook->at.x, 200 - 44) << "now to the other side";

    // One Undo has to bring back the length and the side flags of both bars together, and Redo has
    // to apply them again.
    ASSERT_TRUE(canvas.Undo());
    for (const auto& bar : bars) {
        EXPECT_EQ(bar->topLeg, 200);
        for (const QiangBarPoint& p : bar->points) EXPECT_TRUE(p.topLegSide);
    }
    ASSERT_TRUE(canvas.Redo());
    EXPECT_EQ(bars[1]->topLeg, 150);
}

// A text typed on a group is its leading decimal number cut ("12x" is 12, "abc" 0), nothing
// said. Refused, changing no bar and making no undo step, is only a number that would wrap what
// keeps it: a lap past the record's 16 bits or below 0, a top hook of 65535 (the closed top).
TEST_F(GroupTexts, OnlyANumberThatWouldWrapLeavesEveryBarAsItWas) {
    for (const wchar_t* refused : {L"70000", L"-5"}) {
        Type(group, 0, 9, refused);
        for (const auto& bar : bars) EXPECT_EQ(bar->jointLength, 560) << refused;
    }
    Type(group, 0, 17, L"65535");
    for (const auto& bar : bars) EXPECT_EQ(bar->topLeg, 200);
    EXPECT_EQ(canvas.undoStack.Size(), 0u) << "no undo step for a refused text";
    Type(group, 0, 9, L"abc");
    for (const auto& bar : bars) EXPECT_EQ(bar->jointLength, 0) << "a lap of no number is 0";
    Type(group, 0, 9, L"700.9mm");
    for (const auto& bar : bars) EXPECT_EQ(bar->jointLength, 700);
    // Two accepted texts, "abc" stored as 0 and "700.9mm" stored as 700, make two steps; the three
    // refused before them add none.
    EXPECT_EQ(canvas.undoStack.Size(), 2u);
    EXPECT_TRUE(host.app.prompts.empty());
}

TEST_F(GroupTexts, LengthCodesMoveTheFootOrTheTopOfTheBars) {
    // The fields z0 and z1 are the stored foot and top expected after the edit. The top is stored
    // relative to the storey's top, so 200 means 3200 above the bottom. The lap of 560 takes no
    // part in the length typed under code 3.
    struct Case {
        int code;
        const wchar_t* text;
        double z0, z1;
    } cases[] = {
        {1, L"500", 500, 0},        // foot 500 above the bottom
        {4, L"1000", 2000, 0},      // foot 1000 below the top
        {3, L"3200", 0, 200},       // length 3200 from the foot: stored top 3200 - 3000
        {5, L"-100", 0, -100},      // 100 below the storey's top
        {7, L"150", 0, 0},          // a dowel's code: no dowel here
    };
    for (const Case& c : cases) {
        // Feet and tops go back to 0 before each case, since the edits would otherwise build on
        // each other: a foot left at 500 would change what a typed length of 3200 gives.
        for (auto& bar : bars)
            for (QiangBarPoint& p : bar->points) p.bottom.z = p.top.z = 0;
        Type(group, 0, c.code, c.text);
        for (const auto& bar : bars) {
            EXPECT_DOUBLE_EQ(bar->points[0].bottom.z, c.z0) << c.code;
            EXPECT_DOUBLE_EQ(bar->points[0].top.z, c.z1) << c.code;
        }
        EXPECT_EQ(bars[0]->topLeg, 200) << c.code;
    }
}

// The dowel reaches from -600 to 500, which its depth and stub hold as positive numbers. Typing
// 800 as the depth must move the foot to -800, and typing 900 as the stub must move its top and
// the foot of the bar above it, so that the two stay joined.
TEST_F(GroupTexts, ADowelsPileAndStubTextsSetItsDepthAndItsTopAboveTheBottom) {
    CQiang_LiJin dowel;
    dowel.points.resize(1);
    dowel.points[0].bottom.z = -600;
    dowel.points[0].top.z = 500;
    dowel.dowelDepth = 600;
    dowel.dowelStub = 500;
    group->items[0].lower = {200, &dowel, 0, &canvas, nullptr};
    group->items[0].hasLower = true;
    Recorder r;
    group->Draw(&r, false);
    ASSERT_TRUE(r.Keyed(GroupTextKey(0, 8)).has_value());
    EXPECT_EQ(r.Keyed(GroupTextKey(0, 8))->text, L"600");
    EXPECT_EQ(r.Keyed(GroupTextKey(0, 1))->text, L"500");
    Type(group, 0, 8, L"800");
    EXPECT_EQ(dowel.dowelDepth, 800);
    EXPECT_DOUBLE_EQ(dowel.points[0].bottom.z, -800);
    Type(group, 0, 1, L"900");
    EXPECT_DOUBLE_EQ(dowel.points[0].top.z, 900);
    EXPECT_EQ(dowel.dowelStub, 900);
    EXPECT_DOUBLE_EQ(bars[0]->points[0].bottom.z, 900) << "the bar above starts where the dowel now ends";
    // Takes back only the last edit, the stub, so the top returns from 900 to 500.
    ASSERT_TRUE(canvas.Undo());
    EXPECT_DOUBLE_EQ(dowel.points[0].top.z, 500);
    // The dowel is a local and ends before the fixture's canvas does, so the group's pointer to it
    // and the records of its edits go first. The redo stack matters too, because the Undo above
    // has put a record there.
    group->items[0].hasLower = false;
    group->items[0].lower.bar = nullptr;
    canvas.undoStack.Clear();
    canvas.redoStack.Clear();
}

// Unlike a vertical group, which turns a negative hook into a side and a positive length, this
// kind stores -150 itself and shows it with its sign. Both bars must take it although it is typed
// on the first.
TEST_F(GroupTexts, AStrengtheningHookKeepsTheSignOfWhatIsTyped) {
    CQiang_ZQJin a, b;
    for (CQiang_ZQJin* bar : {&a, &b}) {
        bar->points.resize(1);
        bar->topLeg = 200;
    }
    auto* zq = new Qiang_ZQJin_Zu_Shape(&canvas);
    for (CQiang_ZQJin* bar : {&a, &b}) {
        LiJinGroupItem item;
        item.upper = {500, bar, 0, &canvas, nullptr};
        item.hasUpper = true;
        zq->items.push_back(item);
    }
    canvas.AddShape(zq);
    Type(zq, 0, 7, L"-150");
    EXPECT_EQ(a.topLeg, -150);
    EXPECT_EQ(b.topLeg, -150);
    Recorder r;
    zq->Draw(&r, false);
    const auto hook = r.Keyed(GroupTextKey(1, 7));
    ASSERT_TRUE(hook.has_value());
    EXPECT_EQ(hook->text, L"-150");
    EXPECT_DOUBLE_EQ(hook->at.x, 500 - 6 - 50) << "a negative hook points to -x";
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(a.topLeg, 200);
    // Both bars are locals, so the records and the shape that refer to them are dropped while they
    // are still alive.
    canvas.undoStack.Clear();
    canvas.redoStack.Clear();
    canvas.RemoveShapes(false, true, false);
}

// The upper half of a text's key is the item index, so 1 is the middle one of the levels 100, 300
// and 500, and the group carries a single spec label there. For a lap the code is the joint's
// index, hence code 0 for the only joint.
TEST_F(GroupTexts, AHorizontalGroupTakesAValidSpecAndALapOnTheJointTheTextShows) {
    auto* h = new Qiang_SpJin_Zu_Shape(&canvas);
    for (int y : {100, 300, 500}) {
        auto item = std::make_unique<SpJinGroupItem>();
        item->canvas = &canvas;
        item->bar = std::make_unique<CQiang_SPGangJin>();
        item->bar->spec.Set(sys::GradeDiameter(3, 12), 200);
        QiangBarRun run;
        run.path.resize(2);
        run.path[1].point = sys::Point2d(3000, 0);
        run.levels = {y};
        item->bar->runs.push_back(run);
        item->bar->joints.push_back({0, 1500, 600, 3});
        h->items.push_back(std::move(item));
    }
    canvas.AddShape(h);
    Recorder r;
    h->Draw(&r, false);
    int labels = 0;
    for (const auto& t : r.texts)
        if (GroupTextCode(t.key) == kSpecLabelCode) {
            ++labels;
            EXPECT_EQ(t.key >> 32, 1u) << "the middle level's bar";
            EXPECT_EQ(t.text, L"C12");
        }
    EXPECT_EQ(labels, 1);
    ASSERT_TRUE(r.Keyed(GroupTextKey(2, 0)).has_value());
    EXPECT_EQ(r.Keyed(GroupTextKey(2, 0))->text, L"600");

    // A text that is no spec leaves the bars as they were, while C14 changes the diameter of all
    // three bars and must keep their spacing of 200.
    Type(h, 1, kSpecLabelCode, L"xyz");
    for (const auto& item : h->items) EXPECT_EQ(item->bar->spec.Spec().diameter, 12);
    Type(h, 1, kSpecLabelCode, L"C14");
    for (const auto& item : h->items) {
        EXPECT_EQ(item->bar->spec.Spec().diameter, 14);
        EXPECT_EQ(item->bar->spec.Spacing(), 200);
    }
    Type(h, 0, 0, L"700");
    for (const auto& item : h->items) {
        EXPECT_EQ(item->bar->joints[0].lapLength, 700);
        EXPECT_EQ(item->bar->joints[0].kind, 3);
    }
    ASSERT_TRUE(canvas.Undo());
    for (const auto& item : h->items) EXPECT_EQ(item->bar->joints[0].lapLength, 600);
}

TEST_F(GroupTexts, TheLayoutDrawingShowsTheFirstBarLappedWithItsHookAndItsTextsOnTheirLayers) {
    bars[0]->bottomLeg = 150;
    bars[0]->points[0].bottomLegSide = true;
    bars[1]->topLeg = CQiang_LiJin::kStraightEnd;
    sys::VectorImage image;
    // The list works both ways: the export reads the places already taken and appends the one it
    // chose, so groups exported one after another share it.
    std::vector<double> occupied{300};
    group->ExportGroup(image, occupied);
    ASSERT_EQ(occupied.size(), 2u);
    // Places 200 and 400: the median 400 lies 100 from the taken 300, not within 100, so the
    // group stands there.
    EXPECT_DOUBLE_EQ(occupied[1], 400);
    const sys::VectorImage::Item* bar = nullptr;
    std::vector<std::wstring> layers;
    for (const auto& item : image.items) {
        if (item.layer == L"立筋" && item.kind == sys::VectorImage::kPolyline && item.color == 0xFFFF00) bar = &item;
        if (item.kind == sys::VectorImage::kText) layers.push_back(item.layer + L":" + item.text);
    }
    ASSERT_NE(bar, nullptr);
    // The first bar only: its bottom hook's leg, then down the lap (x + 14), then up to the top
    // with its 200 top hook.
    ASSERT_GE(bar->points.size(), 8u);
    // Points are stored flat as x, y pairs. The hook's leg is drawn 100 long although its length
    // is 150; the real length appears only in the text.
    EXPECT_FLOAT_EQ(bar->points[0], 400 + 14 + 100);
    EXPECT_FLOAT_EQ(bar->points[1], 0);
    EXPECT_FLOAT_EQ(bar->points[2], 400 + 14);
    EXPECT_FLOAT_EQ(bar->points[3], -560);
    EXPECT_FLOAT_EQ(bar->points[5], 3000);
    auto has = [&](const std::wstring& entry) { return std::find(layers.begin(), layers.end(), entry) != layers.end(); };
    EXPECT_TRUE(has(L"立筋_弯钩:150"));
    EXPECT_TRUE(has(L"立筋_弯钩:200"));
    EXPECT_TRUE(has(L"立筋_接头:560"));
    EXPECT_TRUE(has(L"立筋_总长:3560"));
    EXPECT_TRUE(has(L"立筋_桩长:0")) << "the gap under a bar without a dowel";
    EXPECT_FALSE(has(L"立筋:封")) << "the second bar is not recorded";
}

TEST_F(GroupTexts, AVerticalGroupStandsAtItsMedianOrTheNextFreePlaceOrStepsOf200PastTheLast) {
    // Three bars given at 600, 200, 400: sorted 200, 400, 600, the median 400. A place is taken
    // when an occupied one lies less than 100 from it.
    bars.push_back(Bar(0, true));
    group->items.clear();
    for (auto [i, x] : {std::pair{0, 600.0f}, std::pair{1, 200.0f}, std::pair{2, 400.0f}}) {
        LiJinGroupItem item;
        item.upper = {x, bars[static_cast<std::size_t>(i)].get(), 0, &canvas, nullptr};
        item.hasUpper = true;
        group->items.push_back(item);
    }
    // The search starts at the median and only goes up: with 350 and 0 taken the group goes to
    // 600, although 200 would be free as well.
    struct Case {
        std::vector<double> occupied;
        double place;
    } cases[] = {
        {{}, 400},                // the median
        {{350, 0}, 600},          // 400 lies 50 from 350: the next, 600
        {{400, 650}, 800},        // 400 and 600 taken, none left: 600 + 200 = 800, 150 from 650
        {{400, 600, 800}, 1000},  // 600 + 200 = 800 taken too: 1000
        {{500}, 400},             // exactly 100 away is free
    };
    for (const Case& c : cases) {
        std::vector<double> occupied = c.occupied;
        sys::VectorImage image;
        group->ExportGroup(image, occupied);
        ASSERT_EQ(occupied.size(), c.occupied.size() + 1);
        EXPECT_DOUBLE_EQ(occupied.back(), c.place);
        // Only item 0 is recorded there (lapped: 14 to the right of its place).
        int bars = 0;
        for (const auto& item : image.items)
            if (item.layer == L"立筋" && item.kind == sys::VectorImage::kPolyline && item.color == 0xFFFF00) {
                ++bars;
                // The last vertex is the end of the 200 top hook, so the x four floats from the
                // end belongs to the vertex before it, the top of the bar itself.
                EXPECT_FLOAT_EQ(item.points[item.points.size() - 4], static_cast<float>(c.place + 14));
            }
        EXPECT_EQ(bars, 1);
    }
}

TEST_F(GroupTexts, AHorizontalGroupsLayoutStaggersItsLappedPiecesWithTheirLengthsJointsAndBends) {
    auto* h = new Qiang_SpJin_Zu_Shape(&canvas);
    auto item = std::make_unique<SpJinGroupItem>();
    item->canvas = &canvas;
    item->bar = std::make_unique<CQiang_SPGangJin>();
    item->bar->spec.Set(sys::GradeDiameter(3, 12), 200);
    QiangBarRun run;
    run.path.resize(2);
    run.path[1].point = sys::Point2d(6000, 0);
    run.levels = {300};
    item->bar->runs.push_back(run);
    item->bar->joints.push_back({0, 3000, 600, 3});
    item->bar->startBends = {{90, 150}};
    item->bar->endBends = {{-90, 200}};
    h->items.push_back(std::move(item));
    canvas.AddShape(h);
    // The expected coordinates hold only when the row runs left to right and one unit along the
    // path is one unit in the drawing, so both are checked first. Positions are then taken
    // relative to x0, the start of the row.
    ASSERT_TRUE(canvas.IsLeftToRight());
    ASSERT_DOUBLE_EQ(canvas.PositionAlongRow(sys::Point2d(6000, 0)) - canvas.PositionAlongRow(sys::Point2d(0, 0)), 6000);
    const double x0 = canvas.PositionAlongRow(sys::Point2d(0, 0));
    sys::VectorImage image;
    std::vector<double> occupied;
    h->ExportGroup(image, occupied);
    ASSERT_EQ(occupied, (std::vector<double>{300}));
    std::vector<const sys::VectorImage::Item*> pieces;
    std::vector<std::wstring> texts;
    for (const auto& it : image.items) {
        if (it.layer == L"水平筋" && it.kind == sys::VectorImage::kPolyline) pieces.push_back(&it);
        // Layer, text and rounded position are joined into one string, so a single lookup checks
        // that the right text stands on the right layer at the right place.
        if (it.kind == sys::VectorImage::kText)
            texts.push_back(it.layer + L":" + it.text + L"@" + std::to_wstring(static_cast<int>(std::lround(it.values[0] - x0))) +
                            L"," + std::to_wstring(static_cast<int>(std::lround(it.values[1]))));
    }
    ASSERT_EQ(pieces.size(), 2u);
    // The first piece rises from its start bend and runs past the joint by the lap.
    EXPECT_EQ(pieces[0]->points, (std::vector<float>{float(x0), 150, float(x0), 300, float(x0 + 3600), 300}));
    // The next one starts at the joint 22 higher and ends in its end bend.
    EXPECT_EQ(pieces[1]->points, (std::vector<float>{float(x0 + 3000), 322, float(x0 + 6000), 322, float(x0 + 6000), 122}));
    auto has = [&](const std::wstring& entry) { return std::find(texts.begin(), texts.end(), entry) != texts.end(); };
    // Labels stand at the middle of what they measure: the lap at 3000 + 600 / 2 = 3300, the first
    // piece's length at 3600 / 2 = 1800 and the second's at (3000 + 6000) / 2 = 4500, each 16
    // above its piece. The bend of 150 between y = 150 and 300 has its text at 225.
    EXPECT_TRUE(has(L"水平筋_接头:600@3300,316")) << "the lap on the piece it falls on";
    EXPECT_TRUE(has(L"水平筋_长度:3600@1800,316"));
    EXPECT_TRUE(has(L"水平筋_长度:3000@4500,338"));
    EXPECT_TRUE(has(L"水平筋_弯钩:150@-16,225"));
    EXPECT_TRUE(has(L"水平筋_弯钩:200@6064,222"));
    int specs = 0;
    // A search limited to position 0 is a test for the prefix, so the text and position after it
    // do not matter.
    for (const std::wstring& t : texts) specs += t.rfind(L"水平筋_钢筋级别:", 0) == 0 ? 1 : 0;
    EXPECT_EQ(specs, 2) << "one spec under each piece's length";
}

// A horizontal group shown at another level in the layout drawing keeps that level on its
// first bar, so that the bar stands there on the next segment's image too; the other bars keep
// theirs.
TEST_F(GroupTexts, AHorizontalGroupsLayoutLevelIsWrittenIntoItsFirstBar) {
    struct Case {
        const char* name;
        std::vector<double> occupied;
        double level; // levels 300, 500, 700: the median 500, then 700, then steps of 200
    } const cases[] = {
        {"free median", {}, 500},
        {"median taken", {450}, 700},
        {"all taken", {500, 700}, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* h = new Qiang_SpJin_Zu_Shape(&canvas);
        for (const std::int32_t y : {300, 500, 700}) {
            auto item = std::make_unique<SpJinGroupItem>();
            item->canvas = &canvas;
            item->bar = std::make_unique<CQiang_SPGangJin>();
            item->bar->spec.Set(sys::GradeDiameter(3, 12), 200);
            QiangBarRun run;
            run.path.resize(2);
            run.path[1].point = sys::Point2d(6000, 0);
            run.levels = {y};
            item->bar->runs.push_back(run);
            h->items.push_back(std::move(item));
        }
        canvas.AddShape(h);
        sys::VectorImage image;
        std::vector<double> occupied = c.occupied;
        h->ExportGroup(image, occupied);
        EXPECT_EQ(occupied.back(), c.level);
        // Item 0 held 300 before the export and must now hold the level chosen for the group, 900
        // when 500 and 700 are taken. The two bars after it keep 500 and 700 even then.
        EXPECT_EQ(h->items[0]->bar->RunIndices(0).front(), c.level);
        EXPECT_EQ(h->items[1]->bar->RunIndices(0).front(), 500);
        EXPECT_EQ(h->items[2]->bar->RunIndices(0).front(), 700);
        canvas.RemoveShape(h);
    }
}

// An end's bend is shown whenever the end has one: its leg and its length, a leg of 0 too.
TEST_F(GroupTexts, AHorizontalRunsEndBendsAreShownWheneverTheEndsHaveThem) {
    struct Case {
        const char* name;
        std::vector<QiangBarBend> start, end;
        // A straight piece has 2 vertices and each bend adds one, so two bends give 4. A leg of 0
        // still adds its vertex: the presence of a bend decides, not its length.
        std::size_t points; // of the single piece
        std::vector<std::wstring> bendTexts;
    } const cases[] = {
        {"no bends", {}, {}, 2, {}},
        {"legs of 150 and 200", {{90, 150}}, {{-90, 200}}, 4, {L"150", L"200"}},
        {"legs of 0", {{90, 0}}, {{-90, 0}}, 4, {L"0", L"0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* h = new Qiang_SpJin_Zu_Shape(&canvas);
        auto item = std::make_unique<SpJinGroupItem>();
        item->canvas = &canvas;
        item->bar = std::make_unique<CQiang_SPGangJin>();
        item->bar->spec.Set(sys::GradeDiameter(3, 12), 200);
        QiangBarRun run;
        run.path.resize(2);
        run.path[1].point = sys::Point2d(6000, 0);
        run.levels = {300};
        item->bar->runs.push_back(run);
        item->bar->startBends = c.start;
        item->bar->endBends = c.end;
        h->items.push_back(std::move(item));
        canvas.AddShape(h);
        sys::VectorImage image;
        std::vector<double> occupied;
        h->ExportGroup(image, occupied);
        std::vector<std::size_t> pieces;
        std::vector<std::wstring> bends;
        for (const auto& it : image.items) {
            if (it.layer == L"水平筋" && it.kind == sys::VectorImage::kPolyline) pieces.push_back(it.points.size() / 2);
            if (it.layer == L"水平筋_弯钩" && it.kind == sys::VectorImage::kText) bends.push_back(it.text);
        }
        EXPECT_EQ(pieces, (std::vector<std::size_t>{c.points}));
        EXPECT_EQ(bends, c.bendTexts);
        canvas.RemoveShape(h);
    }
}

// The middle is halfway between the outer places, (500 + 900) / 2 = 700, not one of the bars' own
// places. The second export finds 700 in the list and goes to 700 + 200 = 900.
TEST_F(GroupTexts, AStrengtheningGroupStandsAtItsMiddleOr200PastTheLastPlaceTaken) {
    CQiang_ZQJin a, b;
    for (CQiang_ZQJin* bar : {&a, &b}) {
        bar->spec.Set(sys::GradeDiameter(3, 14), 0);
        bar->points.resize(1);
        bar->topLeg = -150;
    }
    Qiang_ZQJin_Zu_Shape zq(&canvas);
    for (auto [bar, x] : {std::pair{&a, 500.0f}, std::pair{&b, 900.0f}}) {
        LiJinGroupItem item;
        item.upper = {x, bar, 0, &canvas, nullptr};
        item.hasUpper = true;
        zq.items.push_back(item);
    }
    sys::VectorImage image;
    std::vector<double> occupied;
    zq.ExportGroup(image, occupied);
    zq.ExportGroup(image, occupied);
    EXPECT_EQ(occupied, (std::vector<double>{700, 900})) << "the middle, then 200 past it";
    const sys::VectorImage::Item* bar = nullptr;
    const sys::VectorImage::Item* hook = nullptr;
    for (const auto& item : image.items) {
        // Both exports went into the same image, so only the first match is kept; the later one
        // stands at 900 and would fail the checks on x.
        if (bar == nullptr && item.layer == L"加强筋" && item.kind == sys::VectorImage::kPolyline) bar = &item;
        if (hook == nullptr && item.layer == L"加强筋_弯钩" && item.kind == sys::VectorImage::kText) hook = &item;
    }
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->points.size(), 6u) << "foot, top and the hook's leg";
    EXPECT_FLOAT_EQ(bar->points[4], 700 - 100) << "a negative hook points to -x";
    EXPECT_FLOAT_EQ(bar->points[5], 3000);
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->text, L"-150");
    zq.items.clear();
}

} // namespace
} // namespace durvane

namespace durvane {
namespace {

// A horizontal bar holding three levels stands in the elevation once, at the first of them:
// one run from x = 0 to the 3000 of its path, at y = 100, and one label.
TEST_F(GroupTexts, AHorizontalBarOfSeveralLevelsIsDrawnOnceAtItsFirst) {
    auto* h = new Qiang_SpJin_Zu_Shape(&canvas);
    auto item = std::make_unique<SpJinGroupItem>();
    item->canvas = &canvas;
    item->bar = std::make_unique<CQiang_SPGangJin>();
    item->bar->spec.Set(sys::GradeDiameter(3, 12), 200);
    QiangBarRun run;
    run.path.resize(2);
    run.path[1].point = sys::Point2d(3000, 0);
    run.levels = {100, 300, 500};
    item->bar->runs.push_back(run);
    h->items.push_back(std::move(item));
    canvas.AddShape(h);
    Recorder r;
    h->Draw(&r, false);
    std::vector<double> rows;
    for (const Recorder::Stroke& s : r.strokes)
        if (s.width == 12 && s.a.y == s.b.y && std::fabs(s.b.x - s.a.x) > 2000) rows.push_back(s.a.y);
    EXPECT_EQ(rows, std::vector<double>{100});
    int labels = 0;
    for (const auto& t : r.texts)
        if (GroupTextCode(t.key) == kSpecLabelCode) ++labels;
    EXPECT_EQ(labels, 1);
}

TEST_F(GroupTexts, AFreeLineMovedByItsGripIsUndoneAndStaysWhiteWhenPicked) {
    auto* line = new Line_TuY(&canvas);
    line->start = sys::Point3d(0, 0, 0);
    line->end = sys::Point3d(1000, 0, 0);
    canvas.AddShape(line);
    struct Case {
        // The grip number is passed in the pointer argument as a plain value and is not an
        // address: 1 moves the start, 2 the end, and the other end must stay put.
        std::intptr_t grip;
        sys::Point2d start, end; // after a move by (200, 50)
    } cases[] = {{1, {200, 50}, {1000, 0}}, {2, {0, 0}, {1200, 50}}};
    for (const Case& c : cases) {
        // The point is a displacement, not a target: the end at (1000, 0) moved by (200, 50) comes
        // to (1200, 50). The Undo below also puts the line back for the next case.
        line->MoveGrip(reinterpret_cast<void*>(c.grip), sys::Point2d(200, 50), nullptr, 0, &canvas);
        EXPECT_EQ(sys::Point2d(line->start.x, line->start.y), c.start) << c.grip;
        EXPECT_EQ(sys::Point2d(line->end.x, line->end.y), c.end) << c.grip;
        ASSERT_TRUE(canvas.Undo()) << "the move is one record";
        EXPECT_EQ(sys::Point2d(line->start.x, line->start.y), sys::Point2d(0, 0)) << c.grip;
        EXPECT_EQ(sys::Point2d(line->end.x, line->end.y), sys::Point2d(1000, 0)) << c.grip;
    }
    for (bool picked : {false, true}) {
        Recorder r;
        line->Draw(&r, picked);
        ASSERT_EQ(r.strokes.size(), 1u);
        EXPECT_EQ(r.strokes[0].colour, 0xFFFFFF) << picked;
    }
}

} // namespace
} // namespace durvane
