/*
 * Builds the solid of a foundation from its slabs and sump pits, with a SolidFactory doing the
 * geometry. The constructor makes the slab items, links neighbouring slabs by joints, then adds an
 * outer body and a mouth for each pit that overlaps a slab. Build unites slabs and outer bodies,
 * subtracts the mouths and clips the result to the model's outline; with deduct set, the concrete
 * covers are taken into account. Items point to the model's records, to each other and to the
 * builder, so the model must outlive the builder and the builder must stay where it was
 * constructed.
 */
#include "plugins/korvath/basemodel/foundation_solid_builder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/common/plan_grid.h"
#include "plugins/korvath/basemodel/zrd_basic_model_class.h"
#include "plugins/korvath/common/points_box.h"
#include "plugins/korvath/foundation/raft_params.h"
#include "plugins/korvath/foundation/sump_pit_params.h"
#include "tolvek/sys/geometry/polygon.h"

namespace korvath {
namespace {

// Unites b into a, releasing both operands; a null result replaces the running solid.
sys::SolidHandle Fold(sys::SolidFactory& factory, sys::SolidHandle a, sys::SolidHandle b, int operation) {
    // Without a running solid a union starts from b, while an intersection or difference stays
    // empty and b must be released here. In every case the caller gives up both handles and goes
    // on with the returned one.
    if (a == nullptr) return operation == 0 ? b : (factory.ReleaseSolid(b), nullptr);
    if (b == nullptr) return a;
    sys::SolidHandle result = factory.Combine(a, b, operation);
    factory.ReleaseSolid(a);
    factory.ReleaseSolid(b);
    return result;
}

constexpr int kUnion = 0;
constexpr int kIntersection = 1;
constexpr int kDifference = 2;

} // namespace

// Moves each corner along the bisector of its two edge normals; a positive d goes inwards for a
// counter-clockwise outline. At the corner (0, 0) of a square with d = 50 the normals are (1, 0)
// and (0, 1), cosHalf is 0.7071 and the step is 70.71, which lands on (50, 50).
std::vector<sys::Point2d> OffsetClosedOutline(const std::vector<sys::Point2d>& outline, double d) {
    const std::size_t n = outline.size();
    if (n < 3 || d == 0.0) return outline;
    std::vector<sys::Point2d> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& prev = outline[(i + n - 1) % n];
        const sys::Point2d& here = outline[i];
        const sys::Point2d& next = outline[(i + 1) % n];
        const sys::Point2d a = (here - prev).Normalized();
        const sys::Point2d b = (next - here).Normalized();
        // Inwards of a counter-clockwise outline is to the left of travel.
        const sys::Point2d na(-a.y, a.x);
        const sys::Point2d nb(-b.y, b.x);
        const sys::Point2d bisector = na + nb;
        const double cosHalf = bisector.Length() / 2.0;
        // Where the outline doubles back on itself the normals cancel out and the division below
        // would blow up, so the corner moves along one normal only.
        if (cosHalf < 1e-9) {
            out.push_back(here + na * d);
            continue;
        }
        out.push_back(here + bisector.Normalized() * (d / cosHalf));
    }
    return out;
}

// Tests vertices both ways, because a pit lying wholly inside a slab has no slab vertex in it. One
// vertex inside is enough; on the border it takes three, since two can come from merely touching
// along an edge.
bool PitOverlapsSlab(const std::vector<sys::Point2d>& slab, const std::vector<sys::Point2d>& pit) {
    int onBorder = 0;
    for (const sys::Point2d& p : slab) {
        const int r = sys::PointInPolygon2d(pit, p);
        if (r == 1) return true;
        if (r == -1) ++onBorder;
    }
    if (onBorder >= 3) return true;
    int back = 0;
    for (const sys::Point2d& p : pit) {
        const int r = sys::PointInPolygon2d(slab, p);
        if (r == 1) return true;
        if (r == -1) ++back;
    }
    return back > 2;
}

