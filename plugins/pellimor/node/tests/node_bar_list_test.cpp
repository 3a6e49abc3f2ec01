// What the rebar list sees of a shaped node's bars: the shape records of a longitudinal bar
// (pieces, lap marks, bent ends) and of a stirrup, and the edits typed into the length column.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/node/czao_xing_gu_jin.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"

namespace pellimor {
namespace {

class RecordingShape final : public sys::ZrRebarBase::Perform {
public:
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override { ++others; }
    void Polyline(const sys::RebarShapeVertex* v, int count, int a, int b) override {
        records.assign(v, v + count);
        startKind = a;
        endKind = b;
        ++polylines;
    }
    void Stirrup(std::uint64_t w, std::uint64_t h, int a, int b, int r) override {
        width = w;
        height = h;
        hook1 = a;
        hook2 = b;
        ratio = std::bit_cast<float>(r);
        ++stirrups;
    }
    void StraightBar(std::uint64_t, int, int, int) override { ++others; }
    void Special(const int*, int) override { ++others; }

    std::vector<sys::RebarShapeVertex> records;
    int startKind = -1, endKind = -1, polylines = 0, stirrups = 0, others = 0;
    std::uint64_t width = 0, height = 0;
    int hook1 = 0, hook2 = 0;
    float ratio = 0;
};

std::u16string Text(const sys::RebarShapeVertex& v) {
    // The record is packed: copy the units out before reading them.
    char16_t units[5];
    std::memcpy(units, reinterpret_cast<const char*>(&v) + offsetof(sys::RebarShapeVertex, text), sizeof units);
    std::u16string s;
    for (char16_t c : units)
        if (c != 0) s += c;
    return s;
}

std::vector<std::int64_t> Lengths(const RecordingShape& shape) {
    std::vector<std::int64_t> out;
    for (const sys::RebarShapeVertex& r : shape.records) out.push_back(std::int64_t{r.length});
    return out;
}

constexpr int kLength = 0x100;

class NodeBarList : public ::testing::Test {
protected:
    NodeBarList() : project(L"/tmp") {
        project.document.laFactor = 15; // La 300 for a 20 mm bar, lap 420
        project.document.stockLength = 9000;
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        bar.barType = sys::GradeDiameter::FromText(L"C20");
        bar.runs = {{100, {sys::PolyVertex(0, 0), sys::PolyVertex(20000, 0)}}};
        bar.pieces = {9000, 9000, 2840};
    }
    static constexpr std::uint64_t kFloor = 0x401;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZaoXing_SpJin bar{0x77};
};

TEST_F(NodeBarList, PiecesAfterTheFirstCarryTheLapAndTheListIsClosed) {
    RecordingShape shape;
    bar.DescribeShape(&shape, 0, 0);
    ASSERT_EQ(shape.polylines, 1);
    EXPECT_EQ(Lengths(shape), (std::vector<std::int64_t>{9000, 9000, 2840, 0}));
    EXPECT_EQ(Text(shape.records[0]), u"");
    EXPECT_EQ(Text(shape.records[1]), u"搭420");
    EXPECT_EQ(Text(shape.records[2]), u"搭420");
    EXPECT_EQ(Text(shape.records[3]), u"");
    EXPECT_EQ(shape.startKind, 0);
    EXPECT_EQ(shape.endKind, 0);

    // A lap of five digits leaves only the mark.
    project.document.laFactor = 400; // La 8000, lap 11200
    bar.DescribeShape(&shape, 0, 0);
    EXPECT_EQ(Text(shape.records[1]), u"搭");
}

TEST_F(NodeBarList, BentEndsAreRecordsOfTheirOwnWithTheirDirection) {
    bar.pieces = {5000};
    bar.startExtension = 150;
    bar.endExtension = -200;
    RecordingShape shape;
    bar.DescribeShape(&shape, 0, 0);
    EXPECT_EQ(Lengths(shape), (std::vector<std::int64_t>{150, 5000, 200, 0}));
    EXPECT_EQ(shape.startKind, 1);
    EXPECT_EQ(shape.endKind, 2);
    // The first piece after a bent start still carries no lap.
    EXPECT_EQ(Text(shape.records[1]), u"");
}

TEST_F(NodeBarList, TheLengthColumnEditsPiecesAndExtensions) {
    struct Case {
        const char* what;
        std::int32_t start, end;
        int row;
        const wchar_t* text;
        bool applied;
        std::int32_t wantStart, wantEnd;
        std::vector<std::uint32_t> wantPieces;
    };
    const std::vector<std::uint32_t> p = {9000, 9000, 2840};
    const Case cases[] = {
        {"e adds an end extension", 0, 0, 2, L"e150", true, 0, 150, p},
        {"s adds a start extension", 0, 0, 0, L"s-120", true, -120, 0, p},
        {"a piece's length", 0, 0, 1, L"8500", true, 0, 0, {9000, 8500, 2840}},
        {"a bent start shifts the pieces' rows", 100, 0, 1, L"8800", true, 100, 0, {8800, 9000, 2840}},
        {"the start row keeps its direction", -100, 0, 0, L"180", true, -180, 0, p},
        {"a minus turns the start", -100, 0, 0, L"-180", true, 180, 0, p},
        {"minus 150 turns the end and keeps 150", 0, 150, 3, L"-150", true, 0, -150, p},
        {"the end row after a bent start", 100, 150, 4, L"90", true, 100, 90, p},
        {"piece+end adds an end", 0, 0, 2, L"2840+200", true, 0, 200, p},
        {"piece-end adds a turned end", 0, 0, 2, L"2840-200", true, 0, -200, p},
        {"start+piece adds a start", 0, 0, 0, L"-150+9000", true, -150, 0, p},
        {"a sum beside another piece", 0, 0, 0, L"100+200", false, 0, 0, p},
        {"a row past the pieces", 0, 0, 5, L"100", false, 0, 0, p},
        // The whole number at the start of the text, 0 when there is none.
        {"no number is a piece of 0", 0, 0, 1, L"abc", true, 0, 0, {9000, 0, 2840}},
        {"letters after a piece", 0, 0, 1, L"8500x", true, 0, 0, {9000, 8500, 2840}},
        {"a fraction cut", 0, 0, 1, L"8500.9", true, 0, 0, {9000, 8500, 2840}},
        {"an s of letters", 0, 0, 0, L"s12ab", true, 12, 0, p},
        {"an e of nothing", 0, 0, 2, L"e", true, 0, 0, p},
        {"a bent start of letters", -100, 0, 0, L"18o", true, -18, 0, p},
        {"a piece+end of letters", 0, 0, 2, L"2840+2oo", true, 0, 2, p},
        {"a start+piece of letters", 0, 0, 0, L"-1s0+9000", true, -1, 0, p},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CZaoXing_SpJin edited = bar;
        edited.startExtension = c.start;
        edited.endExtension = c.end;
        const bool applied = edited.ApplyListEdit(kLength | c.row, c.text);
        EXPECT_EQ(applied, c.applied);
        EXPECT_EQ(edited.startExtension, c.wantStart);
        EXPECT_EQ(edited.endExtension, c.wantEnd);
        EXPECT_EQ(edited.pieces, c.wantPieces);
    }
}

// A piece is kept unsigned: a negative one, which would come back as a piece of some four
// thousand kilometres, is refused on the prompt line naming 长度, and the bar keeps its pieces
// and ends. A number past the int is held at its end.
TEST_F(NodeBarList, ANegativePieceIsRefusedOnThePromptLine) {
    const std::vector<std::uint32_t> p = {9000, 9000, 2840};
    for (const wchar_t* text : {L"-100", L"-99999999999"}) {
        CZaoXing_SpJin edited = bar;
        project.app.prompts.clear();
        EXPECT_FALSE(edited.ApplyListEdit(kLength | 1, text)) << ::testing::PrintToString(text);
        EXPECT_EQ(edited.pieces, p);
        const std::wstring shown = text[1] == L'1' ? L"-100" : L"-2147483648";
        EXPECT_EQ(project.app.prompts,
                  std::vector<std::wstring>{L"长度 " + shown + L" 不在 0～2147483647 之间，请重新输入"});
    }
    project.app.prompts.clear();
    EXPECT_TRUE(bar.ApplyListEdit(kLength | 1, L"2147483648"));
    EXPECT_EQ(bar.pieces, (std::vector<std::uint32_t>{9000, 2147483647, 2840}));
    EXPECT_TRUE(bar.ApplyListEdit(kLength | 0, L"-2147483648+9000"));
    EXPECT_EQ(bar.startExtension, -2147483647 - 1);
    EXPECT_TRUE(project.app.prompts.empty());
}

TEST_F(NodeBarList, TheThirdByteOfTheCodeMovesTheRow) {
    // Page 2 moves the row on by one: low byte 0 names the second piece.
    EXPECT_TRUE(bar.ApplyListEdit(0x020000 | kLength | 0, L"7000"));
    EXPECT_EQ(bar.pieces, (std::vector<std::uint32_t>{9000, 7000, 2840}));
}

CZaoXing_GuJin Hoop(std::vector<sys::PolyVertex> path) {
    CZaoXing_GuJin s(0x77);
    s.kind = kNodeHoop;
    s.startHook = 3;
    s.endHook = -3;
    s.legs = {200, 400};
    NodeStirrupGroup g;
    g.path = std::move(path);
    g.count = 5;
    s.groups = {g};
    return s;
}

TEST(NodeStirrupList, AHoopGivesItsSidesWithHooksOneStepNearerNought) {
    const std::vector<sys::PolyVertex> ccw = {sys::PolyVertex(0, 0), sys::PolyVertex(200, 0), sys::PolyVertex(200, 400),
                                              sys::PolyVertex(0, 400), sys::PolyVertex(0, 0)};
    RecordingShape shape;
    Hoop(ccw).DescribeShape(&shape, 0, 0);
    ASSERT_EQ(shape.stirrups, 1);
    EXPECT_EQ(shape.width, 400u);
    EXPECT_EQ(shape.height, 200u);
    EXPECT_EQ(shape.hook1, 2);
    EXPECT_EQ(shape.hook2, -2);
    // The host draws the sketch's inner width with this proportion, read back from a float's
    // bits; a plain int 2 would reach it as almost 0 and draw the stirrup as one line.
    EXPECT_EQ(shape.ratio, 2.0f);

    // Clockwise the hooks turn.
    std::vector<sys::PolyVertex> cw(ccw.rbegin(), ccw.rend());
    Hoop(cw).DescribeShape(&shape, 0, 0);
    EXPECT_EQ(shape.hook1, -2);
    EXPECT_EQ(shape.hook2, 2);

    // A graded set: a positive last length ranges the first side, a negative one the second.
    CZaoXing_GuJin graded = Hoop(ccw);
    graded.legs = {200, 300, 350, 1};
    graded.DescribeShape(&shape, 0, 0);
    EXPECT_EQ(shape.height, 200u | (350ull << 32));
    EXPECT_EQ(shape.width, 300u);
    graded.legs = {200, 300, -400, 1};
    graded.DescribeShape(&shape, 0, 0);
    EXPECT_EQ(shape.height, 200u);
    EXPECT_EQ(shape.width, 300u | (400ull << 32));

    // Without a group there is nothing to describe.
    CZaoXing_GuJin empty = Hoop(ccw);
    empty.groups.clear();
    RecordingShape none;
    empty.DescribeShape(&none, 0, 0);
    EXPECT_EQ(none.stirrups + none.polylines + none.others, 0);
}

TEST(NodeStirrupList, ATieAndAFreeShapeArePolylines) {
    CZaoXing_GuJin tie = Hoop({sys::PolyVertex(0, 0), sys::PolyVertex(300, 0)});
    tie.kind = kNodeTie;
    tie.legs = {300};
    RecordingShape shape;
    tie.DescribeShape(&shape, 0, 100);
    EXPECT_EQ(shape.polylines, 1);
    tie.groups[0].drawnPath = true;
    tie.DescribeShape(&shape, 0, 100);
    EXPECT_EQ(shape.polylines, 2);
}

TEST(NodeStirrupList, TheLengthColumnSetsALegOrAFreeShapesRange) {
    CZaoXing_GuJin hoop = Hoop({sys::PolyVertex(0, 0), sys::PolyVertex(200, 0), sys::PolyVertex(200, 400),
                                sys::PolyVertex(0, 400), sys::PolyVertex(0, 0)});
    EXPECT_TRUE(hoop.ApplyListEdit(kLength | 1, L"450"));
    EXPECT_EQ(hoop.legs, (std::vector<std::int32_t>{200, 450}));
    EXPECT_FALSE(hoop.ApplyListEdit(kLength | 1, L"0"));
    EXPECT_FALSE(hoop.ApplyListEdit(kLength | 2, L"300")); // no third leg
    EXPECT_FALSE(hoop.ApplyListEdit(kLength | 0, L"100~200")); // a range only on a free shape
    EXPECT_EQ(hoop.legs, (std::vector<std::int32_t>{200, 450}));

    CZaoXing_GuJin tie = hoop;
    tie.kind = kNodeTie;
    tie.legs = {300};
    EXPECT_TRUE(tie.ApplyListEdit(kLength | 3, L"320"));
    EXPECT_EQ(tie.legs, (std::vector<std::int32_t>{320}));

    // Three segments: the legs are doubled into "from" and "to" halves on the first range.
    CZaoXing_GuJin free = Hoop({sys::PolyVertex(0, 0), sys::PolyVertex(100, 0), sys::PolyVertex(100, 100),
                                sys::PolyVertex(300, 100)});
    free.kind = kNodeOtherStirrup;
    free.legs = {100, 100, 200};
    EXPECT_TRUE(free.ApplyListEdit(kLength | 1, L"120~180"));
    EXPECT_EQ(free.legs, (std::vector<std::int32_t>{100, 120, 200, 0, 180, 0}));
    EXPECT_TRUE(free.ApplyListEdit(kLength | 2, L"210~260"));
    EXPECT_EQ(free.legs, (std::vector<std::int32_t>{100, 120, 210, 0, 180, 260}));
    EXPECT_FALSE(free.ApplyListEdit(kLength | 3, L"1~2")); // past the halves
}

// A leg typed into the list is the whole number at the start of the text, 0 when there is none,
// nothing said: "450x" is a leg of 450, "450.9" one of 450, a leg of 0 (or of no number) changes
// nothing, and "120~18o" ranges a free shape's leg from 120 to 18.
TEST(NodeStirrupList, ALegIsTheWholeNumberTheTextBeginsWith) {
    testing::OpenProject project(L"/tmp");
    CZaoXing_GuJin hoop = Hoop({sys::PolyVertex(0, 0), sys::PolyVertex(200, 0), sys::PolyVertex(200, 400),
                                sys::PolyVertex(0, 400), sys::PolyVertex(0, 0)});
    hoop.legs = {200, 400};
    CZaoXing_GuJin free = Hoop({sys::PolyVertex(0, 0), sys::PolyVertex(100, 0), sys::PolyVertex(100, 100),
                                sys::PolyVertex(300, 100)});
    free.kind = kNodeOtherStirrup;
    free.legs = {100, 100, 200};
    const struct {
        const CZaoXing_GuJin* bar;
        int row;
        const wchar_t* text;
        bool taken;
        std::vector<std::int32_t> legs;
    } cases[] = {
        {&hoop, 1, L"450x", true, {200, 450}},
        {&hoop, 1, L"450.9", true, {200, 450}},
        {&hoop, 1, L" -300", true, {200, -300}},
        {&hoop, 0, L"abc", false, {200, 400}},
        {&hoop, 0, L"0.9", false, {200, 400}},
        {&hoop, 1, L"2147483648", true, {200, 2147483647}},
        {&hoop, 2, L"abc", false, {200, 400}}, // a row that names no leg
        {&free, 1, L"120~18o", true, {100, 120, 200, 0, 18, 0}},
        {&free, 1, L"~180", true, {100, 0, 200, 0, 180, 0}},
        {&free, 2, L"2l0~abc", true, {100, 100, 2, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        CZaoXing_GuJin bar = *c.bar;
        project.app.prompts.clear();
        EXPECT_EQ(bar.ApplyListEdit(kLength | c.row, c.text), c.taken);
        EXPECT_EQ(bar.legs, c.legs);
        EXPECT_TRUE(project.app.prompts.empty());
    }
}

} // namespace
} // namespace pellimor
