// The two bar entities of a shaped node: their records through the entity, clone and
// equality, what the rebar list reads and edits, the merge tests, the cut into stock lengths
// and the drawing of stirrup copies through the node's frames.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/czao_xing_gu_jin.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

NodeBarRun Straight(double length, int elevation = 100) {
    return {elevation, {sys::PolyVertex(0, 0), sys::PolyVertex(length, 0)}};
}

CZaoXing_SpJin Bar(double length) {
    CZaoXing_SpJin bar(0x77);
    bar.barType = sys::GradeDiameter::FromText(L"C20");
    bar.runs = {Straight(length)};
    return bar;
}

NodeStirrupGroup Group(std::vector<sys::PolyVertex> path, int count, int placement = 0) {
    NodeStirrupGroup g;
    g.placement = placement;
    g.spacing = 200;
    g.count = count;
    g.startOffset = 50;
    g.path = std::move(path);
    return g;
}

std::vector<sys::PolyVertex> Rectangle(double w, double h) {
    return {sys::PolyVertex(0, 0), sys::PolyVertex(w, 0), sys::PolyVertex(w, h), sys::PolyVertex(0, h),
            sys::PolyVertex(0, 0)};
}

CZaoXing_GuJin Stirrup(std::uint8_t kind, std::vector<sys::PolyVertex> path) {
    CZaoXing_GuJin s(0x77);
    s.kind = kind;
    s.barType = sys::GradeDiameter::FromText(L"A8");
    s.legs = {200, 400};
    s.groups = {Group(std::move(path), 5)};
    return s;
}

template <class Bar> Bar RoundTrip(const Bar& bar) {
    sys::FileStream s;
    bar.Write(&s);
    s.Seek(0);
    Bar back;
    back.Read(&s);
    return back;
}

TEST(NodeBarEntities, LongitudinalBarRecordCloneAndEquality) {
    CZaoXing_SpJin bar = Bar(3000);
    bar.label = L"上部";
    bar.startExtension = -150;
    bar.pieces = {3000};
    bar.runs.push_back({250, {sys::PolyVertex(sys::Point2d(0, 0), 0.5f), sys::PolyVertex(1000, 0)}});
    const CZaoXing_SpJin back = RoundTrip(bar);
    EXPECT_TRUE(back.IsEqual(&bar));
    EXPECT_EQ(back.OwnerId(), 0x77u);
    EXPECT_EQ(back.runs[1].vertices[0].bulge, 0.5f);

    std::unique_ptr<sys::HandledObject> copy(bar.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&bar));
    CZaoXing_SpJin other = bar;
    other.endExtension = 1;
    EXPECT_FALSE(other.IsEqual(&bar));
    EXPECT_FALSE(bar.IsEqual(nullptr));
    CZaoXing_GuJin stirrup;
    EXPECT_THROW(bar.Clone(&stirrup), const char*);

    std::uint16_t multiplier = 0;
    EXPECT_EQ(bar.GetCount(&multiplier, 0), 2);
    EXPECT_EQ(multiplier, 1);
    std::wstring text = L"纵筋";
    bar.AppendDescription(&text);
    EXPECT_EQ(text, L"纵筋上部");
    EXPECT_TRUE(bar.ApplyListEdit(0x500, L"  下部 "));
    EXPECT_EQ(bar.label, L"下部");
    EXPECT_FALSE(bar.ApplyListEdit(0x400, L"xx"));
    EXPECT_TRUE(bar.ApplyListEdit(0x400, L"C25"));
    EXPECT_EQ(bar.barType.DiameterInt(), 25);
}

