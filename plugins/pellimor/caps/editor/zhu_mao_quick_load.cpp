// The cap canvas's filling from the edited cap, what it answers the shapes and commands, and
// its background.
#include <cmath>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/cap_solid_faces.h"
#include "plugins/pellimor/caps/editor/cap_editor_bars.h"
#include "plugins/pellimor/caps/editor/form_zhu_mao.h"
#include "plugins/pellimor/caps/editor/zhu_mao_bar_shape.h"
#include "plugins/pellimor/caps/editor/zhu_mao_ce_shi_fu_shi_shape.h"
#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/geometry/segment_measures.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/miter_vector.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

namespace {

constexpr int kBeamColour = 0xF08650;
constexpr int kZhuMaoQuickLoadWhite = 0xFFFFFF;
constexpr int kZhuMaoQuickLoadGreen = 0x00FF00;

void ZhuMaoQuickLoadDrawSegment(sys::QuickDraw::IRender* r, const sys::Point2d& a, const sys::Point2d& b) { r->DrawLine(a, b); }

void Outline(sys::QuickDraw::IRender* r, const std::vector<sys::PolyVertex>& outline, bool closed) {
    // One vertex makes no line, so an outline that is empty or has a single point draws nothing.
    if (outline.size() < 2) return;
    r->DrawBulgePolyline(outline.data(), static_cast<int>(outline.size()), 1.0, closed);
}

// Where segment a-b crosses segment c-d.
bool Crossing(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c, const sys::Point2d& d,
              sys::Point2d& at) {
    // Solves a + r * t = c + s * u by cross products. For a (0,0), b (10,0), c (4,-5), d (4,5) den
    // is 100, t is 40 / 100 = 0.4 and u is 50 / 100 = 0.5, so the crossing is (4,0).
    const sys::Point2d r = b - a, s = d - c;
    const double den = r.Cross(s);
    // Parallel segments and a segment of zero length give den 0 and count as not crossing, even
    // where they overlap.
    if (std::fabs(den) < 1e-12) return false;
    const double t = (c - a).Cross(s) / den, u = (c - a).Cross(r) / den;
    // Both ranges include their ends, so segments that merely touch do cross.
    if (t < 0 || t > 1 || u < 0 || u > 1) return false;
    at = a + r * t;
    return true;
}

} // namespace

const CZhuMao_ZuJian* ZhuMao_Quick::Cap() const { return owner_ != nullptr ? owner_->cap : nullptr; }
int ZhuMao_Quick::BottomCover() const { return owner_ != nullptr ? owner_->bottomCover : 50; }
int ZhuMao_Quick::TopCover() const { return owner_ != nullptr ? owner_->topCover : 50; }
int ZhuMao_Quick::SideCover() const { return owner_ != nullptr ? owner_->sideCover : 50; }
int ZhuMao_Quick::SeismicGrade() const { return owner_ != nullptr ? owner_->seismicGrade : 0; }
int ZhuMao_Quick::ConcreteGrade() const { return owner_ != nullptr ? owner_->concreteGrade : 0; }

sys::Bound2d ZhuMao_Quick::ColumnPlanBox() const {
    sys::Bound2d box;
    const CZhuMao_ZuJian* cap = Cap();
    // A failed read resets the box, so whatever it may have written there is not taken for a
    // column.
    if (cap != nullptr && cap->Owner() != nullptr && !cap->Owner()->GetProperty(2, &box)) box = sys::Bound2d();
    return box;
}

void ZhuMao_Quick::LoadComponent(sys::Database& database, const CZhuMao_ZuJian& cap) {
    // The bars must be on the canvas before one is marked, since SetCurrentRadialShape finds the
    // shapes by walking it.
    SetCurrentRadialShape(LoadCapBarShapes(*this, database, cap));
    auto data = std::make_unique<ZhuMao_CeShi_FuShi_Shape>(this);
    // The parameters go in before RebuildOutlines, which builds the outlines and the solid from
    // them.
    data->parameters.AssignValues(cap.data);
    data->RebuildOutlines();
    AddShape(data.release());
    LoadBeams(cap);
}

