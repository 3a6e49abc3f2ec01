/*
 * Runs the interactive placement of sills and lintels: each pass builds a member from the detail,
 * asks for two points under a live preview, then orients the member, finds its support and stores
 * it. The jig and the loop work on one member: Draw writes the cursor into its start or end, and
 * EvaluatePlacementPick overwrites that with the picked point. The jig's pointCount tells both
 * which end is meant, so it advances on a pick and not on a key. The mirror flag only transforms
 * the preview until the end is picked; then it becomes a swap of the member's ends.
 */
#include "plugins/pellimor/renfang/door_member_placement.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows.h"
#include "plugins/pellimor/common/add_to_current_floor.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/pick_detail_by_name.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"
#include "plugins/pellimor/renfang/ren_fang_da_yang.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/answered_plan_point.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {
namespace {

constexpr int kPicked = 1;
constexpr int kKey = 3;
constexpr int kLeftArrow = 37, kRightArrow = 39, kSpace = 32;
constexpr int kPlanView = 0;

// PlaceRenFangMember sets the jig's isLintel by the same test of the kind; change both together,
// or the preview would flip a sill or leave a lintel upright.
std::unique_ptr<CRenFangGouJian> MemberFrom(const RenFangDaYang& detail) {
    if (detail.kind == RenFangDaYang::kSillKind) return std::make_unique<CMenKanGouJian>(detail);
    return std::make_unique<CMenLiangGouJian>(detail);
}

} // namespace

bool CMKDaYang_Jig::GetBasePoint(sys::Point3d& out) {
    if (member == nullptr) return false;
    out = sys::Point3d(member->fields.start.x, member->fields.start.y, 0);
    return true;
}

void CMKDaYang_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (member == nullptr) return;
    const sys::Point2d at(cursor.point.x, cursor.point.y);
    (pointCount == 0 ? member->fields.start : member->fields.end) = at;
    // The end has already followed the cursor by now, even when there is nothing to draw on.
    if (pointCount != 1 || draw == nullptr) return;
    member->WorldDraw(draw, 0);
    const double w = member->SectionWidth();
    const sys::Point2d axis = member->fields.end - member->fields.start;
    const double length = std::hypot(axis.x, axis.y);
    // With the cursor still on the start the axis has no direction; the x axis stands in and
    // avoids a division by zero.
    const sys::Point2d d = length > 0 ? sys::Point2d(axis.x / length, axis.y / length) : sys::Point2d(1, 0);
    const sys::Point2d n(-d.y, d.x);
    // The section's x = 0 goes here, half a width to the side of the axis, so that the width is
    // centred on the start. For a start at (0, 0), an axis along +x and a width of 200, b is (0,
    // -100); the quarter turn added to the rotation below lays the section's x along n, so it runs
    // from y = -100 to 100.
    const sys::Point2d b = member->fields.start - n * (w * 0.5);
    sys::Matrix44 m;
    if (isLintel)
        m = sys::Matrix44::Multiply(m, sys::Matrix44::ScalingAbout(1, -1, 1, {0, member->SectionHeight() * 0.5, 0}));
    if (mirror) m = sys::Matrix44::Multiply(m, sys::Matrix44::ScalingAbout(-1, 1, 1, {w * 0.5, 0, 0}));
    m = sys::Matrix44::Multiply(m, sys::Matrix44::Rotation(0, 0, 1, std::atan2(d.y, d.x) + std::numbers::pi / 2));
    m = sys::Matrix44::Multiply(m, sys::Matrix44::Translation(b.x, b.y, 0));
    const std::vector<sys::PolyVertex> outline = member->fields.outline.GetPolyVertices();
    if (outline.empty()) return;
    draw->PushMatrix();
    draw->MultMatrix(m);
    draw->DrawBulgePolyline(outline.data(), static_cast<int>(outline.size()), 1.0, true);
    draw->PopMatrix();
}

int EvaluatePlacementPick(const sys::PromptPointResult& answer, CMKDaYang_Jig& jig) {
    if (answer.Status() == kPicked) {
        const sys::Point2d p = sys::PlanPointOf(answer);
        if (jig.member != nullptr) (jig.pointCount == 0 ? jig.member->fields.start : jig.member->fields.end) = {p.x, p.y};
        ++jig.pointCount;
        return 1;
    }
    if (answer.Status() == kKey) {
        const int key = answer.Key();
        // Each of the three keys toggles, so a second press undoes the first; other keys change
        // nothing but still ask again.
        if (key == kLeftArrow || key == kRightArrow || key == kSpace) jig.mirror = !jig.mirror;
        return 2;
    }
    // Cancelled, the right button or a typed text: the member goes and the command ends.
    return 0;
}

std::wstring RenFangNotFoundMessage(const std::wstring& name) {
    // Built to the name's length: a fixed buffer would cut a long name short.
    return L"没有找到名称为" + name + L"的人防大样";
}

const RenFangDaYang* FindRenFangDetailByName(const DataListEx* list, const std::wstring& name) {
    if (list == nullptr) return nullptr;
    for (int i = 0; i < list->Count(); ++i) {
        const DataBase_DaYang* entry = list->At(i);
        const auto* detail = DrawingAs<const RenFangDaYang>(entry);
        if (detail != nullptr && detail->name == name) return detail;
    }
    return nullptr;
}

int PlaceRenFangMember(bool byName, const RenFangDaYang* detail, const RenFangDetailLookup& lookup) {
    sys::Editor* editor = sys::OpenEditor();
    sys::Database* database = OpenDatabase();
    if (editor == nullptr || database == nullptr) return 0;
    editor->SetStandardView(kPlanView);
    if (byName) detail = PickDetailByName<RenFangDaYang>(*editor, L"选择人防名称", lookup, RenFangNotFoundMessage);
    if (detail == nullptr) return 0;
    int placed = 0;
    for (;;) {
        std::unique_ptr<CRenFangGouJian> member = MemberFrom(*detail);
        // The jig keeps a bare pointer to this pass's member, so it must not outlive it. A new jig
        // also sets mirror back to true and pointCount to 0 for the next member.
        CMKDaYang_Jig jig(member.get(), detail->kind != RenFangDaYang::kSillKind);
        sys::PromptPointResult answer;
        // At the start a key, like a cancel or a typed text, ends the placement.
        editor->GetPoint(answer, L"指定起点", &jig);
        int result = EvaluatePlacementPick(answer, jig);
        if (result != 1) return placed;
        if (sys::Application* app = GetHostApplication()) app->ShowPrompt(L"【左右键】左右镜像");
        do {
            editor->GetPoint(answer, L"指定终点", &jig);
            result = EvaluatePlacementPick(answer, jig);
        } while (result == 2);
        if (result != 1) return placed;
        // Swapping the ends reverses the axis and with it the side the section's width points to.
        // As mirror starts out true, picks at (0, 0) and (3000, 0) without a key give a start of
        // (3000, 0) and an end of (0, 0); one key press keeps them as picked.
        if (jig.mirror) std::swap(member->fields.start, member->fields.end);
        // The preview showed the section as the detail draws it; the member now takes it into
        // its own coordinates.
        member->DetailToSection();
        // The elevation is written straight into the member's field, so this has to come after
        // both ends are final and before the member is stored.
        member->FindSupport(&member->fields.elevationOffset, nullptr);
        AddToCurrentFloor(*database, *member);
        ++placed;
    }
}

} // namespace pellimor
