/*
 * Checks how texts picked from a drawing become one notation text, how a command offers that text
 * for placing on a beam, and how beams are aligned to a line or to a support. The command tests
 * store beams, fill the host's separate queues for entities, lines, drawing picks and parts, call
 * the command and then read the prompts or the stored beams. As different kinds of answers sit in
 * different queues, the recorded prompts are what shows the order in which the command asked for
 * them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/commands/edit/in_situ_notation_text.h"
#include "plugins/korvath/commands/edit/tests/command_test_host.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"

namespace korvath {
namespace {

using testing::AddSpans;
using testing::CommandHost;

// Picked drawing items: texts, and a line for every null text.
class DrawingPick {
public:
    // Addresses are taken in a second loop, once entries_ is complete: a push_back can reallocate
    // the vector, and pointers taken earlier would then dangle.
    explicit DrawingPick(const std::vector<const wchar_t*>& texts)
    {
        for (const wchar_t* text : texts) {
            sys::CadEntry entry;
            if (text == nullptr) {
                entry.entity = std::make_unique<sys::CadLine>();
            } else {
                auto item = std::make_unique<sys::CadText>();
                item->SetText(text, -1);
                entry.entity = std::move(item);
            }
            entries_.push_back(std::move(entry));
        }
        for (sys::CadEntry& entry : entries_) pointers_.push_back(&entry);
    }
    // The result refers to entries inside this object, so the DrawingPick has to outlive every use
    // of it, also when the result is queued on a host and read later by the command.
    sys::PromptCadEntitysResult Result()
    {
        return sys::PromptCadEntitysResult(1, nullptr, 0, sys::Matrix44(), static_cast<int>(pointers_.size()),
                                           pointers_.data());
    }

private:
    std::vector<sys::CadEntry> entries_;
    std::vector<sys::CadEntry*> pointers_;
};

TEST(InSituNotationText, PickedTextsJoinInPickOrderEachFollowedByABlank)
{
    struct Case {
        std::vector<const wchar_t*> texts;
        std::wstring text;
        // Counts the blanks too: "4C25" and "2/2" give 4 + 1 + 3 + 1 = 9, and the line between
        // them adds nothing.
        int collected;
    };
    // Named variables, because the cases keep only a pointer to the characters. The 700 characters
    // are cut to 599, and the blank that would follow them is lost as well.
    const std::wstring long599(599, L'A');
    const std::wstring long700(700, L'A');
    const Case cases[] = {
        {{L"4C25", nullptr, L"2/2"}, L"4C25 2/2 ", 9},
        {{L"６Ｃ２５"}, L"6C25 ", 5},            // full-width characters become ASCII
        {{nullptr}, L"", 0},                      // no text in the pick
        {{long700.c_str()}, long599, 599},        // held to the notation buffer
    };
    for (const Case& c : cases) {
        DrawingPick pick(c.texts);
        // Starts at -1 so that the case expecting 0 proves the count was really written.
        int collected = -1;
        EXPECT_EQ(PickedNotationText(pick.Result(), &collected), c.text);
        EXPECT_EQ(collected, c.collected);
    }
}

TEST(InSituNotationCommand, EachTextRoundHidesTheBeamAsksForPlacesAndShowsItAgain)
{
    CommandHost host;
    ZrdFoucs locked;
    AddSpans(locked, {0, 4000}, 3000);
    locked.SetLocked(true);
    const std::uint64_t lockedId = host.Store(locked);
    ZrdFoucs beam;
    AddSpans(beam, {0, 4000});
    const std::uint64_t id = host.Store(beam);
    DrawingPick empty({nullptr});
    DrawingPick texts({L"4C25", L"2/2"});
    // The locked beam is refused and the beam prompt repeats. In the same way the pick without
    // text repeats the text prompt before the second pick supplies "4C25 2/2 ".
    host.PickEntity(lockedId);
    host.PickEntity(id);
    host.editor.cadLists.push_back(empty.Result());
    host.editor.cadLists.push_back(texts.Result());
    // One place is answered. The next place prompt gets no answer and leads back to the text
    // prompt, which gets none either and ends the command.
    host.editor.parts.push_back({1, {sys::PromptPart{id, 0xF0000}}});
    BBZHU();
    EXPECT_EQ(host.editor.prompts, (std::vector<std::wstring>{L"选择要更改梁", L"选择要更改梁", L"选择标注文字", L"选择标注文字",
                                                             L"指定修改位置 4C25 2/2 ", L"指定修改位置 4C25 2/2 ",
                                                             L"选择标注文字"}));
    EXPECT_EQ(host.editor.hideCalls, 2);
}

// The outline edge of a 300-wide span along x at y = +150.
sys::PromptLineResult Line(std::uint64_t id, sys::Point2d a, sys::Point2d b)
{
    // The id tells the two lines of an alignment apart: the target line is queued with 0, the edge
    // with the id of the beam it belongs to.
    return sys::PromptLineResult(1, 0, id, sys::Segment3d{a.ToPoint3d(), b.ToPoint3d()});
}

TEST(EdgeAlignCommand, AParallelLineTakesThePickedEdgeAndAnAngledOneChangesNothing)
{
    struct Case {
        sys::Point2d a;
        sys::Point2d b;
        double centreY;
    };
    // The edge starts at y = 150 and the line lies at 400, so the centre line moves by 250. The
    // second line rises only 500 over 7000, about 4 degrees, and is still refused.
    const Case cases[] = {
        {{-1000, 400}, {6000, 400}, 250},  // parallel: the span shifts so the edge lies on it
        {{-1000, 400}, {6000, 900}, 0},    // not parallel
    };
    for (const Case& c : cases) {
        CommandHost host;
        ZrdFoucs beam;
        AddSpans(beam, {0, 4000});
        const std::uint64_t id = host.Store(beam);
        std::vector<sys::Point2d> outline;
        host.Beam(id)->spans[0].GetOutline(outline, host.Beam(id));
        ASSERT_EQ(outline.size(), 4u);
        // The side edge at +150.
        sys::Point2d edge[2];
        int found = 0;
        // Finds the two corners by their y, which is 150 or -150, so the test does not depend on
        // the order in which GetOutline lists them.
        for (std::size_t i = 0; i < 4 && found < 2; ++i) {
            if (outline[i].y > 100) edge[found++] = outline[i];
        }
        ASSERT_EQ(found, 2);
        host.editor.lines.push_back(Line(0, c.a, c.b));
        host.editor.lines.push_back(Line(id, edge[0], edge[1]));
        const int records = host.database.UndoRecords().Count();
        BDUI();
        EXPECT_NEAR(host.Beam(id)->spans[0].centreLine[0].point.y, c.centreY, 1e-6) << c.b.y;
        // The refused line has nothing to undo, so the undo checks apply to the parallel case
        // alone.
        if (c.centreY == 0) continue;
        EXPECT_EQ(host.database.UndoRecords().Count(), records + 1);
        ASSERT_TRUE(host.database.Undo());
        EXPECT_EQ(host.Beam(id)->spans[0].centreLine[0].point.y, 0);
    }
}

TEST(EdgeAlignCommand, F1AtEitherFirstPromptSwitchesModeWithoutEndingTheCommand)
{
    CommandHost host;
    // The first F1 answers the line prompt and the second the beam selection, hence two queues.
    // The third prompt, back in the first mode, finds no answer and ends the command.
    host.editor.lines.push_back(sys::PromptLineResult(3, kKeyF1, 0, sys::Segment3d{}));
    host.EntitiesKey(kKeyF1);
    BDUI();
    EXPECT_EQ(host.editor.prompts, (std::vector<std::wstring>{L"选择要对齐的线 【F1】:切换梁端模式", L"选择梁构件 【F1】:切换边线模式",
                                                             L"选择要对齐的线 【F1】:切换梁端模式"}));
}

TEST(EdgeAlignCommand, EndModeTakesAFreeEndToTheNearestSupportEdgeButLeavesJoinedEnds)
{
    CommandHost host;
    ZrdFoucs beam;
    AddSpans(beam, {0, 3000, 6000});
    const std::uint64_t id = host.Store(beam);
    ZrdFoucs support;
    // The support is 400 wide around x = 7000, so its near edge lies at 6800 and the free end at
    // 6000 has to grow by 800. The joint at 3000 belongs to both spans and must stay put on either
    // side.
    support.notation.Section.Set(400, 600);
    support.AppendSpan(BeamSpanModel(sys::Point2d(7000, -3000), sys::Point2d(7000, 3000)));
    host.Store(support);
    ZrdFoucs locked;
    // At y = 2000 this beam faces the same support, which reaches from -3000 to 3000, so only its
    // lock keeps its end at 6000.
    AddSpans(locked, {0, 6000}, 2000);
    locked.SetLocked(true);
    const std::uint64_t lockedId = host.Store(locked);
    host.editor.lines.push_back(sys::PromptLineResult(3, kKeyF1, 0, sys::Segment3d{}));
    host.PickEntities({id, lockedId});
    BDUI();
    const ZrdFoucs& after = *host.Beam(id);
    EXPECT_DOUBLE_EQ(after.spans[1].centreLine.back().point.x, 6800);
    EXPECT_DOUBLE_EQ(after.spans[0].centreLine.back().point.x, 3000);
    EXPECT_DOUBLE_EQ(after.spans[1].centreLine.front().point.x, 3000);
    EXPECT_DOUBLE_EQ(host.Beam(lockedId)->spans[0].centreLine.back().point.x, 6000);
}

} // namespace
} // namespace korvath
