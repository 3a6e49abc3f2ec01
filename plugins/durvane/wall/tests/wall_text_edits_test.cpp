// Texts of the wall's plan typed over in the view with their whole keys: the opening labels
// take a count notation, the joint dimensions of the horizontal bars' sketches move the
// joints, each edit is one undo record, and a long key never reaches an elevation label.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/joint_dimension_edit.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"

namespace durvane {
namespace {

using testing::WallHost;

constexpr std::uint64_t kOpening = std::uint64_t{1} << 32;

// Each text drawn with the key announced before it.
class KeyedTexts final : public drawtest::RecordingSink {
public:
    struct Keyed {
        std::uint64_t key;
        std::wstring text;
    };
    std::vector<Keyed> keyed;

    void SetTextKey(std::uint64_t key) override {
        pending = key;
        RecordingSink::SetTextKey(key);
    }
    void DrawText(const sys::Point3d& p, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override {
        if (pending != 0) keyed.push_back({pending, text});
        pending = 0;
        RecordingSink::DrawText(p, text, height, angle, alignment, widthFactor);
    }
    std::vector<Keyed> WithTopByteOne() const {
        std::vector<Keyed> found;
        for (const Keyed& k : keyed)
            if ((k.key >> 56) == 1) found.push_back(k);
        return found;
    }

private:
    std::uint64_t pending = 0;
};

struct Toggles {
    DisplayToggles kept = ModuleDisplayToggles();
    QiangSetting settings = ModuleWallSettings();
    ~Toggles() {
        ModuleDisplayToggles() = kept;
        ModuleWallSettings() = settings;
    }
};

sys::RebarCountSpec Bars(const wchar_t* text) { return sys::RebarCountSpec::FromText(text); }

// A wall of two straight segments with two openings on the first and one on the second, and
// one horizontal bar along its first 9000 mm with laps at 3000 and 6000 (600 each): pieces of
// 3600, 3600 and 3000.
struct WallTextEditsFixture {
    WallHost host;
    Toggles keep;
    std::uint64_t wallId = 0;
    std::uint64_t barId = 0;

    WallTextEditsFixture() {
        ModuleDisplayToggles() = DisplayToggles{};
        auto made = std::make_unique<CQiangGouJian>();
        made->thickness = 200;
        made->rowCount = 2;
        made->path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(9000, 0), 0, 0),
                      WallPathVertex(sys::PolyVertex(9000, 4000), 0, 0)};
        made->RebuildSegments(false, false);
        made->segments[0].openings = {WallOpening{1000, 2000, 1500, 0, Bars(L"2C16")},
                                      WallOpening{4000, 5000, 1500, 0, Bars(L"2C14")}};
        made->segments[1].openings = {WallOpening{1000, 2000, 1500, 0, Bars(L"2C12")}};
        wallId = host.database.Put(std::move(made), WallHost::kFloor);

        auto bar = std::make_unique<CQiang_SPGangJin>(wallId, 200);
        bar->spec.Set(sys::GradeDiameter(3, 12), 200);
        bar->runs.emplace_back(QiangBarPath{QiangBarVertex(0, 0, 0), QiangBarVertex(9000, 0, 0)},
                               std::vector<std::int32_t>{50, 250}, kRunSame);
        bar->joints = {{0, 3000, 600, 3}, {0, 6000, 600, 3}};
        barId = host.database.Put(std::move(bar), WallHost::kFloor);
        HorizontalBarEntry entry;
        entry.barId = barId;
        entry.displayOffsets = {sys::Point2d(0, -600)};
        Wall().horizontalBars = {entry};
    }

    CQiangGouJian& Wall() { return *static_cast<CQiangGouJian*>(host.database.objects.at(wallId).get()); }
    CQiang_SPGangJin& Bar() { return *static_cast<CQiang_SPGangJin*>(host.database.objects.at(barId).get()); }
    std::vector<std::int32_t> Positions() {
        std::vector<std::int32_t> p;
        for (const QiangBarJoint& j : Bar().joints) p.push_back(j.position);
        return p;
    }

    // What the view's text edit does when the user closes it over a text of the wall: the
    // wall's copy for writing gets the whole key in one transaction.
    void TypeOver(std::uint64_t key, const wchar_t* text) {
        sys::TransactionScope scope(host.database);
        auto* wall = dynamic_cast<sys::KeyedTextFields*>(scope->GetObject(wallId, true));
        ASSERT_NE(wall, nullptr);
        wall->SetTextFieldByKey(key, text, 0);
        scope.Commit();
    }

