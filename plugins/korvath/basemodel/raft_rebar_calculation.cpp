/*
 * Lays the edge, side and pit-mouth bars of a foundation model and turns them into raft bar sets.
 * The constructor builds the concrete solid and keeps its faces; Layout then walks the builder's
 * items, cuts those faces with planes at the bar stations to get slab bars, and lays pit-mouth
 * bars straight from the pit outline. All bars collect in one list, which MakeSets divides by type
 * and hands to CreateRaftRebars. Store comes last and has nothing to append until Layout has run.
 * Bar vertices point into the face list, so it must stay unchanged once it is filled.
 */
#include "plugins/korvath/basemodel/raft_rebar_calculation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plugins/korvath/basemodel/raft_station_march.h"
#include "plugins/korvath/basemodel/zrd_basic_model_class.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/common/value_conversions.h"
#include "plugins/korvath/foundation/raft_params.h"
#include "plugins/korvath/foundation/sump_pit_params.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace korvath {
namespace {

// Half the width of the band around a cutting plane. PlaneCut tests both borders of the band, so a
// plane that runs through a corner or along an edge still finds the face on either side of it.
constexpr double kBand = 1e-6;
// The stations of the shared march measured from where it starts (RaftBarStations begins 50 in).
std::vector<double> MarchFromStart(double length, int step) {
    std::vector<double> offsets = RaftBarStations(length, step);
    for (double& p : offsets) p -= 50.0;
    return offsets;
}

// After sorting, cuts 0 and 1, 2 and 3 and so on bound the stretches that lie inside the face,
// which also holds for faces with notches.
std::vector<FaceCut> Paired(std::vector<FaceCut> list) {
    std::sort(list.begin(), list.end(), [](const FaceCut& a, const FaceCut& b) { return a.position < b.position; });
    return list;
}

bool SameCuts(const std::vector<FaceCut>& a, const std::vector<FaceCut>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].position - b[i].position) > 1e-9) return false;
    return true;
}

// Face and edge go along with the point because TurnSideBarEnd needs both to find the neighbouring
// face at a bar end.
RaftBarVertex VertexOf(const FaceCut& cut) {
    RaftBarVertex v;
    v.point = cut.point;
    v.face = cut.face;
    v.edge = cut.edge;
    v.position = cut.position;
    return v;
}