// A slab is complete after this. A pit mouth has only its outline and box, and an outer pit
// nothing but its record and kind; the builder sets their levels and the outer outline once the
// host slab is known.
SolidItem::SolidItem(const void* record, int itemKind, std::uint64_t floorId) : source(record), kind(itemKind) {
    if (kind == kSlab) {
        const auto* slab = static_cast<const RaftParams*>(record);
        slab->OutlinePoints(&outline);
        bottom = slab->BottomLevel(floorId);
        height = slab->thickness;
        edges = BuildOutlineEdges(outline);
    } else if (kind == kPitMouth) {
        static_cast<const SumpPitParams*>(record)->OutlinePoints(&outline);
    }
    if (!outline.empty()) box = BoxOf(outline);
}

sys::SolidHandle SolidItem::MakeSolid(sys::SolidFactory& factory, bool deduct) {
    // The covers are read from the builder at call time, which is why the builder may set them
    // after the items are made. An item without a builder has no cover.
    const int ct = builder != nullptr ? builder->topCover : 0;
    const int cb = builder != nullptr ? builder->bottomCover : 0;
    const int cs = builder != nullptr ? builder->sideCover : 0;
    const int count = static_cast<int>(outline.size());
    if (count < 3) return nullptr;
    switch (kind) {
    case kSlab: {
        sys::SolidHandle solid =
            deduct ? factory.CreateSolid(outline.data(), outline.data(), count, bottom, height, -cs, -cb, -ct)
                   : factory.CreateSolid(outline.data(), outline.data(), count, bottom, height, 0, 0, 0);
        std::vector<sys::SolidHandle> extra;
        for (SlabJoint& joint : joints)
            if (joint.lower == this) joint.MakeSolids(factory, &extra, deduct);
        for (sys::SolidHandle piece : extra) solid = Fold(factory, solid, piece, kUnion);
        return solid;
    }
    case kPitMouth:
        // The mouth is cut out of the body, so its first two offsets have the opposite sign to
        // those of a slab.
        return deduct ? factory.CreateSolid(outline.data(), outline.data(), count, bottom, height, ct, ct, -ct)
                      : factory.CreateSolid(outline.data(), outline.data(), count, bottom, height, 0, 0, 0);
    case kOuterPit: {
        const SumpPitParams* pit = Pit();
        // Five bottom covers are added so that the body reaches up into its host slab and the
        // union has an overlap to join. With a depth of 1000 and a cover of 50 the height is 1250,
        // which ends 250 above the underside of the host.
        const int h = 5 * cb + height;
        std::vector<std::vector<sys::Point2d>> rings;
        pit->Outlines(&rings, h);
        // Both outlines go to the factory with one shared count, so they must have the same number
        // of points.
        if (rings.size() < 3 || rings[2].size() != outline.size()) return nullptr;
        const double o = deduct ? -cb : 0.0;
        return factory.CreateSolid(outline.data(), rings[2].data(), count, bottom, h, o, o, o);
    }
    default:
        return nullptr;
    }
}

// Appends pairs of distances from q along u where joint segments lie on that line, clamped to 0
// and length. u must be a unit vector, as the cosine and the distances are plain dot products.
void SolidItem::ClipExtents(std::vector<double>* out, const sys::Point2d& q, const sys::Point2d& u,
                            double length) const {
    const sys::Point2d normal(-u.y, u.x);
    std::size_t appended = 0;
    for (const SlabJoint& joint : joints) {
        // Slabs at one level are one body along their border: the joint keeps only the
        // cover envelope whole there, and no edge bar runs inside the concrete.
        if (joint.oneLevel) continue;
        for (const BorderSegment& segment : joint.segments) {
            const sys::Point2d along = segment.end - segment.start;
            const double l = along.Length();
            if (l <= 0.0) continue;
            const double cosine = along.Dot(u) / l;
            // Passes only segments within about 0.44 degrees of the line, in either direction.
            if (std::fabs(cosine) < 0.99997) continue;
            if (std::fabs((segment.end - q).Dot(normal)) > 2.0) continue;
            if (std::fabs((segment.start - q).Dot(normal)) > 1e-6) continue;
            // Puts the ends in order along u, so that a is not greater than b for the clamping
            // below.
            const sys::Point2d first = cosine > 0 ? segment.start : segment.end;
            const sys::Point2d second = cosine > 0 ? segment.end : segment.start;
            const double a = (first - q).Dot(u);
            const double b = (second - q).Dot(u);
            if (a <= length && b >= 0.0) {
                // With length 5000, a segment from -200 to 1200 gives 0 and 1200.
                out->push_back(std::max(a, 0.0));
                out->push_back(std::min(b, length));
                appended += 2;
            }
        }
    }
    // Sorts only the values added by this call, so what the caller had in the list stays in place.
    // The values remain start and end pairs as long as the segments do not overlap.
    if (appended > 2) std::sort(out->end() - static_cast<std::ptrdiff_t>(appended), out->end());
}

