#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/edit/auto_hanger_marks.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/commands/edit/tests/command_test_host.h"
#include "plugins/korvath/entry/display_filters.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {
namespace {

using testing::AddSpans;
using testing::CommandHost;

std::vector<std::pair<int, int>> MarksOf(const ZrdFoucs& beam, int span)
{
    std::vector<std::pair<int, int>> marks;
    for (const SpanMark& mark : beam.spans[static_cast<std::size_t>(span)].marks) marks.emplace_back(mark.position, mark.width);
    return marks;
}

using Marks = std::vector<std::pair<int, int>>;

// Any text typed at the point prompt is the width: its leading number cut to whole millimetres,
// below 100 taken as 100 and above 9999 as 10000, without a word; a typed x,y is a width too,
// never a pick. Centred on 4000 (the space key), the mark lies at 4000.
TEST(HangerMarkCommands, ATypedTextIsTheWidthHeldTo100To10000)
{
    struct Case {
        const wchar_t* typed;
        int width;
    };
    const Case cases[] = {
        {L"1200", 1200}, {L"100", 100},      {L"10000mm", 10000}, {L"9999.6", 9999}, {L"9999", 9999},
        {L"10000", 10000}, {L"50", 100},     {L"12000", 10000},   {L"-300", 100},    {L"x", 100},
        {L"350.7", 350}, {L"4000,100", 4000}, {L" 800 ", 800},
    };
    for (const Case& c : cases) {
        CommandHost host;
        ZrdFoucs beam;
        AddSpans(beam, {0, 8000});
        const std::uint64_t id = host.Store(beam);
        host.Type(c.typed);
        host.Key(kKeySpace); // centred on the cursor
        host.Click(4000, 100);
        BDJIN();
        EXPECT_EQ(MarksOf(*host.Beam(id), 0), (Marks{{4000, c.width}})) << c.typed;
        EXPECT_EQ(host.editor.prompts[1], L"请选择要放置的位置[" + std::to_wstring(c.width) + L"] 【F1】:自动识别梁口");
        EXPECT_TRUE(host.app.prompts.empty() ||
                    std::none_of(host.app.prompts.begin(), host.app.prompts.end(),
                                 [](const std::wstring& p) { return p.rfind(L"宽度", 0) == 0; }))
            << c.typed;
    }
}

// An empty text ends the command as any answer but a pick or a text does; nothing is placed.
TEST(HangerMarkCommands, AnEmptyTextEndsTheCommand)
{
    CommandHost host;
    ZrdFoucs beam;
    AddSpans(beam, {0, 8000});
    const std::uint64_t id = host.Store(beam);
    host.Type(L"");
    host.Click(4000, 100);
    BDGU();
    EXPECT_TRUE(MarksOf(*host.Beam(id), 0).empty());
    EXPECT_EQ(host.editor.prompts.size(), 1u);
}

TEST(HangerMarkCommands, TheInsertionModeSetsWhereTheMarkLiesBesideTheCursor)
{
    // Width 300 at the cursor x = 2000: from the cursor, centred, up to it, ending 100 before
    // it, starting 100 after it.
    const int centres[] = {2150, 2000, 1850, 1750, 2250};
    for (int mode = 0; mode < 5; ++mode) {
        CommandHost host;
        ZrdFoucs beam;
        AddSpans(beam, {0, 4000, 8000});
        const std::uint64_t id = host.Store(beam);
        for (int i = 0; i < mode; ++i) host.Key(kKeySpace);
        host.Click(2000, -120);
        BDGU();
        EXPECT_EQ(MarksOf(*host.Beam(id), 0), (Marks{{centres[mode], 300}})) << mode;
    }
}

TEST(HangerMarkCommands, EachPlacementIsOneUndoStepAndLockedBeamsAndGapsAreSkipped)
{
    CommandHost host;
    ZrdFoucs beam;
    AddSpans(beam, {0, 4000});
    AddSpans(beam, {4500, 8000});
    const std::uint64_t id = host.Store(beam);
    ZrdFoucs locked;
    AddSpans(locked, {0, 8000}, 3000);
    locked.SetLocked(true);
    const std::uint64_t lockedId = host.Store(locked);
    const int records = host.database.UndoRecords().Count();
    host.Click(1000, 0);
    host.Click(6000, 0);
    host.Click(4200, 0); // the support gap
    host.Click(1000, 3000);
    BDJIN();
    EXPECT_EQ(MarksOf(*host.Beam(id), 0), (Marks{{1150, 300}}));
    EXPECT_EQ(MarksOf(*host.Beam(id), 1), (Marks{{1650, 300}}));
    EXPECT_TRUE(host.Beam(lockedId)->spans[0].marks.empty());
    EXPECT_EQ(host.database.UndoRecords().Count(), records + 2);
    ASSERT_TRUE(host.database.Undo());
    EXPECT_TRUE(host.Beam(id)->spans[1].marks.empty());
    EXPECT_EQ(MarksOf(*host.Beam(id), 0), (Marks{{1150, 300}}));
}

TEST(HangerMarkCommands, TheMarksToggleIsOnWhileTheCommandRunsAndOffAfterOnlyIfItSwitchedItOn)
{
    for (const std::uint8_t before : {std::uint8_t{0}, std::uint8_t{1}}) {
        CommandHost host;
        ModuleDisplayToggles().beamHangers = before;
        BDGU();
        EXPECT_EQ(ModuleDisplayToggles().beamHangers, before);
    }
    ModuleDisplayToggles().beamHangers = 0;
}

TEST(CrossingPosition, ASecondaryBeamCrossingAtAnAngleGivesItsPlaceAlongTheSpan)
{
    struct Case {
        std::vector<sys::Point2d> t;
        int position;
    };
    const std::vector<sys::Point2d> s = {{0, 0}, {4000, 0}, {8000, 0}};
    const Case cases[] = {
        {{{3000, -2000}, {3000, 2000}}, 3000},   // at right angles
        {{{5000, 150}, {5000, 3000}}, 5000},     // ends on the main beam, on its second segment
        {{{3000, 500}, {3000, 3000}}, 0},        // stops short of the band
        {{{0, -2000}, {4000, 300}}, 0},          // within 30 degrees of the main beam
        {{{8200, -2000}, {8200, 2000}}, 0},      // past the span's end
        {{{5, -2000}, {5, 2000}}, 5},            // found; the command drops it as too close
    };
    for (const Case& c : cases) EXPECT_EQ(CrossingPosition(s, 300, c.t, 250), c.position) << c.t[0].x;
}

TEST(HangerMarkCommands, AutomaticModeReplacesEveryMarkByTheCrossingsOfTheSelectedBeams)
{
    CommandHost host;
    RebarSpecN saved = ModuleBeamSettings().hangerBars.spec;
    ZrdFoucs main;
    AddSpans(main, {0, 8000});
    main.spans[0].marks.push_back(SpanMark{});
    main.spans[0].marks.back().position = 6000;
    main.spans[0].marks.back().width = 400;
    const std::uint64_t id = host.Store(main);
    ZrdFoucs secondary;
    secondary.notation.Section.Set(250, 500);
    AddSpans(secondary, {0, 3000});
    secondary.spans[0] = BeamSpanModel(sys::Point2d(3000, 0), sys::Point2d(3000, 4000));
    host.Store(secondary);
    ZrdFoucs along;
    AddSpans(along, {8000, 12000});
    host.Store(along);

    // Hanger bars without a default grade and diameter place nothing.
    ModuleBeamSettings().hangerBars.spec = RebarSpecN{};
    host.Key(kKeyF1);
    host.PickEntities({id});
    BDJIN();
    EXPECT_EQ(MarksOf(*host.Beam(id), 0), (Marks{{6000, 400}}));

    // Hanger stirrups need none; the hand-placed mark goes.
    const int records = host.database.UndoRecords().Count();
    host.Key(kKeyF1);
    host.PickEntities({id});
    BDGU();
    EXPECT_EQ(MarksOf(*host.Beam(id), 0), (Marks{{3000, 350}}));
    EXPECT_EQ(host.database.UndoRecords().Count(), records + 1);
    ASSERT_TRUE(host.database.Undo());
    EXPECT_EQ(MarksOf(*host.Beam(id), 0), (Marks{{6000, 400}}));
    ModuleBeamSettings().hangerBars.spec = saved;
}

} // namespace
} // namespace korvath
