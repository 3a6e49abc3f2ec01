// The raft in the views: its plan fill, edges and texts, its foundation model in 3D, its
// grips and the texts typed in place.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <memory>
#include <optional>
#include <vector>

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/raft/raft_thickness_text.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/pick/depth_vertex.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace nostrel {

namespace {

// Text keys set before the labels are drawn in DrawInPenColor and matched again in SetTextField,
// so a text typed in place reaches the right field.
constexpr int kNumberKey = 1001;
constexpr int kThicknessKey = 1002;
// Grip index tags. Plain vertex grips are numbered from 1; 0xF000 marks the label grip, and 0x0F00
// marks an edge whose low byte says which one.
constexpr int kLabelGrip = 0xF000;
constexpr int kEdgeGrip = 0x0F00;
constexpr double kTextHeight = 300;
constexpr float kTextWidth = 0.7f;
constexpr double kSnapPixels = 25;
// Compared with a squared length: 250 mm² is a distance of about 15.8 mm.
constexpr double kInsertDistance2 = 250; // mm²: an edge grip dropped nearer a vertex inserts none
constexpr int kZrdRaftDrawingHatchPattern = 2;
constexpr double kZrdRaftDrawingHatchSpacing = 50;

bool NamesShown() { return ModuleDisplayToggles().RaftNames != 0; }

} // namespace

// A nonzero render mode hands over to DrawModel, and mode 3 adds the pen-coloured part on top.
// Mode 0 is the plan view: the fill goes down first, then DrawInPenColor lays edges and texts over
// it.
void ZrdRaft::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    const int mode = draw->RenderMode();
    if (mode != 0) {
        DrawModel(draw, colorMode);
        std::uint32_t all[2] = {1, 15}; // first word, then the flag word: outlines asked
        if (mode == 3) DrawInPenColor(draw, all);
        return;
    }
    // Filled from the vertices when empty. DrawInPenColor then finds the cache ready, so fill and
    // edges follow the same outline.
    if (planOutline.empty()) GetOutline(&planOutline);
    const int n = static_cast<int>(planOutline.size());
    // A locked raft gets a white hatch on screen, but a CAD export still takes the coloured fill
    // of the other branch.
    if (IsLocked() && draw->Kind() != sys::kDrawKindCad) {
        draw->SetColor(255, 255, 255);
        if (planHatch.count == 0) sys::BuildPatternFill(planHatch, planOutline.data(), n, kZrdRaftDrawingHatchPattern, kZrdRaftDrawingHatchSpacing);
        draw->DrawVertexBuffer(planHatch);
    } else {
        // A packed colour below 10, almost black, counts as unset and is replaced in the raft
        // itself, so later draws find the display colour already stored.
        if (GetColor().Rgb() < 10) SetColor(DisplayColor());
        const sys::Color c = GetColor();
        draw->SetColor(c.Red(), c.Green(), c.Blue());
        // Without the variable the type is 1. For type 0 the last argument of the fill is the
        // kRaftTran value over 100, so 40 is passed as 0.4; other types get a fixed 300.
        const sys::Variant* fillType = FindKorvathVariable(KorvathVariable::kRaftFillType);
        const int type = fillType != nullptr ? fillType->ToInt() : 1;
        if (type != 0) {
            draw->FillPolygon2d(planOutline.data(), n, type, 300.0);
        } else {
            const sys::Variant* tran = FindKorvathVariable(KorvathVariable::kRaftTran);
            draw->FillPolygon2d(planOutline.data(), n, 0, (tran != nullptr ? tran->ToDouble() : 0.0) / 100.0);
        }
    }
    std::uint32_t all[2] = {1, 15}; // first word, then the flag word: outlines asked
    DrawInPenColor(draw, all);
}

