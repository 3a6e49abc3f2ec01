/*
 * Runs two pick-and-number commands through one loop. RunNumberingRounds reads the panel's pattern
 * and the settings for each round and passes them to the command's lambda, which picks, changes
 * copies inside its own transaction, commits and tells whether to go on. The panel's box is the
 * memory between rounds: ShowPattern writes the next start there and PanelPattern reads it back.
 * The bar command sorts groups into five lists numbered one after another; the slab command
 * numbers slabs first, since groups can take their number from them.
 */
#include "plugins/gravik/commands/bar_numbering.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "plugins/gravik/bars/bar_group_numbering.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/commands/slab_numbering.h"
#include "plugins/gravik/common/number_pattern.h"
#include "plugins/gravik/forms/ban_form_dijin.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/ui/plugin/text_box_text.h"

namespace gravik {

namespace {

constexpr int kPatternCapacity = 60;
// The closing nullptr is where the loops over such a table stop, so it has to stay the last entry.
const char* const kAllGroups[] = {"ZDJSteel", "ZMJSteel", "ZGJSteel", "ZFBJSteel", "ZJQJSteel", nullptr};
const char* const kTopBarGroups[] = {"ZGJSteel", nullptr};

// Without a panel ShowPattern has nowhere to write, so each round starts from this default again.
std::wstring PanelPattern() {
    BanForm_DiJin* panel = SlabRebarDialog();
    if (panel == nullptr) return L"1+?#";
    return ui::TextBoxText(panel->NumberBox(), kPatternCapacity - 1);
}

void ShowPattern(const std::wstring& text) {
    if (BanForm_DiJin* panel = SlabRebarDialog()) panel->NumberBox().SetText(text.c_str());
}

// One round of a numbering command: the host's document, editor and database, the panel's
// pattern, its parts and start (ParseNumberPattern's answer, never negative here), and whether
// numbers go by slab.
struct NumberingRound {
    sys::Document& document;
    sys::Editor& editor;
    sys::Database& database;
    std::wstring text;
    NumberPattern parts;
    int start = 0;
    bool bySlab = false;
};

// Rounds while the host has an editor and a database and the panel's pattern reads; a round
// answers whether another follows.
void RunNumberingRounds(const std::function<bool(const NumberingRound&)>& runRound) {
    sys::Document* document = OpenDocument();
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr || database == nullptr) return;
    for (;;) {
        // Pattern and settings are read anew each round, so what the last round wrote to the box,
        // or the user typed there, counts at once. A negative start means the pattern did not
        // parse, and the command ends.
        NumberingRound round{*document, *editor, *database, PanelPattern(), {}};
        round.start = ParseNumberPattern(round.text, round.parts);
        if (round.start < 0) return;
        round.bySlab = ModuleSlabProjectSettings().NumberBySlab;
        if (!runRound(round)) return;
    }
}

// 1 bottom bars, 2 top and support top bars, 3 distribution, 4 temperature, 5 strengthening
// bars and hidden beams.
int ListOf(int kind) {
    // The index is also the numbering order: list 0 gets the lowest numbers. Kinds 2 and 3 share
    // list 1 and so one run of numbers.
    switch (kind) {
    case 1: return 0;
    case 2:
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    default: return 4;
    }
}

// The list index, not the bar kind, selects the rounding step; list 4 has no setting and uses 10.
int RoundingOf(int list) {
    const SlabProjectSettings& s = ModuleSlabProjectSettings();
    switch (list) {
    case 0: return s.BottomBarRounding;
    case 1: return s.SupportTopBarRounding;
    case 2: return s.DistributionBarRounding;
    case 3: return s.TemperatureBarRounding;
    default: return 10;
    }
}

} // namespace

