/*
 * Draws a cap's plan outline with a dimensioned section below it, and turns dragged grips and
 * typed dimensions into a new cap form. A typed value goes into the shape's parameters and a
 * dragged point into its outer outline, which is then marked as cut. Both edits end in a rebuild
 * that applies this state to a copy of the canvas's cap and reads the outlines and the solid back
 * from it, so the cap itself isn't changed here. With a canvas, an edit opens a record, registers
 * the shape before changing it, and closes the record after the rebuild. The numbers given to
 * grips and texts while drawing are what the edit methods later receive.
 */
#include "plugins/pellimor/caps/editor/zhu_mao_ce_shi_fu_shi_shape.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "host/shell/geometry_factories.h"
#include "plugins/pellimor/caps/cap_dimension_text.h"
#include "plugins/pellimor/caps/editor/draw_cap_label.h"
#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/bulge_polygon.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"

namespace pellimor {

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kZhuMaoCeShiFuShiShapeGreen = 0x00FF00;
constexpr int kOrange = 0xFFA500;

// As with the bars, the handle holds a number and not an address.
int ZhuMaoCeShiFuShiShapeGripId(void* grip) { return static_cast<int>(reinterpret_cast<std::intptr_t>(grip)); }
void* ZhuMaoCeShiFuShiShapeGripData(int id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(id)); }

void DrawOutline(sys::QuickDraw::IRender* r, const std::vector<sys::PolyVertex>& outline, bool closed) {
    if (outline.size() < 2) return;
    r->DrawBulgePolyline(outline.data(), static_cast<int>(outline.size()), 1.0, closed);
}

void DrawSegment(sys::QuickDraw::IRender* r, const sys::Point2d& a, const sys::Point2d& b) { r->DrawLine(a, b); }

// x takes a neighbour's x when within 80 of it, y a neighbour's y.
void SnapToNeighbours(sys::Point2d& v, const sys::Point2d& previous, const sys::Point2d& next) {
    // The four tests run in turn on the value already snapped, so the next point can override the
    // previous one. At x = 100 with neighbours at 50 and 120, x becomes 50 and then 120, as these
    // are 70 apart; with the next point at 135 it stays at 50. Each axis snaps by itself, which
    // squares up nearly straight sides.
    if (std::fabs(v.x - previous.x) < 80) v.x = previous.x;
    if (std::fabs(v.x - next.x) < 80) v.x = next.x;
    if (std::fabs(v.y - previous.y) < 80) v.y = previous.y;
    if (std::fabs(v.y - next.y) < 80) v.y = next.y;
}

// The outline cut to the allowed region by the host's polygon booleans: true when exactly one
// polygon of more than two points is left, which then becomes the outline.
bool ClipToRegion(std::vector<sys::PolyVertex>& outline, const std::vector<sys::PolyVertex>& region) {
    // Nothing is written to the outline until the cut has succeeded, so on false it is still as
    // the caller left it.
    sys::Application* host = GetHostApplication();
    sys::PathFactory* paths = host != nullptr ? host->GetPathFactory() : nullptr;
    if (paths == nullptr || region.size() < 3) return false;
    sys::PolygonPath subject, clip;
    // Only the points are handed over, so the polygon that comes back has straight sides.
    for (const sys::PolyVertex& v : outline) subject.push_back(v.point);
    for (const sys::PolyVertex& v : region) clip.push_back(v.point);
    sys::PolygonPaths out;
    // An outline cut into several pieces is refused like an empty result, because the cap can
    // carry just one outer outline.
    if (!paths->IntersectionPathPath(subject, clip, out) || out.size() != 1 || out.front().size() <= 2) return false;
    outline.clear();
    for (const sys::Point2d& p : out.front()) outline.emplace_back(p);
    return true;
}

} // namespace