TEST(NodeBarEntities, StirrupRecordDefaultsAndEquality) {
    EXPECT_EQ(CZaoXing_GuJin().startHook, 3);
    EXPECT_EQ(CZaoXing_GuJin().endHook, 3);
    EXPECT_EQ(CZaoXing_GuJin(5).startHook, 0);
    EXPECT_EQ(CZaoXing_GuJin(5).kind, kNodeOtherStirrup);

    CZaoXing_GuJin s = Stirrup(kNodeHoop, Rectangle(200, 400));
    s.startHook = -3;
    s.groups.push_back(Group(Rectangle(200, 400), 3, -1));
    s.groups.back().direction = {0, 1};
    s.groups.back().position = {10, 20};
    s.groups.back().drawnPath = true;
    const CZaoXing_GuJin back = RoundTrip(s);
    EXPECT_TRUE(back.IsEqual(&s));
    EXPECT_EQ(back.startHook, -3);
    EXPECT_TRUE(back.groups[1].drawnPath);

    CZaoXing_GuJin near = s;
    near.groups[1].position = {10.5, 20.5}; // within a squared distance of 1
    EXPECT_TRUE(near.IsEqual(&s));
    near.groups[1].position = {11, 20.5};
    EXPECT_FALSE(near.IsEqual(&s));
}

TEST(NodeBarEntities, StirrupCountAndItsEdit) {
    CZaoXing_GuJin s = Stirrup(kNodeHoop, Rectangle(200, 400));
    s.groups.push_back(Group(Rectangle(200, 400), 5));
    std::uint16_t multiplier = 0;
    EXPECT_EQ(s.GetCount(&multiplier, 0), 10);
    EXPECT_EQ(multiplier, 1);

    struct Case {
        const wchar_t* text;
        bool applied;
        int first, second;
    } const cases[] = {
        {L"7", true, 5, 2}, {L"12", true, 5, 7}, {L"3", true, 3, 0}, {L"0", false, 5, 5}, {L"x", false, 5, 5},
        // The whole number at the start of the text.
        {L"12ab", true, 5, 7}, {L"3.9", true, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::string(c.text, c.text + std::wcslen(c.text)));
        CZaoXing_GuJin edited = s;
        EXPECT_EQ(edited.ApplyListEdit(0x600, c.text), c.applied);
        EXPECT_EQ(edited.groups[0].count, c.first);
        EXPECT_EQ(edited.groups[1].count, c.second);
    }

    // The view draws one copy per stirrup: a count past 65535 is refused on the prompt line,
    // keeping the groups, where 2147483647 was once taken and froze the view drawing it; so is a
    // negative one, which would leave a group of fewer than no stirrups.
    struct Refused {
        const wchar_t* text;
        const wchar_t* said;
    } const refused[] = {
        {L"65536", L"根数 65536 不在 1～65535 之间，请重新输入"},
        {L"2147483647", L"根数 2147483647 不在 1～65535 之间，请重新输入"},
        {L"-4", L"根数 -4 不在 1～65535 之间，请重新输入"},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(::testing::Message() << std::string(c.text, c.text + std::wcslen(c.text)));
        testing::OpenProject project(L"/tmp");
        CZaoXing_GuJin edited = s;
        EXPECT_FALSE(edited.ApplyListEdit(0x600, c.text));
        EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{c.said});
        EXPECT_EQ(edited.groups[0].count, 5);
        EXPECT_EQ(edited.groups[1].count, 5);
    }
    // 65535 is taken: the first group keeps its 5, the last grows to 65530.
    CZaoXing_GuJin most = s;
    ASSERT_TRUE(most.ApplyListEdit(0x600, L"65535"));
    EXPECT_EQ(most.groups[1].count, 65530);
    EXPECT_EQ(most.GetCount(nullptr, 0), 65535);

    // A graded hoop counts its sizes: copies over the copies per size.
    s.legs = {200, 400, 300, 2};
    EXPECT_EQ(s.GetCount(&multiplier, 0), 5);
    EXPECT_EQ(multiplier, 2);
    s.legs[3] = 0;
    EXPECT_EQ(s.GetCount(&multiplier, 0), 10) << "no division by a copies-per-size of 0";
}