FoundationSolidBuilder::FoundationSolidBuilder(const ZrdBasicModelClass& model, const int* covers)
    : outline(model.outline) {
    const std::uint64_t floorId = model.BlockId();
    for (const RaftParams& slab : model.slabs) {
        auto item = std::make_unique<SolidItem>(&slab, SolidItem::kSlab, floorId);
        item->builder = this;
        items.push_back(std::move(item));
    }
    // Taken before the pits are added: the first slabCount items are the slabs, and the grid
    // indexes below are used directly as item indexes. NeighbourCandidates depends on it too.
    slabCount = static_cast<int>(items.size());
    const std::vector<std::vector<std::size_t>> candidates = NeighbourCandidates();
    for (std::size_t i = 0; i < candidates.size(); ++i)
        for (const std::size_t j : candidates[i]) DetectJoint(*items[i], *items[j]);
    std::vector<sys::Bound2d> slabBoxes;
    for (int i = 0; i < slabCount; ++i) slabBoxes.push_back(items[static_cast<std::size_t>(i)]->box);
    const PlanGrid slabGrid(slabBoxes);
    for (const SumpPitParams& pit : model.pits) {
        auto mouth = std::make_unique<SolidItem>(&pit, SolidItem::kPitMouth, floorId);
        SolidItem* host = nullptr;
        // Only a slab whose box meets the pit's can hold a vertex of it or be held by it; the
        // first such slab in record order takes the pit.
        for (const std::size_t i : slabGrid.Meeting(mouth->box, 1.0))
            if (PitOverlapsSlab(items[i]->outline, mouth->outline)) {
                host = items[i].get();
                break;
            }
        if (host == nullptr) continue; // a pit outside every slab takes no part
        host->attached.push_back(mouth.get());
        mouth->parent = host;
        auto outer = std::make_unique<SolidItem>(&pit, SolidItem::kOuterPit, floorId);
        std::vector<std::vector<sys::Point2d>> rings;
        pit.Outlines(&rings, host->height);
        if (rings.size() > 1) outer->outline = rings[1];
        outer->parent = mouth.get();
        outer->height = pit.depth;
        outer->bottom = host->bottom - pit.depth;
        if (!outer->outline.empty()) outer->box = BoxOf(outer->outline);
        mouth->attached.push_back(outer.get());
        // For a host from -500 to 0 and a depth of 1000, the mouth runs from -1000 to 0 and the
        // outer body starts at -1500, which leaves 500 of concrete under the pit.
        mouth->bottom = host->TopLevel() - pit.depth;
        mouth->height = pit.depth;
        outer->builder = this;
        mouth->builder = this;
        // Moving the owners into the list does not move the items, so the raw pointers in attached
        // and parent stay valid as the list grows.
        items.push_back(std::move(outer));
        items.push_back(std::move(mouth));
    }
    if (covers != nullptr) {
        topCover = covers[0];
        bottomCover = covers[1];
        sideCover = covers[2];
    }
}