// The point lies in the face's plane (within 1) and inside its loop, seen along the normal's
// largest component.
bool FaceHoldsPoint(const ModelFace& face, const sys::Point3d& p) {
    if (face.edges.empty()) return false;
    if (std::fabs((p - face.edges[0].a).Dot(face.normal)) > 1.0) return false;
    const double ax = std::fabs(face.normal.x);
    const double ay = std::fabs(face.normal.y);
    const double az = std::fabs(face.normal.z);
    // Dropping the largest component of the normal keeps the flattened loop from collapsing to a
    // line: a normal of (0.6, 0.8, 0) drops y and leaves x and z.
    const int drop = ax >= ay && ax >= az ? 0 : (ay >= az ? 1 : 2);
    const auto flat = [drop](const sys::Point3d& v) {
        return drop == 0 ? sys::Point2d(v.y, v.z) : drop == 1 ? sys::Point2d(v.x, v.z) : sys::Point2d(v.x, v.y);
    };
    const sys::Point2d q = flat(p);
    bool inside = false;
    for (const ModelFace::Edge& edge : face.edges) {
        const sys::Point2d a = flat(edge.a);
        const sys::Point2d b = flat(edge.b);
        // On the boundary (within 1) counts as on the face.
        const sys::Point2d ab = b - a;
        const double l2 = ab.Dot(ab);
        if (l2 > 0) {
            const double t = std::clamp((q - a).Dot(ab) / l2, 0.0, 1.0);
            if ((a + ab * t - q).Length() <= 1.0) return true;
        }
        // Each edge that a ray towards +x crosses flips the result. Counting only one end of an
        // edge as above takes a shared corner once, and it rules out a.y equal to b.y, so the
        // division cannot be by zero.
        if ((a.y > q.y) != (b.y > q.y) && q.x < a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

} // namespace

int RaftBarKind(int type) {
    switch (type) {
    case RaftRebarCalculation::kUBar:
        return ZrdRaftRebar::kUBars;
    case RaftRebarCalculation::kSideBar:
        return ZrdRaftRebar::kSideBars;
    default:
        return ZrdRaftRebar::kPitMouthBars;
    }
}

// Edge i starts at corner i and the last one closes the loop. FaceCut and CornerFace use this
// index, and edges[0].a serves elsewhere as a point of the face's plane.
ModelFace::ModelFace(const sys::SolidFaceRecord& face) : normal(face.normal) {
    const std::size_t n = face.corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        edges.push_back({face.corners[i], face.corners[(i + 1) % n]});
        box.Extend(face.corners[i]);
    }
}

// Cuts the face with the plane through origin square to m and appends the stretches inside the
// face. Positions are signed along measure; without it they are plain distances from origin, so
// the nearer end of a stretch comes first.
void ModelFace::PlaneCut(const sys::Point3d& origin, const sys::Point3d& m, const sys::Point3d* measure,
                         std::vector<FaceInterval>* out) const {
    std::vector<FaceCut> lower;
    std::vector<FaceCut> upper;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const sys::Point3d& a = edges[i].a;
        const sys::Point3d& b = edges[i].b;
        const double sa = (a - origin).Dot(m);
        const double sb = (b - origin).Dot(m);
        // A corner exactly in the plane lies above the lower border and below the upper one. An
        // edge from 0 to 100 therefore crosses only the upper border, and an edge lying in the
        // plane crosses neither.
        const bool crossesLower = (sa < -kBand) != (sb < -kBand);
        const bool crossesUpper = (sa > kBand) != (sb > kBand);
        if (!crossesLower && !crossesUpper) continue;
        if (sa == sb) continue;
        // The point is taken on the plane itself, not on the border crossed: distances of -30 and
        // 70 give 0.3 of the way from a to b.
        const sys::Point3d x = a + (b - a) * (sa / (sa - sb));
        FaceCut cut{x, measure != nullptr ? (x - origin).Dot(*measure) : (x - origin).Length(), this,
                    static_cast<int>(i)};
        if (crossesLower) lower.push_back(cut);
        if (crossesUpper) upper.push_back(cut);
    }
    lower = Paired(std::move(lower));
    upper = Paired(std::move(upper));
    const auto pairsOf = [out](const std::vector<FaceCut>& list) {
        for (std::size_t i = 0; i + 1 < list.size(); i += 2) out->push_back({list[i], list[i + 1]});
    };
    // Both borders agree where the plane passes through the inside of the face. Where it runs
    // along the face's rim, only one list is filled, and that one is used.
    if (SameCuts(lower, upper) || upper.empty()) {
        pairsOf(lower);
        return;
    }
    if (lower.empty()) {
        pairsOf(upper);
        return;
    }
    // The borders differ where the face changes width right at the plane. Each upper stretch is
    // then widened by the lower ones it meets: 0 to 1000 above and 0 to 3000 below give 0 to 3000.
    for (std::size_t i = 0; i + 1 < upper.size(); i += 2) {
        FaceInterval interval{upper[i], upper[i + 1]};
        for (std::size_t j = 0; j + 1 < lower.size(); j += 2) {
            if (lower[j].position > upper[i + 1].position || lower[j + 1].position < upper[i].position) continue;
            if (lower[j].position < interval.a.position) interval.a = lower[j];
            if (lower[j + 1].position > interval.b.position) interval.b = lower[j + 1];
        }
        out->push_back(interval);
    }
}

// Reads the covers in the order top, bottom, side. Without a factory the face list stays empty,
// and then no slab bar can be laid, as these are found on faces; pit-mouth bars do not need them.
RaftRebarCalculation::RaftRebarCalculation(const ZrdBasicModelClass& model, sys::SolidFactory* factory,
                                           const std::vector<sys::PartitionEdge>* partitionEdges,
                                           const sys::PartitionObj* partitions)
    : model_(model), partitionEdges_(partitionEdges), partitions_(partitions) {
    model.Covers(&covers_[0], &covers_[1], &covers_[2]);
    builder_ = std::make_unique<FoundationSolidBuilder>(model, covers_);
    if (factory == nullptr) return;
    sys::SolidHandle solid = builder_->Build(factory, true);
    sys::SolidFaceList list;
    if (solid != nullptr) factory->GetFaces(solid, true, list);
    factory->ReleaseSolid(solid);
    for (const sys::SolidFaceRecord& face : list) faces_.emplace_back(face);
}