    KeyedTexts DrawPlan() {
        KeyedTexts sink;
        Wall().WorldDraw(&sink, 0);
        return sink;
    }
};

TEST(WallTextEdits, TypingOverAnOpeningLabelSetsThatOpeningsBarsInOneUndoRecord) {
    WallTextEditsFixture f;
    ModuleDisplayToggles().ShowOpeningLabels = 1;
    const KeyedTexts before = f.DrawPlan();
    std::vector<std::uint64_t> keys;
    for (const KeyedTexts::Keyed& k : before.keyed) keys.push_back(k.key);
    ASSERT_EQ(keys, (std::vector<std::uint64_t>{kOpening, kOpening + 1, kOpening + 2}))
        << "the openings counted over both segments";

    f.TypeOver(keys[2], L"3C20");
    EXPECT_EQ(f.host.database.undoRecords, 1);
    const CQiangGouJian& wall = f.Wall();
    EXPECT_EQ(wall.segments[1].openings[0].bars.count, 3);
    EXPECT_EQ(wall.segments[1].openings[0].bars.gradeByte & 0x0F, 3);
    EXPECT_EQ(wall.segments[1].openings[0].bars.diameterByte, 20);
    EXPECT_EQ(wall.segments[0].openings[0].bars.count, 2) << "the other openings keep theirs";
    EXPECT_EQ(wall.segments[0].openings[1].bars.diameterByte, 14);
    const KeyedTexts after = f.DrawPlan();
    ASSERT_EQ(after.keyed.size(), 3u);
    EXPECT_EQ(after.keyed[2].text.substr(0, 1), L"3") << "the label shows the new bars";

    f.TypeOver(kOpening + 1, L"(4B18)");
    EXPECT_EQ(f.Wall().segments[0].openings[1].bars.count, 4);
    EXPECT_EQ(f.Wall().segments[0].openings[1].bars.diameterByte & 0x7F, 18);

    // Texts without a whole count notation, and a number past the last opening, change nothing.
    for (const auto& [key, text] : std::vector<std::pair<std::uint64_t, const wchar_t*>>{
             {kOpening, L"abc"}, {kOpening, L"C16"}, {kOpening, L"2C"}, {kOpening, L"2X16"}, {kOpening + 3, L"5C25"}}) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(text)));
        f.TypeOver(key, text);
        EXPECT_EQ(f.Wall().segments[0].openings[0].bars.count, 2);
        EXPECT_EQ(f.Wall().segments[0].openings[0].bars.diameterByte, 16);
        EXPECT_EQ(f.Wall().segments[1].openings[0].bars.count, 3);
    }
}

// Keys whose low 32 bits are an elevation label's used to reach it cut short; now only keys
// below 2^31 do.
TEST(WallTextEdits, ALongKeyNeverReachesTheElevationLabelOfItsLow32Bits) {
    const struct {
        std::uint64_t key;
        bool reachesVertex1Top;
    } cases[] = {
        {2, true},                                   // the label itself
        {kOpening + 2, false},                       // an opening's number
        {(std::uint64_t{2} << 32) + 2, false},       // high word 2: no field
        {(std::uint64_t{1} << 56) + 2, false},       // a joint dimension's key: a length of 0
        {(std::uint64_t{0x12} << 48) + 2, false},    // any other long key
        {(std::uint64_t{1} << 31) + 2, false},       // past int, below 2^32
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        WallTextEditsFixture f;
        f.TypeOver(c.key, L"随层(3.2)");
        EXPECT_EQ(f.Wall().path[1].topOffset, c.reachesVertex1Top ? 200 : 0);
        EXPECT_EQ(f.Wall().path[0].topOffset, 0);
        // The joint dimension's text has no number: a length of 0 shifts both joints by -3600.
        const std::vector<std::int32_t> positions =
            (c.key >> 56) == 1 ? std::vector<std::int32_t>{-600, 2400} : std::vector<std::int32_t>{3000, 6000};
        EXPECT_EQ(f.Positions(), positions);
        EXPECT_EQ(f.Wall().segments[1].openings[0].bars.count, 2);
    }
}

