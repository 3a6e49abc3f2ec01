/*
 * Lets the user pick walls at the prompt and replaces bars those walls store. The three commands
 * that change vertical bars build a complete new list first, then erase the stored bars and store
 * the list inside a transaction, so a wall is rewritten as a whole. Recomputing the horizontal
 * bars is left to the wall itself. Locked walls are passed over throughout. Two commands repeat
 * until a selection comes back empty, the other two run once; the typed stub heights live in a
 * module-wide object between runs.
 */
#include "plugins/durvane/barcommands/wall_bar_commands.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <cwchar>
#include <memory>
#include <vector>

#include "plugins/durvane/barcommands/wall_bar_command_rules.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/wall_supports_below.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/wall_bar_generation.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace durvane {

namespace {

// The nullptr ends the list, since GetEntities is given no count.
const char* const kWallFilter[] = {"CQiangGouJian", nullptr};

// The wall's vertical bars laid out anew by the engine, as a list the wall stores again; the
// strengthening bars and the summary it makes on the way are not wanted here.
std::vector<std::unique_ptr<CQiang_LiJin>> RelaidVerticalBars(CQiangGouJian& wall, std::int32_t distance) {
    WallBarGeneration& engine = ActiveWallBarGeneration();
    // A path of n points has n - 1 segments, so 4 points give 3. The size is tested first because
    // it is unsigned: 0 - 1 would wrap to a huge count.
    const std::size_t n = wall.path.size() < 2 ? 0 : wall.path.size() - 1;
    std::vector<WallSegmentLayout> first(n), second(n);
    // Both layouts of each segment have to be filled here before BuildVerticalBars receives the
    // two vectors; entry j belongs to the segment starting at path point j.
    for (int j = 0; j < static_cast<int>(n); ++j)
        engine.ComputeSegmentRebar(first[static_cast<std::size_t>(j)], second[static_cast<std::size_t>(j)],
                                   wall.thickness, j, wall);
    WallBarGroups vertical, strengthening;
    std::vector<VerticalSummary> summary;
    engine.BuildVerticalBars(wall, static_cast<int>(std::clock()), distance, first, second, vertical, strengthening,
                             summary);
    std::vector<std::unique_ptr<CQiang_LiJin>> list;
    for (WallBarList& group : vertical) {
        for (std::unique_ptr<WallBar>& bar : group) {
            // Pieces of another type stay in their group and are destroyed with it on return.
            if (dynamic_cast<CQiang_LiJin*>(bar.get()) == nullptr) continue;
            // release() gives up the group's ownership and the new list takes it over; the cast is
            // known to fit from the test above.
            list.emplace_back(static_cast<CQiang_LiJin*>(bar.release()));
        }
    }
    return list;
}

} // namespace

// Drops the first and last character without looking at them, so callers must pass the text
// already wrapped. "[500]" gives 500, "[12.7]" gives 12, and "[]" or a label shorter than two
// characters gives 0. Parsing stops at the first character that cannot belong to the number, so
// "[500mm]" also gives 500.
int ReconnectDistanceOf(const std::wstring& label) {
    if (label.size() < 2) return 0;
    const std::wstring inner = label.substr(1, label.size() - 2);
    const double value = std::wcstod(inner.c_str(), nullptr);
    // Tested before the cast because converting a double outside the range of int is undefined;
    // NaN and infinity also end up as 0.
    if (!std::isfinite(value) || value >= INT_MAX || value <= INT_MIN) return 0;
    return static_cast<int>(value);
}

