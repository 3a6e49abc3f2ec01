#include "plugins/korvath/forms/roof_slab_commands.h"

#include <atomic>
#include <cmath>
#include <cstdint>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/forms/roof_ban_form.h"
#include "plugins/korvath/forms/roof_di_jig.h"
#include "plugins/korvath/roof/roof_slab_context.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "plugins/korvath/roof/zrd_roof_ban.h"
#include "plugins/korvath/roof/zrd_roof_di_jin.h"
#include "plugins/korvath/roof/zrd_roof_plate.h"
#include "plugins/korvath/specs/roof_slab_bar_set.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/jig/cursor_line.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kPicked = 1;
constexpr double kTouch = 1.0;

const char* const kRoofsAndBans[] = {"ZrdRoof", "ZrdRoofBan", nullptr};
const char* const kRoofsAndPlates[] = {"ZrdRoof", "ZrdRoofPlate", nullptr};

std::atomic<HWND>& FormWindow() {
    static std::atomic<HWND> window{nullptr};
    return window;
}

bool FormVisible() {
    const HWND form = FormWindow().load();
    return form != nullptr && IsWindow(form) && IsWindowVisible(form);
}

bool Touches(const sys::Point3d& a, const sys::Point3d& b) {
    return std::fabs(a.x - b.x) <= kTouch && std::fabs(a.y - b.y) <= kTouch && std::fabs(a.z - b.z) <= kTouch;
}

// The next top-bar record of the form's page, its name advanced.
bool NextTopBarRecord(RoofSlabBarSet* record) {
    const HWND form = FormWindow().load();
    if (form == nullptr || !IsWindow(form)) return false;
    SendMessageW(form, RoofBanForm::kTopBarRecord, 0, reinterpret_cast<LPARAM>(record));
    return true;
}

bool NextBottomBarRecord(RoofSlabBarSet* record) {
    const HWND form = FormWindow().load();
    if (form == nullptr || !IsWindow(form)) return false;
    SendMessageW(form, RoofBanForm::kBottomBarRecord, 0, reinterpret_cast<LPARAM>(record));
    return true;
}

// A bottom-bar member over the panel, its faces split under the roofs; false when no face
// is left.
bool AddBottomSlab(const RoofSlabContext& context, std::vector<sys::Point2d> panel, sys::Transaction* transaction) {
    RoofSlabBarSet record;
    if (!NextBottomBarRecord(&record)) return false;
    std::vector<SlopedFace> faces;
    context.SplitUnderRoofs(&panel, &faces, ColumnNotchLength());
    if (faces.empty()) return false;
    ZrdRoofDiJin slab(record, std::move(panel), std::move(faces));
    return AppendEntityToFloor(&slab, transaction) != 0;
}

} // namespace

void SetRoofSlabFormWindow(HWND form) { FormWindow().store(form); }

HWND RoofSlabFormWindow() {
    const HWND form = FormWindow().load();
    return form != nullptr && IsWindow(form) ? form : nullptr;
}

bool RoofSlabFormVisible() { return FormVisible(); }

std::vector<std::vector<int>> GroupTouchingRoofs(const std::vector<std::vector<sys::Point3d>>& roofs) {
    std::vector<std::vector<int>> groups;
    if (roofs.empty()) return groups;
    std::vector<bool> placed(roofs.size(), false);
    groups.push_back({0});
    placed[0] = true;
    // The first group, in creation order, holding a corner near one of the roof's corners
    // (the roof's corners tried in order).
    auto join = [&](int roof) {
        for (const sys::Point3d& corner : roofs[static_cast<std::size_t>(roof)])
            for (std::vector<int>& group : groups)
                for (int member : group)
                    for (const sys::Point3d& other : roofs[static_cast<std::size_t>(member)])
                        if (Touches(corner, other)) {
                            group.push_back(roof);
                            return true;
                        }
        return false;
    };
    for (;;) {
        bool joined = false;
        for (std::size_t i = 1; i < roofs.size() && !joined; ++i)
            if (!placed[i] && join(static_cast<int>(i))) {
                placed[i] = true;
                joined = true;
            }
        if (joined) continue;
        int last = -1;
        for (std::size_t i = roofs.size(); i-- > 0;)
            if (!placed[i]) {
                last = static_cast<int>(i);
                break;
            }
        if (last < 0) break;
        groups.push_back({last});
        placed[static_cast<std::size_t>(last)] = true;
    }
    return groups;
}

void ConvertRoofsToTopBars() {
    if (!FormVisible()) return;
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    sys::ShowHostPrompt(L"①框选需要转换的屋面");
    sys::PromptEntitysResult selection;
    editor->GetEntities(selection, L"请选择需要转换的屋面", kRoofsAndBans);
    if (selection.Status() != kPicked || selection.Ids().empty()) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    std::vector<std::vector<sys::Point3d>> outlines;
    for (const std::uint64_t id : selection.Ids()) {
        sys::HandledObject* object = transaction->GetObject(id, true);
        if (object == nullptr) continue;
        if (object->IsKindOfName("ZrdRoofBan")) {
            EraseEntity(id, *transaction);
        } else if (object->IsKindOfName("ZrdRoof")) {
            std::vector<sys::Point3d> corners;
            static_cast<ZrdRoof*>(object)->GetPoints(&corners, true);
            outlines.push_back(std::move(corners));
        }
    }
    for (const std::vector<sys::Point3d>& outline : outlines) {
        RoofSlabBarSet record;
        if (!NextTopBarRecord(&record)) break;
        ZrdRoofBan ban(record, outline);
        AppendEntityToFloor(&ban, transaction);
    }
    transaction->Commit();
}

