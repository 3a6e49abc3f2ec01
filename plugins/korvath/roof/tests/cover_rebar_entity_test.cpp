/*
 * Checks how cover bars are gathered into one entity bar by bar, and how that entity is then
 * stored, cloned, drawn and described as a shape. The tests make bar polylines with Straight and
 * Folded, start an entity from the first and offer it further ones through TryAppendBar, which
 * answers 2 for a bar taken in and 0 for one refused. A refused bar leaves the entity unchanged,
 * so later calls still compare with the last bar that joined. The sketch tests read the shape back
 * through RecordingPerform.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/korvath/roof/cover_rebar_entity.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

std::vector<sys::Point3d> Straight(double y, double length) {
    return {{0, y, 3000}, {length, y, 3000}};
}

// A bar over a fold: up to the ridge and down, its legs growing by `grow` each.
std::vector<sys::Point3d> Folded(double y, double grow) {
    // The ridge stays 100 above the ends whatever the growth, so a sloping leg grows slightly less
    // than its plan run: grow 0 gives sqrt(1000² + 100²) = 1004.99, grow 40 gives sqrt(1040² +
    // 100²) = 1044.8.
    return {{0, y, 3000}, {1000 + grow, y, 3100}, {2000 + 2 * grow, y, 3000}};
}

const RebarSpecN kC8At200{RebarSpec{3, 8}, 200};

TEST(ZrdCoverRebarNew, TenStraightBarsMakeOneEntity) {
    ZrdCoverRebarNew bars(7, kC8At200, Straight(0, 2400), 120, 120);
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(bars.TryAppendBar(Straight(200 * i, 2400)), 2);
    std::uint16_t multiplier = 0;
    // One bar from the constructor and nine appended.
    EXPECT_EQ(bars.GetCount(&multiplier, 0), 10);
    std::wstring text;
    bars.AppendDescription(&text);
    EXPECT_EQ(text, L"@200");
    EXPECT_EQ(bars.TryAppendBar(Straight(2000, 2406)), 0) << "6 longer";
    // A difference of 5 from the 2400 bars is still accepted. The same place at y 2000 was refused
    // just before, which shows that the refusal used nothing up.
    EXPECT_EQ(bars.TryAppendBar(Straight(2000, 2405)), 2);
    EXPECT_EQ(bars.TryAppendBar(Folded(2200, 0)), 0) << "another point count";
}

TEST(ZrdCoverRebarNew, BentBarsJoinWhileTheyChangeByOneStep) {
    ZrdCoverRebarNew bars(7, kC8At200, Folded(0, 0), 100, 100);
    // One bar alone gives no step to compare with; this second one sets it to 20 for those that
    // follow.
    EXPECT_EQ(bars.TryAppendBar(Folded(200, 20)), 2) << "a second bent bar always joins";
    EXPECT_EQ(bars.TryAppendBar(Folded(400, 40)), 2);
    EXPECT_EQ(bars.TryAppendBar(Folded(600, 60)), 2);
    // Measured from the last bar taken, whose growth is 60: 87 - 60 = 27, which is too far from
    // 20.
    EXPECT_EQ(bars.TryAppendBar(Folded(800, 87)), 0) << "a step of 27 after 20";
    EXPECT_EQ(bars.TryAppendBar(Folded(800, 60)), 0) << "no step after steps of 20";
}

TEST(CoverRebarEntities, RecordsCloneAndDrawing) {
    ZrdCoverRebarNew bars(7, kC8At200, Straight(0, 2400), 0, 120);
    bars.TryAppendBar(Straight(200, 2400));
    sys::FileStream s;
    bars.Write(&s);
    s.Seek(0);
    ZrdCoverRebarNew back;
    back.Read(&s);
    EXPECT_TRUE(back.IsEqual(&bars));

    ZrdCoverRebar old;
    old.length = 2600;
    old.bars = {Straight(0, 2600)};
    sys::FileStream o;
    old.Write(&o);
    // The bar that is missing here accounts for two points of 24 bytes and one byte more, and the
    // length adds 4, so this record is 45 bytes shorter in all.
    EXPECT_EQ(o.Size(), s.Size() - 2 * 24 - 1 + 4) << "the stored length, one bar fewer";
    o.Seek(0);
    ZrdCoverRebar oldBack;
    oldBack.Read(&o);
    EXPECT_TRUE(oldBack.IsEqual(&old));
    EXPECT_FALSE(oldBack.IsEqual(&bars));

    std::unique_ptr<sys::HandledObject> copy(old.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&old));
    // Clone into an object of the other class throws a plain C string, so the handler has to catch
    // const char*; one for std::exception would not see it. FAIL is reached only when nothing was
    // thrown.
    try {
        old.Clone(&bars);
        FAIL();
    } catch (const char* text) {
        EXPECT_STREQ(text, "ZrdCoverRebar Error !");
    }
    try {
        bars.Clone(&old);
        FAIL();
    } catch (const char* text) {
        EXPECT_STREQ(text, "ZrdCoverRebarNew Error !");
    }

    // A cut record leaves the entity as it was.
    std::vector<std::uint8_t> bytes(s.Data(), s.Data() + s.Size() - 10);
    sys::FileStream cut;
    cut.Write(bytes.data(), static_cast<int>(bytes.size()));
    cut.Seek(0);
    ZrdCoverRebarNew untouched(1, kC8At200, Straight(0, 1000), 1, 1);
    EXPECT_ANY_THROW(untouched.Read(&cut));
    // The cut record describes two bars and this entity holds one, so a size of 1 shows that no
    // part of the record was taken over before Read failed.
    EXPECT_EQ(untouched.bars.size(), 1u);

    // Hooks of 0 still give the leg points.
    drawtest::RecordingSink sink;
    bars.WorldDraw(&sink, 0);
    const auto tubes = sink.CallsOf("DrawTube");
    ASSERT_EQ(tubes.size(), 2u);
    EXPECT_EQ(tubes[0].args[0], 4) << "both legs, the zero one too";
    drawtest::RecordingSink plan;
    bars.DrawPlanLines(&plan);
    EXPECT_EQ(plan.lines.size(), 2u);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// Keeps what DescribeShape reports. Both free shapes and polylines end up in Polyline, so a test
// need not know which one was used. Lengths are appended and never cleared, so each description
// needs a recorder of its own.
struct RecordingPerform final : sys::ZrRebarBase::Perform {
    std::vector<std::int64_t> lengths;
    int count = 0;
    int end1 = -1;
    int end2 = -1;
    void FreeShape(const sys::RebarShapeVertex* vertices, int n, int a, int b) override {
        Polyline(vertices, n, a, b);
    }
    void Polyline(const sys::RebarShapeVertex* vertices, int n, int a, int b) override {
        count = n;
        end1 = a;
        end2 = b;
        // The last vertex starts no segment, so n vertices give n - 1 lengths.
        for (int i = 0; i + 1 < n; ++i) {
            const std::int64_t length = vertices[i].length;
            lengths.push_back(length);
        }
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int*, int) override {}
};

TEST(CoverRebarSketch, StraightBarsShowBothLegs) {
    ZrdCoverRebarNew bars(7, RebarSpecN{RebarSpec{3, 8}, 200}, Straight(0, 2400), 120, 120);
    RecordingPerform perform;
    bars.DescribeShape(&perform, 200, 100);
    EXPECT_EQ(perform.count, 4);
    EXPECT_EQ(perform.lengths, (std::vector<std::int64_t>{120, 2400, 120}));
    EXPECT_EQ(perform.end1, 1);
    EXPECT_EQ(perform.end2, 1);
    ZrdCoverRebarNew noHooks(7, RebarSpecN{RebarSpec{3, 8}, 200}, Straight(0, 2400), 0, 0);
    RecordingPerform zero;
    noHooks.DescribeShape(&zero, 200, 100);
    EXPECT_EQ(zero.lengths, (std::vector<std::int64_t>{0, 2400, 0})) << "legs of 0 still shown";

    // A profile of 5 points with a left hook: the hook, the segments of the first and last
    // bar (a range where they differ), the right hook flagged.
    ZrdCoverRebarNew bent(7, RebarSpecN{RebarSpec{3, 8}, 200}, Folded(0, 0), 100, 100);
    bent.TryAppendBar(Folded(200, 20));
    bent.TryAppendBar(Folded(400, 40));
    RecordingPerform profile;
    bent.DescribeShape(&profile, 200, 100);
    EXPECT_EQ(profile.count, 5);
    ASSERT_EQ(profile.lengths.size(), 4u);
    EXPECT_EQ(profile.lengths[0], 100);
    // A range travels in one 64-bit value, the first bar's length in the upper 32 bits and the
    // last bar's in the lower. The middle bar, with a leg of about 1024.9, does not show up. A
    // single length such as the hook's 100 leaves the upper half zero.
    EXPECT_EQ(profile.lengths[1], (std::int64_t{1004} << 32) | 1044) << "1005.0 to 1044.8, truncated";
    EXPECT_EQ(profile.lengths[3], 100);

    ZrdCoverRebar old;
    old.length = 2400;
    old.rightHook = 100;
    RecordingPerform earlier;
    old.DescribeShape(&earlier, 200, 100);
    // Unlike the other class, this one leaves out a missing leg: three points for the bar and its
    // right hook, with only the second end flagged.
    EXPECT_EQ(earlier.count, 3);
    EXPECT_EQ(earlier.end1, 0);
    EXPECT_EQ(earlier.end2, 1);
}

} // namespace
} // namespace korvath