sys::QuickDraw::IShape* ZhuMao_CeShi_FuShi_Shape::Clone(IShape* target) {
    // Without a target a new shape is allocated on the same canvas; a target of another type gives
    // null and is left alone.
    auto* into = target == nullptr ? new ZhuMao_CeShi_FuShi_Shape(Canvas())
                                   : dynamic_cast<ZhuMao_CeShi_FuShi_Shape*>(target);
    if (into != nullptr) into->Assign(*this);
    return into;
}

void ZhuMao_CeShi_FuShi_Shape::Assign(const ZhuMao_CeShi_FuShi_Shape& other) {
    // Values and geometry are taken over, but the shape stays on its own canvas.
    if (this == &other) return;
    parameters.AssignValues(other.parameters);
    outerOutline = other.outerOutline;
    middleOutline = other.middleOutline;
    columnOutline = other.columnOutline;
    solid = other.solid;
    outlineCut = other.outlineCut;
}

void ZhuMao_CeShi_FuShi_Shape::RebuildOutlines() {
    const ZhuMao_Quick* canvas = Canvas();
    const CZhuMao_ZuJian* cap = canvas != nullptr ? canvas->Cap() : nullptr;
    if (cap == nullptr) return;
    // Working on a copy lets the new parameters be tried without touching the cap being edited.
    CZhuMao_ZuJian trial(*cap);
    trial.data.AssignValues(parameters);
    // The dragged outline must be handed over before the solid is built and before the lists below
    // are cleared. Without the mark, the copy keeps the cut outline the cap already has, if there
    // is one.
    if (outlineCut) trial.SetCutOutline(outerOutline);
    solid = sys::Solid2();
    trial.BuildSolid(solid);
    outerOutline.clear();
    middleOutline.clear();
    columnOutline.clear();
    // Only a cut cap has a solid to take its outlines from.
    trial.GetOutlines(&outerOutline, &middleOutline, &columnOutline,
                      trial.cutOutline.empty() ? nullptr : &solid, false);
}

sys::Bound2d ZhuMao_CeShi_FuShi_Shape::SectionBounds() const {
    // The column's plan box (the cap's own box is the outer outline's).
    const ZhuMao_Quick* canvas = Canvas();
    sys::Bound2d box = canvas != nullptr ? canvas->ColumnPlanBox() : sys::Bound2d();
    if (box.IsEmpty()) return box;
    // The column box grows by the cap's projection on all four sides. A column 600 wide with a
    // slope of 400 and a panel of 800 reaches 1200 each way, giving 3000. It follows from the
    // parameters alone, so a cut outline doesn't change the section.
    double reach = 0;
    switch (parameters.kind) {
    case SingleSlope: reach = parameters.slopeWidth; break;
    case VariableSlope:
    case SlopeAndPanel: reach = parameters.slopeWidth + parameters.panelWidth; break;
    case DropPanel:
    case Cage: reach = parameters.panelWidth; break;
    default: break;
    }
    box.min = box.min - sys::Point2d(reach, reach);
    box.max = box.max + sys::Point2d(reach, reach);
    return box;
}

void ZhuMao_CeShi_FuShi_Shape::Draw(sys::QuickDraw::IRender* r, bool) {
    if (r == nullptr) return;
    r->SetColor(kWhite);
    DrawOutline(r, outerOutline, true);
    DrawSection(r);
}