// Starts from empty lists and counters, so it can be run again with another anchorage expression
// without keeping earlier bars.
void RaftRebarCalculation::Layout(const std::wstring& pitAnchorage) {
    bars_.clear();
    sets_.clear();
    sequence_ = 0;
    edgeGroup_ = 0;
    // The pit-mouth bars are counted from the model's pits before they are laid, so that the list
    // of a floor's bars is taken in one block and not moved whole each time it doubles.
    std::size_t pitBars = 0;
    for (const SumpPitParams& pit : model_.pits)
        if (!pit.mouthBars.spec.IsEmpty())
            pitBars += pit.outline.size() * RaftBarStations(pit.depth, pit.mouthBars.number).size();
    bars_.reserve(pitBars);
    for (const auto& item : builder_->items) {
        if (item->kind == SolidItem::kSlab) SlabBars(*item);
        else if (item->kind == SolidItem::kPitMouth) PitBars(*item, pitAnchorage);
    }
    MakeSets();
}

// Works along each edge of the outline moved in by the side cover: finds the stretches of the edge
// that take bars and the solid's faces lying on it, then lays U-shaped bars at stations along the
// edge and side bars at heights up the face.
void RaftRebarCalculation::SlabBars(const SolidItem& item) {
    const RaftParams& slab = *item.Slab();
    const bool uBars = !slab.uBars.spec.IsEmpty() && slab.IsUEdgeClosure();
    const bool sideBars = !slab.sideBars.spec.IsEmpty();
    if (!uBars && !sideBars) return;
    const int top = covers_[0];
    const int bottom = covers_[1];
    const int side = covers_[2];
    const int legLength = slab.UEdgeHookLength();
    const double zBottom = item.bottom + bottom;
    const double zTop = item.TopLevel() - top;
    const std::vector<sys::Point2d> q = OffsetClosedOutline(item.outline, side);
    const std::size_t n = q.size();
    // Corners of the moved and the original outline are matched by index below, so a slab whose
    // outline gains or loses corners in the offset gets no bars.
    if (n < 3 || item.outline.size() != n) return;
    for (std::size_t e = 0; e < n; ++e) {
        const std::size_t k0 = (e + n - 1) % n; // the edge from the last point first
        const std::size_t k1 = e;
        const sys::Point2d along = q[k1] - q[k0];
        const double length = along.Length();
        if (length <= 0.0) continue;
        const sys::Point2d u = along / length;
        std::vector<double> r;
        item.ClipExtents(&r, item.outline[k0], u, length);
        const double d0 = (q[k0] - item.outline[k0]).Dot(u);
        const double d1 = (q[k1] - item.outline[k0]).Dot(u);
        // Two stretches that both end outside the moved edge leave nothing of it. With d0 = 50 and
        // d1 = 4950, extents of 0, 40, 4960, 5000 skip the edge.
        if (r.size() == 4 && r[1] <= d0 + 1 && r[2] >= d1 - 1) continue;
        std::vector<std::pair<double, double>> stretches;
        // The extents are read as pairs of start and end; stretches shorter than 50 take no bars.
        for (std::size_t i = 1; i < r.size(); i += 2)
            if (r[i] - r[i - 1] >= 50.0) stretches.emplace_back(r[i - 1], r[i]);
        if (stretches.empty()) continue;
        const sys::Point3d p0 = PointAtLevel(q[k0], 0.0);
        const sys::Point3d u3(u.x, u.y, 0.0);
        // The edge direction turned a quarter to the left, which points into the slab when the
        // outline runs counter-clockwise. The U-bar legs follow it.
        const sys::Point3d w(-u.y, u.x, 0.0);
        std::vector<const ModelFace*> sides;
        for (const ModelFace& face : faces_) {
            // Keeps faces within about 1.4 degrees of the edge's vertical plane, facing either
            // way, and less than 2 from it. As w is horizontal, the level of p0 does not matter.
            if (std::fabs(face.normal.Dot(w)) < 0.9997 || face.edges.empty()) continue;
            if (std::fabs((face.edges[0].a - p0).Dot(w)) < 2.0) sides.push_back(&face);
        }
        if (uBars) {
            const int stock = StockLength(slab.uBars.spec);
            // Raised before use, so groups start at 1, and the bent ends of bars from different
            // edges never count as the same link.
            ++edgeGroup_;
            for (const double p : RaftBarStations(length, slab.uBars.number)) {
                const bool inside = std::any_of(stretches.begin(), stretches.end(),
                                                [p](const auto& s) { return s.first < p && p < s.second; });
                if (!inside) continue;
                const sys::Point3d at = p0 + u3 * p;
                std::vector<FaceInterval> cuts;
                for (const ModelFace* face : sides) face->PlaneCut(at, u3, nullptr, &cuts);
                // A bar needs exactly one unbroken upright stretch. Its two ends become the
                // corners of the U, and a leg goes inwards from each.
                if (cuts.size() == 1) {
                    const RaftBarVertex a = VertexOf(cuts[0].a);
                    const RaftBarVertex b = VertexOf(cuts[0].b);
                    RaftBarVertex legA;
                    legA.point = a.point + w * legLength;
                    legA.group = edgeGroup_;
                    legA.flags = RaftBarVertex::kBentEnd;
                    RaftBarVertex legB = legA;
                    legB.point = b.point + w * legLength;
                    bars_.emplace_back(sequence_, slab.uBars.spec, kUBar, stock,
                                       std::vector<RaftBarVertex>{legA, a, b, legB});
                }
                // A station without a usable cut still takes a number, whereas one outside the
                // stretches was passed over before it could.
                ++sequence_;
            }
        }
        if (sideBars) {
            int anchorage = 0;
            FoundationAnchorageLength(slab.sideBars.spec, &anchorage);
            const int sideStock = StockLength(slab.sideBars.spec);
            // Starting again at each edge makes the number count the heights from the bottom up.
            sequence_ = 0;
            // Starting 2 higher, with the rise 4 shorter, keeps the cutting planes off the levels
            // of the bottom and top covers, where they would run along the rim of a face.
            sys::Point3d at = PointAtLevel(q[k0], zBottom + 2);
            const double rise = std::fabs(zTop - zBottom) - 4;
            const int count = slab.sideBars.number;
            int step = 0;
            if (count == 1) {
                step = static_cast<int>(rise);
                at.z += slab.thickness / 2.0;
            } else if (count > 1) {
                // Here the number is a count of bars, not a spacing: thickness 1000, covers of 50
                // and 10 bars give a step of 900 / 9 = 100.
                step = (slab.thickness - top - bottom) / (count - 1);
            }
            const sys::Point3d up(0, 0, 1);
            for (const double h : MarchFromStart(rise, step)) {
                const sys::Point3d origin = at + up * h;
                std::vector<FaceInterval> cuts;
                for (const ModelFace* face : sides) face->PlaneCut(origin, up, &u3, &cuts);
                for (const FaceInterval& cut : cuts) {
                    for (const auto& [x0, x1] : stretches) {
                        // Each pair of face cut and stretch that overlaps by more than the
                        // tolerance gives a bar of its own, so an interrupted edge gets several
                        // bars with the same number.
                        if (!(x0 + 1 < cut.b.position && cut.a.position < x1 - 1)) continue;
                        RaftBarVertex a = VertexOf(cut.a);
                        RaftBarVertex b = VertexOf(cut.b);
                        // The bar is trimmed to the stretch: a cut from 0 to 6000 and a stretch
                        // from 2000 to 4000 leave 2000 to 4000.
                        if (cut.a.position < x0 - 1) {
                            a.point = origin + u3 * x0;
                            a.edge = 0;
                        }
                        if (x1 + 1 < cut.b.position) {
                            b.point = origin + u3 * x1;
                            b.edge = 0;
                        }
                        std::vector<RaftBarVertex> bar{a, b};
                        TurnSideBarEnd(&bar.front(), b, anchorage, true, &bar);
                        // The neighbour is looked up again because the first call may have put a
                        // vertex in front; the one before the last is still the bar's start point.
                        TurnSideBarEnd(&bar.back(), bar[bar.size() - 2], anchorage, false, &bar);
                        bars_.emplace_back(sequence_, slab.sideBars.spec, kSideBar, sideStock, std::move(bar));
                    }
                }
                ++sequence_;
            }
        }
    }
}

