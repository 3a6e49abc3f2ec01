/*
 * Queues picks, clicks and keys on a test host, runs an edit command over formwork members in its
 * database, and checks the requests those members receive instead of geometry they would change.
 * The member double records into one static list, so the fixture empties it before and after each
 * test to keep the tests independent of their order. Input has to be queued before the command
 * function is called, because the command consumes it while it runs. The last test needs no host
 * and calls the jig's hit test directly on plain outlines.
 */
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/edit/break_beam_jig.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/commands/edit/tests/command_test_host.h"
#include "plugins/korvath/commands/edit/tests/formwork_member_double.h"

namespace korvath {
namespace {

using testing::AddSpans;
using testing::CommandHost;
using testing::FormworkMemberDouble;
using testing::FormworkRequestRecord;

// The two-point centre line runs parallel to x, so in every expected value x is the place along
// the span and the distance from y is the offset beside it.
FormworkOutline Straight(double x0, double x1, double y = 0, int width = 300)
{
    return FormworkOutline{width, {{x0, y}, {x1, y}}};
}

class FormworkRequests : public ::testing::Test {
protected:
    FormworkRequests() { FormworkMemberDouble::Requests().clear(); }
    ~FormworkRequests() override { FormworkMemberDouble::Requests().clear(); }

    // Adds the member to the database and to the floor in one transaction, so a single commit
    // covers both. The returned id is what the tests pick by and what they compare the recorded
    // requests with.
    std::uint64_t StoreMember(std::vector<FormworkOutline> spans)
    {
        FormworkMemberDouble member;
        member.spans = std::move(spans);
        sys::Transaction* t = host.database.BeginTransaction();
        const std::uint64_t id = t->AddObject(&member);
        host.Floor()->AppendEntity(&member);
        t->Commit();
        return id;
    }
    const std::vector<FormworkRequestRecord>& Requests() { return FormworkMemberDouble::Requests(); }

    CommandHost host;
};

TEST_F(FormworkRequests, ConnectSendsBothSpansToTheFirstMemberAndErasesTheOneThatGaveItsSpans)
{
    const std::uint64_t first = StoreMember({Straight(0, 3000)});
    const std::uint64_t second = StoreMember({Straight(3000, 6000), Straight(6000, 9000)});
    // x = 1500 falls in the first member's only span. x = 7500 falls in span 1 (6000 to 9000) of
    // the second member, and 100 beside its line is still within half the width of 300. The
    // request therefore carries spans 0 and 1.
    host.Click(1500, 0);
    host.Click(7500, 100);
    BCONN();
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].key, kFormworkJoin);
    EXPECT_EQ(Requests()[0].member, first);
    EXPECT_EQ(Requests()[0].other, second);
    EXPECT_EQ(Requests()[0].first, 0);
    EXPECT_EQ(Requests()[0].second, 1);
    EXPECT_EQ(host.database.GetObject(second), nullptr);
    // One undo has to bring the erased member back, otherwise a join could lose it for good.
    ASSERT_TRUE(host.database.Undo());
    EXPECT_NE(host.database.GetObject(second), nullptr);
}

TEST_F(FormworkRequests, TheClassOfTheFirstPickDecidesWhatTheSecondPickCanHit)
{
    ZrdFoucs beam;
    AddSpans(beam, {0, 3000});
    const std::uint64_t beamId = host.Store(beam);
    StoreMember({Straight(3000, 6000)});
    // Beam first: the member under the second pick is not hit, the prompt repeats.
    host.Click(1000, 0);
    host.Click(4500, 0);
    BCONN();
    // Two clicks give three prompts: the missed second pick repeats its prompt, and that prompt
    // finds the queue empty, which ends the command.
    EXPECT_EQ(host.editor.prompts, (std::vector<std::wstring>{L"请选择第一跨", L"请选择第二跨", L"请选择第二跨"}));
    // Member first: the beam under the second pick is not hit.
    host.editor.prompts.clear();
    host.Click(4500, 0);
    host.Click(1000, 0);
    BCONN();
    EXPECT_EQ(host.editor.prompts, (std::vector<std::wstring>{L"请选择第一跨", L"请选择第二跨", L"请选择第二跨"}));
    // Neither order may join a beam with a member: no request goes out, and the beam keeps its
    // single span.
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(host.Beam(beamId)->SpanCount(), 1);
}

