/*
 * Checks the marks a span carries at positions along its length: how they are found or added,
 * which hanger bars, bend angle and additional stirrups they receive, and how they travel to
 * another span. FindOrAddMark looks for a mark near the requested position first and adds one if
 * there is none, reading the beam's section and stirrups together with the current settings.
 * RefreshMarks brings existing marks up to date after the beam has changed. CopyAnnotationsFrom
 * carries marks and notes over, optionally mirrored.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"

namespace korvath {
namespace {

// A beam with one straight span along x and the rules the marks read: additional stirrups
// 3 at a spacing up to 100 and 2 up to 200, hanger bars 2C16 by default.
class SpanMarks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These settings outlive the fixture, so they are saved before being overwritten and
        // TearDown puts them back for later tests.
        savedHangers_ = ModuleBeamSettings().hangerBars;
        ModuleBeamSettings().hangerBars.spec = RebarSpecN{RebarSpec{3, 16}, 2};
        ModuleBeamSettings().hangerBars.bars = L"附加";
        FloorBeamSettings& floor = BeamSettings::CurrentFloorBeamSettings();
        floor.hangerBars.bars = L"<=100 3,<=200 2";
        floor.denseZone = L"1.5*h";
        MakeBeam(300, 800, 6000);
    }
    void TearDown() override { ModuleBeamSettings().hangerBars = savedHangers_; }

    // Rebuilds the span list, which throws away the old span together with its marks. A reference
    // taken from Span() before this call must not be used after it.
    void MakeBeam(int width, int height, double length)
    {
        beam_.notation.Section.Set(width, height);
        // 100 is the spacing in the dense zones at the ends, 200 the normal spacing between them.
        beam_.notation.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{3, 8}, 100, 200, 2);
        beam_.spans.clear();
        beam_.AppendSpan(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(length, 0)));
    }
    BeamSpanModel& Span() { return beam_.spans.front(); }

    // Being a member, the host is in place before SetUp touches the settings and remains until
    // after TearDown.
    testing::ScopedFakeRuleHost host_;
    ZrdFoucs beam_;
    JunctionHangerSettings savedHangers_;
};

TEST_F(SpanMarks, ARequestWithinHalfTheWidthFindsTheMarkAndOneBeyondAddsAnother)
{
    Span().FindOrAddMark(2000, 300, false, &beam_, RebarSpecN{});
    ASSERT_EQ(Span().marks.size(), 1u);
    EXPECT_EQ(Span().marks[0].position, 2000);
    EXPECT_EQ(Span().marks[0].width, 300);
    EXPECT_EQ(Span().marks[0].hangerFlag, 0);

    // |140| < 150: the same mark, now asked for its hanger bars.
    Span().FindOrAddMark(2140, 250, true, &beam_, RebarSpecN{});
    // The half width that counts is the existing mark's 300 / 2 = 150, not the 125 of the new
    // request, which 140 would exceed.
    ASSERT_EQ(Span().marks.size(), 1u);
    EXPECT_EQ(Span().marks[0].hangerFlag, 45);
    EXPECT_EQ(Span().marks[0].hangerBar, (RebarSpecN{RebarSpec{3, 16}, 2}));

    // 150 is no longer less than 150, so a second mark appears. It also shows that the first one
    // stayed at 2000: had it moved to 2140, this request would have found it.
    Span().FindOrAddMark(2150, 250, false, &beam_, RebarSpecN{});
    ASSERT_EQ(Span().marks.size(), 2u);
    EXPECT_EQ(Span().marks[1].position, 2150);
    EXPECT_EQ(Span().marks[1].width, 250);
}

TEST_F(SpanMarks, AMarkWithHangerBarsOrAPlainRequestChangesNothing)
{
    SpanMark withBars;
    withBars.position = 3000;
    withBars.width = 300;
    withBars.hangerBar = RebarSpecN{RebarSpec{3, 20}, 4};
    withBars.hangerFlag = 60;
    SpanMark plain;
    plain.position = 1000;
    plain.width = 300;
    Span().marks = {withBars, plain};
    const std::vector<SpanMark> before = Span().marks;

    // This mark has bars already, so neither the offered ones nor the angle for the section
    // replace its own. The next request does not ask for hanger bars, so the ones it passes are
    // ignored.
    Span().FindOrAddMark(3050, 300, true, &beam_, RebarSpecN{RebarSpec{3, 25}, 2});
    Span().FindOrAddMark(1050, 300, false, &beam_, RebarSpecN{RebarSpec{3, 25}, 2});
    EXPECT_EQ(Span().marks, before);
}

TEST_F(SpanMarks, TheBendAngleFollowsTheSectionHeight)
{
    struct Case {
        int height;
        int angle;
    };
    // The angle changes from 45 to 60 above a height of 800, with 800 itself still at 45. MakeBeam
    // gives each case a span without marks.
    for (const Case c : {Case{800, 45}, Case{900, 60}, Case{400, 45}}) {
        MakeBeam(300, c.height, 6000);
        Span().FindOrAddMark(3000, 300, true, &beam_, RebarSpecN{});
        ASSERT_EQ(Span().marks.size(), 1u);
        EXPECT_EQ(Span().marks[0].hangerFlag, c.angle) << c.height;
        EXPECT_EQ(Span().marks[0].text, L"附加");
    }
}

TEST_F(SpanMarks, GivenHangerBarsAreKeptAndWithoutAnyDefaultTheFlagIsCleared)
{
    Span().FindOrAddMark(3000, 300, true, &beam_, RebarSpecN{RebarSpec{3, 25}, 2});
    ASSERT_EQ(Span().marks.size(), 1u);
    EXPECT_EQ(Span().marks[0].hangerBar, (RebarSpecN{RebarSpec{3, 25}, 2}));

    ModuleBeamSettings().hangerBars.spec = RebarSpecN{};
    Span().FindOrAddMark(1000, 300, true, &beam_, RebarSpecN{});
    ASSERT_EQ(Span().marks.size(), 2u);
    // The mark asked for hanger bars, but neither the request nor the settings supply any, so the
    // angle is dropped too: an angle without bars would describe nothing.
    EXPECT_EQ(Span().marks[1].hangerFlag, 0);
    EXPECT_FALSE(Span().marks[1].hangerBar.IsSet());
}

// Dense zones of 1.5 × 800 = 1200 at both ends of a 6000 span.
TEST_F(SpanMarks, TheAdditionalStirrupsFollowTheSpacingAtTheMark)
{
    struct Case {
        int position;
        int stirrups;
    };
    // The limits belong to the dense zones: 1200 and 6000 - 1200 = 4800 still get the 3 stirrups
    // of spacing 100, while 1201 and 4799 get the 2 of spacing 200.
    const Case cases[] = {{1000, 3}, {3000, 2}, {1200, 3}, {1201, 2}, {4799, 2}, {4800, 3}, {5900, 3}};
    for (const Case& c : cases) {
        // Without this, the request at 1201 would find the mark of the case before, 1 away, and no
        // new mark would be made.
        Span().marks.clear();
        Span().FindOrAddMark(c.position, 300, false, &beam_, RebarSpecN{});
        ASSERT_EQ(Span().marks.size(), 1u);
        EXPECT_EQ(Span().marks[0].extraStirrups, c.stirrups) << c.position;
    }
    // Without a normal spacing the dense spacing holds everywhere.
    beam_.notation.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{3, 8}, 100, 0, 2);
    Span().marks.clear();
    Span().FindOrAddMark(3000, 300, false, &beam_, RebarSpecN{});
    EXPECT_EQ(Span().marks[0].extraStirrups, 3);
}

TEST_F(SpanMarks, ValuesBeyondTheStoredFieldsAreHeldAtTheirLimits)
{
    // Position 500 lies in a dense zone and reads the count 300, which is held at 255. Position
    // 3000 has the normal spacing and reads "nan", which counts as 0. The widths 70000 and -5 are
    // held at 65535 and 0 in the same way.
    BeamSettings::CurrentFloorBeamSettings().hangerBars.bars = L"<=100 300,<=200 nan";
    Span().FindOrAddMark(500, 70000, false, &beam_, RebarSpecN{});
    ASSERT_EQ(Span().marks.size(), 1u);
    EXPECT_EQ(Span().marks[0].width, 65535);
    EXPECT_EQ(Span().marks[0].extraStirrups, 255);
    Span().marks.clear();
    Span().FindOrAddMark(3000, -5, false, &beam_, RebarSpecN{});
    ASSERT_EQ(Span().marks.size(), 1u);
    EXPECT_EQ(Span().marks[0].width, 0);
    EXPECT_EQ(Span().marks[0].extraStirrups, 0);
}

TEST_F(SpanMarks, RefreshAsksForHangerBarsOnlyWhereAMarkHasThem)
{
    SpanMark withBars;
    withBars.position = 3000;
    withBars.width = 300;
    withBars.hangerBar = RebarSpecN{RebarSpec{3, 20}, 4};
    withBars.hangerFlag = 45;
    SpanMark plain;
    plain.position = 500;
    plain.width = 300;
    Span().marks = {withBars, plain};
    MakeBeam(300, 900, 6000);
    // MakeBeam replaced the span, so the marks are put on the new one.
    Span().marks = {withBars, plain};

    Span().RefreshMarks(&beam_);
    // At height 900 the angle becomes 60 while the mark keeps its own bars. The dense zone is now
    // 1.5 × 900 = 1350, so 3000 stays outside it and 500 inside.
    EXPECT_EQ(Span().marks[0].hangerFlag, 60);
    EXPECT_EQ(Span().marks[0].hangerBar, (RebarSpecN{RebarSpec{3, 20}, 4}));
    EXPECT_EQ(Span().marks[0].extraStirrups, 2);
    EXPECT_EQ(Span().marks[1].hangerFlag, 0);
    EXPECT_EQ(Span().marks[1].extraStirrups, 3);

    std::vector<SpanMark> copy;
    Span().GetMarks(&copy);
    EXPECT_EQ(copy, Span().marks);
}

TEST(SpanMarkCopy, AStraightCopyKeepsNotesAndMarksInPlace)
{
    BeamSpanModel source(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    for (int i = 0; i < 4; ++i) source.supportNotes[i].SetText(std::wstring(1, static_cast<wchar_t>(L'a' + i)));
    source.topNote.SetText(L"top");
    SpanMark mark;
    mark.position = 1000;
    source.marks = {mark};
    BeamSpanModel target(sys::Point2d(0, 0), sys::Point2d(5500, 0));
    target.marks = {mark, mark};

    // Fills the outline cache, so that finding it empty after the copy proves the copy reset it.
    target.BuildOutline(300);
    source.bottomNote.SetText(L"400x800");
    BeamSpanModel::CopyAnnotationsFrom(target, source, false);
    EXPECT_TRUE(target.outlineCache.empty());
    EXPECT_EQ(target.marks, source.marks);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(target.supportNotes[i].Text(), source.supportNotes[i].Text());
    EXPECT_EQ(target.topNote.Text(), L"top");
}

TEST(SpanMarkCopy, AReversedCopyMirrorsMarksAndSwapsTheSupportNotes)
{
    BeamSpanModel source(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    for (int i = 0; i < 4; ++i) source.supportNotes[i].SetText(std::wstring(1, static_cast<wchar_t>(L'a' + i)));
    SpanMark kept;
    kept.position = 1000;
    kept.extraStirrups = 3;
    SpanMark dropped;
    dropped.position = 200;
    SpanMark atEnd;
    atEnd.position = 6000;
    // Mirroring uses the source length: 1000 becomes 6000 - 1000 = 5000. The mark at 200 would
    // land at 5800, beyond the target's 5500, and is left out; the one at the very end lands at 0
    // and is kept.
    source.marks = {kept, dropped, atEnd};
    BeamSpanModel target(sys::Point2d(0, 0), sys::Point2d(5500, 0));

    BeamSpanModel::CopyAnnotationsFrom(target, source, true);
    ASSERT_EQ(target.marks.size(), 2u);
    EXPECT_EQ(target.marks[0].position, 5000);
    EXPECT_EQ(target.marks[0].extraStirrups, 3);
    EXPECT_EQ(target.marks[1].position, 0);
    // The two notes of one end move to the other end as a pair and keep their order, so a b c d
    // becomes c d a b.
    EXPECT_EQ(target.supportNotes[0].Text(), L"c");
    EXPECT_EQ(target.supportNotes[1].Text(), L"d");
    EXPECT_EQ(target.supportNotes[2].Text(), L"a");
    EXPECT_EQ(target.supportNotes[3].Text(), L"b");
}

TEST(SpanMarkCopy, ASpanMirroredOntoItselfKeepsItsNotes)
{
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    for (int i = 0; i < 4; ++i) span.supportNotes[i].SetText(std::wstring(1, static_cast<wchar_t>(L'a' + i)));
    SpanMark mark;
    mark.position = 1000;
    span.marks = {mark};
    // Source and target are the same object here. Writing the first notes before reading the last
    // would lose "a", and slot 2 would end up with "c".
    BeamSpanModel::CopyAnnotationsFrom(span, span, true);
    ASSERT_EQ(span.marks.size(), 1u);
    EXPECT_EQ(span.marks[0].position, 5000);
    EXPECT_EQ(span.supportNotes[0].Text(), L"c");
    EXPECT_EQ(span.supportNotes[2].Text(), L"a");
}

} // namespace
} // namespace korvath
