/*
 * Drives the editing operations of ZrdFoucs and checks the spans, notes, marks and handles they
 * leave behind. Most tests lay out a beam from x stations, call an operation and read the beam's
 * public fields back. Where spans are joined, split or mirrored the marks are checked too, because
 * a mark holds a distance along its span and must be recalculated. Tests that look objects up by
 * handle use a HostFixture and its database.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/span_end_candidate.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"

namespace korvath {
namespace {

// Straight spans along x between consecutive stations.
void AddSpans(ZrdFoucs& beam, const std::vector<double>& stations, double y = 0)
{
    // Starts at 1 because each span needs the station before it: {0, 6000, 9000} gives the spans
    // 0-6000 and 6000-9000, and fewer than two stations give none.
    for (std::size_t i = 1; i < stations.size(); ++i)
        beam.AppendSpan(BeamSpanModel(sys::Point2d(stations[i - 1], y), sys::Point2d(stations[i], y)));
}

// Reads the first vertex of each span in list order, so one comparison checks count, order and
// position together. Spans must have a non-empty centre line, since front() has no meaning on an
// empty one.
std::vector<double> StartsOf(const ZrdFoucs& beam)
{
    std::vector<double> starts;
    for (const BeamSpanModel& span : beam.spans) starts.push_back(span.centreLine.front().point.x);
    return starts;
}

TEST(BeamJoinSpans, NeighboursOfOneBeamJoinOntoTheEarlierSpan)
{
    ZrdFoucs beam;
    AddSpans(beam, {0, 2000, 5000, 9000, 12000});
    SpanMark mark;
    mark.position = 1000;
    // Span 2 runs from 5000 to 9000, so this mark lies at x = 6000; the join has to keep it there.
    beam.spans[2].marks = {mark};
    beam.spans[2].supportNotes[2].SetText(L"4C25");

    // The refused pairs are spans that are not neighbours, a span with itself, an index past the
    // last span (3), a fractional index and a negative one. Rounding 1.5 up to 2 would make it a
    // neighbour of 3, so a join there would show up in the count below.
    EXPECT_FALSE(ZrdFoucs::JoinSpans(&beam, 1, &beam, 3));
    EXPECT_FALSE(ZrdFoucs::JoinSpans(&beam, 1, &beam, 1));
    EXPECT_FALSE(ZrdFoucs::JoinSpans(&beam, 3, &beam, 4));
    EXPECT_FALSE(ZrdFoucs::JoinSpans(&beam, 1.5, &beam, 3.0));
    EXPECT_FALSE(ZrdFoucs::JoinSpans(&beam, -1, &beam, 0));
    ASSERT_EQ(beam.SpanCount(), 4);

    // The later span is named first, yet the result still lands on span 1, which then runs from
    // 2000 to 9000.
    ASSERT_TRUE(ZrdFoucs::JoinSpans(&beam, 2, &beam, 1));
    ASSERT_EQ(beam.SpanCount(), 3);
    EXPECT_EQ(StartsOf(beam), (std::vector<double>{0, 2000, 9000}));
    EXPECT_EQ(beam.spans[1].centreLine.back().point.x, 9000);
    ASSERT_EQ(beam.spans[1].marks.size(), 1u);
    // The mark was 1000 into a span that now begins 3000 earlier, hence 3000 + 1000.
    EXPECT_EQ(beam.spans[1].marks[0].position, 4000);
    EXPECT_EQ(beam.spans[1].supportNotes[2].Text(), L"4C25");
}

TEST(BeamJoinSpans, AnotherBeamJoinsAtTheMatchingEnd)
{
    ZrdFoucs a;
    AddSpans(a, {10000, 12000, 15000});
    ZrdFoucs b;
    AddSpans(b, {0, 3000, 6000, 10000});
    // B's last span runs into A's first: B goes in front.
    ASSERT_TRUE(ZrdFoucs::JoinSpans(&a, 0, &b, 2));
    // Joining two beams puts their span lists together without merging the spans that touch: three
    // from B and two from A make five, and 10000 is still a start.
    EXPECT_EQ(StartsOf(a), (std::vector<double>{0, 3000, 6000, 10000, 12000}));

    ZrdFoucs c;
    AddSpans(c, {15000, 16000});
    // A's last span has moved from index 1 to 4, because three spans were put in front of it.
    ASSERT_TRUE(ZrdFoucs::JoinSpans(&a, 4, &c, 0));
    EXPECT_EQ(StartsOf(a), (std::vector<double>{0, 3000, 6000, 10000, 12000, 15000}));

    ZrdFoucs reversed;
    // This span's end, not its start, touches A's end at 16000. The join does not turn a span
    // round to make it fit, so it is refused.
    reversed.AppendSpan(BeamSpanModel(sys::Point2d(20000, 0), sys::Point2d(16000, 0)));
    EXPECT_FALSE(ZrdFoucs::JoinSpans(&a, 5, &reversed, 0));
    // Ends that do not meet the first or last span.
    EXPECT_FALSE(ZrdFoucs::JoinSpans(&a, 2, &c, 0));
    EXPECT_FALSE(ZrdFoucs::JoinSpans(&a, 5, nullptr, 0));
    EXPECT_EQ(a.SpanCount(), 6);
}

TEST(BeamSpanList, MoveSpansToANewBeamAfterAnIndex)
{
    ZrdFoucs beam;
    beam.notation.SetName(L"KL4");
    AddSpans(beam, {0, 1000, 2000, 3000, 4000});
    ZrdFoucs other;
    // The index names the last span that stays: 0 and 1 remain, 2 and 3 move.
    ZrdFoucs::MoveSpansToBeam(&beam, &other, 1);
    EXPECT_EQ(StartsOf(beam), (std::vector<double>{0, 1000}));
    EXPECT_EQ(StartsOf(other), (std::vector<double>{2000, 3000}));
    EXPECT_EQ(other.notation.Name(), L"KL4");
    // An index at the end moves nothing but the notation.
    ZrdFoucs third;
    ZrdFoucs::MoveSpansToBeam(&beam, &third, 1);
    EXPECT_EQ(beam.SpanCount(), 2);
    EXPECT_EQ(third.SpanCount(), 0);
    EXPECT_EQ(third.notation.Name(), L"KL4");
}

TEST(BeamSpanList, SplitAtALocationLeavesAGapOfTheLocationWidth)
{
    ZrdFoucs beam;
    AddSpans(beam, {0, 6000, 9000});
    SpanMark mark;
    mark.position = 4000;
    beam.spans[0].marks = {mark};

    // The first span is cut 2000 from its start and the next piece begins 300 further on, so
    // 0-6000 becomes 0-2000 and 2300-6000.
    beam.SplitSpanAt(BeamLocation{0, 2000.0, 300, 1});
    ASSERT_EQ(beam.SpanCount(), 3);
    EXPECT_EQ(beam.spans[0].centreLine.back().point.x, 2000);
    EXPECT_EQ(beam.spans[1].centreLine.front().point.x, 2300);
    EXPECT_EQ(beam.spans[1].centreLine.back().point.x, 6000);
    EXPECT_TRUE(beam.spans[0].marks.empty());
    ASSERT_EQ(beam.spans[1].marks.size(), 1u);
    // 4000 less the 2000 cut and half the 300 gap: 4000 - 2000 - 150 = 1850.
    EXPECT_EQ(beam.spans[1].marks[0].position, 1850);
    EXPECT_EQ(beam.spans[2].centreLine.front().point.x, 6000);

    // Invalid spans change nothing.
    beam.SplitSpanAt(BeamLocation{7, 100.0, 300, 1});
    beam.SplitSpanAt(BeamLocation{-1, 100.0, 300, 1});
    EXPECT_EQ(beam.SpanCount(), 3);
}

TEST(BeamSpanList, KindsMarksZonesAndSketchByIndex)
{
    ZrdFoucs beam;
    AddSpans(beam, {0, 1000, 2000});
    beam.SetSpanKind(1, 2);
    // The beam has spans 0 and 1, so 2 and -1 are both out of range and must be ignored.
    beam.SetSpanKind(2, 1);
    beam.SetSpanKind(-1, 1);
    EXPECT_EQ(beam.spans[0].GetSpanKind(), SpanKind::Unclassified);
    EXPECT_EQ(beam.spans[1].GetSpanKind(), SpanKind::RightCantilever);

    const std::vector<StirrupZone> zones = {StirrupZone{1, 900, 100, 0, 2}, StirrupZone{0, 4000, 200, 0, 2}};
    // The sketch position arrives as a float and is stored as an int with the fraction dropped, so
    // 125.7 becomes 125 and not 126.
    beam.SetSpanStirrupZones(0, 125.7f, zones, -300);
    EXPECT_EQ(beam.spans[0].stirrupZones, zones);
    EXPECT_EQ(beam.spans[0].stirrupSketchY, 125);
    EXPECT_EQ(beam.spans[0].stirrupZoneStart, -300);
    int y = -1;
    beam.GetSpanSketchY(0, &y);
    EXPECT_EQ(y, 125);
    // Resetting to -1 shows that an index out of range leaves the caller's variable alone.
    y = -1;
    beam.GetSpanSketchY(2, &y);
    EXPECT_EQ(y, -1);
    beam.SetSpanStirrupZones(2, 1.0f, zones, 0);
    // A canvas position an int cannot hold is not stored as garbage.
    beam.SetSpanStirrupZones(1, std::numeric_limits<float>::quiet_NaN(), {}, 0);
    // Converting NaN or 1e30 straight to int is undefined in C++, so the setter has to handle both
    // first: NaN becomes 0 and a huge value stays a large positive number.
    EXPECT_EQ(beam.spans[1].stirrupSketchY, 0);
    beam.SetSpanStirrupZones(1, 1e30f, {}, 0);
    EXPECT_GT(beam.spans[1].stirrupSketchY, 1000000000);

    std::vector<BeamSpanModel> copies;
    // The result does not report whether the copy worked: both spans are copied here and it is
    // still false. It turns true once a zone's stirrupCount is set to 20, and is false again for a
    // beam without spans.
    EXPECT_FALSE(beam.CopySpansOut(&copies));
    EXPECT_EQ(copies.size(), 2u);
    beam.spans[0].stirrupZones[1].stirrupCount = 20;
    copies.clear();
    EXPECT_TRUE(beam.CopySpansOut(&copies));
    ZrdFoucs empty;
    EXPECT_FALSE(empty.CopySpansOut(&copies));

    SpanMark mark;
    beam.spans[1].marks = {mark};
    beam.ClearSpanMarks();
    EXPECT_TRUE(beam.spans[1].marks.empty());
}

TEST(BeamCitation, CitingAddsThisBeamOnceAndNeverChains)
{
    ZrdFoucs source;
    source.SetHandle(100);
    ZrdFoucs beam;
    beam.SetHandle(200);
    ZrdFoucs cited;
    cited.SetHandle(300);

    beam.CiteBeam(&source);
    // A second citation of the same beam must not enter handle 200 twice in the source's list.
    beam.CiteBeam(&source);
    EXPECT_EQ(beam.citedBeamId, 100u);
    EXPECT_EQ(source.citingBeamIds, (std::vector<std::uint64_t>{200}));
    // The expected colour is taken from a beam given the cited defaults, so the test does not
    // repeat the colour value.
    ZrdFoucs colours;
    colours.ApplyDisplayDefaults(kBeamColourCited);
    EXPECT_EQ(beam.GetColor().Value(), colours.GetColor().Value());

    // A source that itself cites another beam is not cited.
    ZrdFoucs third;
    third.SetHandle(400);
    // The refusal has to hold on both sides: the third beam keeps 0 as its cited handle and the
    // middle beam gains no entry.
    third.CiteBeam(&beam);
    EXPECT_EQ(third.citedBeamId, 0u);
    EXPECT_TRUE(beam.citingBeamIds.empty());
    beam.CiteBeam(&beam);
    EXPECT_EQ(beam.citedBeamId, 100u);
}

TEST(BeamCitation, ReleasingRemovesThisBeamFromTheCitedOne)
{
    testing::HostFixture host;
    ZrdFoucs source;
    ZrdFoucs beam;
    // Both beams go into the database before the citation, because a citation is kept as handles
    // and the release looks the cited beam up there.
    host.database.AddObject(&source);
    host.database.AddObject(&beam);
    beam.CiteBeam(&source);
    ASSERT_EQ(source.citingBeamIds.size(), 1u);

    beam.ReleaseCitations(&host.database, false);
    EXPECT_TRUE(source.citingBeamIds.empty());

    // A beam cited by others empties its list only when asked to.
    ZrdFoucs other;
    host.database.AddObject(&other);
    // 9999 stands beside a real handle without any object added for it here; emptying the list
    // must cope with that entry as well.
    source.citingBeamIds = {other.Handle(), 9999};
    source.ReleaseCitations(&host.database, false);
    EXPECT_EQ(source.citingBeamIds.size(), 2u);
    source.ReleaseCitations(&host.database, true);
    EXPECT_TRUE(source.citingBeamIds.empty());
}

TEST(BeamNotationEdits, TextFormatAndMatching)
{
    ZrdFoucs beam;
    // Set beforehand so that the parse has a value to replace.
    beam.notation.SetTopBars(L"2C22");
    EXPECT_TRUE(beam.SetNotationText(L"KL2(3) 300x600\nC8@100/200(2)\n2C25;4C25"));
    EXPECT_EQ(beam.notation.Name(), L"KL2");
    EXPECT_EQ(beam.notation.Section.height, 600);
    EXPECT_NE(beam.notation.TopBars, L"2C22");
    std::wstring lf;
    std::wstring crlf;
    beam.FormatNotation(&lf, true);
    beam.FormatNotation(&crlf, false);
    // The CRLF text contains a line feed too, so the first string needs both checks: a line feed
    // is there, the pair is not.
    EXPECT_NE(lf.find(L"\n"), std::wstring::npos);
    EXPECT_EQ(lf.find(L"\r\n"), std::wstring::npos);
    EXPECT_NE(crlf.find(L"\r\n"), std::wstring::npos);

    ZrdFoucs source;
    source.notation.SetName(L"KL2");
    source.notation.SetTopBars(L"4C20");
    AddSpans(source, {0, 6000, 12000});
    source.spans[0].topNote.SetText(L"first");
    source.spans[1].topNote.SetText(L"second");
    SpanMark mark;
    mark.position = 1000;
    source.spans[1].marks = {mark};

    ZrdFoucs target;
    target.notation.SetName(L"KL7");
    // One span more than the source, so the last span has no counterpart and its note must stay
    // empty.
    AddSpans(target, {0, 6000, 12000, 18000});
    // With the first flag set the span notes are not taken over. The target's own name KL7
    // survives.
    target.MatchFrom(&source, true, false);
    EXPECT_EQ(target.notation.Name(), L"KL7");
    EXPECT_TRUE(target.spans[0].topNote.Text().empty());

    target.MatchFrom(&source, false, false);
    EXPECT_EQ(target.notation.TopBars, L"4C20");
    EXPECT_EQ(target.spans[0].topNote.Text(), L"first");
    EXPECT_EQ(target.spans[1].marks.size(), 1u);
    EXPECT_TRUE(target.spans[2].topNote.Text().empty());

    // The last flag matches from the far end: source span 1 feeds target span 0, and its mark at
    // 1000 of 6000 is measured from the other end, 6000 - 1000 = 5000.
    target.MatchFrom(&source, false, true);
    EXPECT_EQ(target.spans[0].topNote.Text(), L"second");
    EXPECT_EQ(target.spans[1].topNote.Text(), L"first");
    ASSERT_EQ(target.spans[0].marks.size(), 1u);
    EXPECT_EQ(target.spans[0].marks[0].position, 5000);
}

TEST(BeamEndExtension, FreeEndsMoveToTheNearestMeetingPoint)
{
    ZrdFoucs beam;
    beam.SetHandle(50);
    beam.notation.Section.Set(300, 600);
    AddSpans(beam, {1000, 5000});
    beam.spans.push_back(BeamSpanModel(sys::Point2d(5002, 0), sys::Point2d(9000, 0)));

    std::vector<sys::Point2d> origins;
    SpanEndCandidate column;
    column.kind = 2;
    column.meets = [&origins](const sys::Point2d& origin, const sys::Point2d& direction, const sys::Bound2d&,
                              std::vector<LineMeeting>* out) {
        origins.push_back(origin);
        // Faces 200 behind and 300 ahead of the end, along its line.
        out->push_back(LineMeeting{origin.Add(direction.Multiply(300)), 300});
        out->push_back(LineMeeting{origin.Add(direction.Multiply(-200)), -200});
    };
    // Carries the beam's own handle, 50. If its meeting point, which is the end itself, were
    // chosen, the ends would stay at 1000 and 9000.
    SpanEndCandidate self;
    self.kind = 4;
    self.id = 50;
    self.meets = [](const sys::Point2d& origin, const sys::Point2d&, const sys::Bound2d&, std::vector<LineMeeting>* out) {
        out->push_back(LineMeeting{origin, -5000});
    };
    beam.ExtendEndsToMembers({self, column});

    // Only the two free ends asked; the joined middle ends (2 mm apart) were not.
    EXPECT_EQ(origins.size(), 2u);
    // The nearest meeting counts by absolute distance, so -200 beats 300. Both ends receive a
    // direction towards +x, so the start moves back to 800 and the far end back to 8800.
    EXPECT_EQ(beam.spans[0].centreLine.front().point.x, 800);
    EXPECT_EQ(beam.spans[0].centreLine.back().point.x, 5000);
    EXPECT_EQ(beam.spans[1].centreLine.front().point.x, 5002);
    EXPECT_EQ(beam.spans[1].centreLine.back().point.x, 8800);
}

// Two span ends count as joined while they lie at most 4 mm apart (squared distance not above
// 16); farther apart both are free and both ask the members for a meeting point.
TEST(BeamEndExtension, SpanEndsMoreThanFourMillimetresApartAreFree)
{
    const struct {
        double gap;
        std::size_t asked;
    } cases[] = {
        {3.9, 2u}, // 15.21 <= 16: joined, only the beam's two outer ends ask
        {4.0, 2u}, // 16 is not above 16
        {4.1, 4u}, // 16.81 > 16: the two middle ends ask too
        {5.0, 4u},
    };
    for (const auto& c : cases) {
        ZrdFoucs beam;
        beam.notation.Section.Set(300, 600);
        beam.spans.push_back(BeamSpanModel(sys::Point2d(1000, 0), sys::Point2d(5000, 0)));
        beam.spans.push_back(BeamSpanModel(sys::Point2d(5000 + c.gap, 0), sys::Point2d(9000, 0)));
        std::size_t asked = 0;
        SpanEndCandidate column;
        column.kind = 2;
        // Adds no meeting point and only counts the calls. With a single candidate the count
        // equals the number of free ends.
        column.meets = [&asked](const sys::Point2d&, const sys::Point2d&, const sys::Bound2d&,
                                std::vector<LineMeeting>*) { ++asked; };
        beam.ExtendEndsToMembers({column});
        EXPECT_EQ(asked, c.asked) << c.gap;
    }
}

TEST(BeamEditorSupport, CoversFallBackToTheRules)
{
    testing::ScopedFakeRuleHost rules;
    ZrdFoucs beam;
    // Only the top cover is set on the beam. It must win over the settings in both rounds, while
    // the other two come from the rules.
    beam.coverTop = 40;
    int top = 0;
    int bottom = 0;
    int sides = 0;
    beam.GetStirrupCovers(&top, &bottom, &sides);
    EXPECT_EQ(top, 40);
    EXPECT_EQ(bottom, ModuleBeamSettings().stirrupCoverTopBottom);
    EXPECT_EQ(sides, ModuleBeamSettings().stirrupCoverSides);

    FloorBeamSettings& floor = BeamSettings::CurrentFloorBeamSettings();
    // Until this flag is cleared the module's values are used; afterwards the floor's own 35 and
    // 45 apply.
    floor.useProject = false;
    floor.stirrupCoverTopBottom = 35;
    floor.stirrupCoverSides = 45;
    beam.GetStirrupCovers(&top, &bottom, &sides);
    EXPECT_EQ(top, 40);
    EXPECT_EQ(bottom, 35);
    EXPECT_EQ(sides, 45);
}

TEST(BeamEditorSupport, EditorRebarIsStoredListedAndPutOnTheFloor)
{
    testing::HostFixture host;
    static const sys::ClassDescriptor kBarClass{"Bar", &sys::Entity::ClassDesc, nullptr};
    std::vector<std::unique_ptr<testing::FakeMember>> bars;
    std::vector<sys::Entity*> entities;
    for (int i = 0; i < 2; ++i) {
        // The bars are owned by this vector, and the list handed to the beam only borrows them.
        bars.push_back(std::make_unique<testing::FakeMember>(&kBarClass, sys::Bound2d()));
        entities.push_back(bars.back().get());
    }
    ZrdFoucs beam;
    // An id already present shows that new bars are appended after it, and that the floor receives
    // only the new ones.
    beam.rebarIds = {7};
    beam.AddEditorRebar(0, entities, &host.database, &host.floor);
    ASSERT_EQ(beam.rebarIds.size(), 3u);
    EXPECT_EQ(beam.rebarIds[1], bars[0]->Handle());
    EXPECT_EQ(beam.rebarIds[2], bars[1]->Handle());
    EXPECT_EQ(host.floor.entities, (std::vector<std::uint64_t>{bars[0]->Handle(), bars[1]->Handle()}));
}

} // namespace
} // namespace korvath
