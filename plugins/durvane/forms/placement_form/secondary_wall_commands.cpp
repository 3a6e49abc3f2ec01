/*
 * Draws a secondary wall between two picked points, cuts an opening into an existing one, and
 * bends a wall's first segment into an arc. The commands share no state of their own: the group's
 * texts are read afresh from the form, and walls are looked up in the database when needed.
 * Drawing and opening finish their point prompts before a transaction begins, while the arc
 * command asks for its point with the transaction already open. Once a transaction has begun, each
 * command runs through to its commit. Openings and arcs work on path[0], the segment from the
 * first node to the second.
 */
#include "plugins/durvane/forms/placement_form/secondary_wall_commands.h"

#include <climits>
#include <regex>
#include <cmath>
#include <vector>

#include "plugins/durvane/commands/placement/centre_on_drawing_lines.h"
#include "plugins/durvane/commands/placement/cqiang_dong_jig.h"
#include "plugins/durvane/commands/placement/cqiang_hu_jig.h"
#include "plugins/durvane/commands/placement/cqiang_jig.h"
#include "plugins/durvane/commands/placement/place_walls_by_points.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/forms/placement_form/column_wall_commands.h"
#include "plugins/durvane/forms/placement_form/form_fields.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/forms/placement_form/jie_gou_2_control.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/secondarywall/erci_template_file.h"
#include "plugins/durvane/wall/field_texts.h"
#include "plugins/durvane/wall/secondary_wall_templates.h"
#include "plugins/durvane/wall/snap_arc_bulge.h"
#include "plugins/durvane/wall/structural_wall_naming.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/plugin/answered_plan_point.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

namespace {

// The statuses of a prompt's answer as this code tells them apart: a pick, a typed text, a cancel.
constexpr int kPicked = 1;
constexpr int kTyped = 2;
constexpr int kCancelled = 0;
// The group's texts are read as at most 49 characters.
constexpr int kFieldCapacity = static_cast<int>(kNameBoxChars) + 1;
// A segment at or below this bulge is measured as straight. The rise of an arc is the bulge times
// half the chord, so at 0.001 a 3000 mm segment bends by 1.5 mm.
constexpr double kArcBulge = 0.001;
// Kept squared so that it compares with LengthSquared without a root: 100 × 100.
constexpr double kNarrowestOpeningSquared = 10000.0; // 100 mm
constexpr double kTwoPi = 6.283185307179586;
// The class names a pick accepts, ended by a null pointer.
const char* const kSecondaryWallFilter[] = {"ErCiCGGQiangGj", nullptr};

// The defaults stand when the form does not exist; otherwise ReadGroup replaces them with the
// group's texts.
struct GroupTexts {
    std::wstring name = L"Q1+";
    std::wstring material = L"混凝土";
    std::wstring spec;
    std::wstring width = L"200";
    int templateIndex = 0;
    std::wstring templateName;
};

// Takes each text from its box or from the value stored beside it, so a command can also run when
// a box is not there to be read.
GroupTexts ReadGroup() {
    GroupTexts texts;
    FZQiangForm* form = PlaceWallFormInstance();
    if (form == nullptr) return texts;
    JieGou_2_Control& group = form->secondaryWalls;
    texts.name = ShownOrKeptText(group.nameBox, group.storedName, kFieldCapacity);
    texts.material = ShownOrKeptText(group.materialBox, group.storedMaterial, kFieldCapacity);
    texts.spec = ShownOrKeptText(group.specBox, group.storedSpec, kFieldCapacity);
    texts.width = ShownOrKeptText(group.widthBox, group.storedWidth, kFieldCapacity);
    // -1 stands for no box or no selection and 0 for the first entry; neither loads a template, so
    // the name is read for higher indices alone.
    texts.templateIndex = group.templateBox.Hwnd() != nullptr ? group.templateBox.GetSelectedIndex() : -1;
    if (texts.templateIndex > 0) texts.templateName = ShownText(group.templateBox, kFieldCapacity);
    return texts;
}

// The distance along the wall's first segment from its first node to the point's place on it.
double AlongFirstSegment(const ErCiCGGQiangGj& wall, const sys::Point2d& p) {
    const sys::PolyVertex& a = wall.path[0].vertex;
    const sys::Point2d& b = wall.path[1].vertex.point;
    sys::Arc2d arc;
    if (std::fabs(a.bulge) <= kArcBulge || !sys::Arc2d::FromBulge(a.point, b, a.bulge, arc))
        return p.Subtract(a.point).Length();
    // On an arc the distance is the angle turned from the first node times the radius. A positive
    // bulge runs counter-clockwise from the start angle; a negative one is walked from the end
    // angle backwards.
    const double at = std::atan2(p.y - arc.center.y, p.x - arc.center.x);
    double turn = a.bulge > 0 ? at - arc.startAngle : arc.endAngle - at;
    // atan2 jumps from π to -π, which can make the difference negative. With a start at 3.0 and
    // the point at -3.0, the turn is -6.0 + 6.283 = 0.283, or 283 mm on a radius of 1000.
    if (turn < 0) turn += kTwoPi;
    return turn * arc.radius;
}

// Shows the size in the notation ReadOpeningSize accepts: sill 900 and height 2100 end the prompt
// with "900+2100", a sill of 0 leaves just "2100".
std::wstring OpeningPrompt(const wchar_t* lead, std::int32_t sill, std::int32_t height) {
    std::wstring prompt = lead;
    if (sill != 0) prompt += std::to_wstring(sill) + L"+";
    return prompt + std::to_wstring(height);
}

// The chosen 配筋 template's bar items into the new wall; false when it cannot be read, so that no
// wall is made (a damaged template is told of first, with what was wrong).
bool LoadChosenTemplate(ErCiCGGQiangGj& wall, const std::wstring& name) {
    std::wstring folder;
    if (!ProjectFolder(&folder)) return false;
    const wchar_t* reason = nullptr;
    // A damaged template gets a message with the reason; an unreadable one ends quietly. Both
    // answer false.
    switch (LoadSecondaryWallTemplate(wall, SecondaryWallTemplatePath(folder, name), &reason)) {
    case TemplateLoad::kLoaded: return true;
    case TemplateLoad::kDamaged:
        if (sys::Application* app = Host())
            app->ShowMessage((name + L".zqmb无法读取：" + (reason != nullptr ? reason : L"") + L"。\n未放置墙。").c_str(),
                             L"配筋", MB_OK | MB_ICONWARNING);
        return false;
    case TemplateLoad::kUnreadable: return false;
    }
    return false;
}

} // namespace

