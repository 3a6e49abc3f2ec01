/*
 * Moves the lower ends of the picked columns' bars and stretches or shortens what they stand on to
 * match. ModifyStubLengths cuts the picked columns and the unlocked columns below them into
 * single-run copies, and JoinBelow changes the lower copies while the picked ones are worked
 * through. The lower list therefore has to be complete before the first bar moves, and nothing is
 * stored until the last one has.
 */
#include "plugins/pellimor/commands/column_stub_command.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "plugins/pellimor/column/bar_stagger.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_connections.h"
#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/plugin/truncated_int32.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace pellimor {
namespace {

constexpr int kColumnStubCommandPicked = 1;
constexpr int kTyped = 2;
const char* const kColumnStubCommandColumnClass[] = {"CZhuGouJian", nullptr};

using Pieces = std::vector<std::unique_ptr<CZhuJin_GangJin>>;

// A column below the picked ones with working copies of its bars. pieces and barIds run in
// parallel, so adding to, removing from or reordering one alone would make JoinBelow match the
// wrong bar.
struct LowerColumn {
    std::uint64_t handle = 0;
    const CZhuGouJian* column = nullptr;
    Pieces pieces;
    std::vector<std::uint64_t> barIds; // the bar each piece was cut from
};

// The squared distance saves a root, so limits are squared too: 100.0 means 10 apart, 5.0 about
// 2.24.
double Squared(const sys::Point2d& a, const sys::Point2d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// One piece per run of every bar of the column that still exists.
void CutIntoPieces(sys::Database& database, const CZhuGouJian& column, Pieces& pieces,
                   std::vector<std::uint64_t>* barIds) {
    for (const std::uint64_t id : column.barRebarIds) {
        const auto* bar = dynamic_cast<const CZhuJin_GangJin*>(database.GetObject(id));
        // A handle that yields no bar adds to neither list, which keeps pieces and barIds in step.
        if (bar == nullptr) continue;
        for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n) {
            auto piece = std::make_unique<CZhuJin_GangJin>();
            bar->CloneRun(piece.get(), n);
            pieces.push_back(std::move(piece));
            if (barIds != nullptr) barIds->push_back(id);
        }
    }
}

bool IsHighStubAt(const CZhuGouJian& column, const sys::Point2d& position) {
    // The first section dot close enough to the position decides. A bar with no dot near it counts
    // as a low stub.
    for (const DianJin_Base& dot : column.sectionBarDots)
        if (Squared(dot.Position(), position) < 5.0) return dot.IsHighStub();
    return false;
}

// The moved bar's lower end is met by a dowel of its own column at the crank target, else
// by the run of the bar it continues from in a column below whose top lies there.
void JoinBelow(const CZhuGouJian& column, const ZhuJinRun& run, double vertical, bool fixed, Pieces& dowels,
               std::vector<LowerColumn>& lower) {
    const sys::Point2d target{run.position.x + run.crankOffset.x, run.position.y + run.crankOffset.y};
    // Dowels are compared in the column's own coordinates. The first one within reach ends the
    // search, so the columns below are then left alone.
    for (auto& dowel : dowels) {
        if (Squared(dowel->runs.front().position, target) >= 100.0) continue;
        const auto length = static_cast<std::int32_t>(vertical);
        // A fixed answer replaces the joint height; otherwise the length is a change added to it,
        // so 750 with a change of 100 becomes 850.
        dowel->barSet.jointHeight =
            fixed ? length : sys::TruncatedInt32(static_cast<double>(dowel->barSet.jointHeight) + length);
        dowel->runs.front().top = run.bottom;
        return;
    }
    // The columns below have their own local coordinates, so the comparison with their bars is
    // made in world coordinates.
    sys::Point2d plan = LocalToWorld(column, run.position);
    plan.x += run.crankOffset.x;
    plan.y += run.crankOffset.y;
    for (LowerColumn& below : lower)
        for (std::size_t k = 0; k < below.pieces.size(); ++k) {
            CZhuJin_GangJin& piece = *below.pieces[k];
            // Pieces cut from one bar share its handle, so the handle narrows the search to the
            // bar and the position then picks the run.
            if (below.barIds[k] != run.lowerBarId || piece.barSet.isDowel) continue;
            sys::Point2d top = piece.RunWorldPosition(0);
            // Without the lower column's tilt the top of a leaning bar would be compared at the
            // wrong place.
            below.column->ApplyTiltToPoint(top);
            if (Squared(top, plan) >= 100.0) continue;
            piece.runs.front().top = run.bottom;
            return;
        }
}

void Store(sys::Transaction& transaction, std::uint64_t handle, Pieces& pieces) {
    // The column is opened again by handle because the earlier reads gave const objects. If it can
    // no longer be opened, its pieces are dropped.
    auto* column = dynamic_cast<CZhuGouJian*>(transaction.GetObject(handle, true));
    if (column == nullptr) return;
    EraseColumnRebars(*column, &transaction);
    UpdateColumnConnections(*column, pieces, &transaction);
}

} // namespace

