/*
 * Carries out two interactive raft commands that follow one path: prompt in a loop while the user
 * toggles or types, check the pick, fetch the picked objects in a transaction, change them and
 * commit. The angle command finds the clicked edge by letting the editor draw the raft through
 * EdgeHitTest, whose edge numbers come back in the hits. The numbering command reads direction and
 * pattern through references from the module state, so typed values carry over to the next prompt.
 * Both finish their prompts before BeginTransaction, so backing out of one leaves no transaction
 * open.
 */
#include "plugins/nostrel/entry/raft_rebar_commands.h"

#include <cwctype>
#include <vector>

#include "plugins/nostrel/calc/raft_rebar_numbering.h"
#include "plugins/nostrel/common/command_context.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace nostrel {

namespace {

constexpr int kPicked = 1;
constexpr int kTyped = 2;
constexpr int kKey = 3;
constexpr int kF1Key = 0x70;
const char* const kRaftFilter[] = {"ZrdRaft", nullptr};
const char* const kRebarFilter[] = {"ZrdAddRebar", nullptr};

// Calls run only when both the database and the editor exist, so the Run functions can take
// references. Otherwise nothing happens, and the caller still goes on to its closing status call.
template <class Run> void WithDocument(Run run) {
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database != nullptr && editor != nullptr) run(*editor, *database);
}

// Sets the raft's angle from the edge picked around the point; false when none was hit.
bool AngleFromEdge(sys::Editor& editor, ZrdRaft& raft, const sys::Point3d& at) {
    std::vector<sys::DepthHit> hits;
    editor.PickInView(&EdgeHitTest, &raft, sys::Bound3d(at), hits);
    if (hits.empty()) return false;
    std::vector<sys::Point2d> points;
    const std::size_t n = static_cast<std::size_t>(raft.GetOutline(&points));
    const std::size_t i = static_cast<std::size_t>(hits.front().object);
    // Hit numbers are the 1-based edge numbers set by EdgeHitTest, so 0 or a number past n is
    // refused before indexing. With four vertices, hit 2 takes points[1] and points[2], while hit
    // 4 wraps round from points[3] to points[0].
    if (i < 1 || i > n) return false;
    raft.SetAngleFromPoints(points[i - 1], points[i == n ? 0 : i]);
    return true;
}

} // namespace

void EdgeHitTest(sys::WorldDraw* draw, sys::Entity* entity) {
    auto* raft = dynamic_cast<ZrdRaft*>(entity);
    if (draw == nullptr || raft == nullptr) return;
    const std::size_t n = raft->outline.size();
    for (std::size_t k = 1; k <= n; ++k) {
        // The number has to be set before the line is drawn, so that a hit on this line carries
        // it. Counting from 1 keeps 0 free for "no edge", the value restored after the loop.
        draw->SetEntity(k);
        draw->DrawLine2d(raft->outline[k - 1].point, raft->outline[k == n ? 0 : k].point);
    }
    draw->SetEntity(0);
}

bool RunRaftAngle(sys::Editor& editor, sys::Database& database) {
    bool edgeMode = true;
    sys::PromptEntityResult picked;
    // F1 flips between edge and two-point mode and asks again with the other prompt; any other
    // outcome leaves the loop. The raft is picked here in both modes, and in edge mode the same
    // click also supplies the point on the edge.
    for (;;) {
        editor.GetEntity(picked, edgeMode ? L"选择角度边线" : L"选择基础筏板或加筋", kRaftFilter);
        if (picked.Status() != kKey || picked.Key() != kF1Key) break;
        edgeMode = !edgeMode;
    }
    if (picked.Status() != kPicked) return false;
    sys::Point3d at;
    picked.GetPoint(at);
    sys::Point2d from;
    sys::Point2d to;
    if (!edgeMode) {
        sys::PromptPointResult first;
        sys::Point3d a;
        if (!sys::AskPickedPointPlain(editor, L"指定起点", first, &a)) return false;
        sys::PromptPointResult second;
        sys::Point3d b;
        if (!sys::AskPickedPointFrom(editor, L"指定终点", &a, second, &b)) return false;
        from = sys::PlanPoint(a);
        to = sys::PlanPoint(b);
    }
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return false;
    bool set = false;
    // A missing object or one of another type fails the cast; the transaction is then still
    // committed and the result stays false.
    if (auto* raft = dynamic_cast<ZrdRaft*>(transaction->GetObject(picked.EntityId(), true))) {
        if (edgeMode)
            set = AngleFromEdge(editor, *raft, at);
        else
            set = raft->SetAngleFromPoints(from, to) >= 1;
    }
    transaction->Commit();
    return set;
}

void ApplyNumberTyping(const std::wstring& typed, int& direction, std::wstring& pattern) {
    if (typed.empty()) return;
    // used counts the direction letters consumed. "x1++#" gives direction 1 and pattern "1++#";
    // "y" alone gives direction 2 and keeps the old pattern; "5+#" keeps the direction and
    // replaces the whole pattern.
    std::size_t used = 0;
    switch (std::towlower(typed[0])) {
    case L'a': direction = 0; used = 1; break;
    case L'x': direction = 1; used = 1; break;
    case L'y': direction = 2; used = 1; break;
    default: break;
    }
    if (typed.size() > used) pattern = typed.substr(used);
}

std::wstring NumberPrompt(int direction, const std::wstring& pattern) {
    const wchar_t* which = direction == 1 ? L"X" : direction == 2 ? L"Y" : L"XY";
    return std::wstring(L"选择钢筋编号[") + which + L"向 " + pattern + L"]";
}

int RunRaftNumbering(sys::Editor& editor, sys::Database& database) {
    sys::PromptEntitysResult picked;
    // Typed text is not a selection: it updates the settings, and the prompt is rebuilt to show
    // them. Settings typed before a cancel stay changed, since nothing here restores them.
    for (;;) {
        editor.GetEntities(picked, NumberPrompt(RaftNumberDirection(), RaftNumberPattern()).c_str(), kRebarFilter);
        if (picked.Status() != kTyped) break;
        ApplyNumberTyping(picked.TypedText(), RaftNumberDirection(), RaftNumberPattern());
    }
    if (picked.Status() != kPicked || picked.Count() == 0) return 0;
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return 0;
    std::vector<ZrdAddRebar*> objects;
    // Objects are collected in pick order, and whatever is not a ZrdAddRebar is left out of both
    // the numbering and the returned count.
    for (int i = 0; i < picked.Count(); ++i)
        if (auto* object = dynamic_cast<ZrdAddRebar*>(transaction->GetObject(picked.At(i), true)))
            objects.push_back(object);
    NumberRaftRebars(objects);
    transaction->Commit();
    return static_cast<int>(objects.size());
}

void RaftAngleCommand() {
    ShowCommandStatus(L"①选择基础筏板；②【F1】切换两点模式：选择基础筏板->指定角度起点终点");
    WithDocument([](sys::Editor& editor, sys::Database& database) { RunRaftAngle(editor, database); });
    ShowCommandStatus(L"");
}

void RaftNumberCommand() {
    ShowCommandStatus(L"①选择钢筋；A:XY向 X:X向 Y:Y向；1+#:+表示每根递加1；1++#:1++表示每次递加1");
    WithDocument([](sys::Editor& editor, sys::Database& database) { RunRaftNumbering(editor, database); });
    ShowCommandStatus(L"");
}

} // namespace nostrel