// Draws nothing unless OutlinesAsked accepts the filter. Edges and texts belong to the plan view,
// while the tie bars are drawn in the other render modes too.
void ZrdRaft::DrawInPenColor(sys::WorldDraw* draw, void* filter) {
    if (draw == nullptr || !OutlinesAsked(filter)) return;
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    if (draw->RenderMode() == 0) {
        if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:基础筏板边线"));
        EnsurePlanOutline();
        const std::size_t n = planOutline.size();
        // Starts with the closing edge: four vertices give 3-0, 0-1, 1-2, 2-3. With no vertices
        // the loop does not run, so the modulo by zero is not reached.
        for (std::size_t i = 0; i < n; ++i) draw->DrawLine2d(planOutline[(i + n - 1) % n], planOutline[i]);
        if (NamesShown()) {
            const sys::Point2d at = LabelPoint();
            const sys::Point3d p(at.x, at.y, 0);
            // The edit keys are set for an unlocked raft only. The three texts share one point and
            // are set apart by their alignment argument.
            if (!IsLocked()) draw->SetTextKey(kNumberKey);
            draw->DrawText(p, number.c_str(), kTextHeight, 0, 1, kTextWidth);
            if (!IsLocked()) draw->SetTextKey(kThicknessKey);
            draw->DrawText(p, std::to_wstring(thickness).c_str(), kTextHeight, 0, 8, kTextWidth);
            draw->DrawText(p, L"板厚:", kTextHeight, 0, 10, kTextWidth);
        }
    }
    for (const LGRebar& group : tieBars) group.Draw(draw);
    if (cad) draw->SetTextKey(0);
}

// The number given to a vertex grip is its place in the outline plus one, which MoveGrip takes off
// again. A locked raft offers no grips.
void ZrdRaft::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr || IsLocked()) return;
    for (std::size_t i = 0; i < outline.size(); ++i)
        grips->Add(sys::Point3d(outline[i].point.x, outline[i].point.y, 0), static_cast<int>(i) + 1);
    if (NamesShown()) {
        const sys::Point2d at = LabelPoint();
        grips->Add(sys::Point3d(at.x, at.y, 0), kLabelGrip);
    }
}

// The target is the grip's own position plus the drag offset. The index tag decides whether the
// label moves, an edge gains a vertex or a vertex moves.
void ZrdRaft::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool commit) {
    if (grip == nullptr) return;
    sys::Point3d position;
    grip->Position(position);
    const sys::Point2d p(position.x + drag.offset.x, position.y + drag.offset.y);
    const int index = grip->Index();
    const std::size_t n = outline.size();
    // The label is kept as whole percentages of the outline's box, x in the low byte and y in the
    // high byte, so it follows the raft when the shape changes. A point 3000 into a width of 12000
    // and halfway up gives 25 and 50, stored as 25 + 50 * 256 = 12825. The clamp keeps both within
    // 0 to 100, which fits a byte.
    if ((index & 0xF000) == kLabelGrip) {
        EnsurePlanOutline();
        sys::Bound2d box;
        for (const sys::Point2d& q : planOutline) box.Extend(q);
        const double width = box.max.x - box.min.x, height = box.max.y - box.min.y;
        // A box without width or height keeps its label where it is along that side.
        const int u = width > 0 ? static_cast<int>(std::clamp(p.x - box.min.x, 0.0, width) / width * 100) : labelPosition & 0xFF;
        const int v = height > 0 ? static_cast<int>(std::clamp(p.y - box.min.y, 0.0, height) / height * 100) : labelPosition >> 8;
        labelPosition = static_cast<std::uint16_t>(u | v << 8);
    } else if ((index & 0x0F00) == kEdgeGrip) {
        // Here the low byte is the edge's start vertex counted from 0, and the new vertex goes
        // right after it.
        const std::size_t c = static_cast<std::size_t>(index & 0xFF);
        if (c >= n) return;
        const auto near = [&p](const sys::Point2d& q) { return (q - p).LengthSquared() < kInsertDistance2; };
        if (near(outline[c].point) || near(outline[(c + 1) % n].point)) return;
        RaftOutlineVertex added = outline[c];
        added.point = p;
        outline.insert(outline.begin() + static_cast<long>(c) + 1, added);
    } else {
        if (index < 1 || static_cast<std::size_t>(index) > n) return;
        const std::size_t g = static_cast<std::size_t>(index) - 1;
        sys::Point2d& q = outline[g].point;
        q = p;
        const sys::Point2d& previous = outline[(g + n - 1) % n].point;
        const sys::Point2d& next = outline[(g + 1) % n].point;
        const double scale = drag.pixelSize;
        // The distance is measured in screen pixels: with a pixel size of 4, coordinates less than
        // 100 apart snap. A pixel size of zero or less turns snapping off.
        const auto snap = [scale](double& value, double to) {
            if (scale > 0 && std::fabs(value - to) / scale < kSnapPixels) value = to;
        };
        // Makes the sides to both neighbours exactly axis-parallel when they nearly are. The next
        // vertex is tested against the already snapped value and wins if both are in reach.
        snap(q.x, previous.x);
        snap(q.y, previous.y);
        snap(q.x, next.x);
        snap(q.y, next.y);
    }
    // Cleaning waits for the commit because it can erase vertices, which would renumber the grips
    // in the middle of a drag.
    if (commit) {
        InvalidateModel(true);
        NormalizeOutline();
    }
}