// Lays straight horizontal bars around the pit mouth, on the outline moved by the top cover in the
// opposite sense to the slab's. Heights run from the pit depth below the parent's top upwards; an
// item without a parent gets none.
void RaftRebarCalculation::PitBars(const SolidItem& item, const std::wstring& pitAnchorage) {
    const SumpPitParams& pit = *item.Pit();
    if (pit.mouthBars.spec.IsEmpty() || item.parent == nullptr) return;
    const double zTop = item.parent->TopLevel();
    const double zLow = zTop - pit.depth;
    const std::vector<sys::Point2d> q = OffsetClosedOutline(item.outline, -covers_[0]);
    const RebarSpec spec = pit.mouthBars.spec;
    const int d = spec.DiameterMm();
    const int concrete = FloorConcreteGrade(0, kFamilyFoundation);
    const int seismic = FloorSeismicGrade(0);
    const int big = d > 25 ? 1 : 0;
    int laFactor = 0;
    int laeFactor = 0;
    // Without an open document both factors stay 0, and so do la and lae in the expression.
    if (sys::Document* document = sys::OpenDocument()) {
        document->Query(2, &laFactor, concrete, static_cast<int>(spec.grade), big);
        document->Query(4, &laeFactor, concrete, static_cast<int>(spec.grade), seismic, big);
    }
    sys::ExpressionVariables variables;
    // The factors are multiples of the diameter: 35 with d = 20 makes the variable 700.
    sys::SetExpressionVariable(variables, "lae", d * laeFactor);
    sys::SetExpressionVariable(variables, "la", d * laFactor);
    sys::SetExpressionVariable(variables, "d", d);
    int anchorage = 0;
    DoubleToIntOrZero(sys::EvaluateExpression(variables, pitAnchorage.c_str(), sys::ExpressionBuiltinFunction),
                      &anchorage);
    const int stock = StockLength(spec);
    // The number is used as a spacing here, as for U-shaped bars.
    const std::vector<double> heights = MarchFromStart(pit.depth, pit.mouthBars.number);
    const std::size_t n = q.size();
    for (std::size_t e = 0; e < n; ++e) {
        const sys::Point2d& from = q[(e + n - 1) % n];
        const sys::Point2d along = q[e] - from;
        const double length = along.Length();
        if (length <= 0.0) continue;
        const sys::Point2d u = along / length;
        const sys::Point3d u3(u.x, u.y, 0.0);
        sequence_ = 0;
        const sys::Point3d at = PointAtLevel(from, zLow + 2);
        for (const double h : heights) {
            const sys::Point3d p = at + sys::Point3d(0, 0, h);
            RaftBarVertex a;
            // The bar passes both ends of the edge by the anchorage, so an edge of 3000 with 700
            // gives 4400. These vertices have neither face nor group, so any two of them pass
            // SameLink.
            a.point = p - u3 * anchorage;
            RaftBarVertex b;
            b.point = p + u3 * (length + anchorage);
            bars_.emplace_back(sequence_, spec, kPitBar, stock, std::vector<RaftBarVertex>{a, b});
            ++sequence_;
        }
    }
}