StubLengths& ModuleStubLengths() {
    static StubLengths lengths;
    return lengths;
}

void ModifyStubLengths() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    if (sys::Application* application = GetHostApplication()) application->ShowPrompt(L"B(柱底标高)，H(桩长)");
    StubLengths& lengths = ModuleStubLengths();
    std::wstring text = lengths.Prompt();
    sys::PromptEntitysResult picked;
    // Typed text becomes the next prompt and picking starts over. The text standing when the pick
    // ends is what gets interpreted, so picking without typing uses the stored lengths' own
    // prompt.
    for (;;) {
        editor->GetEntities(picked, text.c_str(), kColumnStubCommandColumnClass);
        if (picked.Status() != kTyped) break;
        text = picked.TypedText();
    }
    if (picked.Status() != kColumnStubCommandPicked) return;
    const std::optional<StubLengthAnswer> answer = StubLengthAnswer::Interpret(text, lengths);
    if (!answer) return;

    std::vector<LowerColumn> lower;
    std::vector<std::pair<std::uint64_t, const CZhuGouJian*>> selected;
    for (const std::uint64_t id : picked.Ids()) {
        const auto* column = dynamic_cast<const CZhuGouJian*>(database->GetObject(id));
        if (column == nullptr) continue;
        selected.emplace_back(id, column);
        std::vector<const CZhuGouJian*> below;
        CollectColumnsBelow(*column, below, true);
        for (const CZhuGouJian* c : below) {
            // Two picked columns can share a column below. A second entry would hold a second set
            // of copies, and storing it would overwrite the joins made in the first.
            const bool known = std::any_of(lower.begin(), lower.end(),
                                           [c](const LowerColumn& l) { return l.column == c; });
            // A locked column never enters the list, so JoinBelow cannot change its bars.
            if (known || c->IsLocked()) continue;
            LowerColumn entry;
            entry.handle = c->Handle();
            entry.column = c;
            CutIntoPieces(*database, *c, entry.pieces, &entry.barIds);
            lower.push_back(std::move(entry));
        }
    }

    std::vector<std::pair<std::uint64_t, Pieces>> processed;
    const std::uint64_t floor = database->CurrentFloorId();
    for (const auto& [id, column] : selected) {
        if (column->IsLocked()) continue;
        // The elevation is passed on in thousandths: 3600 becomes 3.6.
        const double b = column->section.BottomElevation(floor) / 1000.0;
        const double bottomOffset = column->section.bottomOffset;
        Pieces all, high, low, dowels;
        CutIntoPieces(*database, *column, all, nullptr);
        for (auto& piece : all) {
            if (piece->barSet.isDowel)
                dowels.push_back(std::move(piece));
            else
                (IsHighStubAt(*column, piece->runs.front().position) ? high : low).push_back(std::move(piece));
        }
        for (Pieces* list : {&high, &low})
            for (auto& piece : *list) {
                ZhuJinRun& run = piece->runs.front();
                const std::optional<double> length = answer->Length(list == &high, b, run.bottom - bottomOffset);
                // A piece without a length keeps its bottom but stays in its list and is stored
                // again with the others.
                if (!length) continue;
                const double vertical = column->TiltedVertical(sys::TruncatedInt32(*length));
                run.bottom = answer->NewBottom(run.bottom, bottomOffset, vertical);
                // Has to follow the new bottom, since JoinBelow copies run.bottom to the top of
                // the dowel or lower bar it finds. A piece with no lower bar has nothing to join.
                if (piece->LowerBar(0) != nullptr) JoinBelow(*column, run, vertical, answer->IsFixed(), dowels, lower);
            }
        // Unmoved pieces and dowels are gathered too: Store erases the column's bars first, so a
        // piece left out here would be lost.
        Pieces pieces;
        for (Pieces* list : {&high, &low, &dowels})
            for (auto& piece : *list) pieces.push_back(std::move(piece));
        processed.emplace_back(id, std::move(pieces));
    }

    if (!lower.empty()) {
        if (sys::Transaction* transaction = database->BeginTransaction()) {
            // Each collected column is rewritten, even one in which no bar was matched.
            for (LowerColumn& below : lower) Store(*transaction, below.handle, below.pieces);
            transaction->Commit();
        }
    }
    if (sys::Transaction* transaction = database->BeginTransaction()) {
        for (auto& [id, pieces] : processed) Store(*transaction, id, pieces);
        transaction->Commit();
    }
}

} // namespace pellimor
