/*
 * Sorts the rafts of a floor into groups that touch or overlap and gives each group the piers,
 * pits and slope edges lying on it. BuildRaftGroups seeds a group with one raft and grows it
 * through TryJoin, which also records junction lines and the prisms to cut from overlapped rafts;
 * AddRaft then claims the members on the newcomer. BuildSeams compares the rafts in pairs and so
 * wants a finished group. Groups own their cut prisms but hold plain pointers into the shapes
 * vector, which must not grow or move while they are in use.
 */
#include "plugins/nostrel/calc/raft_group.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/geometry/polygon.h"

namespace nostrel {

namespace {

bool ClipsIntersection(const FoundationShape* shape) {
    return shape->Kind() == 1 && static_cast<const ZrdRaft*>(shape->member)->ClipsOverlap();
}

bool Holds(const FoundationShape* shape, const std::vector<FoundationShape*>& list) {
    return std::find(list.begin(), list.end(), shape) != list.end();
}

// On the outline or inside it, with the library's point-in-polygon rule.
bool OnOrInside(const sys::Point2d& p, const std::vector<sys::Point2d>& outline) {
    return outline.size() >= 3 && sys::PointInPolygon2d(outline, p) != 0;
}

} // namespace

// The value arrives in one byte, so it lies between 0 and 255, and it stays 0 without an
// application or document.
int ProjectFoundationCover(int entry) {
    std::uint8_t value = 0;
    sys::Application* app = Host();
    if (sys::Document* document = app != nullptr ? app->GetDocument() : nullptr)
        document->Query(9, &value, entry);
    return value;
}

// A member cover of 0 stands for no cover of its own, and the project's entry 0 takes its place.
int ResolveCover(int memberCover) {
    return memberCover != 0 ? memberCover : ProjectFoundationCover(0);
}

RaftGroup::RaftGroup(bool calculation, FoundationShape* raft, std::vector<FoundationShape>* shapes,
                     const ShapePlanIndex* index)
    : forCalculation(calculation ? 1 : 0) {
    if (calculation) {
        covers[0] = ProjectFoundationCover(1);
        covers[1] = ProjectFoundationCover(0);
        covers[2] = ProjectFoundationCover(0);
    }
    if (raft != nullptr && shapes != nullptr) AddRaft(raft, *shapes, index);
}

FoundationModelSettings RaftGroup::ModelSettings() const {
    FoundationModelSettings settings;
    settings.forRebar = forCalculation != 0;
    for (int i = 0; i < 3; ++i)
        settings.covers[i] = covers[i];
    return settings;
}

// Keys are positions in rafts, and a raft without cuts gets no key. The prisms stay owned by
// cutSolids, so the map is good only while the group keeps them.
CutSolidMap RaftGroup::CutMap() const {
    CutSolidMap map;
    for (std::size_t i = 0; i < rafts.size(); ++i) {
        const auto found = cutSolids.find(rafts[i]);
        if (found == cutSolids.end()) continue;
        auto& list = map[static_cast<int>(i)];
        for (const auto& prism : found->second)
            list.push_back(prism.get());
    }
    return map;
}

// Returns -1 for a raft already in the group, 0 when no contact is found, 1 once it is added. Two
// rafts with the same clip flag join along a shared edge, two with different flags by overlapping
// in plan. The search goes on after the first hit, because junctions and cuts are needed against
// the other rafts too.
int RaftGroup::TryJoin(FoundationShape* r, std::vector<FoundationShape>& shapes, const ShapePlanIndex* index) {
    if (Holds(r, rafts)) return -1;
    r->BuildEdges();
    const bool rClips = ClipsIntersection(r);
    bool joined = false;
    for (FoundationShape* a : rafts) {
        if (a->box.IsEmpty() || r->box.IsEmpty() || !a->box.Intersects(r->box)) continue;
        if (ClipsIntersection(a) == rClips) {
            a->BuildEdges();
            bool done = false;
            for (const ShapeEdge& ea : a->edges) {
                const double lenA = (ea.end - ea.start).Dot(ea.direction);
                for (const ShapeEdge& er : r->edges) {
                    if (!ea.box.Intersects(er.box)) continue;
                    const double cosine = ea.direction.Dot(er.direction);
                    if (std::fabs(cosine) < 0.99997) continue;
                    if (std::fabs((ea.start - er.start).Dot(ea.direction.Perpendicular())) > 2.0) continue;
                    // Both ends of er are measured along ea, swapped when the edges run in
                    // opposite directions. For ea from 0 to 6000 and er from 8000 to 2000, t0 is
                    // 2000 and t1 is 8000, then 6000 after clipping, so the shared stretch is 2000
                    // to 6000. Stretches shorter than 5 do not count.
                    double t0 = ((cosine >= 0 ? er.start : er.end) - ea.start).Dot(ea.direction);
                    double t1 = ((cosine >= 0 ? er.end : er.start) - ea.start).Dot(ea.direction);
                    if (!(t0 < lenA - 1.0)) continue;
                    t1 = std::min(t1, lenA);
                    t0 = std::max(t0, 0.0);
                    if (t0 + 5.0 > t1) continue;
                    joined = true;
                    // Outside the calculation no junctions are recorded, so one shared edge
                    // settles this pair.
                    if (!forCalculation) {
                        done = true;
                        break;
                    }
                    junctions.emplace_back(ea.start + ea.direction * t0, ea.start + ea.direction * t1);
                }
                if (done) break;
            }
        } else {
            PlanPolygons overlap;
            double area = 0.0;
            if (!IntersectionPolygons(a->outline, r->outline, &overlap, &area) || overlap.empty()) continue;
            joined = true;
            // c is the raft whose clip flag is set, and o is the one that gets cut.
            FoundationShape* c = rClips ? r : a;
            FoundationShape* o = rClips ? a : r;
            const double z0 = c->bottom - 100000.0;
            for (const auto& polygon : overlap) {
                // The prism runs through both rafts with room to spare. With c's bottom at -500
                // and the higher top at 200, z0 is -100500 and h is 101700, so it ends at 1200.
                const double h = std::fabs(z0 - std::max(c->top, o->top)) + 1000.0;
                auto prism = std::make_unique<sys::Solid2>();
                prism->BuildPrism(polygon.data(), polygon.data(), static_cast<int>(polygon.size()), z0, h,
                                  reinterpret_cast<std::intptr_t>(c->member));
                // o may be the newcomer, which is not in rafts yet; CutMap finds it once AddRaft
                // has run.
                cutSolids[o].push_back(std::move(prism));
                if (forCalculation) {
                    const std::size_t n = polygon.size();
                    for (std::size_t k = 0; k < n; ++k)
                        junctions.emplace_back(polygon[(k + n - 1) % n], polygon[k]);
                }
            }
        }
    }
    if (!joined) return 0;
    // This waits until the loop is over, since AddRaft appends to the list the loop walks through.
    AddRaft(r, shapes, index);
    return 1;
}

void RaftGroup::AddRaft(FoundationShape* r, std::vector<FoundationShape>& shapes, const ShapePlanIndex* index) {
    rafts.push_back(r);
    if (r->box.IsEmpty()) return;
    // The boxes go first, the member's kind (a virtual call) only for what lies on the raft.
    const auto offer = [&](FoundationShape& m) {
        if (m.box.IsEmpty() || !m.box.Intersects(r->box)) return;
        const int kind = m.Kind();
        if (kind == 1) return;
        std::vector<FoundationShape*>* target = nullptr;
        std::size_t tested = m.outline.size();
        if (kind == 4) {
            target = &slopeEdges;
            tested = std::min<std::size_t>(tested, 2);
        } else if (kind == 3) {
            target = &piers;
        } else if (kind == 2) {
            target = &pits;
        } else {
            return;
        }
        // A member lying on two rafts of the group is offered twice but listed once.
        if (Holds(&m, *target)) return;
        // One outline point on the raft is enough, and for a slope edge only the first two are
        // tried. The claimed flag keeps the member out of the leftover group but does not stop
        // another group from taking it too.
        for (std::size_t i = 0; i < tested; ++i) {
            if (!OnOrInside(m.outline[i], r->outline)) continue;
            m.claimed = 1;
            target->push_back(&m);
            break;
        }
    };
    if (index == nullptr) {
        for (FoundationShape& m : shapes)
            offer(m);
        return;
    }
    // The index answers with positions in shapes, so it must come from the boxes of this same
    // vector in the same order.
    for (const std::size_t i : index->Meeting(r->box))
        offer(shapes[i]);
}

void RaftGroup::BuildSeams() {
    if (rafts.size() < 2) return;
    for (std::size_t i = 0; i < rafts.size(); ++i) {
        FoundationShape* a = rafts[i];
        if (a->outline.size() <= 2) continue;
        for (std::size_t j = 0; j < rafts.size(); ++j) {
            FoundationShape* b = rafts[j];
            if (j == i || b->outline.size() <= 2 || ClipsIntersection(b)) continue;
            if (std::max(a->bottom, b->bottom) > std::min(a->top, b->top)) continue;
            PlanPolygons overlap;
            double area = 0.0;
            IntersectionPolygons(a->outline, b->outline, &overlap, &area);
            // With an overlap of 200 or more, both orders of a pair can make seams, each on its
            // own a. A thinner contact is skipped once the pair has seams in either order, as the
            // same line would come twice.
            if (area >= 200.0) {
                for (const auto& polygon : overlap)
                    AddRaftSeams(a, b, polygon);
                continue;
            }
            const bool known = std::any_of(seams.begin(), seams.end(), [&](const RaftSeam& s) {
                return (s.raft == a->member && s.neighbour == b->member) ||
                       (s.raft == b->member && s.neighbour == a->member);
            });
            if (!known) AddRaftSeams(a, b, b->outline);
        }
    }
}

void RaftGroup::AddRaftSeams(FoundationShape* a, FoundationShape* b, std::vector<sys::Point2d> polygon) {
    const std::size_t n = polygon.size();
    std::vector<std::pair<sys::Point2d, sys::Point2d>> spans;
    for (std::size_t k = 0; k < n; ++k) {
        const sys::Point2d& from = polygon[(k + n - 1) % n];
        const sys::Point2d u = (polygon[k] - from).Normalized();
        const int length = static_cast<int>((polygon[k] - from).Dot(u));
        a->CollinearSpans(from, u, length, spans);
        for (const auto& [p, q] : spans) {
            RaftSeam seam;
            seam.points[0] = p;
            seam.points[1] = q;
            seam.points[2] = q;
            seam.points[3] = p;
            // The seam covers the levels both rafts share: -800 to 0 against -500 to -100 gives
            // -500 to -100.
            seam.top = std::min(a->top, b->top);
            seam.bottom = std::max(a->bottom, b->bottom);
            seam.neighbour = b->member;
            seam.raft = a->member;
            seams.push_back(seam);
        }
    }
}

void BuildRaftGroups(bool forCalculation, std::vector<FoundationShape>& shapes,
                     std::vector<RaftGroup>& groups) {
    std::vector<FoundationShape*> pending;
    std::vector<sys::Bound2d> boxes;
    boxes.reserve(shapes.size());
    for (FoundationShape& s : shapes) {
        boxes.push_back(s.box);
        if (s.Kind() == 1) pending.push_back(&s);
    }
    // Every pending raft is offered to the groups in order from the first pending raft again
    // after each change, and the first that joins is taken. A join test that failed fails
    // again until its group changes, and only the group made last can have changed: so the
    // first pending raft that joins any group is the first that joins that one. And a raft
    // joins only where its box meets the box of one of the group's rafts: the pending rafts
    // worth offering are those that the group's rafts' boxes meet, in pending order. That
    // gives the same groups in the same order as offering every pending raft each time, with
    // the join tests of neighbours only.
    const ShapePlanIndex shapeIndex(std::move(boxes));
    std::vector<sys::Bound2d> pendingBoxes;
    pendingBoxes.reserve(pending.size());
    for (const FoundationShape* r : pending)
        pendingBoxes.push_back(r->box);
    const ShapePlanIndex pendingIndex(std::move(pendingBoxes));
    std::vector<std::uint8_t> waiting(pending.size(), 1);
    std::size_t left = pending.size();
    std::size_t last = pending.size(); // past the last waiting raft
    std::set<std::size_t> candidates;  // waiting rafts near the last group, by pending position
    const auto taken = [&](std::size_t p) {
        // The flag is cleared before the lookup, because the raft's box meets itself and it would
        // come back as a candidate.
        waiting[p] = 0;
        --left;
        candidates.erase(p);
        while (last > 0 && waiting[last - 1] == 0)
            --last;
        for (const std::size_t q : pendingIndex.Meeting(pending[p]->box))
            if (waiting[q] != 0) candidates.insert(q);
    };
    if (left != 0) {
        // The first pending raft seeds the first group.
        groups.emplace_back(forCalculation, pending.front(), &shapes, &shapeIndex);
        taken(0);
    }
    while (left != 0) {
        std::size_t joined = pending.size();
        // Say raft 0 touches 2, 2 touches 1, and 3 stands alone. Seeding 0 makes 2 a candidate,
        // taking 2 adds 1, and then no candidate is left, so 3 seeds the second group: {0, 2, 1}
        // and {3}. A candidate that failed stays in the set and is tried again once the group has
        // grown.
        for (const std::size_t q : candidates) {
            if (groups.back().TryJoin(pending[q], shapes, &shapeIndex) != 1) continue;
            joined = q;
            break;
        }
        if (joined != pending.size()) {
            taken(joined);
            continue;
        }
        // No pending raft joins any group: the last one seeds the next.
        candidates.clear();
        groups.emplace_back(forCalculation, pending[last - 1], &shapes, &shapeIndex);
        taken(last - 1);
    }
    // Piers and pits that no raft claimed share one last group without rafts. Unclaimed slope
    // edges are not collected.
    RaftGroup leftover(forCalculation, nullptr, nullptr);
    for (FoundationShape& s : shapes) {
        if (s.claimed != 0) continue;
        if (s.Kind() == 3) leftover.piers.push_back(&s);
        if (s.Kind() == 2) leftover.pits.push_back(&s);
    }
    if (!leftover.piers.empty() || !leftover.pits.empty()) groups.push_back(std::move(leftover));
}

} // namespace nostrel
