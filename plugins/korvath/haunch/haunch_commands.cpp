/*
 * Runs three commands: draw a haunch outline point by point, make one from picked lines, and
 * search the supports of existing haunches again. The first two reuse one haunch object for every
 * round and store it through StoreWhenSupported, which needs a support to be found. They finish in
 * EndRun, which resets the support cache, clears the prompt and tells the panel. The recut command
 * cleans up by itself and sends the panel nothing.
 */
#include "plugins/korvath/haunch/haunch_commands.h"

#include <vector>

#include "platform/user/message.h"
#include "plugins/korvath/common/cad_entity_tags.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/haunch/convex_hull.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/haunch/haunch_support_scan.h"
#include "plugins/korvath/haunch/spy_form.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "plugins/korvath/haunch/zrd_spjy_jig.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kPicked = 1;
// The null entry ends the list of class names.
const char* const kHaunchClass[] = {"ZrdSPJY", nullptr};

// Does nothing while the panel has no window. SendMessageW returns only after the panel has
// handled the message, so a haunch local to the command is still alive meanwhile. A null haunch is
// what EndRun sends after a run that created something.
void SendToPanel(ZrdSPJY* haunch) {
    SPYForm* form = ModuleSPYForm();
    if (form != nullptr && form->Hwnd() != nullptr)
        SendMessageW(form->Hwnd(), SPYForm::kNewHaunch, 0, reinterpret_cast<LPARAM>(haunch));
}

// Stored, numbered by the panel, when a column lies near it.
bool StoreWhenSupported(ZrdSPJY& haunch, sys::Database& database) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return false;
    bool stored = false;
    if (haunch.FindSupports(nullptr)) {
        // Sent before the append, so that whatever the panel sets on the haunch is there when it
        // is stored.
        SendToPanel(&haunch);
        stored = AppendEntityToFloor(&haunch, transaction) != 0;
    }
    // Reached without a support as well, so the transaction is closed either way.
    transaction->Commit();
    return stored;
}

void EndRun(int created) {
    ResetSupportCache();
    sys::ShowHostPrompt(L"");
    if (created > 0) SendToPanel(nullptr);
}

// The straight segments of the picked lines and polylines, in the drawing's placement.
std::vector<HaunchEdge> SegmentsOf(const sys::PromptCadEntitysResult& picked) {
    std::vector<HaunchEdge> segments;
    // Every point goes through this matrix, so the segments share one set of coordinates with the
    // supports they are compared with.
    const sys::Matrix44& matrix = picked.Matrix();
    for (int i = 0; i < picked.Count(); ++i) {
        sys::CadEntity* item = picked.At(i);
        if (TypeTagIs(item, "line")) {
            const auto* line = static_cast<const sys::CadLine*>(item);
            segments.emplace_back(line->StartPoint(&matrix), line->EndPoint(&matrix));
        } else if (TypeTagIs(item, "poly")) {
            const auto* polyline = static_cast<const sys::CadPolyline*>(item);
            const int n = polyline->VertexCount();
            const auto add = [&](int from, int to) {
                const sys::PolyVertex a = polyline->GetVertex(from);
                const sys::PolyVertex b = polyline->GetVertex(to);
                // A bulge belongs to the segment leaving its vertex, so only a is checked. Arcs
                // are left out, and so are pairs of equal vertices, which would have no direction.
                if (a.bulge != 0.0f || !a.NotEqual(b)) return;
                segments.emplace_back(matrix.TransformPoint2d(a.point), matrix.TransformPoint2d(b.point));
            };
            for (int k = 0; k + 1 < n; ++k) add(k, k + 1);
            // The closing side runs from the last vertex to the first. With two vertices it would
            // only repeat the single segment backwards.
            if (polyline->IsClosed() && n > 2) add(n - 1, 0);
        }
    }
    return segments;
}