// A vertex's level labels are read as the wall's level rows are, without a word; only a text
// with the level in parentheses, or 随层, changes the vertex. The floor runs from 0 to 3000:
// a top offset counts from 3000, a bottom one from 0. Vertex 2's top label is key 2, its bottom
// label key 3 + 2 = 5.
TEST(WallTextEdits, AVertexLevelLabelIsReadAsTheLevelRowsAreAndSaysNothing) {
    const struct {
        std::uint64_t key;
        const wchar_t* typed;
        std::int32_t offset; // the vertex's offset after, starting from 300
    } cases[] = {
        {2, L"随层(3.5)", 0},             // 随层 for the shown 0.300 wins over the bracket
        {2, L"0.300(3.500)", 500},        // the offset left as shown: 3500 - 3000
        {2, L"0.450(3.300)", 450},        // the offset changed wins
        {2, L"随层", 0},
        {2, L"-0.25", 300},               // a plain offset changes nothing
        {2, L"0.0005", 300},
        {2, L"abc", 300},
        {2, L"0.300(3.5009)", 500},       // 3500.9 cut to 3500
        {2, L"0.300(x)", -3000},          // no number in the bracket: level 0
        {5, L"1e9", 300},
        {5, L"0.300(2147483.648)", 300},  // past 32-bit millimetres: kept
        {5, L"0.300(-0.8)", -800},        // a bottom counts from the floor's bottom, 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        WallTextEditsFixture f;
        f.Wall().path[1].topOffset = 300;
        f.Wall().path[1].bottomOffset = 300;
        f.TypeOver(c.key, c.typed);
        const std::int32_t changed = c.key == 2 ? f.Wall().path[1].topOffset : f.Wall().path[1].bottomOffset;
        EXPECT_EQ(changed, c.offset);
        EXPECT_EQ(c.key == 2 ? f.Wall().path[1].bottomOffset : f.Wall().path[1].topOffset, 300) << "the other kept";
        EXPECT_EQ(f.Wall().path[0].topOffset, 0);
        EXPECT_TRUE(f.host.app.prompts.empty());
    }
}

TEST(WallTextEdits, TypingOverAJointDimensionOfTheSketchMovesTheJointsInTheWallsUndoRecord) {
    WallTextEditsFixture f;
    ModuleDisplayToggles().ShowUpperSpliceLayout = 1;
    const std::vector<KeyedTexts::Keyed> before = f.DrawPlan().WithTopByteOne();
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[0].text, L"3600");
    EXPECT_EQ(before[1].text, L"3600");
    EXPECT_EQ(before[2].text, L"3000");

    f.TypeOver(before[0].key, L"4000");
    EXPECT_EQ(f.Positions(), (std::vector<std::int32_t>{3400, 6400})) << "the later single bars keep their lengths";
    EXPECT_EQ(f.host.database.undoRecords, 1) << "the bar joins the text edit's transaction";
    EXPECT_NE(std::find(f.host.database.openedForWrite.begin(), f.host.database.openedForWrite.end(), f.barId),
              f.host.database.openedForWrite.end())
        << "the bar is changed through the transaction, so undo restores it";
    const std::vector<KeyedTexts::Keyed> after = f.DrawPlan().WithTopByteOne();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].text, L"4000");
    EXPECT_EQ(after[1].text, L"3600");
    EXPECT_EQ(after[2].text, L"2600");

    f.TypeOver(after[2].key, L"=2000");
    EXPECT_EQ(f.Positions(), (std::vector<std::int32_t>{3400, 7000}));
    EXPECT_EQ(f.host.database.undoRecords, 2);

    // A bar entry, run or dimension the wall does not have.
    const std::uint64_t base = std::uint64_t{1} << 56;
    for (const auto& [key, text] : std::vector<std::pair<std::uint64_t, const wchar_t*>>{
             {base | (std::uint64_t{1} << 40), L"1000"},
             {base | (std::uint64_t{1} << 32), L"1000"},
             {base | (std::uint64_t{1} << 24), L"1000"},
             {base | (std::uint64_t{3} << 16), L"1000"}}) {
        SCOPED_TRACE(key);
        f.TypeOver(key, text);
        EXPECT_EQ(f.Positions(), (std::vector<std::int32_t>{3400, 7000}));
    }
}