bool ReadOpeningSize(const std::wstring& text, std::int32_t& sill, std::int32_t& height) {
    static const std::wregex pair(L"(\\d+)[+,](\\d+)");
    std::wsmatch m;
    // The pair is tried first, since "900+2100" would otherwise be read by its leading number as a
    // height of 900.
    if (std::regex_search(text, m, pair)) {
        sill = sys::ReadImeLeadingInt32(m[1].str());
        height = sys::ReadImeLeadingInt32(m[2].str());
        return true;
    }
    // A single number leaves the sill alone: after "900+2100", typing "2400" gives sill 900 and
    // height 2400.
    const std::int32_t typed = sys::ReadImeLeadingInt32(text);
    if (typed <= 0) return false;
    height = typed;
    return true;
}

void AlignSecondaryWall(int alignment, std::int32_t width, sys::Point2d& p0, sys::Point2d& p1) {
    // The right-hand normal of the direction (x, y) is (y, -x). For a line from (0, 0) to (3000,
    // 0) and a width of 200, kRight moves both points to y = -100, so the picked line becomes the
    // upper, left face.
    const sys::Point2d u = p1.Subtract(p0).Normalized();
    const sys::Point2d right(u.y, -u.x);
    if (alignment == CQiang_Jig::kRight || alignment == CQiang_Jig::kLeft) {
        const sys::Point2d by = right.Multiply((alignment == CQiang_Jig::kRight ? 0.5 : -0.5) * width);
        p0 = p0.Add(by);
        p1 = p1.Add(by);
    }
}