void ZhuMao_Quick::LoadBeams(const CZhuMao_ZuJian& cap) {
    // Clearing first means a cap without a column box ends with no strips, not with those of an
    // earlier load.
    beamStrips_.clear();
    std::vector<std::vector<sys::PolyVertex>> polygons;
    std::vector<std::pair<std::int32_t, std::int32_t>> levels;
    cap.FindBeams(polygons, levels);
    sys::Bound2d box;
    if (!cap.GetProperty(2, &box) || box.IsEmpty()) return;
    // The drawing box is the column box plus 400 on each side: (0,0)-(600,600) becomes
    // (-400,-400)-(1000,1000). Its corners run counter-clockwise, which the side test below relies
    // on.
    box.min = box.min - sys::Point2d(400, 400);
    box.max = box.max + sys::Point2d(400, 400);
    const sys::Point2d corners[4] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    for (const auto& q : polygons) {
        if (q.size() < 4) continue;
        CapBeamStrip strip;
        // Corners 0 and 3 bound the start of the beam, 1 and 2 its end, so the axis joins the
        // middles of those two sides and the width is the length of side 0-3.
        strip.start = sys::Point2d::MidPoint(q[0].point, q[3].point);
        strip.end = sys::Point2d::MidPoint(q[1].point, q[2].point);
        strip.width = (q[3].point - q[0].point).Length();
        // The uncut axis is kept for all four edges, because the strip's own ends move as
        // crossings are found.
        const sys::Point2d start = strip.start, end = strip.end;
        for (int j = 0; j < 4; ++j) {
            sys::Point2d c;
            if (!Crossing(start, end, corners[j], corners[(j + 1) % 4], c)) continue;
            // The start outside the box (right of a counter-clockwise edge) is the cut end.
            if (Cross2d(corners[j], corners[(j + 1) % 4], start) < 0) {
                strip.start = c;
                strip.startCut = true;
            } else {
                // With the box above, a beam from (300,300) to (3000,300) meets the right edge at
                // (1000,300); its start lies left of that edge, so the end moves there. A beam
                // running right through the box gets both ends cut.
                strip.end = c;
                strip.endCut = true;
            }
        }
        beamStrips_.push_back(strip);
    }
}

ZhuMao_CeShi_FuShi_Shape& ZhuMao_Quick::GetCeShiData() const {
    for (auto it = ShapesBegin(); it.NotEqual(ShapesEnd()); it.Next())
        if (auto* data = dynamic_cast<ZhuMao_CeShi_FuShi_Shape*>(it.Shape())) return *data;
    // The thrown value is a plain std::wstring, not a std::exception, so a caller has to catch it
    // by that type, as FindFace and DrawUnder do.
    throw std::wstring(L"ZhuMao_Quick::GetCeShiData-BUG");
}

ZhuMao_Data& ZhuMao_Quick::GetData() const {
    // The reference leads straight into the data shape: a change made through it leaves the
    // outlines as they were until RebuildOutlines runs.
    for (auto it = ShapesBegin(); it.NotEqual(ShapesEnd()); it.Next())
        if (auto* data = dynamic_cast<ZhuMao_CeShi_FuShi_Shape*>(it.Shape())) return data->parameters;
    throw std::wstring(L"ZhuMao_Quick::GetData-BUG");
}

void ZhuMao_Quick::SetCurrentRadialShape(ZhuMao_XieJin_Shape* shape) {
    for (auto it = ShapesBegin(); it.NotEqual(ShapesEnd()); it.Next())
        if (auto* radial = dynamic_cast<ZhuMao_XieJin_Shape*>(it.Shape())) radial->current = radial == shape;
}

bool ZhuMao_Quick::FindFace(const sys::Point2d& point, CapFace& face) const {
    const ZhuMao_CeShi_FuShi_Shape* data = nullptr;
    try {
        data = &GetCeShiData();
    } catch (const std::wstring&) {
        return false;
    }
    const auto& outer = data->outerOutline;
    const auto& middle = data->middleOutline;
    const auto& column = data->columnOutline;
    // After grip edits the outer outline may have another count than the inner ones: only
    // the indices all of them have are paired.
    auto ring = [&](const std::vector<sys::PolyVertex>& inner, const std::vector<sys::PolyVertex>& out) {
        // Face i is the quad inner[i], inner[k], out[k], out[i], the corner order CapFace asks
        // for. With n = 4 the last face, i = 3, takes k = 0 and closes the ring.
        const std::size_t n = std::min(inner.size(), out.size());
        if (n < 3) return false;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = (i + 1) % n;
            const sys::PolyVertex quad[4] = {inner[i], inner[k], out[k], out[i]};
            sys::PolyVertex plain[4];
            // The hit test uses corners made from the points alone, while the face handed out gets
            // the vertices as the outlines hold them.
            for (int j = 0; j < 4; ++j) plain[j] = sys::PolyVertex(quad[j].point);
            if (PointInOutline(plain, 4, point) != 0) {
                for (int j = 0; j < 4; ++j) face.corners[j] = quad[j];
                face.inner = inner;
                return true;
            }
        }
        return false;
    };
    // The first three kinds have one ring of faces, from column to outer outline. The other two
    // have a second ring at the middle outline; the outer ring is asked first, so it wins a point
    // that both accept.
    switch (data->parameters.kind) {
    case SingleSlope:
    case DropPanel:
    case Cage: return ring(column, outer);
    case VariableSlope:
    case SlopeAndPanel: return ring(middle, outer) || ring(column, middle);
    default: return false;
    }
}