// Repeats after each committed round until the pick returns a status other than 1, the pattern
// fails to parse or no transaction begins.
void NumberBarGroups() {
    RunNumberingRounds([](const NumberingRound& round) {
        if (sys::Application* app = Host())
            app->ShowPrompt(round.bySlab ? L"?选取要编号的盖筋" : L"?选取要编号的钢筋");
        const std::wstring prompt = (round.bySlab ? L"选取盖筋: " : L"选取钢筋: ") + round.text;
        sys::PromptEntitysResult picked;
        round.editor.GetEntities(picked, prompt.c_str(), round.bySlab ? kTopBarGroups : kAllGroups);
        if (picked.Status() != 1) return false;
        sys::Transaction* transaction = round.database.BeginTransaction();
        if (transaction == nullptr) return false;
        const bool clear = round.text == L"0";
        std::vector<ZSteel*> lists[5];
        for (const std::uint64_t id : picked.Ids()) {
            sys::HandledObject* copy = transaction->GetObject(id, true);
            if (copy == nullptr || copy->IsErased()) continue;
            bool isGroup = false;
            // The cast to ZSteel* below relies on this test, so objects of other classes are
            // passed over first.
            for (const char* const* c = kAllGroups; *c != nullptr; ++c)
                isGroup = isGroup || copy->IsKindOfName(*c);
            if (!isGroup) continue;
            auto* group = static_cast<ZSteel*>(copy);
            // When the groups all get the same text their kinds do not matter and list 0 takes
            // them all, which is why the next branch walks only that list.
            lists[round.start != 0 && !clear ? ListOf(group->kind) : 0].push_back(group);
        }
        if (clear || round.start == 0) {
            for (ZSteel* g : lists[0])
                g->number = clear ? std::wstring() : round.text;
        } else {
            // k counts the numbers used up across the lists and sets the start shown for the next
            // round.
            int k = 0;
            if (round.parts.marks == L"+") {
                // With start 5, three bottom and two top groups get 5 to 7 and 8 to 9; k ends at 5
                // and the box shows 10. The sum is widened to long long so that a large start does
                // not overflow int.
                for (const auto& list : lists) {
                    for (std::size_t j = 0; j < list.size(); ++j)
                        list[j]->number = round.parts.prefix +
                                          std::to_wstring(static_cast<long long>(round.start) + k +
                                                          static_cast<long long>(j)) +
                                          round.parts.suffix;
                    k += static_cast<int>(list.size());
                }
            } else if (round.parts.marks == L"++") {
                for (const auto& list : lists)
                    for (ZSteel* g : list)
                        g->number = round.parts.prefix + std::to_wstring(round.start) + round.parts.suffix;
                // One number was used however many groups took it, so the next round starts one
                // higher.
                k = 1;
            } else if (round.parts.marks == L"+?") {
                for (int l = 0; l < 5; ++l) {
                    std::vector<ZSteel*>& list = lists[l];
                    if (list.empty()) continue;
                    const int step = RoundingOf(l);
                    // Sorting and assigning get the same step, so that both judge the bars by the
                    // same rounding. The stable sort keeps the pick order among groups that tie,
                    // and k goes in by address so that the count can carry on from list to list.
                    std::stable_sort(list.begin(), list.end(),
                                     [step](const ZSteel* a, const ZSteel* b) { return SortsBefore(*a, *b, step); });
                    AssignNumbers(list, round.parts.prefix, round.parts.suffix, round.start, &k, step);
                }
            } else {
                k = 1;
            }
            ShowPattern(round.parts.prefix + std::to_wstring(static_cast<long long>(round.start) + k) +
                        round.parts.marks + round.parts.suffix);
        }
        transaction->Commit();
        return true;
    });
}

namespace {

const char* const kSlabsOnly[] = {"Gravik", nullptr};
// Gravik has to stay first: the group test in NumberSlabsAndBars starts at the second entry.
const char* const kSlabsAndGroups[] = {"Gravik", "ZDJSteel", "ZFBJSteel", "ZJQJSteel", nullptr};
constexpr double kShortestProbeStep = 500;

// The number of the first slab whose outline strictly holds the probe, moved up to twice
// halfway towards the bar line's start; false when none does.
bool NumberOfSlabUnder(const ZSteel& group, const std::vector<std::vector<sys::Point2d>>& outlines,
                       const std::vector<Gravik*>& slabs, std::wstring& number) {
    // outlines[i] must belong to slabs[i]. A bar of 8000 is probed at 4000, 2000 and 1000 from its
    // start; one of 1600 only at 800, because the next distance of 400 is not above 500.
    std::vector<sys::Point2d> bar;
    if (!group.GetProperty(7, &bar) || bar.size() < 2) return false;
    const sys::Point2d start = bar[0];
    const sys::Point2d direction = (bar[1] - bar[0]).Normalized();
    sys::Point2d probe = sys::Point2d::MidPoint(bar[0], bar[1]);
    for (int attempt = 0; attempt < 3; ++attempt) {
        for (std::size_t i = 0; i < outlines.size(); ++i)
            if (sys::PointInPolygon2d(outlines[i], probe) == 1) {
                number = slabs[i]->Number();
                return true;
            }
        const double x = (probe - start).Length();
        if (x / 2 <= kShortestProbeStep) return false;
        probe = start + direction * (x / 2);
    }
    return false;
}

} // namespace