// Every reason to give up (no second point, a bad width, a template that fails to load) is checked
// before the transaction begins, so giving up leaves the drawing untouched.
void CmdDrawSecondaryWall() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    editor->SetStandardView(0);
    sys::PromptPointResult first;
    sys::Point2d start;
    if (!sys::AskPickedPointPlain(*editor, L"指定起点", first, &start)) return;
    // Read after the first pick, so a change made in the form while that prompt was waiting still
    // counts.
    const GroupTexts texts = ReadGroup();
    // The box as it shows, also a width typed and not yet confirmed: its leading whole number.
    // A width of 0 or below makes no wall: it would have no body, or one turned inside out.
    const std::int32_t width = sys::ReadImeLeadingInt32(texts.width);
    if (width <= 0) return;
    CQiang_Jig jig(width, false);
    jig.AddPoint(start);
    // Only picks are points; a typed text or another key asks again.
    while (jig.fixedCount < 2) {
        sys::PromptPointResult next;
        editor->GetPoint(next, L"指定终点", &jig);
        // An answer of 1 ends the input; with fewer than two fixed points no wall follows.
        if (HandleWallPointResult(next, jig) == 1) break;
    }
    if (jig.fixedCount < 2) return;
    // Entries beyond the two ends are cut before the centring and the alignment use the points.
    if (jig.points.size() > 2) jig.points.resize(2);
    // Only a centred wall is fitted to the drawing's lines; for the other alignments the picked
    // line itself is a face.
    if (jig.alignment == CQiang_Jig::kCentred) CentreOnDrawingLines(CurrentDrawing(), jig);
    sys::Point2d p0 = jig.points[0].point, p1 = jig.points[1].point;
    AlignSecondaryWall(jig.alignment, width, p0, p1);

    ErCiCGGQiangGj wall({sys::PolyVertex(p0), sys::PolyVertex(p1)});
    wall.material = texts.material;
    wall.spec = texts.spec;
    wall.width = width;
    bool numbered = false;
    // Also tells whether the box asks for numbering, which decides below if the box moves on to
    // the next name.
    wall.name = MemberNameFromBox(texts.name, &numbered);
    int storey = 0, bottom = 0;
    GetFloorInfo(database->CurrentFloorId(), nullptr, &storey, &bottom);
    std::int32_t limit = INT_MAX;
    // The offset is measured from the floor's own top: a limit of 6400 over a bottom of 3000 and a
    // storey of 3600 gives -200. The subtraction runs in 64 bits so that it cannot overflow
    // midway. Without a limit the offset stays as the wall was made with.
    if (wall.FindTopLimit(limit))
        wall.topOffset = static_cast<std::int32_t>(static_cast<long long>(limit) - bottom - storey);
    // Done before the transaction, so a template that cannot be loaded leaves nothing to undo.
    if (texts.templateIndex != 0 && texts.templateIndex != -1 && !LoadChosenTemplate(wall, texts.templateName)) return;

    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    if (auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(database->CurrentFloorId(), true))) {
        if (transaction->AddObject(&wall) != 0) floor->AppendEntity(&wall);
    }
    // Committed on every path: the transactions have no abort.
    transaction->Commit();
    if (numbered) {
        const std::wstring next = NextNumberedName(wall.name, SecondaryWallNameCounter());
        if (FZQiangForm* form = PlaceWallFormInstance()) {
            // The stored name and the box are set together, because ReadGroup may take either one.
            form->secondaryWalls.storedName = next;
            form->secondaryWalls.nameBox.SetText(next.c_str());
        }
    }
}