void CmdQiangChongLian() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    std::wstring label = L"[" + std::to_wstring(ModuleWallSettings().ReconnectDistance) + L"]";
    for (;;) {
        sys::PromptEntitysResult selection;
        editor->GetEntities(selection, (L"选择重连的墙" + label).c_str(), kWallFilter);
        if (selection.Status() == 2) {
            // The brackets are put back because ReconnectDistanceOf strips one character at each
            // end. The label outlives the pass, so a typed distance also holds for the following
            // selections.
            label = L"[" + selection.TypedText() + L"]";
        } else if (selection.Status() != 1) {
            return;
        }
        const int distance = ReconnectDistanceOf(label);
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        for (std::uint64_t id : selection.Ids()) {
            auto* wall = dynamic_cast<CQiangGouJian*>(transaction->GetObject(id, true));
            if (wall == nullptr || wall->IsLocked()) continue;
            // The new list is complete before the stored bars are erased, so the layout still runs
            // on the wall as it was.
            std::vector<std::unique_ptr<CQiang_LiJin>> list = RelaidVerticalBars(*wall, distance);
            wall->EraseVerticalBars(transaction);
            wall->SetVerticalBars(list, transaction);
        }
        transaction->Commit();
        // Tested after the commit so that the transaction begun in this pass is closed even when
        // nothing was selected.
        if (selection.Ids().empty()) return;
    }
}

StubHeights& ModuleStubHeights() {
    static StubHeights stubs;
    return stubs;
}

// Works in two halves. First everything is read and worked out on one-record copies: the walls
// below, then the selected walls, whose stub change may also alter the copies below. Only then are
// the lower walls and after them the selected walls written, so leaving during input changes no
// wall.
void CmdQiangModifyZC() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    if (sys::Application* app = Host()) app->ShowPrompt(L"B(墙底标高)，H(桩长)");
    StubHeights& stubs = ModuleStubHeights();
    // Starts as the stored heights' own prompt text, so confirming a selection without typing
    // feeds those heights back to Take.
    std::wstring text = stubs.Prompt();
    sys::PromptEntitysResult selection;
    for (;;) {
        editor->GetEntities(selection, text.c_str(), kWallFilter);
        if (selection.Status() == 1) break;
        if (selection.Status() != 2) return;
        // Typed text becomes the next prompt and the selection is asked for again; only status 1
        // leaves the loop with walls to work on.
        text = selection.TypedText();
    }
    std::wstring formula;
    // Heights are tried first. Only text that Take refuses is tested as a formula, and an empty
    // formula tells ModifyWallStubs to go by the heights; text that is neither ends the command.
    if (!stubs.Take(text)) {
        if (!StubFormulaEvaluates(text)) return;
        formula = text;
    }
    // The unlocked walls of the floor below that the selected walls stand on, each once.
    std::vector<LowerWallBars> below;
    for (std::uint64_t id : selection.Ids()) {
        const auto* wall = dynamic_cast<const CQiangGouJian*>(database->GetObject(id));
        if (wall == nullptr || wall->IsLocked()) continue;
        std::vector<const sys::HandledObject*> lower;
        WallsBelowOverlapping(*wall, lower);
        for (const sys::HandledObject* object : lower) {
            const auto* v = dynamic_cast<const CQiangGouJian*>(object);
            if (v == nullptr || v->IsLocked()) continue;
            // Two selected walls can stand on the same lower wall. A second entry would hold its
            // own untouched copies and, written later, would overwrite the changes made in the
            // first.
            if (std::any_of(below.begin(), below.end(), [&](const LowerWallBars& b) { return b.wall == v->Handle(); }))
                continue;
            LowerWallBars entry;
            entry.wall = v->Handle();
            for (std::uint64_t barId : v->verticalBars) {
                const auto* bar = dynamic_cast<const CQiang_LiJin*>(database->GetObject(barId));
                if (bar == nullptr) continue;
                for (std::size_t k = 0; k < bar->points.size(); ++k) {
                    entry.copies.emplace_back(bar->CopyWithPoint(nullptr, static_cast<int>(k)));
                    // Kept in step with copies: a bar with 3 points adds 3 copies and its id 3
                    // times, so sources[i] names the stored bar behind copies[i].
                    entry.sources.push_back(barId);
                }
            }
            below.push_back(std::move(entry));
        }
    }
    std::vector<std::pair<std::uint64_t, std::vector<std::unique_ptr<CQiang_LiJin>>>> kept;
    for (std::uint64_t id : selection.Ids()) {
        const auto* wall = dynamic_cast<const CQiangGouJian*>(database->GetObject(id));
        if (wall == nullptr || wall->IsLocked()) continue;
        std::vector<const CQiang_LiJin*> bars;
        for (std::uint64_t barId : wall->verticalBars)
            bars.push_back(dynamic_cast<const CQiang_LiJin*>(database->GetObject(barId)));
        std::vector<std::unique_ptr<CQiang_LiJin>> copies;
        for (const CQiang_LiJin* bar : bars) {
            if (bar == nullptr) continue;
            for (std::size_t k = 0; k < bar->points.size(); ++k)
                copies.emplace_back(bar->CopyWithPoint(nullptr, static_cast<int>(k)));
        }
        // The same list of lower walls goes to each call by pointer, so changes for several
        // selected walls gather in one set of copies. Dividing by 1000.0 turns an elevation of
        // 3600 into 3.6.
        kept.emplace_back(id, ModifyWallStubs(std::move(copies), wall->bottomOffset, wall->BottomElevation() / 1000.0,
                                              stubs, formula, &below));
    }
    if (!below.empty()) {
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        for (LowerWallBars& lower : below) {
            auto* wall = dynamic_cast<CQiangGouJian*>(transaction->GetObject(lower.wall, true));
            if (wall == nullptr) continue;
            wall->EraseVerticalBars(transaction);
            wall->SetVerticalBars(lower.copies, transaction);
        }
        transaction->Commit();
    }
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    for (auto& [id, list] : kept) {
        auto* wall = dynamic_cast<CQiangGouJian*>(transaction->GetObject(id, true));
        if (wall == nullptr) continue;
        wall->EraseVerticalBars(transaction);
        wall->SetVerticalBars(list, transaction);
    }
    transaction->Commit();
}

