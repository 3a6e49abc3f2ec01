/*
 * Queues a user's answers on a test host, runs BCONN or BBRK over them, then compares the beams,
 * undo records and prompts with what is expected. Answers are used up in the order they were
 * queued, so that order is the scenario, and all of it has to stand before the command call. When
 * the answers run out, the command ends on a prompt nobody answers, which is why several expected
 * prompt lists hold one entry more than the answers given.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/commands/edit/tests/command_test_host.h"

namespace korvath {
namespace {

using testing::AddSpans;
using testing::CommandHost;

// {start, end} in x of every span, in order.
std::vector<std::pair<double, double>> SpanEnds(const ZrdFoucs& beam)
{
    std::vector<std::pair<double, double>> ends;
    // Needs at least one point in every centre line, as front and back of an empty one are
    // undefined. Only x is compared, so a shift in y would go unnoticed here.
    for (const BeamSpanModel& span : beam.spans) ends.emplace_back(span.centreLine.front().point.x, span.centreLine.back().point.x);
    return ends;
}

TEST(SpanConnectCommand, OnlyNeighbouringSpansOfOneBeamJoinAndOneUndoSplitsThemAgain)
{
    struct Case {
        // The x of the two clicks and the span count expected afterwards: 3 when the pair was
        // joined, 4 when it was refused.
        double first;
        double second;
        int spans;
    };
    // Spans 1-4: 0-2000, 2000-5000, 5000-9000, 9000-12000.
    const Case cases[] = {
        {3500, 7000, 3},  // spans 2 and 3
        {7000, 3500, 3},  // the same pair picked the other way round
        {1000, 7000, 4},  // spans 1 and 3
        {1000, 1500, 4},  // one span twice
    };
    for (const Case& c : cases) {
        CommandHost host;
        ZrdFoucs beam;
        AddSpans(beam, {0, 2000, 5000, 9000, 12000});
        const std::uint64_t id = host.Store(beam);
        // Taken after the beam is stored, so the later comparison counts only what the command
        // itself records.
        const int records = host.database.UndoRecords().Count();
        host.Click(c.first, 100);
        host.Click(c.second, -100);
        BCONN();
        ASSERT_NE(host.Beam(id), nullptr);
        EXPECT_EQ(host.Beam(id)->SpanCount(), c.spans) << c.first << " " << c.second;
        if (c.spans == 3) {
            // Index 1 is the joined span: 2000-5000 and 5000-9000 become 2000-9000, and the
            // support at 5000 is gone.
            EXPECT_EQ(SpanEnds(*host.Beam(id))[1], std::make_pair(2000.0, 9000.0));
            EXPECT_EQ(host.database.UndoRecords().Count(), records + 1);
            ASSERT_TRUE(host.database.Undo());
            EXPECT_EQ(host.Beam(id)->SpanCount(), 4);
        }
        // The command asked for a new pair after the join and ended on the unanswered prompt.
        EXPECT_EQ(host.editor.prompts, (std::vector<std::wstring>{L"请选择第一跨", L"请选择第二跨", L"请选择第一跨"}));
    }
}

TEST(SpanConnectCommand, TheLastSpanOfOneBeamAndTheFirstOfAnotherMakeOneBeamInOneUndoStep)
{
    CommandHost host;
    ZrdFoucs a;
    AddSpans(a, {0, 3000, 6000});
    ZrdFoucs b;
    // Starts at 6000, exactly where the other beam ends, so the two picked spans meet end to end.
    AddSpans(b, {6000, 9000, 12000});
    const std::uint64_t idA = host.Store(a);
    const std::uint64_t idB = host.Store(b);
    host.Click(4500, 0);
    host.Click(7500, 0);
    BCONN();
    ASSERT_NE(host.Beam(idA), nullptr);
    // Two spans plus two spans stay four: across beams the spans are put into one beam but not
    // fused, unlike neighbours within one beam. The beam picked first keeps its id and the other
    // one disappears.
    EXPECT_EQ(host.Beam(idA)->SpanCount(), 4);
    EXPECT_EQ(host.Beam(idB), nullptr);
    EXPECT_EQ(host.FloorBeams(), (std::vector<std::uint64_t>{idA}));
    ASSERT_TRUE(host.database.Undo());
    EXPECT_EQ(host.FloorBeams(), (std::vector<std::uint64_t>{idA, idB}));
    EXPECT_EQ(host.Beam(idA)->SpanCount(), 2);
}

TEST(SpanConnectCommand, ALockedBeamIsNeverHit)
{
    CommandHost host;
    ZrdFoucs beam;
    AddSpans(beam, {0, 2000, 5000});
    beam.SetLocked(true);
    const std::uint64_t id = host.Store(beam);
    const int records = host.database.UndoRecords().Count();
    host.Click(1000, 0);
    host.Click(3000, 0);
    BCONN();
    EXPECT_EQ(host.Beam(id)->SpanCount(), 2);
    // An unchanged count shows that a missed click leaves no empty undo step behind.
    EXPECT_EQ(host.database.UndoRecords().Count(), records);
    // Both clicks missed: the first prompt was asked each time.
    EXPECT_EQ(host.editor.prompts, (std::vector<std::wstring>{L"请选择第一跨", L"请选择第一跨", L"请选择第一跨"}));
}

TEST(SpanConnectCommand, JoiningDropsTheCitationOfTheJoinedBeam)
{
    CommandHost host;
    ZrdFoucs cited;
    AddSpans(cited, {0, 4000}, 5000);
    const std::uint64_t citedId = host.Store(cited);
    ZrdFoucs beam;
    AddSpans(beam, {0, 2000, 5000});
    beam.citedBeamId = citedId;
    const std::uint64_t id = host.Store(beam);
    {
        // A citation is held on both sides, and the cited beam can name the citing one only after
        // that has been stored and has an id. Its list is therefore filled in a second step,
        // through a transaction.
        sys::Transaction* t = host.database.BeginTransaction();
        static_cast<ZrdFoucs*>(t->GetObject(citedId, true))->citingBeamIds = {id};
        t->Commit();
    }
    host.Click(1000, 0);
    host.Click(3000, 0);
    BCONN();
    EXPECT_EQ(host.Beam(id)->SpanCount(), 1);
    // Both ends have to be cleared together; 0 stands for citing no beam.
    EXPECT_EQ(host.Beam(id)->citedBeamId, 0u);
    EXPECT_TRUE(host.Beam(citedId)->citingBeamIds.empty());
}

TEST(SpanBreakCommand, TwoPointsOnASpanLeaveTheGapBetweenThemInOneUndoStep)
{
    struct Case {
        double start;
        double end;
    };
    // Picked in either order the gap is the stretch between the points.
    for (const Case c : {Case{1000, 1500}, Case{1500, 1000}}) {
        CommandHost host;
        ZrdFoucs beam;
        AddSpans(beam, {0, 4000, 8000});
        const std::uint64_t id = host.Store(beam);
        const int records = host.database.UndoRecords().Count();
        host.PickEntity(id);
        // The clicks lie on opposite sides of y = 0, yet the cuts are expected at exactly x = 1000
        // and 1500.
        host.Click(c.start, 50);
        host.Click(c.end, -50);
        BBRK();
        using Ends = std::vector<std::pair<double, double>>;
        // Only the clicked span is cut: 0-4000 loses 1000-1500 and becomes two spans, while
        // 4000-8000 stays as it was.
        EXPECT_EQ(SpanEnds(*host.Beam(id)), (Ends{{0, 1000}, {1500, 4000}, {4000, 8000}})) << c.start;
        EXPECT_EQ(host.database.UndoRecords().Count(), records + 1);
        ASSERT_TRUE(host.database.Undo());
        EXPECT_EQ(SpanEnds(*host.Beam(id)), (Ends{{0, 4000}, {4000, 8000}}));
    }
}

TEST(SpanBreakCommand, SpaceSwitchesToBreakingTheBeamIntoTwoBeamsOfOneNotation)
{
    CommandHost host;
    ZrdFoucs beam;
    beam.notation.SetName(L"KL7");
    AddSpans(beam, {0, 4000, 8000});
    const std::uint64_t id = host.Store(beam);
    host.PickEntity(id);
    host.Click(1000, 0);
    // Answers the end point prompt, after the start point at 1000 is already given; the start is
    // kept and the next click still serves as the end.
    host.Key(kKeySpace);
    host.Click(1500, 0);
    BBRK();
    const std::vector<std::uint64_t> beams = host.FloorBeams();
    ASSERT_EQ(beams.size(), 2u);
    using Ends = std::vector<std::pair<double, double>>;
    EXPECT_EQ(SpanEnds(*host.Beam(id)), (Ends{{0, 1000}}));
    // The original id keeps the part before the gap, and the new beam, listed second on the floor,
    // takes the rest of the cut span together with the untouched one.
    EXPECT_EQ(SpanEnds(*host.Beam(beams[1])), (Ends{{1500, 4000}, {4000, 8000}}));
    EXPECT_EQ(host.Beam(beams[1])->notation.Name(), L"KL7");
    // Prompts 0 and 1 ask for the beam and the start point. Space makes the end prompt appear
    // again with its label changed from span to beam.
    EXPECT_EQ(host.editor.prompts[2], L"选择指定打断终点[打断跨]");
    EXPECT_EQ(host.editor.prompts[3], L"选择指定打断终点[打断梁]");
    ASSERT_TRUE(host.database.Undo());
    EXPECT_EQ(host.FloorBeams(), (std::vector<std::uint64_t>{id}));
    EXPECT_EQ(host.Beam(id)->SpanCount(), 2);
}

TEST(SpanBreakCommand, AFirstClickInASupportGapSplitsTheBeamThereAtOnce)
{
    CommandHost host;
    ZrdFoucs beam;
    AddSpans(beam, {0, 3000});
    // The second run starts at 3500 while the first ends at 3000, which leaves a 500 wide gap
    // inside one beam.
    AddSpans(beam, {3500, 8000, 12000});
    const std::uint64_t id = host.Store(beam);
    host.PickEntity(id);
    // 3200 lies between 3000 and 3500, on no span, so no end point is needed: one span stays
    // before the gap and two go to the new beam.
    host.Click(3200, 0);
    BBRK();
    const std::vector<std::uint64_t> beams = host.FloorBeams();
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_EQ(host.Beam(id)->SpanCount(), 1);
    EXPECT_EQ(host.Beam(beams[1])->SpanCount(), 2);
    // Back to the beam prompt, not on to an end point.
    EXPECT_EQ(host.editor.prompts.back(), L"请选择要打断的梁构件");
}

// Every prompt of the two commands takes a pick alone: a text typed there, a pair of
// coordinates too, ends the command as any other answer does, the beam unchanged and nothing
// said of the text. Spans 0-2000, 2000-5000, 5000-9000: 3500,100 would lie on the second and
// 7000,-100 on the third, 1000,50 and 1500,-50 on the first.
TEST(SpanConnectAndBreakCommands, ATypedTextEndsTheCommand)
{
    using Ends = std::vector<std::pair<double, double>>;
    struct Case {
        const char* what;
        bool breaking;
        std::vector<std::pair<double, double>> clicks; // picked before the typed text
        const wchar_t* typed;
        std::vector<std::wstring> prompts;
    };
    // The second case types its coordinates in full-width characters, so that this form of a
    // number pair is covered as well.
    const Case cases[] = {
        {"connect, typed at the first span", false, {}, L"3500,100", {L"请选择第一跨"}},
        {"connect, typed at the second span", false, {{3500, 100}}, L"７０００，－１００",
         {L"请选择第一跨", L"请选择第二跨"}},
        {"break, typed at the start", true, {}, L"1000,50", {L"请选择要打断的梁构件", L"选择指定打断起点"}},
        {"break, typed at the end", true, {{1000, 50}}, L"1500,-50",
         {L"请选择要打断的梁构件", L"选择指定打断起点", L"选择指定打断终点[打断跨]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandHost host;
        ZrdFoucs beam;
        AddSpans(beam, {0, 2000, 5000, 9000});
        const std::uint64_t id = host.Store(beam);
        // BBRK asks for the beam before any point, so the pick has to be queued ahead of the
        // clicks; BCONN begins with the spans.
        if (c.breaking) host.PickEntity(id);
        for (const auto& [x, y] : c.clicks)
            host.Click(x, y);
        host.Type(c.typed);
        // Had the text been taken as a point, these would carry the command on.
        host.Click(7000, -100);
        host.Click(1500, -50);
        if (c.breaking)
            BBRK();
        else
            BCONN();
        EXPECT_EQ(SpanEnds(*host.Beam(id)), (Ends{{0, 2000}, {2000, 5000}, {5000, 9000}}));
        // Each list stops at the prompt that got the text, which proves that the clicks queued
        // after it were never asked for.
        EXPECT_EQ(host.editor.prompts, c.prompts);
        // These are the messages of the application, kept apart from the editor's prompts; none
        // may complain that the text is not a coordinate.
        for (const std::wstring& said : host.app.prompts)
            EXPECT_EQ(said.find(L"不是坐标"), std::wstring::npos) << said;
    }
}

TEST(SpanBreakCommand, PointsOnTwoSpansOrALockedBeamChangeNothing)
{
    CommandHost host;
    ZrdFoucs beam;
    AddSpans(beam, {0, 4000, 8000});
    const std::uint64_t id = host.Store(beam);
    ZrdFoucs locked;
    AddSpans(locked, {0, 4000}, 3000);
    locked.SetLocked(true);
    const std::uint64_t lockedId = host.Store(locked);
    const int records = host.database.UndoRecords().Count();
    // Five prompts come from this queue: beam, start and end for the points on two different
    // spans, then the beam again for the locked one, and once more after its refusal.
    host.PickEntity(id);
    host.Click(1000, 0);
    host.Click(5000, 0);
    host.PickEntity(lockedId);
    BBRK();
    EXPECT_EQ(host.Beam(id)->SpanCount(), 2);
    EXPECT_EQ(host.Beam(lockedId)->SpanCount(), 1);
    EXPECT_EQ(host.database.UndoRecords().Count(), records);
    // The locked beam was refused and the beam prompt asked again.
    EXPECT_EQ(host.editor.prompts.size(), 5u);
    EXPECT_EQ(host.editor.prompts.back(), L"请选择要打断的梁构件");
}

} // namespace
} // namespace korvath