// Links two slabs that share border segments, unless CompareLevels gives 0. When both bottoms are
// equal, a counts as the lower one.
void FoundationSolidBuilder::DetectJoint(SolidItem& a, SolidItem& b) {
    const RaftParams* ra = a.Slab();
    const RaftParams* rb = b.Slab();
    if (ra == nullptr || rb == nullptr) return;
    const int levels = ra->CompareLevels(*rb);
    if (levels == 0) return;
    if (!b.box.Intersects(a.box)) return;
    // The candidate lists can name a pair twice, once from each slab, and the joint must be
    // recorded only once.
    for (const SlabJoint& joint : a.joints)
        if ((joint.upper == &a && joint.lower == &b) || (joint.upper == &b && joint.lower == &a)) return;
    SolidItem& lower = b.bottom < a.bottom ? b : a;
    SolidItem& upper = b.bottom < a.bottom ? a : b;
    if (lower.edges.empty()) lower.edges = BuildOutlineEdges(lower.outline);
    if (upper.edges.empty()) upper.edges = BuildOutlineEdges(upper.outline);
    SlabJoint joint;
    joint.segments = FindSharedSegments(lower.edges, upper.edges);
    if (joint.segments.empty()) return;
    joint.upper = &upper;
    joint.lower = &lower;
    joint.oneLevel = levels == 1;
    // The copy has to come before the move, which empties the joint. Each slab needs its own,
    // because ClipExtents looks only at the joints of its item.
    lower.joints.push_back(joint);
    upper.joints.push_back(std::move(joint));
}

std::vector<std::vector<std::size_t>> FoundationSolidBuilder::NeighbourCandidates() const {
    const std::size_t n = static_cast<std::size_t>(slabCount);
    std::vector<sys::Bound2d> boxes;
    for (std::size_t i = 0; i < n; ++i) boxes.push_back(items[i]->box);
    const PlanGrid grid(boxes);
    std::vector<std::vector<std::size_t>> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = grid.Meeting(boxes[i], 0.0);
        out[i].erase(std::remove(out[i].begin(), out[i].end(), i), out[i].end());
    }
    return out;
}

// The caller owns the returned handle; null means that there was nothing to build or a step
// failed.
sys::SolidHandle FoundationSolidBuilder::Build(sys::SolidFactory* factory, bool deduct) const {
    if (factory == nullptr) return nullptr;
    sys::SolidHandle result = nullptr;
    bool first = true;
    int lo = INT_MAX;
    int hi = INT_MIN;
    for (const auto& item : items) {
        // Mouths wait for the second pass. Cut any earlier, a hole could be filled again by a slab
        // or outer body united after it.
        if (item->kind == SolidItem::kPitMouth) continue;
        if (item->kind == SolidItem::kSlab) {
            lo = std::min(lo, item->bottom);
            hi = std::max(hi, item->TopLevel());
        }
        sys::SolidHandle solid = item->MakeSolid(*factory, deduct);
        if (solid == nullptr) continue;
        if (first) {
            result = solid;
            first = false;
        } else {
            result = Fold(*factory, result, solid, kUnion);
        }
    }
    if (result == nullptr) return nullptr;
    for (const auto& item : items) {
        if (item->kind != SolidItem::kPitMouth) continue;
        // Lowers the clip to the underside of the outer pit: a host bottom at -500 and a depth of
        // 1000 give -1500.
        if (item->parent != nullptr) lo = std::min(lo, item->parent->bottom - item->height);
        if (sys::SolidHandle pit = item->MakeSolid(*factory, deduct)) {
            sys::SolidHandle next = factory->Combine(result, pit, kDifference);
            factory->ReleaseSolid(result);
            factory->ReleaseSolid(pit);
            result = next;
            if (result == nullptr) return nullptr;
        }
    }
    const std::vector<sys::Point2d> clip = deduct ? OffsetClosedOutline(outline, sideCover) : outline;
    if (clip.size() < 3) return result;
    // With lo at -1500 and hi at 0 the prism starts at -1510 and is 1510 high. It has 10 to spare
    // below and ends level with the highest slab top.
    sys::SolidHandle prism = factory->CreateSolid(clip.data(), clip.data(), static_cast<int>(clip.size()), lo - 10,
                                                  std::abs(hi - lo) + 10, 0, deduct ? -bottomCover : 0,
                                                  deduct ? -topCover : 0);
    // An unclipped solid is not handed out when the prism fails, and the running solid is released
    // first.
    if (prism == nullptr) {
        factory->ReleaseSolid(result);
        return nullptr;
    }
    return Fold(*factory, result, prism, kIntersection);
}

} // namespace korvath
