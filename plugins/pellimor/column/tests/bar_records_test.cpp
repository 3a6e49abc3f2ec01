// The column's two bar entities: their stream records of every version, copies, comparison,
// the pieces made from a bar plan and the split into single-bar entities.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/column_bar_plan.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the object into a fresh stream and copies the bytes out before that stream is destroyed,
// so the result can be patched, cut short or compared freely.
Bytes Saved(const sys::HandledObject& object) {
    sys::FileStream s;
    object.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

// Reads the bytes and answers how many were consumed.
std::uint32_t Load(const Bytes& bytes, sys::HandledObject& object) {
    // The raw bytes go in through the base class's Write, which leaves the position at the end.
    // Without the Seek the object would start reading after its own record. Since reading starts
    // at 0, Tell afterwards is the number of bytes consumed, and comparing it with the size shows
    // whether anything was left unread.
    sys::FileStream s;
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    object.Read(&s);
    return s.Tell();
}

// Tries each proper prefix of a record, from no bytes up to all but the last, and expects the read
// to throw a const char*. make has to hand out a reset object each time, so that what one failed
// read left behind cannot affect the next. It is a plain function pointer, so the lambdas passed
// in cannot capture.
void ExpectEveryCutFails(const Bytes& bytes, sys::HandledObject& (*make)()) {
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(Load(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)), make()), const char*)
            << n << " of " << bytes.size();
}

CZhuJin_GangJin SampleBar() {
    CZhuJin_GangJin bar;
    bar.SetOwnerId(0x500);
    bar.SetColor(sys::Color::FromRgb(1, 2, 3));
    bar.barSet.jointType = 103;
    bar.barSet.jointLength = 805;
    bar.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
    bar.barSet.topHook = kTopStraight;
    bar.barSet.isDowel = false;
    bar.barSet.dowelBend = 150;
    bar.barSet.jointHeight = 500;
    bar.barSet.dowelDepth = 850;
    // The two runs differ in x, upper id and bottom bend, so a reader that mixed them up or
    // repeated the first would not compare equal.
    for (int i = 0; i < 2; ++i) {
        ZhuJinRun r;
        r.position = {40.0 + i, 50.5};
        r.bottom = -850;
        r.top = 3000.25;
        // Neither 0.1 nor 0.2 has an exact binary form, so a crank offset that passes through a
        // float comes back slightly changed. The read-back test therefore compares it as a float.
        r.crankOffset = {0.1, -0.2};
        r.bendDirection = {0, -1};
        r.bottomBendPositive = i == 0;
        r.upperBarId = 0x700 + i;
        r.lowerBarId = 0x600;
        bar.runs.push_back(r);
    }
    bar.description = L"插筋";
    return bar;
}

TEST(ColumnBarRecord, ABarReadsBackEqual) {
    const CZhuJin_GangJin bar = SampleBar();
    const Bytes bytes = Saved(bar);
    // The first byte of a record is its version, and 5 is the one written now.
    EXPECT_EQ(bytes[0], 5);
    CZhuJin_GangJin read;
    // Gives the reader the sample's colour beforehand, so the IsEqual below does not depend on the
    // record bringing the colour back.
    read.SetColor(sys::Color::FromRgb(1, 2, 3));
    EXPECT_EQ(Load(bytes, read), bytes.size());
    EXPECT_TRUE(read.IsEqual(&bar));
    EXPECT_EQ(read.OwnerId(), 0x500u);
    EXPECT_EQ(read.runs[1].lowerBarId, 0x600u);
    EXPECT_FLOAT_EQ(static_cast<float>(read.runs[0].crankOffset.x), 0.1f);
    // Saving the object just read must give the same bytes, which also catches small losses that a
    // tolerant IsEqual lets through.
    EXPECT_EQ(Saved(read), bytes);
    // Static because a lambda without captures can still name it, and because the returned
    // reference must outlive the call. The comma expression first resets the target, then returns
    // it.
    static CZhuJin_GangJin target;
    ExpectEveryCutFails(bytes, [] () -> sys::HandledObject& { return target = CZhuJin_GangJin(), target; });
}

TEST(ColumnBarRecord, BendDirectionsComeBackAsUnitVectors) {
    CZhuJin_GangJin bar;
    ZhuJinRun r;
    // The length is 5, so the direction read back is (3/5, 4/5) = (0.6, 0.8).
    r.bendDirection = {3, 4};
    bar.runs = {r, ZhuJinRun()};
    CZhuJin_GangJin read;
    Load(Saved(bar), read);
    EXPECT_NEAR(read.runs[0].bendDirection.x, 0.6, 1e-6);
    EXPECT_NEAR(read.runs[0].bendDirection.y, 0.8, 1e-6);
    EXPECT_NEAR(read.runs[1].bendDirection.x, 1.0, 1e-9) << "(0, 0) comes back as (1, 0)";
}