void ZhuMao_CeShi_FuShi_Shape::DrawSection(sys::QuickDraw::IRender* r) const {
    const sys::Bound2d rs = SectionBounds();
    if (rs.IsEmpty()) return;
    // The box from SectionBounds isn't empty, which proves there is a canvas, so it is used here
    // without a test.
    const sys::Bound2d column = Canvas()->ColumnPlanBox();
    const ZhuMao_Data& p = parameters;
    r->SetColor(kWhite);
    r->PushMatrix();
    // Heights are counted down from the box's upper edge, and the shift sets that edge 1000 below
    // the plan's lower one.
    r->Translate(0, -rs.Height() - 1000);
    const double top = rs.max.y;
    const double soffit = top - p.slabThickness;
    DrawSegment(r, {rs.min.x - 300, top}, {rs.max.x + 300, top});
    DrawSegment(r, {rs.min.x - 300, soffit}, {rs.min.x, soffit});
    DrawSegment(r, {rs.max.x + 300, soffit}, {rs.max.x, soffit});
    // The cap's side from the slab's underside down to the column face, left then mirrored.
    for (int side : {1, -1}) {
        const double edge = side > 0 ? rs.min.x : rs.max.x;
        const double face = side > 0 ? column.min.x : column.max.x;
        std::vector<sys::Point2d> path{{edge, soffit}};
        // Each step adds to the last point, with the horizontal part mirrored by the side, so the
        // cases below describe the left profile only.
        auto step = [&](double dx, double dy) { path.push_back(path.back() + sys::Point2d(side * dx, dy)); };
        switch (p.kind) {
        // Steps by width end on the column face by themselves, since the box was widened by the
        // same widths: from -1200, steps of 800 and 400 reach 0. The cases with no such step to
        // the face name it directly.
        case SingleSlope: path.push_back({face, soffit - p.slopeHeight}); break;
        case VariableSlope:
            step(p.panelWidth, -p.panelHeight);
            step(p.slopeWidth, -p.slopeHeight);
            break;
        case DropPanel:
        case Cage:
            step(0, -p.panelHeight);
            path.push_back({face, path.back().y});
            break;
        case SlopeAndPanel:
            step(0, -p.panelHeight);
            step(p.panelWidth, 0);
            step(p.slopeWidth, -p.slopeHeight);
            break;
        default: break;
        }
        // A piece of column 500 long closes each side.
        step(0, -500);
        for (std::size_t i = 0; i + 1 < path.size(); ++i) DrawSegment(r, path[i], path[i + 1]);
    }
    // The level marker with the column top's elevation in metres.
    r->SetColor(kOrange);
    // The marker's tip lies 50 below its level line, so it touches the slab top.
    const sys::Point2d m(rs.min.x - 300, top + 50);
    DrawSegment(r, m, m + sys::Point2d(50, -50));
    DrawSegment(r, m + sys::Point2d(50, -50), m + sys::Point2d(100, 0));
    DrawSegment(r, m + sys::Point2d(100, 0), m - sys::Point2d(100, 0));
    const ZhuMao_Quick* canvas = Canvas();
    if (const CZhuMao_ZuJian* cap = canvas != nullptr ? canvas->Cap() : nullptr) {
        std::wostringstream level;
        // Millimetres become metres, and the stream drops trailing zeros: 3600 is shown as 3.6.
        level << cap->ColumnTopElevation() * 0.001;
        // The text gets id 0, which stands for none of the dimensions in SetText.
        DrawCapLabel(r, level.str(), m + sys::Point2d(100, 0), m, 2, 0);
    }
    // The editable dimensions: down the left side, then along under the last one.
    sys::QuickDimension dimension;
    // Extension lines start at the measured points; lines run 40 past each other.
    dimension.pointGap = 0;
    dimension.overshoot = 40;
    dimension.tickSize = 20;
    dimension.textHeight = 70;
    dimension.textGap = 10;
    dimension.color = kZhuMaoCeShiFuShiShapeGreen;
    // Each pair holds a text id and its value; the ids must match the cases of SetText, or a typed
    // number would change another dimension.
    std::vector<std::pair<int, int>> vertical{{1, p.slabThickness}};
    std::vector<std::pair<int, int>> horizontal;
    switch (p.kind) {
    case SingleSlope:
        vertical.push_back({3, p.slopeHeight});
        horizontal.push_back({5, p.slopeWidth});
        break;
    case VariableSlope:
    case SlopeAndPanel:
        vertical.push_back({2, p.panelHeight});
        vertical.push_back({3, p.slopeHeight});
        horizontal.push_back({4, p.panelWidth});
        horizontal.push_back({5, p.slopeWidth});
        break;
    case DropPanel:
    case Cage:
        vertical.push_back({2, p.panelHeight});
        horizontal.push_back({4, p.panelWidth});
        break;
    default: break;
    }
    // Each dimension starts where the last one ended. Values of 250, 300 and 400 end at 250, 550
    // and 950 below the slab top.
    sys::Point2d at(rs.min.x - 200, top);
    for (auto [id, value] : vertical) {
        const sys::Point2d below = at - sys::Point2d(0, value);
        // The key has to be set before the dimension is drawn, so that its text carries the right
        // id.
        r->SetTextKey(id);
        dimension.DrawOffset(r, below, at, -40);
        at = below;
    }
    // Returns to the cap's edge and 200 lower, so the horizontal chain begins under the profile's
    // outer corner.
    at = at + sys::Point2d(200, -200);
    for (auto [id, value] : horizontal) {
        const sys::Point2d right = at + sys::Point2d(value, 0);
        r->SetTextKey(id);
        dimension.DrawOffset(r, right, at, -40);
        at = right;
    }
    r->PopMatrix();
}

