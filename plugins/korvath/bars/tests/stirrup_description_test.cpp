// The rebar-list description of a stirrup group: counts from the beam's zone table or
// from the computed stations, merged across spans with equal spacings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/bars/stirrup_description.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/stirrup_zone.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace korvath {
namespace {

using Zones = std::vector<StirrupZone>;

StirrupZone Zone(std::uint8_t kind, std::uint32_t length, std::uint16_t spacing, std::uint16_t count)
{
    StirrupZone z;
    z.kind = kind;
    z.length = length;
    z.spacing = spacing;
    z.stirrupCount = count;
    return z;
}

// End zones of 4 at 100 around 10 at 200: 2700 mm.
Zones ShortSpan() { return {Zone(1, 350, 100, 4), Zone(0, 2000, 200, 10), Zone(1, 350, 100, 4)}; }
// End zones of 5 at 100 around 12 at 200: 3300 mm.
Zones LongSpan() { return {Zone(1, 450, 100, 5), Zone(0, 2400, 200, 12), Zone(1, 450, 100, 5)}; }

// The calculator measures a hoop's station from the support face, its first hoop standing
// 50 off it: a run whose first hoop is the span's first has base 50.
StirrupSet HoopRun(int span, std::int32_t base, int count, std::uint32_t spacing, int locations = 1)
{
    StirrupSetValues values;
    values.spec.Set(3, 8);
    values.width = 250;
    values.height = 500;
    values.direction = {1.0, 0.0, 0.0};
    StirrupSet set(1, span, base, {0.0, 0.0, 0.0}, values);
    for (int i = 1; i < locations; ++i) set.AddLocation({0.0, 100.0 * i, 0.0});
    for (int i = 0; i < count; ++i) set.positions.push_back(static_cast<std::uint32_t>(i) * spacing);
    set.label = std::to_wstring(span + 1) + L"跨";
    return set;
}

// The three runs the calculator lays into a span of ShortSpan (or LongSpan with long set).
void AddSpanRuns(ZrdGroupRing& group, int span, bool longSpan, int locations = 1)
{
    const int ends = longSpan ? 5 : 4;
    const int middle = longSpan ? 12 : 10;
    const int middleStart = (ends - 1) * 100 + 200;
    const int lastStart = middleStart + (middle - 1) * 200 + 100;
    const StirrupSet runs[] = {HoopRun(span, 50, ends, 100, locations),
                               HoopRun(span, 50 + middleStart, middle, 200, locations),
                               HoopRun(span, 50 + lastStart, ends, 100, locations)};
    for (const StirrupSet& set : runs) {
        if (group.Sets().empty())
            group.Sets().push_back(set);
        else
            ASSERT_TRUE(group.TryAddSet(set));
    }
}

std::wstring Describe(const ZrdGroupRing& group, const std::vector<Zones>& zones, bool given)
{
    std::wstring text;
    group.AppendDescriptionFrom(zones, given, text);
    return text;
}

TEST(StirrupDescriptionGiven, JoinedRunsTakeTheZoneTable)
{
    ZrdGroupRing group;
    AddSpanRuns(group, 0, false);
    EXPECT_EQ(Describe(group, {ShortSpan()}, true), L"@100/200 1跨4+10+4");
}

TEST(StirrupDescriptionGiven, SpansWithEqualSpacingsMerge)
{
    ZrdGroupRing same;
    AddSpanRuns(same, 0, false);
    AddSpanRuns(same, 1, false);
    EXPECT_EQ(Describe(same, {ShortSpan(), ShortSpan()}, true), L"@100/200 1跨,2跨4+10+4");

    ZrdGroupRing differ;
    AddSpanRuns(differ, 0, false);
    AddSpanRuns(differ, 1, true);
    EXPECT_EQ(Describe(differ, {ShortSpan(), LongSpan()}, true), L"@100/200 1跨4+10+4 2跨5+12+5");
}

TEST(StirrupDescriptionGiven, SeveralLocationsAreWrittenAsAProduct)
{
    ZrdGroupRing group;
    AddSpanRuns(group, 0, false, 2);
    EXPECT_EQ(Describe(group, {ShortSpan()}, true), L"@100/200 1跨(4+10+4)*2");
}

TEST(StirrupDescriptionGiven, TaperedSpansNeverMerge)
{
    ZrdGroupRing group;
    for (int span = 0; span < 2; ++span) {
        StirrupSet set = HoopRun(span, 50, 4, 100);
        set.SetSecondHeight(400);
        if (group.Sets().empty())
            group.Sets().push_back(set);
        else
            ASSERT_TRUE(group.TryAddSet(set));
    }
    const Zones zones = {Zone(1, 350, 100, 4)};
    EXPECT_EQ(Describe(group, {zones, zones}, true), L"@100 1跨4,@100 2跨4");
}

TEST(StirrupDescriptionGiven, UnknownSpanGivesNothing)
{
    ZrdGroupRing group;
    AddSpanRuns(group, 0, false);
    ASSERT_TRUE(group.TryAddSet(HoopRun(4, 50, 4, 100)));
    EXPECT_EQ(Describe(group, {ShortSpan()}, true), L"");
}

TEST(StirrupDescriptionStations, CountsStationsPerZonePiece)
{
    const Zones zones = {Zone(1, 500, 100, 0), Zone(0, 3000, 200, 0), Zone(1, 500, 100, 0)};
    ZrdGroupRing middle(1, HoopRun(0, 750, 12, 200));
    EXPECT_EQ(Describe(middle, {zones}, false), L"@200 1跨12");

    // The end pieces reach 55 mm past the end zones and lose as much to the middle zone:
    // stations from the face up to 555 fall into the first piece.
    ZrdGroupRing ends(1, HoopRun(0, 10, 7, 90));
    EXPECT_EQ(Describe(ends, {zones}, false), L"@100 1跨7");
    ZrdGroupRing across(1, HoopRun(0, 450, 3, 100));
    EXPECT_EQ(Describe(across, {zones}, false), L"@100/200 1跨2+1");

    // A set in a span the beam does not have is skipped.
    ZrdGroupRing stray(1, HoopRun(0, 750, 12, 200));
    ASSERT_TRUE(stray.TryAddSet(HoopRun(7, 50, 3, 100)));
    EXPECT_EQ(Describe(stray, {zones}, false), L"@200 1跨12,@ 8跨");
}

TEST(StirrupDescriptionStations, NoSpansStillNamesEachSpanGroup)
{
    ZrdGroupRing one(1, HoopRun(0, 50, 4, 100));
    EXPECT_EQ(Describe(one, {}, false), L"@ 1跨");
    ZrdGroupRing two(1, HoopRun(0, 50, 4, 100, 2));
    EXPECT_EQ(Describe(two, {}, false), L"@ 1跨()*2");
}

TEST(StirrupDescriptionText, EqualKeysShareOneItem)
{
    StirrupDescription first;
    first.Build(L"1跨", {{4, 100}, {10, 200}, {4, 100}}, 1);
    StirrupDescription second;
    second.Build(L"2跨", {{4, 100}, {12, 200}, {4, 100}}, 1);
    StirrupDescription third;
    third.Build(L"3跨", {{4, 100}, {10, 200}, {4, 100}}, 1);
    StirrupDescription other;
    other.Build(L"4跨", {{3, 150}}, 1);
    ASSERT_TRUE(first.TryMerge(second));
    ASSERT_TRUE(first.TryMerge(third));
    ASSERT_FALSE(first.TryMerge(other));
    std::wstring text;
    first.AppendText(text, true);
    other.AppendText(text, false);
    EXPECT_EQ(text, L"@100/200 1跨,3跨4+10+4 2跨4+12+4,@150 4跨3");
}

TEST(StirrupDescriptionOwner, ReadsTheOwnerBeamsZonesThroughTheDatabase)
{
    testing::HostFixture host;
    ZrdFoucs beam;
    beam.AppendSpan(BeamSpanModel(sys::Point2d{0.0, 0.0}, sys::Point2d{2700.0, 0.0}));
    beam.GetSpan(0)->stirrupZones = ShortSpan();
    const std::uint64_t owner = host.database.AddObject(&beam);

    ZrdGroupRing group;
    AddSpanRuns(group, 0, false);
    group.SetOwnerId(owner);
    std::wstring text;
    group.AppendDescription(&text);
    EXPECT_EQ(text, L"@100/200 1跨4+10+4");

    // Without given counts the stations are counted instead: the end pieces reach only
    // 55 mm into the middle zone, so its last hoop (2350) counts with the right end.
    for (StirrupZone& z : beam.GetSpan(0)->stirrupZones) z.stirrupCount = 0;
    text.clear();
    group.AppendDescription(&text);
    EXPECT_EQ(text, L"@100/200 1跨4+9+4");

    group.SetOwnerId(owner + 1);
    text.clear();
    group.AppendDescription(&text);
    EXPECT_EQ(text, L"");
}

// Partition 1 lies left of x = 2900, partition 2 right of it; `current` is listed.
class SplitAt2900 final : public sys::PartitionObj {
public:
    explicit SplitAt2900(std::int32_t current) : current_(current) {}
    std::int32_t Selected() const override { return current_; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 2900.0 ? 1 : 2; }

private:
    std::int32_t current_;
};

TEST(StirrupDescriptionOwner, CountedPartitionNarrowsTheNextDescriptionOnly)
{
    testing::HostFixture host;
    ZrdFoucs beam;
    beam.AppendSpan(BeamSpanModel(sys::Point2d{0.0, 0.0}, sys::Point2d{2700.0, 0.0}));
    beam.AppendSpan(BeamSpanModel(sys::Point2d{3000.0, 0.0}, sys::Point2d{5700.0, 0.0}));
    beam.GetSpan(0)->stirrupZones = ShortSpan();
    beam.GetSpan(1)->stirrupZones = ShortSpan();
    const std::uint64_t owner = host.database.AddObject(&beam);

    ZrdGroupRing group;
    AddSpanRuns(group, 0, false);
    AddSpanRuns(group, 1, false);
    for (StirrupSet& set : group.Sets())
        if (set.spanIndex == 1) set.locations.front().x = 3000.0;
    group.SetOwnerId(owner);

    SplitAt2900 right(2);
    std::uint16_t times = 0;
    EXPECT_EQ(group.CountIn(&times, &right), 18);
    std::wstring text;
    group.AppendDescription(&text);
    EXPECT_EQ(text, L"@100/200 2跨4+10+4");
    text.clear();
    group.AppendDescription(&text);
    EXPECT_EQ(text, L"@100/200 1跨,2跨4+10+4");
}

} // namespace
} // namespace korvath