void LayTopBarsThrough() {
    if (!FormVisible()) return;
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    sys::ShowHostPrompt(L"①指定X向钢筋方向②框选需要布筋的屋面");
    sys::Point2d xDirection(1, 0);
    sys::PromptPointResult first;
    sys::Point3d a;
    if (sys::AskPickedPoint(*editor, L"指定起点", nullptr, first, &a)) {
        sys::CursorLine line(a);
        sys::PromptPointResult second;
        sys::Point3d b;
        if (sys::AskPickedPoint(*editor, L"指定终点", &line, second, &b)) {
            const sys::Point2d d = sys::Point2d(b.x - a.x, b.y - a.y).Normalized();
            if (d.x != 0.0 || d.y != 0.0) xDirection = d;
        }
    }
    sys::PromptEntitysResult selection;
    editor->GetEntities(selection, L"请选择需要布筋的屋面", kRoofsAndPlates);
    if (selection.Status() != kPicked || selection.Ids().empty()) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    std::vector<std::vector<sys::Point3d>> roofs;
    for (const std::uint64_t id : selection.Ids()) {
        sys::HandledObject* object = transaction->GetObject(id, true);
        if (object == nullptr) continue;
        if (object->IsKindOfName("ZrdRoofPlate")) {
            EraseEntity(id, *transaction);
        } else if (object->IsKindOfName("ZrdRoof")) {
            std::vector<sys::Point3d> corners;
            static_cast<ZrdRoof*>(object)->GetPoints(&corners, true);
            roofs.push_back(std::move(corners));
        }
    }
    for (const std::vector<int>& group : GroupTouchingRoofs(roofs)) {
        RoofSlabBarSet record;
        if (!NextTopBarRecord(&record)) break;
        std::vector<std::vector<sys::Point3d>> outlines;
        for (int roof : group)
            outlines.push_back(roofs[static_cast<std::size_t>(roof)]);
        ZrdRoofPlate plate(record, outlines, xDirection);
        AppendEntityToFloor(&plate, transaction);
    }
    transaction->Commit();
}

void LayBottomBarsByOutline() {
    if (!FormVisible()) return;
    sys::Document* document = sys::OpenDocument();
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr || database == nullptr) return;
    sys::ShowHostPrompt(L"①对角线生成矩形或多点生成不规则多边形");
    for (;;) {
        sys::PromptPointResult start;
        sys::Point2d from;
        if (!sys::AskPickedPoint(*editor, L"请指定板底筋起点", nullptr, start, &from)) break;
        ZrdRoofDiJin::RoofDiJig jig;
        jig.points = {from, from};
        for (;;) {
            sys::PromptPointResult next;
            sys::Point2d p;
            if (!sys::AskPickedPoint(*editor, L"请指定下一点", &jig, next, &p)) break;
            jig.points.back() = p;
            jig.points.push_back(p);
        }
        if (jig.points.size() < 3) break;
        std::vector<sys::Point2d> outline;
        if (!jig.Finish(&outline)) continue;
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) break;
        sys::Bound2d area(outline.front());
        for (const sys::Point2d& p : outline)
            area.Extend(p);
        area.min = {area.min.x - 100.0, area.min.y - 100.0};
        area.max = {area.max.x + 100.0, area.max.y + 100.0};
        const RoofSlabContext context =
            BuildRoofSlabContext(transaction, area, static_cast<int>(document->CurrentLayer()), false);
        AddBottomSlab(context, outline, transaction);
        transaction->Commit();
    }
    sys::ShowHostPrompt(L"");
}

void LayBottomBarsAtPoint() {
    if (!FormVisible()) return;
    sys::Document* document = sys::OpenDocument();
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr || database == nullptr) return;
    sys::ShowHostPrompt(L"①在需要布板的点击");
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    const RoofSlabContext context =
        BuildRoofSlabContext(transaction, sys::Bound2d(), static_cast<int>(document->CurrentLayer()), true);
    transaction->Commit();
    ZrdRoofDiJin::RoofDiJig jig(&context.panels);
    for (;;) {
        sys::PromptPointResult answer;
        sys::Point2d at;
        if (!sys::AskPickedPoint(*editor, L"请指定板底筋", &jig, answer, &at)) break;
        std::vector<sys::Point2d> panel = {at};
        if (!jig.Finish(&panel)) continue;
        // A transaction of its own, committed at once.
        AddBottomSlab(context, std::move(panel), nullptr);
    }
}

void LayBottomBarsInRange() {
    if (!FormVisible()) return;
    sys::Document* document = sys::OpenDocument();
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr || database == nullptr) return;
    sys::ShowHostPrompt(L"①指定布筋范围起点(右键确认自动布板)；②指定布筋范围终点");
    sys::PromptPointResult first;
    sys::Point2d start;
    if (!sys::AskPickedPoint(*editor, L"指定布筋范围起点", nullptr, first, &start)) {
        sys::ShowHostPrompt(L"");
        return;
    }
    ZrdRoofDiJin::RoofDiJig jig;
    jig.points = {start, start};
    sys::PromptPointResult second;
    sys::Point2d end;
    sys::Bound2d range;
    if (sys::AskPickedPoint(*editor, L"指定布筋范围终点[或右键确认自动布板]", &jig, second, &end)) {
        range = sys::Bound2d(start, end);
    } else if (second.Status() != 0) {
        // Status 0 (the right button) leaves the range empty: the whole floor.
        sys::ShowHostPrompt(L"");
        return;
    }
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    const RoofSlabContext context =
        BuildRoofSlabContext(transaction, range, static_cast<int>(document->CurrentLayer()), true);
    for (const std::vector<sys::Point2d>& panel : context.panels)
        AddBottomSlab(context, panel, transaction);
    transaction->Commit();
    sys::ShowHostPrompt(L"");
}

} // namespace korvath