// A direction along the negative x axis (and any a float rounds past ±π) once came back
// with the other sign, so the saved record changed on every save.
TEST(ColumnBarRecord, ASavedBendDirectionIsSavedBackTheSame) {
    const double pi = std::acos(-1.0);
    // Covers both sides of the ±π seam and some ordinary angles. The float nearest to π is about
    // 3.14159274, just above π, so a vector rebuilt from it has a tiny negative y, and an angle
    // taken from that vector would land near -π.
    for (const double angle : {pi, -pi, pi - 1e-7, -pi + 1e-7, 3.1415925, 0.0, 1.0, -2.5}) {
        CZhuJin_GangJin bar;
        ZhuJinRun r;
        r.bendDirection = {std::cos(angle), std::sin(angle)};
        bar.runs = {r};
        const Bytes first = Saved(bar);
        CZhuJin_GangJin read;
        Load(first, read);
        // The bytes are the real check here: angles near π and -π give almost the same vector, so
        // the two comparisons below would pass even if the sign had flipped.
        EXPECT_EQ(Saved(read), first) << angle;
        EXPECT_NEAR(read.runs[0].bendDirection.x, std::cos(angle), 1e-6) << angle;
        EXPECT_NEAR(read.runs[0].bendDirection.y, std::sin(angle), 1e-6) << angle;
    }
}

TEST(ColumnBarRecord, OlderAndNewerVersions) {
    CZhuJin_GangJin bar = SampleBar();
    Bytes bytes = Saved(bar);
    // One above the current version; such a record is refused outright instead of being read in
    // part.
    bytes[0] = 6;
    CZhuJin_GangJin read;
    EXPECT_THROW(Load(bytes, read), const char*);
    for (int v : {0, 1}) {
        CZhuJin_GangJin old;
        // The three bytes after the version stay unread, and the owner id keeps its default of 0.
        EXPECT_EQ(Load(Bytes{static_cast<std::uint8_t>(v), 1, 2, 3}, old), 1u) << "only the version of " << v;
        EXPECT_EQ(old.OwnerId(), 0u);
    }
    // Versions 3 and 4: one id per run; 3 has two spare bytes after the bar set.
    for (int v : {3, 4}) {
        sys::FileStream s;
        s.WriteByte(v);
        s.WriteUInt64(0x500);
        bar.barSet.Write(s);
        if (v == 3) {
            // Nonzero on purpose: a reader that did not skip these two bytes would take them for a
            // run count of 0xEEEE, which is 61166.
            s.WriteByte(0xEE);
            s.WriteByte(0xEE);
        }
        s.WriteUInt16(1);
        for (double d : {1.0, 2.0, -100.0, 50.0})
            s.WriteDouble(d);
        for (float f : {0.5f, 0.25f, 0.0f})
            s.WriteFloat(f);
        // The bottom bend sense comes first, so this 0 is what makes bottomBendPositive false
        // below.
        s.WriteByte(0);
        s.WriteByte(1);
        // The single id of these versions becomes the upper bar's, and the lower bar's stays 0.
        s.WriteUInt64(0x900);
        s.WriteWString(L"d");
        CZhuJin_GangJin old;
        const Bytes b(s.Data(), s.Data() + s.Size());
        EXPECT_EQ(Load(b, old), b.size()) << v;
        ASSERT_EQ(old.runs.size(), 1u);
        EXPECT_EQ(old.runs[0].upperBarId, 0x900u);
        EXPECT_EQ(old.runs[0].lowerBarId, 0u);
        EXPECT_FALSE(old.runs[0].bottomBendPositive);
        EXPECT_EQ(old.barSet.jointLength, 805);
        EXPECT_EQ(old.description, L"d");
    }
    // Version 2: 6 points, then 3 bends, 3 cranks and 6 senses.
    sys::FileStream s;
    s.WriteByte(2);
    s.WriteUInt64(0x500);
    bar.barSet.Write(s);
    s.WriteByte(0);
    s.WriteByte(0);
    // Points come in pairs, two to a run. The even one holds x, y and the bottom height, the odd
    // one only the top height. Run 2 is made of points 4 and 5: x = 10 * 4 = 40, bottom = -4, top
    // = 3000 + 5 = 3005.
    s.WriteUInt16(6);
    for (int i = 0; i < 6; ++i) {
        if (i % 2 == 0) {
            s.WriteDouble(10.0 * i);
            s.WriteDouble(20.0 * i);
            s.WriteDouble(-i);
        } else {
            s.WriteDouble(3000 + i);
        }
    }
    s.WriteUInt16(3);
    for (int i = 0; i < 3; ++i) {
        s.WriteDouble(0);
        s.WriteDouble(i);
    }
    s.WriteUInt16(3);
    for (int i = 0; i < 3; ++i) {
        s.WriteDouble(i);
        s.WriteDouble(0);
    }
    // Two senses to a run, bottom then top. Run 1 gets a 0 for its bottom and run 2 a 0 for its
    // top, so swapping the order would fail the checks below.
    s.WriteUInt16(6);
    for (int i = 0; i < 3; ++i) {
        s.WriteByte(i == 1 ? 0 : 1);
        s.WriteByte(i == 2 ? 0 : 1);
    }
    s.WriteWString(L"v2");
    const Bytes b(s.Data(), s.Data() + s.Size());
    CZhuJin_GangJin old;
    EXPECT_EQ(Load(b, old), b.size());
    ASSERT_EQ(old.runs.size(), 3u);
    EXPECT_EQ(old.runs[2].position.x, 40.0);
    EXPECT_EQ(old.runs[2].bottom, -4.0);
    EXPECT_EQ(old.runs[2].top, 3005.0);
    // A version 2 direction is kept as stored, (0, 2), and is not reduced to unit length.
    EXPECT_EQ(old.runs[2].bendDirection.y, 2.0);
    EXPECT_EQ(old.runs[1].crankOffset.x, 1.0);
    EXPECT_FALSE(old.runs[1].bottomBendPositive);
    EXPECT_FALSE(old.runs[2].topBendPositive);
    EXPECT_EQ(old.runs[0].upperBarId, 0u);
    EXPECT_EQ(old.description, L"v2");
}

