/*
 * Splits one rebar object into two neighbouring ones at a chosen bar. RunRaftRebarSplit collects a
 * count and a pick, and SplitRaftRebar then shortens the picked object and turns a clone of it
 * into the remainder, which is added to the current floor. The count can only be checked once the
 * object's bars are known, so range errors surface after the pick, not at the prompt.
 */
#include "plugins/nostrel/entry/raft_rebar_split.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "plugins/nostrel/common/command_context.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace nostrel {

namespace {

constexpr int kRaftRebarSplitPicked = 1;
constexpr int kRaftRebarSplitTyped = 2;
const char* const kRaftRebarSplitRebarFilter[] = {"ZrdAddRebar", nullptr};

// Kinds that are never split: side bars, U bars, radial pier bars, other bars.
bool Splittable(int kind) { return kind != 5 && kind != 6 && kind != 8 && kind != 13; }

// Length of the bar measured along dir, cut to a whole number: 4999.7 gives 4999. A bar running
// against dir gives 0, and the upper limit keeps the conversion to 32 bits in range.
std::uint32_t Along(const ZrdAddRebar::BarLine& line, const sys::Point3d& dir) {
    const double v = std::trunc((line.end - line.start).Dot(dir));
    return v > 0 ? static_cast<std::uint32_t>(std::min(v, 4294967295.0)) : 0;
}

// True only for exactly two groups with neither an explicit range nor the on-plane flag;
// SplitRaftRebar treats such a pair as alternating bars.
bool HalvesOf(const ZrdAddRebar& o) {
    using G = ZrdAddRebar::ChildRebar;
    if (o.groups.size() != 2) return false;
    for (const G& g : o.groups)
        if ((g.flags & (G::kExplicitRange | G::kOnPlane)) != 0) return false;
    return true;
}

} // namespace

std::wstring SplitPrompt(int count) {
    return count == 0 ? std::wstring(L"输入分割数量[对半]") : L"输入分割数量[" + std::to_wstring(count) + L"]";
}

bool SplitRaftRebar(ZrdAddRebar& a, ZrdAddRebar& b, int c) {
    std::vector<ZrdAddRebar::BarLine> lines;
    a.BarLines(&lines, false);
    const int n = static_cast<int>(lines.size());
    // Whole division gives the odd bar to the second part: 7 bars split 3 and 4. A single bar
    // gives c = 0 and is refused below, as is c = n, because each part needs at least one bar.
    if (c == 0) c = n / 2;
    if (c < 1 || c >= n) return false;
    // One group, or more than two (after breaks): the first stands for the whole object. Two
    // groups are kept only when they are the alternating halves.
    if (a.groups.size() == 1 || a.groups.size() > 2) {
        a.defaultGroup = a.groups.front();
        a.groups.clear();
    } else if (a.groups.size() == 2 && !HalvesOf(a)) {
        a.groups.clear();
    }
    // Evaluated after the groups were reduced, so it describes what the clone will inherit. The
    // clone is taken before any end is moved: the first object keeps its first bar and gets a new
    // last one, the second keeps the last bar and gets a new first one.
    const bool halves = HalvesOf(a);
    a.Clone(&b);
    const ZrdAddRebar::BarLine& last = lines[static_cast<std::size_t>(c - 1)];
    a.lastStart = last.start;
    a.lastLength = Along(last, a.barDir);
    const ZrdAddRebar::BarLine& next = lines[static_cast<std::size_t>(c)];
    b.firstStart = next.start;
    b.firstLength = Along(next, b.barDir);
    // Legs that vary from the first to the last bar keep their lengths at each part's bars.
    if (a.groups.empty()) {
        // Bar indices are inclusive and count from 0 over the original n bars. Splitting 5 bars at
        // c = 2 gives the first part 0 to 1 and the second 2 to 4.
        a.defaultGroup.startLegs.NarrowToRange(0, c - 1, n);
        a.defaultGroup.endLegs.NarrowToRange(0, c - 1, n);
        b.defaultGroup.startLegs.NarrowToRange(c, n - 1, n);
        b.defaultGroup.endLegs.NarrowToRange(c, n - 1, n);
    }
    // Alternation restarts at the first bar of each part. With c = 3 the second part starts on old
    // bar 3, which had the second diameter, so its two diameters change places to keep every bar
    // as it was.
    if (halves && c % 2 == 1 && a.spec.HasSecondDiameter())
        std::swap(b.spec.diameterByte, b.spec.secondDiameterByte);
    return true;
}

bool RunRaftRebarSplit(sys::Editor& editor, sys::Database& database) {
    int count = 0;
    sys::PromptEntityResult picked;
    // Typing a count only changes the prompt and asks again, so the last number typed before the
    // pick is the one used.
    for (;;) {
        editor.GetEntity(picked, SplitPrompt(count).c_str(), kRaftRebarSplitRebarFilter);
        if (picked.Status() != kRaftRebarSplitTyped) break;
        // The number at the start of the text cut to a whole count; a negative count or no
        // number halves the object.
        count = std::max(sys::ReadTypedWhole(picked.TypedText().c_str()), 0);
    }
    if (picked.Status() != kRaftRebarSplitPicked) return false;
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return false;
    bool split = false;
    auto* object = dynamic_cast<ZrdAddRebar*>(transaction->GetObject(picked.EntityId(), true));
    if (object != nullptr && Splittable(object->RebarKind())) {
        ZrdAddRebar second;
        if (SplitRaftRebar(*object, second, count)) {
            auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(database.CurrentFloorId(), true));
            if (floor != nullptr && transaction->AddObject(&second) != 0) {
                floor->AppendEntity(&second);
                split = true;
            }
        }
    }
    transaction->Commit();
    return split;
}

void RaftRebarSplitCommand() {
    ShowCommandStatus(L"①选择基础筏板；②输入分割数量[0]对半数量");
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database != nullptr && editor != nullptr) RunRaftRebarSplit(*editor, *database);
    ShowCommandStatus(L"");
}

} // namespace nostrel