void ZhuMao_CeShi_FuShi_Shape::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr) return;
    const int n = static_cast<int>(outerOutline.size());
    for (int i = 0; i < n; ++i) {
        // Corners take the numbers 1 to n and the middles of the sides n + 1 to 2n, each with its
        // own kind. For four corners these are 1 to 4 and 5 to 8; the remainder joins the last
        // side to the first corner.
        grips->SetKind(0);
        grips->Add(outerOutline[static_cast<std::size_t>(i)].point, ZhuMaoCeShiFuShiShapeGripData(i + 1), false);
        grips->SetKind(1);
        const sys::Point2d mid = sys::Point2d::MidPoint(outerOutline[static_cast<std::size_t>(i)].point,
                                                        outerOutline[static_cast<std::size_t>((i + 1) % n)].point);
        grips->Add(mid, ZhuMaoCeShiFuShiShapeGripData(n + i + 1), false);
    }
}

void ZhuMao_CeShi_FuShi_Shape::MoveOutlineGrip(int id, const sys::Point2d& offset, bool tidy) {
    const int n = static_cast<int>(outerOutline.size());
    if (n < 3) return;
    // Kept so that a drag that can't be cut to the region, or leaves too few points, can be undone
    // completely.
    const std::vector<sys::PolyVertex> before = outerOutline;
    std::vector<sys::PolyVertex> region;
    const ZhuMao_Quick* canvas = Canvas();
    // The region is the outline the current parameters would allow. Without a cap it stays empty,
    // and fewer than three points count as no limit.
    if (const CZhuMao_ZuJian* cap = canvas != nullptr ? canvas->Cap() : nullptr)
        TrialOuterOutline(*cap, parameters, region);
    // Indexes wrap both ways: the corner before the first is the last one, as adding n corrects
    // the negative remainder.
    auto at = [&](int i) { return outerOutline[static_cast<std::size_t>((i % n + n) % n)].point; };
    sys::Point2d v;
    if (id >= 1 && id <= n) {
        v = at(id - 1) + offset;
        const bool inside = region.size() < 3 ||
                            sys::PointInBulgePolygon(region.data(), static_cast<int>(region.size()), v) != 0;
        SnapToNeighbours(v, at(id - 2), at(id));
        outerOutline[static_cast<std::size_t>(id - 1)] = sys::PolyVertex(v, 0.0f);
        // Cutting is tried only when the dragged point left the region; if it fails, the whole
        // move is dropped.
        if (!inside && !ClipToRegion(outerOutline, region)) outerOutline = before;
    } else if (id > n && id <= 2 * n) {
        // Number 6 of a four-cornered outline is side 1, between corners 1 and 2 counted from 0,
        // so the new corner goes in at index 2.
        const int e = id - n - 1;
        v = sys::Point2d::MidPoint(at(e), at(e + 1)) + offset;
        const bool inside = region.size() < 3 ||
                            sys::PointInBulgePolygon(region.data(), static_cast<int>(region.size()), v) != 0;
        SnapToNeighbours(v, at(e), at(e + 1));
        // On the closing side the new corner goes to the front, which in a closed outline is the
        // same place as after the last.
        if (e == n - 1) outerOutline.insert(outerOutline.begin(), sys::PolyVertex(v, 0.0f));
        else outerOutline.insert(outerOutline.begin() + e + 1, sys::PolyVertex(v, 0.0f));
        if (!inside && !ClipToRegion(outerOutline, region)) outerOutline = before;
    }
    // Without tidying the dragged outline stays raw, is not marked as cut, and nothing is rebuilt
    // from it.
    if (!tidy) return;
    for (std::size_t i = 0; i + 1 < outerOutline.size(); ++i) {
        // 100 is the square of 10: a corner dropped within 10 of its neighbour merges with it,
        // which is how a corner is removed.
        if ((outerOutline[i].point - outerOutline[i + 1].point).LengthSquared() < 100) {
            outerOutline.erase(outerOutline.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    CleanOutline(outerOutline);
    // Fewer than three corners enclose no area, so the former outline returns and the cut mark
    // keeps its value.
    if (outerOutline.size() < 3) {
        outerOutline = before;
        return;
    }
    // The mark must be set first, because RebuildOutlines passes on the dragged outline only when
    // it sees it.
    outlineCut = true;
    RebuildOutlines();
}

void ZhuMao_CeShi_FuShi_Shape::MoveGrip(void* grip, const sys::Point2d& offset, const wchar_t*, int,
                                        sys::QuickDraw* canvas) {
    auto* quick = dynamic_cast<ZhuMao_Quick*>(canvas);
    // No cap canvas means no record to open, so the point is just moved.
    if (quick == nullptr) {
        MoveOutlineGrip(ZhuMaoCeShiFuShiShapeGripId(grip), offset, false);
        return;
    }
    quick->BeginRecord();
    quick->CountEdit();
    // Registering has to come before the move, so that the record is given the shape as it was.
    quick->RecordModify(this);
    MoveOutlineGrip(ZhuMaoCeShiFuShiShapeGripId(grip), offset, true);
    quick->EndRecord();
}

void ZhuMao_CeShi_FuShi_Shape::SetText(std::uint64_t id, const wchar_t* text, unsigned, sys::QuickDraw* canvas) {
    // The order follows the text ids 1 to 5, as do the cases below.
    static constexpr const wchar_t* kNames[] = {kCapSlabThicknessName, kPanelHeightName, kSlopeHeightName,
                                                kPanelWidthName, kSlopeWidthName};
    std::int32_t value = 0;
    // A refused dimension is said on the prompt line and changes nothing, not even the undo.
    if (id >= 1 && id <= 5 && !ReadCapDimension(kNames[id - 1], text, &value)) return;
    auto* quick = dynamic_cast<ZhuMao_Quick*>(canvas);
    if (quick != nullptr) {
        quick->BeginRecord();
        quick->CountEdit();
        quick->RecordModify(this);
    }
    switch (id) {
    case 1: parameters.slabThickness = value; break;
    case 2: parameters.panelHeight = value; break;
    case 3: parameters.slopeHeight = value; break;
    case 4: parameters.panelWidth = value; break;
    case 5: parameters.slopeWidth = value; break;
    default: break;
    }
    if (quick != nullptr) {
        // A reshaped outline gives way to the new parameters' standard one; a cut outline
        // stored in the cap comes back.
        outerOutline.clear();
        // Clearing the mark before the rebuild matters: with it still set, the list just emptied
        // would be handed over as the cut outline.
        outlineCut = false;
        RebuildOutlines();
        quick->EndRecord();
    }
}

} // namespace pellimor