void CmdQiangSpJinReCal() {
    sys::Document* document = OpenDocument();
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (database == nullptr || editor == nullptr) return;
    for (;;) {
        sys::PromptEntitysResult selection;
        editor->GetEntities(selection, L"选择重算水平筋的墙", kWallFilter);
        // Gathered anew for each selection, then shared by all walls of that pass.
        std::vector<sys::PartitionEdge> edges;
        // The document answers the floor's erased flag; the edges are what it puts in the list,
        // handed on as they are, none too.
        document->GetPartitionEdges(database->CurrentFloorId(), &edges);
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        for (std::uint64_t id : selection.Ids()) {
            auto* wall = dynamic_cast<CQiangGouJian*>(transaction->GetObject(id, true));
            if (wall == nullptr || wall->IsLocked()) continue;
            wall->RecomputeHorizontalBars(transaction, &edges);
        }
        // Committed also for an empty selection, which then ends the command.
        transaction->Commit();
        if (selection.Ids().empty()) return;
    }
}

void CmdQiangLaTong() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    sys::PromptEntitysResult selection;
    editor->GetEntities(selection, L"选择墙", kWallFilter);
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    for (std::uint64_t id : selection.Ids()) {
        const auto* read = dynamic_cast<const CQiangGouJian*>(database->GetObject(id));
        if (read == nullptr || read->IsLocked()) continue;
        std::vector<const CQiang_LiJin*> bars;
        // An id that does not lead to a CQiang_LiJin stays in the list as null, so
        // RunThroughWallBars has to cope with null entries.
        for (std::uint64_t barId : read->verticalBars)
            bars.push_back(dynamic_cast<const CQiang_LiJin*>(database->GetObject(barId)));
        // Built before the erase below, because bars holds plain pointers to the stored bars.
        std::vector<std::unique_ptr<CQiang_LiJin>> list = RunThroughWallBars(bars);
        auto* wall = dynamic_cast<CQiangGouJian*>(transaction->GetObject(id, true));
        if (wall == nullptr) continue;
        wall->EraseVerticalBars(transaction);
        wall->SetVerticalBars(list, transaction);
    }
    // Committed also for an empty selection: the transactions have no abort.
    transaction->Commit();
}

} // namespace durvane