// The dimension arithmetic: joints {piece 0, 3000, lap 600} and {piece 0, 6000, lap 600} on a
// piece of 9000, forwards and backwards.
TEST(JointDimensionEdit, ShiftAndSingleModesMoveTheJointsThatBoundTheDimension) {
    const QiangBarPath forwards{QiangBarVertex(0, 0, 0), QiangBarVertex(9000, 0, 0)};
    const QiangBarPath backwards{QiangBarVertex(9000, 0, 0), QiangBarVertex(0, 0, 0)};
    const QiangBarPath down{QiangBarVertex(0, 9000, 0), QiangBarVertex(0, 0, 0)};
    const struct {
        const QiangBarPath* path;
        std::size_t ordinal;
        const wchar_t* text;
        bool applied;
        std::vector<std::int32_t> positions;
    } cases[] = {
        {&forwards, 0, L"4000", true, {3400, 6400}},   // 3000 + 600 - 0 = 3600 -> 4000: all shift by 400
        {&forwards, 0, L"=4000", true, {3400, 6000}},  // only the first joint
        {&forwards, 1, L"3000", true, {3000, 5400}},   // 6000 + 600 - 3000 = 3600 -> 3000
        {&forwards, 1, L"=3000.9", true, {3000, 5400}}, // cut to 3000: 3000 + 3000 - 600
        {&forwards, 2, L"2000", true, {4000, 7000}},   // the end piece 9000 - 6000 -> 2000: all by 1000
        {&forwards, 2, L"=2000", true, {3000, 7000}},  // only the last joint
        {&forwards, 3, L"2000", false, {3000, 6000}},  // no fourth dimension
        {&forwards, 0, L"x", true, {-600, 2400}},      // no number: 0
        {&backwards, 0, L"4000", true, {3400, 6400}},  // the first joint measures as forwards
        {&backwards, 1, L"3000", true, {3000, 5400}},  // 6000 - 3000 + 600 = 3600 -> 3000: subtract 600
        {&backwards, 1, L"=3000", true, {3600, 6000}}, // the joint before moves
        {&down, 1, L"=3000", true, {3600, 6000}},      // towards -y counts as backwards too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ordinal << " " << ::testing::PrintToString(std::wstring(c.text)));
        std::vector<QiangBarJoint> joints{{0, 3000, 600, 3}, {0, 6000, 600, 3}};
        EXPECT_EQ(EditJointDimension(joints, *c.path, 0, c.ordinal, c.text), c.applied);
        EXPECT_EQ(joints[0].position, c.positions[0]);
        EXPECT_EQ(joints[1].position, c.positions[1]);
    }
}