// Asks for both ends first, then searches the floor for the wall that holds them; the user never
// picks the wall itself.
void CmdAddSecondaryWallOpening() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    std::int32_t height = 1000, sill = 0;
    CQiangDong_Jig jig;
    jig.outlineOnly = true;
    // Repeats until a point or a cancel. A typed size changes sill and height, and the next round
    // shows the new values in its prompt; a text that sets nothing simply asks again.
    auto ask = [&](const wchar_t* lead, sys::Point2d& out) {
        for (;;) {
            sys::PromptPointResult answer;
            editor->GetPoint(answer, OpeningPrompt(lead, sill, height).c_str(), &jig);
            if (answer.Status() == kTyped) {
                ReadOpeningSize(answer.TypedText(), sill, height);
                continue;
            }
            if (answer.Status() == kCancelled) return false;
            out = sys::PlanPointOf(answer);
            // The jig gets each picked point, so the second prompt can draw from the first.
            jig.points.push_back(out);
            return true;
        }
    };
    sys::Point2d a, b;
    if (!ask(L"选择洞口起点，洞高", a) || !ask(L"选择洞口终点，洞高", b)) return;
    // Ends closer than 100 mm make no opening; exactly 100 mm passes.
    if (b.Subtract(a).LengthSquared() < kNarrowestOpeningSquared) return;
    auto* floor = dynamic_cast<sys::BlockTable*>(database->GetObject(database->CurrentFloorId()));
    if (floor == nullptr) return;
    std::uint64_t target = 0;
    // Stops at the first wall that fits; where walls overlap, the one earlier in the floor's list
    // gets the opening.
    for (std::int32_t i = 0; i < floor->EntityCount() && target == 0; ++i) {
        sys::HandledObject* object = database->GetObject(floor->EntityAt(i));
        // The exact class name is what makes the static_cast below valid.
        if (object == nullptr || std::string(object->ClassName()) != "ErCiCGGQiangGj") continue;
        const auto* wall = static_cast<const ErCiCGGQiangGj*>(object);
        if (wall->IsLocked()) continue;
        std::vector<std::vector<sys::PolyVertex>> outlines;
        if (!wall->GetProperty(4, &outlines) || outlines.empty()) continue;
        // Both ends must lie in the same outline, so an opening cannot reach from one wall into
        // another.
        if (PointInOutline(outlines[0], a) != 0 && PointInOutline(outlines[0], b) != 0) target = floor->EntityAt(i);
    }
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    // The search read the walls outside the transaction; the one to change is fetched again
    // through it, for writing.
    auto* wall = target != 0 ? dynamic_cast<ErCiCGGQiangGj*>(transaction->GetObject(target, true)) : nullptr;
    if (wall != nullptr && wall->path.size() >= 2) {
        const double s0 = AlongFirstSegment(*wall, a), s1 = AlongFirstSegment(*wall, b);
        // The picks may come in either order; the opening is stored with the smaller distance
        // first.
        wall->path[0].openings.push_back({std::min(s0, s1), std::max(s0, s1), height, sill});
    }
    transaction->Commit();
}

// Bends the wall's first segment through a picked point; a locked wall is refused before any
// transaction begins.
void CmdArcSecondaryWall() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    sys::PromptEntityResult pick;
    editor->GetEntity(pick, L"选择需要转弧的段", kSecondaryWallFilter);
    if (pick.Status() != kPicked) return;
    auto* picked = dynamic_cast<ErCiCGGQiangGj*>(database->GetObject(pick.EntityId()));
    if (picked == nullptr || picked->IsLocked()) return;
    sys::Point3d at;
    pick.GetPoint(at);
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    auto* wall = dynamic_cast<ErCiCGGQiangGj*>(transaction->GetObject(pick.EntityId(), true));
    std::vector<std::vector<sys::PolyVertex>> outlines;
    // The wall answers one polygon: a pick inside it is always on the first segment.
    if (wall != nullptr && wall->path.size() >= 2 && wall->GetProperty(4, &outlines) && !outlines.empty() &&
        PointInOutline(outlines[0], sys::Point2d(at.x, at.y)) != 0) {
        // A reference into the path, so setting its bulge below changes the wall; the end node is
        // a copy and is just read.
        sys::PolyVertex& start = wall->path[0].vertex;
        const sys::PolyVertex end = wall->path[1].vertex;
        CQiangHu_Jig jig(wall->width, start, end);
        sys::PromptPointResult through;
        sys::Point2d on;
        // Stays 0 when no point is given, and the segment is then set straight, also if it was an
        // arc before.
        double bulge = 0.0;
        if (sys::AskPickedPoint(*editor, L"指定弧度", &jig, through, &on))
            bulge = SnapArcBulge(start.point, on, end.point);
        // The bar items stay where they were against the wall's corners.
        ErCiCGGQiangGj::ItemAnchors anchors;
        // The anchors must be taken while the old shape still stands; saved after the bulge
        // changed, they would describe the new corners.
        wall->SaveItemAnchors(anchors);
        start.bulge = static_cast<float>(bulge);
        wall->RestoreItemAnchors(anchors);
        // Comes last, because it needs both the new bulge and the restored items.
        wall->RebuildArcItems();
    }
    // Committed on every path: the transactions have no abort.
    transaction->Commit();
}

// A pick that gives no text leaves the box as it was.
void CmdPickSecondaryWallName() {
    std::wstring text;
    if (!PickNameFromDrawing(&text)) return;
    if (FZQiangForm* form = PlaceWallFormInstance()) form->secondaryWalls.nameBox.SetText(text.c_str());
}

} // namespace durvane