TEST(ColumnBarRecord, CopiesAndComparison) {
    const CZhuJin_GangJin bar = SampleBar();
    // Clone without a target returns a new object that the caller owns.
    std::unique_ptr<sys::HandledObject> copy(bar.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&bar));
    CZhuJin_GangJin near = SampleBar();
    // A difference of 0.05 in a height is within the tolerance of IsEqual, while the description
    // must match exactly, down to a trailing space.
    near.runs[0].top += 0.05;
    EXPECT_TRUE(near.IsEqual(&bar));
    near.description += L" ";
    EXPECT_FALSE(near.IsEqual(&bar));
    CGuJin_GangJin other;
    // A target of the other entity type makes Clone throw, whereas IsEqual just answers false for
    // it.
    EXPECT_THROW(bar.Clone(&other), const char*);
    EXPECT_FALSE(bar.IsEqual(&other));
}

TEST(ColumnBarRecord, ANewBarPlanIsAnUprightBarWithNothingSettled) {
    const ColumnBarPlan w;
    EXPECT_EQ(w.worldPos, sys::Point2d(0, 0));
    EXPECT_EQ(w.crankOffset, sys::Point2d(0, 0));
    EXPECT_EQ(w.dowelBendFits, 1);
    EXPECT_EQ(w.upperFlag, 1);
    EXPECT_FALSE(w.spec.IsValid());
    EXPECT_EQ(w.topHook, 0);
    EXPECT_EQ(w.slopeSine, 1.0);
    EXPECT_EQ(w.connectionKind, 0);
    EXPECT_EQ(w.jointLength + w.lowerJointHeight + w.bottomOffset + w.dowelDepth + w.dowelBend, 0);
    // The cast to a signed byte makes a stored 0xFF compare as -1.
    EXPECT_EQ(static_cast<std::int8_t>(w.upperKind), -1) << "no bar above";
    EXPECT_EQ(w.topPieceHook + w.topPieceLength + w.topPieceLap, 0);
    EXPECT_EQ(w.hasTopPiece, 0);
    EXPECT_EQ(w.hasDowel, 0);
    EXPECT_EQ(w.hasBody, 1);
}