// A node's stirrups are sized as outer stirrups: every side to the nearest 10, even a side
// that runs between two inner points of the section, whatever the project's inner moduli.
TEST(NodeBarEntities, EveryStirrupSideIsRoundedToTen) {
    InitProjectColumnDefaults(CurrentColumnSettings());
    CurrentColumnSettings().innerStirrupModuli = L"50";
    const sys::PolyVertex section[] = {{0, 0}, {300, 0}, {300, 800}, {0, 800}};
    BianKuang_Base outline(section, 4);
    outline.OffsetEdges(40);
    // A hoop across the section from y 200 to y 600, its path on the stirrup line 40 inside.
    const sys::PolyVertex path[] = {{40, 200}, {260, 200}, {260, 600}, {40, 600}, {40, 200}};
    sys::RebarAltDenseSpacingSpec notation;
    notation.SetSpecs(3, 8, 0);
    notation.SetSpacings(200, 0);
    const GuJin_Base hoop(path, 5, notation, 3, 3, nullptr);
    CZaoXing_GuJin bar(0x77);
    bar.SetLegsFromSectionStirrup(outline, hoop, 20, 20);
    // Cover 20: the width side 300 − 2 × 20 = 260; the inner side from y 200 to y 600 is the
    // 400 between its ends plus 20 at each for the bar's outer face, 440, a multiple of 10
    // (the moduli of 50 would make it 450).
    EXPECT_EQ(bar.legs, (std::vector<std::int32_t>{260, 440}));
    InitProjectColumnDefaults(CurrentColumnSettings());
}

TEST(NodeBarEntities, MergeTests) {
    EXPECT_DOUBLE_EQ(NodeRunLength(Straight(1000).vertices), 1000.5);
    EXPECT_NEAR(NodeRunLength({sys::PolyVertex(sys::Point2d(0, 0), 1.0f), sys::PolyVertex(200, 0)}),
                100 * M_PI + 0.5, 1e-6);

    CZaoXing_SpJin a = Bar(3000), b = Bar(3009), c = Bar(3010);
    EXPECT_TRUE(a.CanMergeWith(b));
    EXPECT_FALSE(a.CanMergeWith(c));
    b.label = L"x";
    EXPECT_FALSE(a.CanMergeWith(b));
    a.AppendRuns(c);
    EXPECT_EQ(a.runs.size(), 2u);

    const CZaoXing_GuJin hoop = Stirrup(kNodeHoop, Rectangle(200, 400));
    CZaoXing_GuJin turned = Stirrup(kNodeHoop, Rectangle(400, 200));
    EXPECT_TRUE(hoop.SameShape(&turned));
    EXPECT_FALSE(hoop.SameShape(nullptr));
    CZaoXing_GuJin wider = Stirrup(kNodeHoop, Rectangle(250, 400));
    EXPECT_FALSE(hoop.SameShape(&wider));
    turned.endHook = 1;
    EXPECT_FALSE(hoop.SameShape(&turned));

    const CZaoXing_GuJin tie = Stirrup(kNodeTie, {sys::PolyVertex(0, 0), sys::PolyVertex(0, 300)});
    const CZaoXing_GuJin nearTie = Stirrup(kNodeTie, {sys::PolyVertex(10, 0), sys::PolyVertex(10, 301)});
    const CZaoXing_GuJin longTie = Stirrup(kNodeTie, {sys::PolyVertex(0, 0), sys::PolyVertex(0, 320)});
    EXPECT_TRUE(tie.SameShape(&nearTie));
    EXPECT_FALSE(tie.SameShape(&longTie));

    // An open zigzag and its mirror image, with no straight-on vertex.
    const CZaoXing_GuJin zig = Stirrup(kNodeOtherStirrup, {sys::PolyVertex(0, 0), sys::PolyVertex(100, 0),
                                                           sys::PolyVertex(100, 100), sys::PolyVertex(300, 100)});
    const CZaoXing_GuJin mirror = Stirrup(kNodeOtherStirrup, {sys::PolyVertex(0, 0), sys::PolyVertex(100, 0),
                                                              sys::PolyVertex(100, -100), sys::PolyVertex(300, -100)});
    const CZaoXing_GuJin other = Stirrup(kNodeOtherStirrup, {sys::PolyVertex(0, 0), sys::PolyVertex(100, 0),
                                                             sys::PolyVertex(100, 200), sys::PolyVertex(300, 200)});
    EXPECT_TRUE(zig.SameShape(&mirror));
    EXPECT_FALSE(zig.SameShape(&other));

    CZaoXing_GuJin both = hoop;
    both.AppendGroups(wider);
    EXPECT_EQ(both.groups.size(), 2u);

    CZaoXing_GuJin low = hoop, high = hoop;
    high.legs = {200, 500};
    EXPECT_TRUE(CompareStirrupLegs(low, high));
    EXPECT_FALSE(CompareStirrupLegs(high, low));
}