void ZhuMao_Quick::DrawUnder(IRender* r, bool) {
    if (r == nullptr) return;
    // The beams come before the data shape is looked up, so they are drawn even on a canvas
    // without one.
    r->SetColor(kBeamColour);
    for (const CapBeamStrip& s : beamStrips_) {
        const sys::Point2d d = (s.end - s.start).Normalized();
        const sys::Point2d nrm = d.Perpendicular();
        const double w = s.width;
        const sys::Point2d h = nrm * (w * 0.5);
        ZhuMaoQuickLoadDrawSegment(r, s.start - h, s.end - h);
        ZhuMaoQuickLoadDrawSegment(r, s.start + h, s.end + h);
        for (int end = 0; end < 2; ++end) {
            const sys::Point2d p = end == 0 ? s.start : s.end;
            if (end == 0 ? s.startCut : s.endCut) {
                // The two directions are about 60 and -120 degrees from the normal, so nearly
                // opposite, and the mark zigzags across the axis. For a width of 300 it starts 210
                // from the axis, 60 beyond the beam's side, turns at 90, swings to one side and
                // then the other, and ends at 210 opposite.
                const sys::Point2d f = nrm.Rotated(1.047092831441478), g = nrm.Rotated(-2.0943427425156353);
                const sys::Point2d mark[6] = {p - nrm * (0.7 * w), p - nrm * (0.3 * w),
                                              p - nrm * (0.3 * w) + f * (0.4 * w), p + nrm * (0.3 * w) + g * (0.4 * w),
                                              p + nrm * (0.3 * w), p + nrm * (0.7 * w)};
                r->DrawPolyline(mark, 6, 1.0, false);
            } else {
                ZhuMaoQuickLoadDrawSegment(r, p - h, p + h);
            }
        }
    }
    const ZhuMao_CeShi_FuShi_Shape* data = nullptr;
    try {
        data = &GetCeShiData();
    } catch (const std::wstring&) {
        return;
    }
    const auto& outer = data->outerOutline;
    const auto& middle = data->middleOutline;
    const auto& column = data->columnOutline;
    const int kind = data->parameters.kind;
    r->SetColor(kZhuMaoQuickLoadWhite);
    Outline(r, column, true);
    std::vector<sys::PolyVertex> sloped;
    // Slope lines come from the solid where it has faces with sloped edges; otherwise the code
    // below joins the outlines vertex by vertex.
    if (!data->solid.Faces().empty()) CollectSlopedEdges(data->solid, sloped);
    auto slopeLines = [&](const std::vector<sys::PolyVertex>& from, const std::vector<sys::PolyVertex>& to) {
        const std::size_t n = std::min(from.size(), to.size());
        for (std::size_t i = 0; i < n; ++i) ZhuMaoQuickLoadDrawSegment(r, from[i].point, to[i].point);
    };
    auto drawSloped = [&] {
        // The vertices come in pairs, two to an edge, hence the step of 2.
        for (std::size_t i = 0; i + 1 < sloped.size(); i += 2) ZhuMaoQuickLoadDrawSegment(r, sloped[i].point, sloped[i + 1].point);
    };
    if (kind == VariableSlope || kind == SlopeAndPanel) {
        Outline(r, middle, true);
        if (!sloped.empty()) {
            drawSloped();
        } else {
            slopeLines(column, middle);
            slopeLines(outer, middle);
        }
    } else if (kind == SingleSlope) {
        if (!sloped.empty()) drawSloped();
        else slopeLines(column, outer);
    }
    if (kind == DropPanel || kind == SlopeAndPanel || kind == Cage) {
        const std::size_t n = outer.size();
        if (n < 3) return;
        std::vector<sys::PolyVertex> line;
        const int side = SideCover();
        // The bar line is the outer outline with each corner shifted along the miter of its two
        // edges, scaled by the side cover. It takes points only, so the bulges of the outer
        // outline are not carried over.
        for (std::size_t i = 0; i < n; ++i) {
            const sys::Point2d v = outer[i].point;
            // Adding n before subtracting 1 keeps the unsigned index from wrapping: for i = 0 and
            // n = 4 the previous vertex is 3.
            const sys::Point2d din = (v - outer[(i + n - 1) % n].point).Normalized();
            const sys::Point2d dout = (outer[(i + 1) % n].point - v).Normalized();
            line.emplace_back(v - sys::MiterVector(dout, -din) * side);
        }
        r->SetColor(kZhuMaoQuickLoadGreen);
        Outline(r, line, true);
    }
}

} // namespace pellimor