TEST(ColumnBarRecord, PlainContinuingBarsAndHookSides) {
    CZhuJin_GangJin bar;
    bar.barSet.isDowel = false;
    bar.barSet.jointType = 0;
    EXPECT_TRUE(bar.IsPlainContinuing());
    bar.barSet.jointType = 3;
    EXPECT_FALSE(bar.IsPlainContinuing()) << "a lap";
    bar.barSet.jointType = 0;
    bar.barSet.isDowel = true;
    EXPECT_FALSE(bar.IsPlainContinuing()) << "a dowel";
    ZhuJinRun run;
    // The two senses are set opposite to each other, then swapped, so each sign is shown to follow
    // its own flag.
    run.bottomBendPositive = true;
    run.topBendPositive = false;
    EXPECT_EQ(run.BottomHookSideSign(), 1);
    EXPECT_EQ(run.HookSideSign(), -1);
    run.bottomBendPositive = false;
    run.topBendPositive = true;
    EXPECT_EQ(run.BottomHookSideSign(), -1);
    EXPECT_EQ(run.HookSideSign(), 1);
}

TEST(ColumnBarRecord, PiecesFromABarPlan) {
    CZhuGouJian column;
    column.section.topOffset = -100;
    ColumnBarPlan plan;
    plan.sectionPos = {50, 50};
    plan.spec = sys::GradeDiameter(3, 20);
    plan.connectionKind = 3;
    plan.bottomOffset = 200;
    plan.dowelDepth = 850;
    plan.lowerJointHeight = 500;
    plan.jointLength = 700;
    plan.dowelBend = 150;
    plan.dowelBendFits = 0;
    plan.topExtension = 400;
    plan.topPieceLength = 600;
    // A bit above the low 16 is set, so the whole value is 65836 and only a piece that masks it
    // gets 300.
    plan.topPieceLap = 0x10000 + 300;
    plan.topPieceHook = 240;
    CZhuJin_GangJin dowel, body, top;
    dowel.InitFromPlan(plan, column, kDowelPiece);
    // The dowel reaches below the storey's base: 200 - 850 = -650.
    EXPECT_EQ(dowel.runs[0].bottom, 200 - 850);
    EXPECT_EQ(dowel.runs[0].top, 700);
    // A dowel's joint type is the plan's connection kind plus 100, here 3 + 100.
    EXPECT_EQ(dowel.barSet.jointType, 103);
    EXPECT_EQ(dowel.barSet.jointLength, 10) << "a dowel keeps its joint length";
    EXPECT_EQ(dowel.barSet.dowelDepth, 850);
    // Follows from dowelBendFits being 0 in the plan.
    EXPECT_FALSE(dowel.runs[0].bottomBendPositive);
    body.InitFromPlan(plan, column, kBodyPiece);
    // The body begins at the height where the dowel ends, so the two pieces meet.
    EXPECT_EQ(body.runs[0].bottom, 700);
    // -100 + 400 = 300.
    EXPECT_EQ(body.runs[0].top, 300) << "top offset + extension, from the storey top";
    EXPECT_EQ(body.barSet.jointLength, 700);
    EXPECT_FALSE(body.barSet.isDowel);
    top.InitFromPlan(plan, column, kTopPiece);
    EXPECT_EQ(top.barSet.jointType, 3) << "a top piece stores the kind without the added 100";
    EXPECT_EQ(top.barSet.jointLength, 300) << "its low 16 bits";
    EXPECT_EQ(top.barSet.topHook, 240);
    EXPECT_EQ(top.runs[0].top - top.runs[0].bottom, 600);
}

TEST(ColumnBarRecord, ASplitRunTakesTheBarOfItsSectionDot) {
    testing::OpenProject project(L"/tmp");
    CZhuGouJian column;
    // Run 0 of the sample, at (40, 50.5), is 0.5 from this dot, so its copy takes grade 4 and
    // diameter 28 in place of the sample's 3 and 25.
    column.sectionBarDots.emplace_back(40.f, 51.f, true, sys::GradeDiameter(4, 28));
    // Stored under the sample bar's owner id, which links the bar to this column and its dots.
    project.document.database.Store(0x500, &column);
    CZhuJin_GangJin bar = SampleBar();
    bar.runs[1].position = {40, 53.3}; // 2.24 away, squared 5.02
    CZhuJin_GangJin target;
    // The target already holds one run, so appending can be told apart from replacing.
    target.runs.push_back(ZhuJinRun());
    bar.CloneRun(&target, 0);
    ASSERT_EQ(target.runs.size(), 2u) << "appended";
    EXPECT_EQ(target.barSet.gradeDiameter.grade, 4);
    EXPECT_EQ(target.barSet.gradeDiameter.diameter, 28);
    std::unique_ptr<sys::HandledObject> alone(bar.CloneRun(nullptr, 1));
    EXPECT_EQ(static_cast<CZhuJin_GangJin*>(alone.get())->barSet.gradeDiameter.diameter, 25)
        << "no dot within reach: the bar stays";
}