class NodeBarProject : public ::testing::Test {
protected:
    NodeBarProject() : project(L"/tmp") {
        project.document.laFactor = 15; // La 300 for a 20 mm bar, lap 420
        project.document.stockLength = 9000;
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
    }
    static constexpr std::uint64_t kFloor = 0x401;
    testing::OpenProject project;
    testing::ProjectFloor floor;
};

TEST_F(NodeBarProject, StockLengthsOverlapByTheLap) {
    CZaoXing_SpJin bar = Bar(20000);
    bar.SplitIntoStockLengths();
    EXPECT_EQ(bar.pieces, (std::vector<std::uint32_t>{9000, 9000, 2840}));
    CZaoXing_SpJin shorter = Bar(5000);
    shorter.SplitIntoStockLengths();
    EXPECT_EQ(shorter.pieces, (std::vector<std::uint32_t>{5000}));

    project.document.stockLength = 300; // shorter than the lap: never ends otherwise
    bar.SplitIntoStockLengths();
    EXPECT_EQ(bar.pieces, (std::vector<std::uint32_t>{20000}));
}

TEST_F(NodeBarProject, AnOlderRecordGetsItsPiecesAnew) {
    CZaoXing_SpJin bar = Bar(20000);
    bar.pieces = {1};
    sys::FileStream s;
    bar.Write(&s);
    std::string bytes(s.Data(), s.Data() + s.Size());
    ASSERT_EQ(bytes[0], 3);
    // The version-3 tail: two var-int extensions (0), a u16 piece count (1) and one piece.
    sys::FileStream tail;
    tail.WriteVarInt(0);
    tail.WriteVarInt(0);
    tail.WriteUInt16(1);
    tail.WriteVarUInt(1);
    bytes.resize(bytes.size() - tail.Size());
    for (const char version : {2, 1}) {
        bytes[0] = version;
        sys::FileStream old;
        old.Write(bytes.data(), static_cast<int>(bytes.size()));
        old.Seek(0);
        CZaoXing_SpJin back;
        back.Read(&old);
        EXPECT_EQ(back.pieces, version == 2 ? (std::vector<std::uint32_t>{9000, 9000, 2840}) : std::vector<std::uint32_t>{});
    }
}

// Remembers where each stirrup copy is drawn: the origin of the copy's frame.
class CopySink final : public drawtest::RecordingSink {
public:
    std::vector<sys::Point3d> origins;
    void DrawBandOutline(const float* xyBulge, int count, int a, int b, float r, float w) override {
        origins.push_back(current.TransformPoint3d({0, 0, 0}));
        RecordingSink::DrawBandOutline(xyBulge, count, a, b, r, w);
    }
};

TEST_F(NodeBarProject, StirrupCopiesStandAlongTheirPiece) {
    CZaoXingGouJian node;
    node.SetBlockHandle(kFloor);
    node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(0, 1000)};
    project.document.database.Store(0x500, &node);
    CZaoXing_GuJin s = Stirrup(kNodeHoop, Rectangle(200, 400));
    s.SetOwnerId(0x500);
    s.groups[0].count = 3;

    CopySink sink;
    s.WorldDraw(&sink, 0);
    ASSERT_EQ(sink.origins.size(), 3u);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(sink.origins[c].x, 0, 1e-6);
        EXPECT_NEAR(sink.origins[c].y, 50 + 200 * c, 1e-6) << "start offset, then the spacing";
        EXPECT_NEAR(sink.origins[c].z, 3000, 1e-6) << "the storey height";
    }
    EXPECT_EQ(sink.CallsOf("SetColor").front().args, (std::vector<double>{0, 255, 0}));
    EXPECT_EQ(sink.CallsOf("PushMatrix").size(), sink.CallsOf("PopMatrix").size());

    CopySink red;
    s.WorldDraw(&red, 2);
    EXPECT_EQ(red.CallsOf("SetColor").front().args, (std::vector<double>{255, 0, 0}));

    s.SetOwnerId(0x999);
    CopySink none;
    s.WorldDraw(&none, 0);
    EXPECT_TRUE(none.calls.empty()) << "no owner node, no drawing";
}

} // namespace
} // namespace pellimor