TEST_F(FormworkRequests, BreakSendsTheSpanTheKindAndThePointsOnTheCentreLine)
{
    const std::uint64_t id = StoreMember({Straight(0, 3000), Straight(3500, 8000)});
    host.PickEntity(id);
    // The clicks lie 40 to either side of the axis, yet the points sent have y = 0, so the command
    // projects them before it asks the member. The second pick of the same member is served by the
    // same run of the command.
    host.Click(1000, 40);
    host.Key(kKeySpace);
    host.Click(1500, -40);
    host.PickEntity(id);
    host.Click(3200, 0);
    BBRK();
    ASSERT_EQ(Requests().size(), 2u);
    const FormworkRequestRecord& between = Requests()[0];
    EXPECT_EQ(between.key, kFormworkBreak);
    EXPECT_TRUE(between.hadTransaction);
    EXPECT_EQ(between.kind, kBreakBeamBetween);
    EXPECT_EQ(between.span, 0);
    EXPECT_EQ(between.start, sys::Point2d(1000, 0));
    EXPECT_EQ(between.end, sys::Point2d(1500, 0));
    // At the support gap: the outline before it, broken at once.
    EXPECT_EQ(Requests()[1].kind, kBreakBeamAtSupport);
    EXPECT_EQ(Requests()[1].span, 0);
}

TEST_F(FormworkRequests, ConvertSendsThePickPoint)
{
    const std::uint64_t id = StoreMember({Straight(0, 3000)});
    host.PickEntity(id, 1200, 30);
    BZH();
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].key, kFormworkToggleArc);
    // Unlike the break, the pick point goes out as picked, with its offset of 30 beside the centre
    // line.
    EXPECT_EQ(Requests()[0].start, sys::Point2d(1200, 30));
}

TEST_F(FormworkRequests, EndAlignmentAsksTheFirstMemberOnceForAllOfThem)
{
    const std::uint64_t a = StoreMember({Straight(0, 3000)});
    const std::uint64_t b = StoreMember({Straight(0, 3000, 2000)});
    // F1 at the line prompt switches to the mode that aligns beam ends, which takes a selection of
    // members instead of a line.
    host.editor.lines.push_back(sys::PromptLineResult(3, kKeyF1, 0, sys::Segment3d{}));
    host.PickEntities({a, b});
    BDUI();
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].key, kFormworkAlignEnds);
    EXPECT_EQ(Requests()[0].member, a);
    // The list holds the whole selection in pick order, including the member that is asked.
    EXPECT_EQ(Requests()[0].members, (std::vector<std::uint64_t>{a, b}));
}

TEST(FormworkHitTest, OnASpanWithinItsSideToleranceOrInsideAGapBetweenOutlines)
{
    // Width 300: the side tolerance is 156. Gaps: 3000-3500, and 8000-8002 (too short).
    const std::vector<FormworkOutline> outlines = {Straight(0, 3000), Straight(3500, 8000), Straight(8002, 9000)};
    struct Case {
        sys::Point2d p;
        // 0 is a miss, 1 a hit on a span and 2 a hit in a gap, where the span reported is the
        // outline before the gap.
        int answer;
        int span;
        sys::Point2d moved;
    };
    const Case cases[] = {
        {{1000, 150}, 1, 0, {1000, 0}},
        {{1000, 160}, 0, 0, {1000, 160}},   // beside the span, not in any gap
        {{4000, -100}, 1, 1, {4000, 0}},
        {{3200, 50}, 2, 0, {3200, 0}},      // the gap after outline 0
        {{3200, 400}, 0, 0, {3200, 400}},   // far beside the gap
        {{8001, 0}, 0, 0, {8001, 0}},       // a gap too short to count
        {{9500, 0}, 0, 0, {9500, 0}},
    };
    for (const Case& c : cases) {
        // A copy, because the hit test moves the point in place: (1000, 150) becomes (1000, 0),
        // while a miss such as (1000, 160), 4 beyond the tolerance, has to stay as it was.
        sys::Point2d p = c.p;
        sys::Point2d direction;
        SpanHit hit{-1, 0, 0, 0};
        EXPECT_EQ(BreakBeamJig::HitFormworkBeam(outlines, p, &direction, &hit), c.answer) << c.p.x << "," << c.p.y;
        EXPECT_EQ(p, c.moved) << c.p.x << "," << c.p.y;
        // Span and direction are compared for hits only. Every outline runs towards larger x,
        // hence the direction (1, 0).
        if (c.answer != 0) {
            EXPECT_EQ(hit.span, c.span);
            EXPECT_EQ(direction, sys::Point2d(1, 0));
        }
    }
}

} // namespace
} // namespace korvath
