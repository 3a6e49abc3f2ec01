#include "plugins/durvane/forms/placement_form/column_wall_commands.h"

#include <cmath>
#include <cwchar>
#include <optional>
#include <vector>

#include "plugins/durvane/commands/placement/cggq_jig.h"
#include "plugins/durvane/commands/placement/cqiang_hu_jig.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/placement_form/create_column_wall.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/wall/cggqiang_gj.h"
#include "plugins/durvane/wall/column_wall_outline.h"
#include "plugins/durvane/wall/snap_arc_bulge.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_parts_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

namespace {

constexpr int kPicked = 1;
constexpr int kTyped = 2;
const char* const kColumnWallFilter[] = {"CGGQiangGj", nullptr};
// A drawing text of this many characters or more is no name.
constexpr std::size_t kLongestNamePick = 7;

struct CommandContext {
    sys::Database* database = nullptr;
    sys::Editor* editor = nullptr;
};

CommandContext Context() {
    return {OpenDatabase(), sys::OpenEditor()};
}

void MakeColumnWall(sys::Database& database, const std::vector<sys::PolyVertex>& outline) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    CreateColumnWall(outline, *transaction, database);
    transaction->Commit();
}

} // namespace

bool IsDrawingText(sys::CadEntity* item) {
    return item != nullptr && item->HasTag("text");
}

std::optional<int> TypedRadius(const std::wstring& text) {
    const std::int32_t radius = sys::ReadImeLeadingInt32(text);
    if (radius == 0) return std::nullopt;
    return radius;
}

void CmdDrawColumnWall() {
    const CommandContext c = Context();
    if (c.database == nullptr || c.editor == nullptr) return;
    c.editor->SetStandardView(0);
    // Only picks are points: the first other answer (a cancel, Enter, a typed text, a key) ends
    // the input.
    sys::PromptPointResult first;
    sys::Point2d at;
    if (!sys::AskPickedPointPlain(*c.editor, L"指定起始点", first, &at)) return;
    CGGQ_Jig jig;
    jig.points.emplace_back(at, 0.0f);
    for (;;) {
        sys::PromptPointResult next;
        if (!sys::AskPickedPoint(*c.editor, L"指定下一点", &jig, next, &at)) break;
        jig.points.emplace_back(at, 0.0f);
    }
    const std::vector<sys::PolyVertex> outline = ColumnWallOutline(jig.points);
    if (outline.empty()) return;
    MakeColumnWall(*c.database, outline);
}

void CmdDrawCircularColumnWall() {
    const CommandContext c = Context();
    if (c.database == nullptr || c.editor == nullptr) return;
    c.editor->SetStandardView(0);
    sys::PromptPointResult centreAnswer;
    sys::Point2d centre;
    if (!sys::AskPickedPointPlain(*c.editor, L"指定圆心", centreAnswer, &centre)) return;
    CGGQ_Jig jig;
    jig.points.emplace_back(centre, 1.0f);
    // A picked point lies on the circle; a typed text is the radius, its leading whole number
    // ("1000,2000" is 1000). A radius of 0 or no number, and any other answer, end the command.
    sys::Point2d second;
    sys::PromptPointResult radiusAnswer;
    if (!sys::AskPickedPoint(*c.editor, L"指定半径", &jig, radiusAnswer, &second)) {
        if (radiusAnswer.Status() != kTyped) return;
        const std::optional<int> value = TypedRadius(radiusAnswer.TypedText());
        if (!value) return;
        second = sys::Point2d(centre.x + *value, centre.y);
    }
    const double r = second.Subtract(centre).Length();
    // A pick on the centre itself would make a member without a body.
    if (!(r > 0.0) || !std::isfinite(r)) return;
    MakeColumnWall(*c.database, {sys::PolyVertex(sys::Point2d(centre.x - r, centre.y), 1.0f),
                                 sys::PolyVertex(sys::Point2d(centre.x + r, centre.y), 1.0f)});
}

void CmdArcColumnWallEdge() {
    const CommandContext c = Context();
    if (c.database == nullptr || c.editor == nullptr) return;
    std::vector<sys::Entity*> taken;
    sys::PromptEntitysResult current;
    c.editor->GetEntities(current, L"current", kColumnWallFilter);
    if (current.Status() == kPicked && !current.Ids().empty()) {
        for (std::uint64_t id : current.Ids())
            if (auto* wall = dynamic_cast<CGGQiangGj*>(c.database->GetObject(id)); wall != nullptr && !wall->IsLocked())
                taken.push_back(wall);
    } else {
        sys::PromptEntityResult pick;
        c.editor->GetEntity(pick, L"选择结构柱墙", kColumnWallFilter);
        if (pick.Status() != kPicked) return;
        auto* wall = dynamic_cast<CGGQiangGj*>(c.database->GetObject(pick.EntityId()));
        if (wall == nullptr || wall->IsLocked()) return;
        taken.push_back(wall);
    }
    if (taken.empty()) return;
    c.editor->SetHidden(&taken);
    sys::PromptPartsResult parts;
    c.editor->GetParts(parts, L"选择边，进行转弧", 0, nullptr);
    if (parts.Status() != kPicked || parts.Count() == 0) return;
    const sys::PromptPart part = parts.Parts().front();
    sys::Transaction* transaction = c.database->BeginTransaction();
    if (transaction == nullptr) return;
    auto* wall = dynamic_cast<CGGQiangGj*>(transaction->GetObject(part.key, true));
    const std::size_t n = wall != nullptr ? wall->outline.size() : 0;
    const std::uint64_t d = part.object;
    // Edge d runs from vertex d - 1 to vertex d, the last one back to vertex 0.
    if (wall != nullptr && !wall->IsLocked() && d >= 1 && d <= n) {
        sys::PolyVertex& start = wall->outline[static_cast<std::size_t>(d - 1)];
        const sys::PolyVertex end = wall->outline[static_cast<std::size_t>(d % n)];
        CQiangHu_Jig jig(1, start, end);
        sys::PromptPointResult through;
        sys::Point2d on;
        double bulge = 0.0;
        if (sys::AskPickedPoint(*c.editor, L"指定弧度", &jig, through, &on))
            bulge = SnapArcBulge(start.point, on, end.point);
        start.bulge = static_cast<float>(bulge);
        wall->lockHatch.Free();
    }
    transaction->Commit();
}

bool PickNameFromDrawing(std::wstring* out) {
    const CommandContext c = Context();
    if (c.editor == nullptr || out == nullptr) return false;
    c.editor->SetStandardView(0);
    sys::PromptCadEntityResult pick;
    c.editor->GetCadEntity(pick, L"选择名称", IsDrawingText);
    if (pick.Status() != kPicked || !IsDrawingText(pick.Item())) return false;
    const std::wstring& text = static_cast<const sys::CadText*>(pick.Item())->Text();
    if (text.size() > kLongestNamePick) return false;
    *out = text;
    return true;
}

void CmdPickColumnWallName() {
    std::wstring text;
    if (!PickNameFromDrawing(&text)) return;
    if (FZQiangForm* form = PlaceWallFormInstance()) form->columnWalls.nameBox.SetText(text.c_str());
}

} // namespace durvane