// The draw callback AddGrip passes to the pick: each edge carries its own tag, so a hit tells
// which edge was struck. In an outline of four, the edge 0-1 is tagged 0x0F01 and the closing edge
// 0x0F04.
void DrawTaggedEdges(sys::WorldDraw* draw, sys::Entity* entity) {
    auto* raft = dynamic_cast<ZrdRaft*>(entity);
    if (draw == nullptr || raft == nullptr) return;
    const std::size_t n = raft->outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t a = i == 0 ? n - 1 : i - 1;
        draw->SetEntity(((a + 1) & 0xFF) | kEdgeGrip);
        draw->DrawLine2d(raft->outline[a].point, raft->outline[i].point);
    }
    draw->SetEntity(0);
}

// Inserts a vertex on the edge found under p and returns a new grip for it, which the caller owns.
// Null means that nothing was inserted.
sys::Grip* ZrdRaft::AddGrip(const sys::Point3d& p) {
    if (outline.size() <= 2) return nullptr;
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return nullptr;
    std::vector<sys::DepthHit> hits;
    if (editor->PickInView(&DrawTaggedEdges, this, sys::Bound3d(p), hits) != 1 || hits.empty()) return nullptr;
    // The tag names the edge by its end vertex counted from 1: the new vertex goes before it
    // (after the last vertex for the closing edge).
    const std::size_t c = static_cast<std::size_t>(hits.front().object & 0xFF);
    // A value equal to the size is valid: it is the closing edge, and the vertex is appended. For
    // four vertices and c = 4, the new grip gets number 5, as GetGrips would number it.
    if (c > outline.size()) return nullptr;
    outline.insert(outline.begin() + static_cast<long>(c), RaftOutlineVertex{sys::Point2d(p.x, p.y)});
    return std::make_unique<sys::Grip>(p, static_cast<int>(c) + 1).release();
}

// Takes the text typed over a label, told apart by the key it was drawn with; other keys and a
// null text change nothing.
void ZrdRaft::SetTextField(int field, const wchar_t* text, int) {
    if (text == nullptr) return;
    if (field == kNumberKey) {
        number = text;
    } else if (field == kThicknessKey) {
        // The same reading as the 板厚 row.
        const int typed = RaftThicknessFromText(text);
        // Retyping the same thickness keeps the built model.
        if (typed != thickness) {
            thickness = static_cast<std::uint16_t>(typed);
            InvalidateModel(true);
        }
    }
}

} // namespace nostrel