void NumberSlabsAndBars() {
    RunNumberingRounds([](const NumberingRound& round) {
        if (sys::Application* app = Host())
            app->ShowPrompt(round.bySlab ? L"?选取要编号的板和钢筋" : L"?选取要编号的板");
        sys::PromptEntitysResult picked;
        round.editor.GetEntities(picked, round.bySlab ? L"选取要编号的板和钢筋" : L"选取要编号的板",
                                 round.bySlab ? kSlabsAndGroups : kSlabsOnly);
        if (picked.Status() != 1) return false;
        sys::Transaction* transaction = round.database.BeginTransaction();
        if (transaction == nullptr) return false;
        std::vector<Gravik*> slabs;
        std::vector<ZSteel*> groups;
        for (const std::uint64_t id : picked.Ids()) {
            // The stored object is examined first, and a copy to change is requested only for what
            // will be numbered. The layer test applies to slabs alone.
            const sys::HandledObject* stored = round.database.GetObject(id);
            if (stored == nullptr || stored->IsErased()) continue;
            const bool isSlab = stored->IsKindOfName("Gravik");
            if (isSlab && static_cast<const Gravik*>(stored)->Layer() != round.document.CurrentLayer())
                continue;
            bool isGroup = false;
            for (const char* const* c = kSlabsAndGroups + 1; *c != nullptr; ++c)
                isGroup = isGroup || stored->IsKindOfName(*c);
            if (!isSlab && !isGroup) continue;
            sys::HandledObject* copy = transaction->GetObject(id, true);
            if (copy == nullptr) continue;
            if (isSlab)
                slabs.push_back(static_cast<Gravik*>(copy));
            else
                groups.push_back(static_cast<ZSteel*>(copy));
        }
        const bool common = round.parts.marks == L"++";
        // A start of 0 puts the pattern's text unchanged on slabs and groups alike.
        if (round.start < 1) {
            for (Gravik* slab : slabs)
                slab->SetNumber(round.text);
            for (ZSteel* g : groups)
                g->number = round.text;
        } else if (common) {
            const std::wstring number =
                round.parts.prefix + std::to_wstring(round.start) + round.parts.suffix;
            for (Gravik* slab : slabs)
                slab->SetNumber(number);
            for (ZSteel* g : groups)
                g->number = number;
        } else {
            // Sorting comes before numbering, and the outlines are then built in the sorted order,
            // so that one index serves both lists in NumberOfSlabUnder.
            SortForNumbering(slabs);
            for (std::size_t k = 0; k < slabs.size(); ++k)
                slabs[k]->SetNumber(
                    round.parts.prefix +
                    std::to_wstring(static_cast<long long>(round.start) + static_cast<long long>(k)) +
                    round.parts.suffix);
            std::vector<std::vector<sys::Point2d>> outlines;
            for (const Gravik* slab : slabs) {
                std::vector<std::vector<sys::PolyVertex>> rings;
                // An outline that cannot be read ends the collection early; the size check below
                // then leaves the groups' numbers as they were.
                if (!slab->GetProperty(4, &rings) || rings.empty()) break;
                std::vector<sys::Point2d> points;
                // Only the first ring is used and its bulges are dropped, so a curved edge counts
                // as its chord.
                for (const sys::PolyVertex& v : rings[0])
                    points.push_back(v.point);
                outlines.push_back(std::move(points));
            }
            if (outlines.size() == slabs.size())
                for (ZSteel* g : groups)
                    if (std::wstring number; NumberOfSlabUnder(*g, outlines, slabs, number))
                        g->number = number;
        }
        if (round.start >= 1) {
            // Four slabs from start 3 use 3 to 6 and the box shows 7; with one common number it
            // shows 4.
            const long long next =
                common ? round.start + 1LL : round.start + static_cast<long long>(slabs.size());
            ShowPattern(round.parts.prefix + std::to_wstring(next) + round.parts.marks + round.parts.suffix);
        }
        transaction->Commit();
        // Only a common number asks for another pick; a run in plan order ends after one.
        return common;
    });
}

} // namespace gravik