// Makes the sets family by family, so the U-shaped bars come first in the result, then the side
// bars, then the pit-mouth bars.
void RaftRebarCalculation::MakeSets() {
    // One walk over the bars files each family in laying order; each family's copy is then made
    // in one block of its own size, not grown by doubling on a floor's worth of bars.
    const int types[] = {kUBar, kSideBar, kPitBar};
    std::vector<std::size_t> family[3];
    for (std::size_t i = 0; i < bars_.size(); ++i)
        for (std::size_t t = 0; t < 3; ++t)
            if (bars_[i].type == types[t]) family[t].push_back(i);
    for (std::size_t t = 0; t < 3; ++t) {
        RaftBarGroup group(partitionEdges_, partitions_);
        group.bars.reserve(family[t].size());
        for (const std::size_t i : family[t]) group.bars.push_back(bars_[i]);
        // CreateRaftRebars empties the group it is given; as the group holds copies, the laid bars
        // remain in the list.
        CreateRaftRebars(group, model_.Handle(), &sets_, false);
    }
}

int RaftRebarCalculation::StockLength(RebarSpec spec) const {
    int stock = 0;
    if (sys::Document* document = sys::OpenDocument())
        document->Query(15, &stock, sys::GradeDiameter(spec.grade, spec.DiameterMm()));
    return stock;
}