// The typed dimension is a number cut to the millimetre: the leading number of the text, 0
// when it has none, and nothing is said. Joints {piece 0, 3000, lap 600} and {piece 0, 6000,
// lap 600}: the first dimension is 3000 + 600 - 0 = 3600, and a typed c shifts both joints by
// c - 3600. Only a length past the 32 bits of a position is refused.
TEST(JointDimensionEdit, TheTypedLengthIsItsLeadingNumberCutAndNothingIsSaid) {
    WallHost host;
    const QiangBarPath forwards{QiangBarVertex(0, 0, 0), QiangBarVertex(9000, 0, 0)};
    const struct {
        const wchar_t* text;
        bool applied;
        std::vector<std::int32_t> positions;
    } cases[] = {
        {L"4000mm", true, {3400, 6400}},
        {L"4000.9", true, {3400, 6400}},  // cut to 4000
        {L"=4000.5", true, {3400, 6000}},
        {L"0", true, {-600, 2400}},       // 0 - 3600
        {L"abc", true, {-600, 2400}},     // no number: 0
        {L"4000x", true, {3400, 6400}},
        {L"1e3", true, {400, 3400}},      // 1000 - 3600
        {L"=", true, {-600, 6000}},       // 0 + 0 - 600
        {L"-100", true, {-700, 2300}},
        {L"2147483648", false, {3000, 6000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
        host.app.prompts.clear();
        std::vector<QiangBarJoint> joints{{0, 3000, 600, 3}, {0, 6000, 600, 3}};
        EXPECT_EQ(EditJointDimension(joints, forwards, 0, 0, c.text), c.applied);
        EXPECT_EQ(joints[0].position, c.positions[0]);
        EXPECT_EQ(joints[1].position, c.positions[1]);
        EXPECT_TRUE(host.app.prompts.empty());
    }
}

TEST(JointDimensionEdit, JointsOfOtherPiecesAndUnsplitJointsAreNotCounted) {
    const QiangBarPath path{QiangBarVertex(0, 0, 0), QiangBarVertex(5000, 0, 0), QiangBarVertex(5000, 5000, 0)};
    // A joint of piece 0, one with no position, then one of piece 1 at 2000.
    std::vector<QiangBarJoint> joints{{0, 2500, 0, 1}, {1, 0, 0, 1}, {1, 2000, 0, 1}};
    ASSERT_TRUE(EditJointDimension(joints, path, 1, 0, L"1500"));
    EXPECT_EQ(joints[0].position, 2500);
    EXPECT_EQ(joints[2].position, 1500);
    // The piece's end dimension: piece 1 is 5000 long; its joint at 1500 leaves 3500.
    ASSERT_TRUE(EditJointDimension(joints, path, 1, 1, L"=1000"));
    EXPECT_EQ(joints[2].position, 4000);
    // Piece 0's end dimension is not the bar's last: a joint of piece 1 follows.
    EXPECT_FALSE(EditJointDimension(joints, path, 0, 1, L"1000"));
    EXPECT_FALSE(EditJointDimension(joints, path, 2, 0, L"1000")) << "no piece 2";
    // A position carried out of range changes nothing.
    std::vector<QiangBarJoint> far{{0, 2147483000, 0, 1}, {0, 2147483600, 0, 1}};
    EXPECT_FALSE(EditJointDimension(far, path, 0, 0, L"2147483600"));
    EXPECT_FALSE(EditJointDimension(far, path, 0, 1, L"900000000"));
    EXPECT_EQ(far[1].position, 2147483600);
}

TEST(JointDimensionEdit, AnEndDimensionRunsToTheEndOfItsOwnPiece) {
    // The sketch writes each piece's lengths between its joints and its own end: on a run of
    // 5000 along x and then 3000.4 up, a joint of the first piece at 2000 shows 2000 and
    // 5000 - 2000 = 3000; the second piece shows 3000 (3000.4 rounded). Typing over the first
    // piece's end dimension moves its joint against that piece's end, not the run's.
    const QiangBarPath path{QiangBarVertex(0, 0, 0), QiangBarVertex(5000, 0, 0), QiangBarVertex(5000, 3000.4, 0)};
    const struct {
        std::size_t piece;
        const wchar_t* text;
        std::int32_t position;
    } cases[] = {
        {0, L"=1000", 4000},  // 5000 - 1000
        {0, L"1000", 4000},   // shift: 2000 + (5000 - 1000 - 2000)
        {0, L"=3000", 2000},  // as shown: unchanged
        {1, L"=1000", 2000},  // piece 1 has one dimension: none past a joint of its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.piece << " " << ::testing::PrintToString(std::wstring(c.text)));
        std::vector<QiangBarJoint> joints{{0, 2000, 0, 1}};
        EXPECT_EQ(EditJointDimension(joints, path, c.piece, 1, c.text), c.piece == 0);
        EXPECT_EQ(joints[0].position, c.position);
    }
    // The last piece's end dimension is measured on the last piece, rounded as the sketch shows
    // it: a joint at 1000 up the second piece leaves 3000 - 1000 = 2000.
    std::vector<QiangBarJoint> up{{1, 1000, 0, 1}};
    ASSERT_TRUE(EditJointDimension(up, path, 1, 1, L"=500"));
    EXPECT_EQ(up[0].position, 2500); // 3000 - 500
}

TEST(JointDimensionEdit, TheKeyNamesEntryRunPieceAndOrdinal) {
    const std::uint64_t key = (std::uint64_t{1} << 56) | (std::uint64_t{300} << 40) | (std::uint64_t{2} << 32) |
                              (std::uint64_t{5} << 24) | (std::uint64_t{7} << 16);
    const std::optional<JointDimensionKey> parts = JointDimensionKeyOf(key);
    ASSERT_TRUE(parts.has_value());
    EXPECT_EQ(parts->entry, 300u) << "an entry past 255 as the sketch writes it";
    EXPECT_EQ(parts->run, 2u);
    EXPECT_EQ(parts->piece, 5u);
    EXPECT_EQ(parts->ordinal, 7u);
    EXPECT_FALSE(JointDimensionKeyOf(std::uint64_t{2} << 56).has_value());
    EXPECT_FALSE(JointDimensionKeyOf(kOpening).has_value());
}

} // namespace
} // namespace durvane