CGuJin_GangJin SampleSet() {
    CGuJin_GangJin set;
    set.SetOwnerId(0x500);
    set.baseZone = 1;
    set.shapeKind = kClosedHoop;
    // The second path is empty, as is the second list of heights, so empty lists go through the
    // record too.
    set.paths = {{sys::PolyVertex(30, 30), sys::PolyVertex(370, 30), sys::PolyVertex(sys::Point2d(370, 570), 0.25f)}, {}};
    set.heights = {{50, 150, 250}, {}};
    set.gradeDiameter = sys::GradeDiameter(3, 10);
    set.startHook = 3;
    set.endHook = 4;
    set.legLengths = {340, 540};
    set.text = L"@100";
    return set;
}

TEST(ColumnStirrupSetRecord, ASetReadsBackEqual) {
    const CGuJin_GangJin set = SampleSet();
    const Bytes bytes = Saved(set);
    EXPECT_EQ(bytes[0], 6);
    CGuJin_GangJin read;
    EXPECT_EQ(Load(bytes, read), bytes.size());
    EXPECT_TRUE(read.IsEqual(&set));
    EXPECT_EQ(Saved(read), bytes);
    static CGuJin_GangJin target;
    ExpectEveryCutFails(bytes, [] () -> sys::HandledObject& { return target = CGuJin_GangJin(), target; });
    Bytes newer = bytes;
    newer[0] = 7;
    EXPECT_THROW(Load(newer, read), const char*);
    // Version 5 carries the adjusted counts before the text.
    Bytes five(bytes.begin(), bytes.end() - 5);
    // The copy leaves off the last five bytes, the record of the four-character text, so that the
    // counts can go in ahead of it.
    five[0] = 5;
    // The count is two bytes, low byte first: 2. Each entry is one byte with the sign in the top
    // bit and the size in the rest, so 0x81 reads as -1, not as the -127 of two's complement.
    for (std::uint8_t b : {2, 0, 3, 0x80 | 1})
        five.push_back(b);
    five.insert(five.end(), bytes.end() - 5, bytes.end());
    CGuJin_GangJin old;
    EXPECT_EQ(Load(five, old), five.size());
    EXPECT_EQ(old.adjustedCounts.size(), 2u);
    EXPECT_EQ(old.adjustedCounts[0], 3);
    EXPECT_EQ(old.adjustedCounts[1], -1);
    EXPECT_EQ(old.text, L"@100");
    CGuJin_GangJin back;
    // Saving writes the current version whatever version the object was read from, so the counts
    // are lost on the first save.
    Load(Saved(old), back);
    EXPECT_TRUE(back.adjustedCounts.empty()) << "version 6 does not carry them";
}

TEST(ColumnStirrupSetRecord, ComparisonCategoriesAndHooks) {
    const CGuJin_GangJin set = SampleSet();
    CGuJin_GangJin near = SampleSet();
    // As with the bars, 0.05 passes as equal, and the height change of 1 below does not.
    near.paths[0][1].point.x += 0.05;
    EXPECT_TRUE(near.IsEqual(&set));
    near.heights[0][2] += 1;
    EXPECT_FALSE(near.IsEqual(&set));
    std::wstring category;
    set.CategoryText(&category);
    EXPECT_EQ(category, L"插筋");
    CGuJin_GangJin core = SampleSet();
    // The core hoop wording in the text is looked at before the zone. Without it the zone decides:
    // 1 gives the first category, 0 the last one checked here.
    core.text = L"@100核心箍";
    core.CategoryText(&category);
    EXPECT_EQ(category, L"核心箍") << "even in the base zone";
    core.baseZone = 0;
    core.text = L"@100";
    core.CategoryText(&category);
    EXPECT_EQ(category, L"上接");
    EXPECT_EQ(set.Kind(), 1);
    core.shapeKind = kStraightTie;
    EXPECT_EQ(core.Kind(), 2);
    CZhuGouJian column;
    EXPECT_EQ(CGuJin_GangJin(column).startHook, 0);
    EXPECT_EQ(CGuJin_GangJin().endHook, 3);
    std::unique_ptr<sys::HandledObject> copy(set.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&set));
    CZhuJin_GangJin bar;
    EXPECT_THROW(set.Clone(&bar), const char*);
}

} // namespace
} // namespace pellimor