// Anchors one end of a side bar: round the corner onto the adjoining face where there is one,
// otherwise by lengthening the bar straight on. Without an anchorage the end stays as it is.
void RaftRebarCalculation::TurnSideBarEnd(RaftBarVertex* x, const RaftBarVertex& next, int anchorage, bool atStart,
                                          std::vector<RaftBarVertex>* bar) const {
    if (anchorage <= 0) return;
    const sys::Point3d t = (x->point - next.point).Normalized();
    const ModelFace* own = x->face;
    const ModelFace* corner = own != nullptr ? CornerFace(*own, x->edge, x->point) : nullptr;
    // The bar may turn only if the adjoining face looks the way the bar is heading and really
    // reaches the bar's end; otherwise it runs straight on.
    if (corner != nullptr && corner->normal.Dot(t) > 0 && FaceHoldsPoint(*corner, x->point)) {
        std::vector<FaceInterval> cuts;
        corner->PlaneCut(x->point, sys::Point3d(0, 0, 1), nullptr, &cuts);
        if (!cuts.empty()) {
            const sys::Point2d a(own->normal.x, own->normal.y);
            const sys::Point2d b(corner->normal.x, corner->normal.y);
            // Rounding can push the product of two unit vectors just past 1, for which acos has no
            // result, hence the clamp.
            const double angle = std::acos(std::clamp(a.Normalized().Dot(b.Normalized()), -1.0, 1.0));
            const double zTurn = corner->normal.Cross(own->normal).z;
            sys::Point3d turned = t;
            // The bar turns by the angle between the two normals, towards the side the adjoining
            // face runs to. Heading +x on a face with normal -y, it meets a face with normal +x:
            // zTurn is -1, the axis is +z, and the bar goes on towards +y.
            turned.RotateAboutAxis(sys::Point3d(0, 0, zTurn <= 0 ? 1 : -1), angle);
            RaftBarVertex bent;
            bent.point = x->point + turned * anchorage;
            bent.face = corner;
            bent.flags = RaftBarVertex::kBentEnd;
            // The end x points to lies inside this vector, so it must not be read after the
            // insertion, which may move the vertices.
            if (atStart)
                bar->insert(bar->begin(), bent);
            else
                bar->push_back(bent);
            return;
        }
    }
    x->point = x->point + t * anchorage;
}

// Finds the first other face that meets own along the given edge near x, or null if there is none
// or the index does not fit.
const ModelFace* RaftRebarCalculation::CornerFace(const ModelFace& own, int edge, const sys::Point3d& x) const {
    if (edge < 0 || static_cast<std::size_t>(edge) >= own.edges.size()) return nullptr;
    const sys::Point3d& e0 = own.edges[static_cast<std::size_t>(edge)].a;
    const sys::Point3d& e1 = own.edges[static_cast<std::size_t>(edge)].b;
    const double length = (e1 - e0).Length();
    if (length <= 0) return nullptr;
    const sys::Point3d dir = (e1 - e0) * (1.0 / length);
    for (const ModelFace& face : faces_) {
        if (&face == &own) continue;
        // The face's box, widened by 5, rules out distant faces before the costlier tests.
        if (x.x < face.box.min.x - 5 || x.x > face.box.max.x + 5 || x.y < face.box.min.y - 5 ||
            x.y > face.box.max.y + 5 || x.z < face.box.min.z - 5 || x.z > face.box.max.z + 5)
            continue;
        // Nearly parallel faces continue the same side and form no corner to turn round.
        if (std::fabs(face.normal.Dot(own.normal)) > 0.999997 || face.edges.empty()) continue;
        const sys::Point3d& origin = face.edges[0].a;
        // Both ends of the edge must lie in the other face's plane, or the faces do not meet along
        // it.
        if (std::fabs((e0 - origin).Dot(face.normal)) > 1e-4 || std::fabs((e1 - origin).Dot(face.normal)) > 1e-4)
            continue;
        for (const ModelFace::Edge& other : face.edges) {
            // Neighbouring faces may run along their common edge in opposite directions, so both
            // orders are tried.
            const bool same = ((other.a - e0).Length() <= 2 && (other.b - e1).Length() <= 2) ||
                              ((other.a - e1).Length() <= 2 && (other.b - e0).Length() <= 2);
            if (same) return &face;
            const sys::Point3d od = other.b - other.a;
            if (od.Length() <= 0 || std::fabs(od.Normalized().Dot(dir)) < 0.9996) continue;
            const double s0 = (other.a - e0).Dot(dir);
            const double s1 = (other.b - e0).Dot(dir);
            // Faces of unequal size share only part of an edge. With own edge 0 to 1000 and the
            // other from -200 to 300, the overlap is 300, and 50 is enough.
            const double overlap = std::min(length, std::max(s0, s1)) - std::max(std::min(s0, s1), 0.0);
            if (overlap >= 50) return &face;
        }
    }
    return nullptr;
}

// Appends each set to the floor and collects the ids other than 0; rebarIds may be null. The sets
// are kept, so a second call hands over the same ones again.
void RaftRebarCalculation::Store(sys::Transaction* transaction, std::vector<std::uint64_t>* rebarIds) {
    for (ZrdRaftRebar& set : sets_) {
        const std::uint64_t id = AppendEntityToFloor(&set, transaction);
        if (id != 0 && rebarIds != nullptr) rebarIds->push_back(id);
    }
}

} // namespace korvath
