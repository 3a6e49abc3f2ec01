/*
 * Runs the commands that copy a beam's notation, link beams so that one cites another, clear rebar
 * and change a segment's bulge, then checks the stored beams. A citation is kept on both sides, as
 * citedBeamId on the citing beam and as an entry in citingBeamIds on the cited one, and the tests
 * check that the commands change both together. Rebar entities are database objects of their own,
 * so clearing them means erasing the objects as well as emptying rebarIds. Undo records are
 * counted just before a command runs, which leaves those of the setup out, and beams are fetched
 * again by id after each command.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/commands/edit/tests/command_test_host.h"

namespace korvath {
namespace {

using testing::AddSpans;
using testing::CommandHost;

// A beam named `name` with spans between the stations, each span's start note "<n>C2<i>".
void NamedBeam(ZrdFoucs& beam, const wchar_t* name, const std::vector<double>& stations, double y)
{
    // Each span gets a different note, so a copy from the wrong span shows: the stations 0, 3000,
    // 6000, 9000 give three spans with the notes "2C20", "3C21" and "4C22".
    beam.notation.SetName(name);
    AddSpans(beam, stations, y);
    for (std::size_t i = 0; i < beam.spans.size(); ++i)
        beam.spans[i].supportNotes[0].SetText(std::to_wstring(i + 2) + L"C2" + std::to_wstring(i));
}

// Collects one note per span, in span order. Index 0 is the note at the span's start and index 2
// the one at its end.
std::vector<std::wstring> Notes(const ZrdFoucs& beam, int which)
{
    std::vector<std::wstring> notes;
    for (const BeamSpanModel& span : beam.spans) notes.push_back(span.supportNotes[which].Text());
    return notes;
}

// A stored stand-in for one of the beam's rebar entities.
std::uint64_t StoreBar(CommandHost& host)
{
    // A plain beam object serves as the bar, since the tests only ask whether its id still leads
    // to an object. It is added to the database without being placed on a floor.
    ZrdFoucs bar;
    sys::Transaction* t = host.database.BeginTransaction();
    const std::uint64_t id = t->AddObject(&bar);
    t->Commit();
    return id;
}

TEST(NotationMatchCommand, MirrorModeTakesTheSpansFromTheOtherEndWithTheEndsSwapped)
{
    CommandHost host;
    ZrdFoucs reference;
    // The reference has three spans and the target two, so only the first two take part in the
    // mirroring and "4C22" is not used.
    NamedBeam(reference, L"KL1", {0, 3000, 6000, 9000}, 0);
    const std::uint64_t referenceId = host.Store(reference);
    ZrdFoucs target;
    NamedBeam(target, L"KL1", {0, 4000, 8000}, 5000);
    // With the start notes emptied first, any note found afterwards must come from the reference.
    for (BeamSpanModel& span : target.spans) span.supportNotes[0].SetText(L"");
    const std::uint64_t targetId = host.Store(target);
    const int records = host.database.UndoRecords().Count();
    host.PickEntity(referenceId);
    // Typed at the selection prompt, "2" switches to mirror mode and the same prompt comes again
    // with the tick moved.
    host.EntitiesText(L"2");
    host.PickEntities({targetId});
    BRegex();
    // n = 2: target span 0 takes reference span 1, span 1 takes span 0, start notes at the end.
    EXPECT_EQ(Notes(*host.Beam(targetId), 2), (std::vector<std::wstring>{L"3C21", L"2C20"}));
    EXPECT_EQ(Notes(*host.Beam(targetId), 0), (std::vector<std::wstring>{L"", L""}));
    EXPECT_EQ(host.editor.prompts[1], L"^选择更改梁[1:正常模式√ 2:镜像模式]匹配[KL1]");
    EXPECT_EQ(host.editor.prompts[2], L"^选择更改梁[1:正常模式 2:镜像模式√]匹配[KL1]");
    // The whole selection forms one undo step, and undoing it empties the copied end notes again.
    EXPECT_EQ(host.database.UndoRecords().Count(), records + 1);
    ASSERT_TRUE(host.database.Undo());
    EXPECT_EQ(Notes(*host.Beam(targetId), 2), (std::vector<std::wstring>{L"", L""}));
}

TEST(NotationMatchCommand, MatchModeSkipsOtherNamesAndLockedBeamsButNonMatchModeCopiesAny)
{
    struct Case {
        bool switchToNonMatch;
        bool otherNameCopied;
    };
    // Both beams differ in name from the reference. In match mode that alone keeps them unchanged;
    // in the second case the name no longer matters, so only the lock can explain why the last
    // beam stays "KL2".
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        CommandHost host;
        ZrdFoucs reference;
    NamedBeam(reference, L"KL1", {0, 3000}, 0);
        const std::uint64_t referenceId = host.Store(reference);
        ZrdFoucs other;
    NamedBeam(other, L"KL2", {0, 3000}, 3000);
        const std::uint64_t otherId = host.Store(other);
        ZrdFoucs locked;
    NamedBeam(locked, L"KL2", {0, 3000}, 6000);
        locked.SetLocked(true);
        const std::uint64_t lockedId = host.Store(locked);
        // The key has to be queued before the reference pick, because it answers the prompt for
        // the reference beam.
        if (c.switchToNonMatch) host.EntityKey(kKeyF1);
        host.PickEntity(referenceId);
        host.PickEntities({otherId, lockedId});
        BRegex();
        // The name is part of the copied notation, so a copy shows as "KL2" turning into "KL1".
        EXPECT_EQ(host.Beam(otherId)->notation.Name(), c.otherNameCopied ? L"KL1" : L"KL2");
        EXPECT_EQ(host.Beam(lockedId)->notation.Name(), L"KL2");
    }
}

// Every selected beam drops its own citation, also where its notation stays: the reference
// itself, and in match mode a beam of another name.
TEST(NotationMatchCommand, EverySelectedBeamDropsItsCitationAlsoWhereItsNotationStays)
{
    CommandHost host;
    ZrdFoucs cited;
    NamedBeam(cited, L"KL7", {0, 3000}, 0);
    const std::uint64_t citedId = host.Store(cited);
    ZrdFoucs reference;
    NamedBeam(reference, L"KL1", {0, 3000}, 3000);
    const std::uint64_t referenceId = host.Store(reference);
    ZrdFoucs other;
    NamedBeam(other, L"KL2", {0, 3000}, 6000);
    const std::uint64_t otherId = host.Store(other);
    const std::uint64_t referenceBar = StoreBar(host);
    const std::uint64_t otherBar = StoreBar(host);
    {
        // CiteBeam writes to both beams, so the cited one is fetched from the same transaction and
        // its list of citing beams is committed together with the links.
        sys::Transaction* t = host.database.BeginTransaction();
        auto* c = static_cast<ZrdFoucs*>(t->GetObject(citedId, true));
        auto* r = static_cast<ZrdFoucs*>(t->GetObject(referenceId, true));
        auto* o = static_cast<ZrdFoucs*>(t->GetObject(otherId, true));
        r->CiteBeam(c);
        r->rebarIds = {referenceBar};
        o->CiteBeam(c);
        o->rebarIds = {otherBar};
        t->Commit();
    }
    // Makes sure both links exist before the command runs; without them the checks for emptied
    // citations would pass without proving anything.
    ASSERT_EQ(host.Beam(citedId)->citingBeamIds.size(), 2u);
    host.PickEntity(referenceId);
    host.PickEntities({referenceId, otherId});
    BRegex();
    for (const std::uint64_t id : {referenceId, otherId}) {
        EXPECT_EQ(host.Beam(id)->citedBeamId, 0u);
        EXPECT_TRUE(host.Beam(id)->rebarIds.empty());
    }
    // The bars must be gone from the database and not merely from the lists, and the cited beam
    // must not keep the ids of beams that no longer cite it.
    EXPECT_EQ(host.database.GetObject(referenceBar), nullptr);
    EXPECT_EQ(host.database.GetObject(otherBar), nullptr);
    EXPECT_TRUE(host.Beam(citedId)->citingBeamIds.empty());
    EXPECT_EQ(host.Beam(otherId)->notation.Name(), L"KL2");
    EXPECT_EQ(host.Beam(referenceId)->notation.Name(), L"KL1");
}

TEST(RebarReferenceCommand, CitingReplacesAnEarlierCitationAndBreakingFromTheCitedSideClearsEveryCitingBeam)
{
    CommandHost host;
    ZrdFoucs first;
    NamedBeam(first, L"KL1", {0, 3000}, 0);
    const std::uint64_t firstId = host.Store(first);
    ZrdFoucs second;
    NamedBeam(second, L"KL1", {0, 3000}, 3000);
    const std::uint64_t secondId = host.Store(second);
    ZrdFoucs citing;
    NamedBeam(citing, L"KL1", {0, 3000}, 6000);
    const std::uint64_t citingId = host.Store(citing);
    ZrdFoucs otherName;
    NamedBeam(otherName, L"KL9", {0, 3000}, 9000);
    const std::uint64_t otherNameId = host.Store(otherName);

    // Match mode: the beam of another name is skipped.
    host.PickEntity(firstId);
    host.PickEntities({citingId, otherNameId});
    BCite();
    // A link has to show on both sides, here citing to first and first to citing.
    EXPECT_EQ(host.Beam(citingId)->citedBeamId, firstId);
    EXPECT_EQ(host.Beam(otherNameId)->citedBeamId, 0u);
    EXPECT_EQ(host.Beam(firstId)->citingBeamIds, (std::vector<std::uint64_t>{citingId}));

    // Citing another beam leaves no trace in the first one's list.
    host.PickEntity(secondId);
    host.PickEntities({citingId});
    BCite();
    EXPECT_EQ(host.Beam(citingId)->citedBeamId, secondId);
    // A stale entry here would do harm later: clearing the first beam's rebar also clears the
    // beams in its list, and would reach one that now cites another beam.
    EXPECT_TRUE(host.Beam(firstId)->citingBeamIds.empty());
    EXPECT_EQ(host.Beam(secondId)->citingBeamIds, (std::vector<std::uint64_t>{citingId}));

    // Typed "3": break, picked from the cited side.
    host.EntityText(L"3");
    // The picked beam cites nothing itself, so the beam to release can be reached only from its
    // list of citing beams.
    host.PickEntity(secondId);
    BCite();
    EXPECT_EQ(host.Beam(citingId)->citedBeamId, 0u);
    EXPECT_TRUE(host.Beam(secondId)->citingBeamIds.empty());
    EXPECT_EQ(host.editor.prompts.back(), L"选择断开引用梁构件[1:匹配模式 2:非匹配模式 3:断开引用√]");
}

TEST(RebarReferenceCommand, OneUndoTakesBackBothSidesOfTheLinksOfOneSelection)
{
    CommandHost host;
    ZrdFoucs cited;
    NamedBeam(cited, L"KL1", {0, 3000}, 0);
    const std::uint64_t citedId = host.Store(cited);
    ZrdFoucs a;
    NamedBeam(a, L"KL2", {0, 3000}, 3000);
    const std::uint64_t aId = host.Store(a);
    ZrdFoucs b;
    NamedBeam(b, L"KL3", {0, 3000}, 6000);
    const std::uint64_t bId = host.Store(b);
    const int records = host.database.UndoRecords().Count();
    host.EntityText(L"2"); // non-match mode: any name
    host.PickEntity(citedId);
    // The cited beam is part of its own selection and has to be passed over, or it would cite
    // itself. Its list therefore holds only the other two ids, in the order they were picked.
    host.PickEntities({aId, bId, citedId});
    BCite();
    EXPECT_EQ(host.Beam(aId)->citedBeamId, citedId);
    EXPECT_EQ(host.Beam(bId)->citedBeamId, citedId);
    EXPECT_EQ(host.Beam(citedId)->citedBeamId, 0u);
    EXPECT_EQ(host.Beam(citedId)->citingBeamIds, (std::vector<std::uint64_t>{aId, bId}));
    EXPECT_EQ(host.editor.prompts.back(), L"^选择引用梁构件");
    // Two links change three beams, yet the selection counts as one record.
    EXPECT_EQ(host.database.UndoRecords().Count(), records + 1);
    ASSERT_TRUE(host.database.Undo());
    // Undo has to take back both sides, otherwise one beam would still point at a link the other
    // no longer knows.
    EXPECT_EQ(host.Beam(aId)->citedBeamId, 0u);
    EXPECT_TRUE(host.Beam(citedId)->citingBeamIds.empty());
}

TEST(RebarClearCommand, ClearsTheRebarOfTheSelectedBeamsInOneUndoStepAndSkipsLockedOnes)
{
    CommandHost host;
    ZrdFoucs beam;
    NamedBeam(beam, L"KL1", {0, 3000}, 0);
    const std::uint64_t id = host.Store(beam);
    ZrdFoucs locked;
    NamedBeam(locked, L"KL1", {0, 3000}, 3000);
    locked.SetLocked(true);
    const std::uint64_t lockedId = host.Store(locked);
    const std::uint64_t bar = StoreBar(host);
    const std::uint64_t lockedBar = StoreBar(host);
    {
        // The lists are set directly, without the command that would normally create bars, so each
        // beam owns exactly one known id.
        sys::Transaction* t = host.database.BeginTransaction();
        static_cast<ZrdFoucs*>(t->GetObject(id, true))->rebarIds = {bar};
        static_cast<ZrdFoucs*>(t->GetObject(lockedId, true))->rebarIds = {lockedBar};
        t->Commit();
    }
    const int records = host.database.UndoRecords().Count();
    // Free and locked beam go into one selection, which shows that a locked beam is left out
    // without stopping the rest.
    host.PickEntities({id, lockedId});
    BCLR();
    EXPECT_TRUE(host.Beam(id)->rebarIds.empty());
    EXPECT_EQ(host.database.GetObject(bar), nullptr);
    // For the locked beam both the list and the bar itself have to survive.
    EXPECT_EQ(host.Beam(lockedId)->rebarIds, (std::vector<std::uint64_t>{lockedBar}));
    EXPECT_NE(host.database.GetObject(lockedBar), nullptr);
    EXPECT_EQ(host.database.UndoRecords().Count(), records + 1);
    ASSERT_TRUE(host.database.Undo());
    // Undo has to restore the list and the erased bar together; the id alone would lead to
    // nothing.
    EXPECT_EQ(host.Beam(id)->rebarIds, (std::vector<std::uint64_t>{bar}));
    EXPECT_NE(host.database.GetObject(bar), nullptr);
}

TEST(RebarClearCommand, ClearingACitedBeamAlsoClearsTheBeamsThatCiteIt)
{
    CommandHost host;
    ZrdFoucs cited;
    NamedBeam(cited, L"KL1", {0, 3000}, 0);
    const std::uint64_t citedId = host.Store(cited);
    ZrdFoucs citing;
    NamedBeam(citing, L"KL1", {0, 3000}, 3000);
    const std::uint64_t citingId = host.Store(citing);
    // The bystander has the same name as the other two but no link, so its untouched bar shows
    // that the citation decides what is cleared, not the name.
    ZrdFoucs bystander;
    NamedBeam(bystander, L"KL1", {0, 3000}, 6000);
    const std::uint64_t bystanderId = host.Store(bystander);
    const std::uint64_t citingBar = StoreBar(host);
    const std::uint64_t bystanderBar = StoreBar(host);
    {
        sys::Transaction* t = host.database.BeginTransaction();
        auto* c = static_cast<ZrdFoucs*>(t->GetObject(citingId, true));
        c->CiteBeam(static_cast<ZrdFoucs*>(t->GetObject(citedId, true)));
        c->rebarIds = {citingBar};
        static_cast<ZrdFoucs*>(t->GetObject(bystanderId, true))->rebarIds = {bystanderBar};
        t->Commit();
    }
    // Without this check a link that failed to form would make the test for a removed citation
    // pass by itself.
    ASSERT_EQ(host.Beam(citingId)->citedBeamId, citedId);
    // Only the cited beam is selected; the citing one is reached through its link and loses its
    // citation, its list and its bar.
    host.PickEntities({citedId});
    BCLR();
    EXPECT_EQ(host.Beam(citingId)->citedBeamId, 0u);
    EXPECT_TRUE(host.Beam(citingId)->rebarIds.empty());
    EXPECT_EQ(host.database.GetObject(citingBar), nullptr);
    EXPECT_TRUE(host.Beam(citedId)->citingBeamIds.empty());
    EXPECT_EQ(host.Beam(bystanderId)->rebarIds, (std::vector<std::uint64_t>{bystanderBar}));
}

TEST(SpanConvertCommand, TwiceOnOneSegmentGivesTheStraightSegmentBackAndEachIsOneUndoStep)
{
    CommandHost host;
    ZrdFoucs beam;
    NamedBeam(beam, L"KL1", {0, 4000, 8000}, 0);
    const std::uint64_t id = host.Store(beam);
    const int records = host.database.UndoRecords().Count();
    // The pick at x = 2000 falls in the span from 0 to 4000, and 50 beside the axis is still on
    // it, so the second span's bulge must stay 0.
    host.PickEntity(id, 2000, 50);
    BZH();
    // -0.25 has an exact float value, so it can be compared without a tolerance.
    EXPECT_EQ(host.Beam(id)->spans[0].centreLine[0].bulge, -0.25f);
    EXPECT_EQ(host.Beam(id)->spans[1].centreLine[0].bulge, 0.0f);
    host.PickEntity(id, 2000, 0);
    BZH();
    EXPECT_EQ(host.Beam(id)->spans[0].centreLine[0].bulge, 0.0f);
    EXPECT_EQ(host.database.UndoRecords().Count(), records + 2);
    // The two conversions are separate steps, so one undo takes back only the second and the
    // curved segment returns.
    ASSERT_TRUE(host.database.Undo());
    EXPECT_EQ(host.Beam(id)->spans[0].centreLine[0].bulge, -0.25f);
}

TEST(SpanConvertCommand, ALockedBeamOrAMissedPickStaysAsItWas)
{
    CommandHost host;
    ZrdFoucs locked;
    NamedBeam(locked, L"KL1", {0, 4000}, 0);
    locked.SetLocked(true);
    const std::uint64_t lockedId = host.Store(locked);
    // The pick lies right on the axis, so a miss is ruled out and only the lock can keep the
    // segment straight.
    host.PickEntity(lockedId, 2000, 0);
    BZH();
    EXPECT_EQ(host.Beam(lockedId)->spans[0].centreLine[0].bulge, 0.0f);
    ZrdFoucs beam;
    NamedBeam(beam, L"KL1", {0, 4000}, 3000);
    const std::uint64_t id = host.Store(beam);
    // The axis lies at y = 3000 and the pick 400 beside it, well past half the beam's width. The
    // entity is picked all the same, so the command has to check the point against the span as
    // well.
    host.PickEntity(id, 2000, 3400); // beside the span
    BZH();
    EXPECT_EQ(host.Beam(id)->spans[0].centreLine[0].bulge, 0.0f);
}

} // namespace
} // namespace korvath