// One picked segment: the right triangle it makes with the side of a beam, raft or slab at
// one of its ends; empty when it touches none.
std::vector<sys::Point2d> TriangleOnSupport(const ZrdSPJY& haunch, const HaunchEdge& q, sys::Database& database) {
    std::vector<sys::Point2d> points;
    sys::Transaction* transaction = database.BeginTransaction();
    std::vector<HaunchSupport*> supports;
    CollectHaunchSupports(haunch, q.bounds, &supports);
    // The supports are used after this commit, so they must not depend on the transaction being
    // open.
    if (transaction != nullptr) transaction->Commit();
    for (HaunchSupport* s : supports) {
        // Columns are passed over here, although StoreWhenSupported still asks for supports of its
        // own later.
        if (s == nullptr || s->kind == kHaunchOnColumn) continue;
        s->BuildEdges();
        for (const HaunchEdge& side : s->edges) {
            // A cheap test on the bounds before the distance test on each end.
            if (!side.bounds.Intersects(q.bounds)) continue;
            const sys::Point2d* far = nullptr;
            if (HaunchEdge::PassesNear(side, q.start))
                far = &q.end;
            else if (HaunchEdge::PassesNear(side, q.end))
                far = &q.start;
            if (far == nullptr) continue;
            // Drops the far end square onto the side. With a side along the x axis and a segment
            // from (300,0) to (100,200), the start touches, the foot is (100,0), and the right
            // angle lies there. The first side that fits decides, so the order of supports and
            // edges matters.
            const sys::Point2d foot = side.start + side.direction * (*far - side.start).Dot(side.direction);
            return {foot, q.start, q.end};
        }
    }
    return points;
}

} // namespace

void HaunchDrawCommand() {
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    sys::ShowHostPrompt(L"依次点取需要的多边形点");
    ZrdSPJY haunch;
    // The jig is tied to this one haunch, so each round must clear the outline before its first
    // point goes in.
    ZrdSPJY::ZrdSPJYJig jig(haunch);
    int created = 0;
    for (;;) {
        sys::PromptPointResult start;
        sys::Point2d at;
        if (!sys::AskPickedPointPlain(*editor, L"指定起点", start, &at)) break;
        haunch.ClearOutline();
        jig.AddPoint(at);
        for (;;) {
            sys::PromptPointResult next;
            // Any answer other than a point ends the outline. Whether it becomes a haunch is
            // decided by CanClose, and an outline that cannot close ends the whole command.
            if (!sys::AskPickedPoint(*editor, L"指定终点", &jig, next, &at)) break;
            jig.AddPoint(at);
        }
        if (!jig.CanClose()) break;
        if (StoreWhenSupported(haunch, *database)) ++created;
    }
    EndRun(created);
}

void HaunchPickCommand() {
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    ZrdSPJY haunch;
    int created = 0;
    for (;;) {
        sys::PromptCadEntitysResult picked;
        editor->GetCadEntities(picked, L"选择水平加腋线段", &IsLineOrPolyline);
        if (picked.Status() != kPicked) break;
        const std::vector<HaunchEdge> segments = SegmentsOf(picked);
        std::vector<sys::Point2d> points;
        // One segment needs a support side to complete a triangle; two or more enclose an area
        // themselves, and their hull is taken regardless of picking order. With none, points stays
        // empty and the user is asked again.
        if (segments.size() == 1) {
            points = TriangleOnSupport(haunch, segments.front(), *database);
        } else if (segments.size() >= 2) {
            std::vector<sys::Point2d> ends;
            for (const HaunchEdge& s : segments) {
                ends.push_back(s.start);
                ends.push_back(s.end);
            }
            points = ConvexHull(std::move(ends));
        }
        // Also catches a hull that has collapsed to two points because the ends lie on one line.
        if (points.size() <= 2) continue;
        haunch.SetOutline(points);
        if (StoreWhenSupported(haunch, *database)) ++created;
    }
    EndRun(created);
}

void HaunchRecutCommand() {
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    sys::ShowHostPrompt(L"①框选水平加腋构件；②右键确认重算");
    for (;;) {
        sys::PromptEntitysResult selection;
        editor->GetEntities(selection, L"请选取水平加腋", kHaunchClass);
        if (selection.Status() != kPicked || selection.Ids().empty()) break;
        // One transaction for each selection, so all its haunches are committed together before
        // the next prompt.
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) break;
        for (const std::uint64_t id : selection.Ids()) {
            sys::HandledObject* object = transaction->GetObject(id, true);
            // The class is checked again before the cast, since an id may give no object or one of
            // another kind.
            if (object != nullptr && object->IsKindOfName("ZrdSPJY")) static_cast<ZrdSPJY*>(object)->FindSupports(nullptr);
        }
        transaction->Commit();
    }
    ResetSupportCache();
    sys::ShowHostPrompt(L"");
}

} // namespace korvath
