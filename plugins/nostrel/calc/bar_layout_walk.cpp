/*
 * Lays the bars of one layer over the faces of the foundation or pier solid. LayoutLayer gathers
 * the layer's panels, drops those the layer does not apply to, and works out direction, start,
 * extent and bar spec for each one left. WalkPositions then moves a cutting plane across the
 * panel, turns each cut into shaped bar runs and emits them as groups into the context's lists. A
 * single BarLayoutWalk is reused for all panels, so its fields have to be set for a panel before
 * its walk begins.
 */
#include "plugins/nostrel/calc/bar_layout_walk.h"

#include <algorithm>
#include <cmath>

#include "plugins/nostrel/calc/cut_faces_by_plane.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/split_bar_segment.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "plugins/nostrel/rules/raft_setting_values.h"

namespace nostrel {

namespace {

constexpr double kProjectionSlope = -0.173648; // the normal's z of a face 10 degrees off level

// The face's tag holds the address of its member as an integer; a zero tag gives null, which
// callers test before using the member.
ZrdBase* FaceMember(const sys::SolidFace* face) {
    return reinterpret_cast<ZrdBase*>(face->tag);
}

const sys::Point3d& FirstVertex(const sys::SolidFace* face) {
    return *face->edges.front().first;
}

sys::Point3d Flat(const sys::Point2d& p) {
    return {p.x, p.y, 0};
}

int Thickness(const ZrdBase* member) {
    // The cast to a raft is valid only for member kind 1, so any other member, or none, counts as
    // having no thickness.
    return member != nullptr && member->MemberKind() == 1 ? static_cast<const ZrdRaft*>(member)->thickness
                                                          : 0;
}

sys::RebarAltSpacingSpec LayerSpec(const ZrdBase* member, int code) {
    // The lowest byte is the first diameter, the next the second, and the upper half the spacing
    // word: 0x00C81410 splits into 16, 20 and 0x00C8. Starting from zero gives an empty spec if
    // nothing is filled in.
    std::uint32_t packed = 0;
    member->GetRebarParam(&packed, code);
    sys::RebarAltSpacingSpec spec;
    spec.diameterByte = static_cast<std::uint8_t>(packed & 0xFF);
    spec.secondDiameterByte = static_cast<std::uint8_t>((packed >> 8) & 0xFF);
    spec.word = static_cast<std::uint16_t>(packed >> 16);
    return spec;
}

// A raft's side-bar spacing over a height; count receives the side-bar count.
int SideBarSpacing(const ZrdBase* member, double height, int* count) {
    *count = 0;
    if (member == nullptr || member->MemberKind() != 1) return 0;
    const auto* raft = static_cast<const ZrdRaft*>(member);
    *count = raft->sideBars.count;
    if (*count == 0 || raft->thickness < 100 || height < 100) return 0;
    // A single bar goes at mid-height; more are spread with one at each end, so 5 bars over 800
    // lie 200 apart. The count is reported even where the spacing returned is 0.
    if (*count == 1) return static_cast<int>(height / 2);
    return static_cast<int>(height / (*count - 1));
}

} // namespace

BarLayoutWalk::BarLayoutWalk(RaftCalcContext& c, int code, const std::vector<sys::PartitionEdge>* edges,
                             sys::PartitionTask* partitions)
    : layerCode(code), context(&c), barSet(edges, partitions) {}

sys::Point3d PanelStartAndExtent(const LayerPanel& panel, double* length, sys::Point2d* barDir,
                                 sys::Point3d* distDir) {
    // The spacing direction depends on the face: across the bars in plan for a level face looking
    // up, straight up for a vertical one, and up the slope otherwise.
    const sys::Point3d n = panel.front()->plane.normal;
    if (std::fabs(n.z) > 0.9997) {
        *distDir = {-barDir->y, barDir->x, 0};
        if (distDir->x < 0) *distDir = -*distDir;
    } else if (std::fabs(n.z) < 1e-5) {
        *distDir = {0, 0, 1};
    } else {
        // Looks for two low vertices, whose line in plan is taken as the level direction of the
        // slope. Heights within 1 of each other count as equal, so small noise does not change the
        // choice.
        const sys::Point3d* a = nullptr;
        const sys::Point3d* b = nullptr;
        for (const sys::SolidFace* f : panel)
            for (const auto& edge : f->edges) {
                const sys::Point3d* v = edge.first;
                if (a == nullptr) {
                    a = v;
                } else if (b == nullptr) {
                    b = v;
                } else if (a->z <= v->z + 1) {
                    if (v->z + 1 < b->z) b = v;
                } else {
                    a = v;
                }
            }
        if (a != nullptr && b != nullptr) {
            // The cross product with the normal lies in the face and at right angles to the level
            // line. If it points down, it is reversed together with the caller's bar direction.
            const sys::Point2d u = sys::Point2d(b->x - a->x, b->y - a->y).Normalized();
            *distDir = Flat(u).Cross(n);
            if (distDir->z < 0) {
                *distDir = -*distDir;
                *barDir = -*barDir;
            }
        }
    }
    // Measures the vertices from an arbitrary one along both directions. If they range from -500
    // to 2500 along the spacing direction, the length is 3000 and the start lies 500 back from
    // that vertex. The start is a corner of the bounding rectangle, so on an irregular panel it
    // can lie off the faces.
    const sys::Point3d o = FirstVertex(panel.front());
    double aMin = 1e300, aMax = -1e300, bMin = 1e300;
    for (const sys::SolidFace* f : panel)
        for (const auto& edge : f->edges) {
            const sys::Point3d d = *edge.first - o;
            const double a = d.Dot(*distDir), b = d.Dot(Flat(*barDir));
            aMin = std::min(aMin, a);
            aMax = std::max(aMax, a);
            bMin = std::min(bMin, b);
        }
    *length = std::fabs(aMin - aMax);
    return o + Flat(*barDir) * bMin + *distDir * aMin;
}

sys::Point3d SidePanelStartAndExtent(const LayerPanel& panel, sys::Point2d* barDir, double* height,
                                     double* length) {
    sys::Point3d dir, base, top;
    bool haveBase = false, haveTop = false;
    for (const sys::SolidFace* f : panel)
        for (const auto& edge : f->edges) {
            const sys::Point3d& p0 = *edge.first;
            const sys::Point3d& p1 = *edge.second;
            // The lowest edge whose ends differ by less than 2 in height gives the bar direction
            // and the base line; the height is measured from there to the highest vertex.
            if (std::fabs(p0.z - p1.z) < 2 && (!haveBase || p0.z < base.z)) {
                dir = (p1 - p0).Normalized();
                base = p0;
                haveBase = true;
            }
            for (const sys::Point3d* p : {&p0, &p1})
                if (!haveTop || p->z > top.z) {
                    top = *p;
                    haveTop = true;
                }
        }
    double lo = 1e300, hi = -1e300;
    for (const sys::SolidFace* f : panel)
        for (const auto& edge : f->edges) {
            const double t = (*edge.first - base).Dot(dir);
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
    *length = std::fabs(lo - hi);
    *barDir = sys::Point2d(dir.x, dir.y);
    *height = std::fabs((top - base).z);
    // The start slides along the base line to the panel's extreme in the bar direction, since the
    // lowest edge need not begin there.
    return base + dir * lo;
}

void BarLayoutWalk::WalkPositions(int length, sys::Point3d start) {
    barSet.runs.clear();
    const sys::SolidFace* firstFace = panel->front();
    ZrdBase* member = FaceMember(firstFace);
    // Margins from the panel's two edges to the first and last bar; they are defaults that
    // ComputeStartDistances can change, as it can the spacing.
    int startDist = 50, endDist = 50;
    int s = spec.Spacing();
    double L = length;
    if (layerCode == 10) {
        int count = 0;
        // The side bars' spacing comes from their count over the panel's height, and is written
        // back to the spec because the stepping below reads it from there.
        s = SideBarSpacing(member, L, &count);
        spec.SetSpacing(s);
        startDist = 0;
        if (count == 1) {
            start = start + distDir * s;
            // The lone bar's start is now at mid-height. A remaining length of 1 passes the zero
            // test yet is below endDist, so the loop stops after this one position.
            L = 1;
        }
    } else {
        ComputeStartDistances(&startDist, &endDist, &s, &firstFace->plane.normal);
    }
    if (s == 0 || L == 0) return;
    const sys::GradeDiameter first = spec.Spec();
    const sys::GradeDiameter second = spec.SecondSpec();
    sys::GradeDiameter current = first;
    if (startDist != 0) {
        start = start + distDir * startDist;
        // From here on L is the distance left between the current cutting plane and the far edge.
        L -= startDist;
    }
    int posIndex = 0;
    // In these layers the cut points are moved one unit against the face normal, and the segments
    // keep the order of the cut.
    const bool mouth = layerCode == 8 || layerCode == 9 || layerCode == 23 || layerCode == 24;
    const sys::Point3d offset = mouth ? -firstFace->plane.normal : sys::Point3d();
    // The last step may be shorter than the spacing; the groups are emitted with the layer's
    // spacing all the same, since their bar counts are worked out from it: the short step
    // would count the whole run at that pitch.
    double step = s;
    std::vector<BarSegment> segments, pieces;
    for (;;) {
        segments.clear();
        CutFacesByPlane(*panel, start, cutNormal, segments);
        int barsHere = 0;
        for (BarSegment& segment : segments) {
            BarHit* a = &segment.start;
            BarHit* b = &segment.end;
            // Slivers under 10 along the cut are not worth a bar and do not count towards the
            // position.
            if (std::fabs(b->param - a->param) < 10) continue;
            const sys::Point2d d =
                sys::Point2d(b->point.x - a->point.x, b->point.y - a->point.y).Normalized();
            if (mouth) {
                a->point = a->point + offset;
                b->point = b->point + offset;
            } else {
                // Segments are turned to run with the bar direction, so that start and end mean
                // the same side at each position.
                if (layerCode != 11 && d.Dot(barDir) < 0) std::swap(segment.start, segment.end);
                // A middle layer lies at its own depth also when its ends were swapped.
                if (layerCode == 4 || layerCode == 5) {
                    a->point.z = start.z;
                    b->point.z = start.z;
                }
            }
            if (layerCode == 11) {
                // Only a cut that spans the full depth between the covers counts: with a thickness
                // of 800 and covers of 50 and 50, lengths from 698 to 702 pass.
                const int depth = Thickness(a->Member()) - context->covers[0] - context->covers[1];
                if (std::fabs(std::fabs(a->param - b->param) - depth) > 2) continue;
            }
            const bool bottom = layerCode == 2 || layerCode == 3;
            const bool top = (layerCode == 0 || layerCode == 1) && FirstVertex(firstFace).z > 0.997;
            if (bottom || top) {
                const int r = SplitBarSegment(*context, segment, current, pieces, top);
                // Zero means the segment stays whole and falls through to the plain run below.
                // Otherwise the pieces replace it, and for -1 the position index moves on before
                // they are filed under it.
                if (r != 0) {
                    if (r == -1) {
                        ++posIndex;
                    } else {
                        ++barsHere;
                    }
                    for (const BarSegment& piece : pieces) {
                        barSet.runs.emplace_back(piece.start, piece.end, cutNormal, posIndex, layerCode,
                                                 current);
                        barSet.runs.back().ShapeEnds(*context);
                    }
                    continue;
                }
            }
            ++barsHere;
            barSet.runs.emplace_back(segment.start, segment.end, cutNormal, posIndex, layerCode, current);
            barSet.runs.back().ShapeEnds(*context);
        }
        // A position without bars uses no index, so the alternation of the two diameters carries
        // on unbroken across an opening.
        if (barsHere > 0) ++posIndex;
        const double S = spec.Spacing();
        if (L <= endDist) break;
        // Decides whether the next step is the closing one. With a 1000 panel, spacing 200 and
        // margins of 50, bars fall at 50, 250, 450, 650 and 850; the remaining 150 is at least 110
        // and over 100, so a last step of 100 puts a bar at 950. For a 940 panel only 90 remains
        // after 850, and the walk ends there.
        if ((S <= L && L < S + endDist) || (L <= S && L >= 0.55 * S && L > 2 * endDist)) {
            step = L - endDist;
            L = 0;
        } else if (L < S || step < 1) {
            break;
        } else {
            L -= step;
        }
        // The index has already advanced, so even positions take the first diameter and odd ones
        // the second.
        if (second.DiameterInt() != 0) current = posIndex % 2 == 0 ? first : second;
        start = start + distDir * step;
    }
    if (barSet.runs.empty()) return;
    const bool alternating = spec.secondDiameterByte != 0;
    if (layerCode == 11) {
        barSet.EmitCountedGroups(s, context->uBarRebars);
    } else if (layerCode >= 16 && layerCode <= 19) {
        RaftRebarList* list = nullptr;
        // Pier bars go into that pier's own list, found through the member of the first run's
        // start; without a member or a list they are not emitted.
        if (ZrdBase* pier = barSet.runs.front().start.Member()) context->MemberLists(pier, &list, nullptr);
        if (list != nullptr) barSet.EmitGroups(*list, distDir, s, alternating);
    } else {
        // For spacing in plan the walk's direction was stretched beyond unit length, so the groups
        // get its plan direction at unit length to go with the spacing s.
        const sys::Point3d spread = spacedInPlan ? sys::Point3d(distDir.x, distDir.y, 0).Normalized() : distDir;
        barSet.EmitGroups(context->addRebars, spread, s, alternating);
    }
}

void LayoutLayer(RaftCalcContext& context, int code, const std::vector<sys::PartitionEdge>* partitionEdges,
                 sys::PartitionTask* partitions) {
    const sys::Solid2* solid = code >= 16 && code <= 19 ? context.PierSolid() : context.FoundationSolid();
    std::vector<LayerPanel> panels;
    GatherLayerPanels(solid, code, context.covers[1], false, &context.seams, panels);
    if (panels.empty()) return;
    BarLayoutWalk walk(context, code, partitionEdges, partitions);
    for (LayerPanel& p : panels) {
        if (!p.empty() && (code == 8 || code == 9 || code == 12 || code == 13) &&
            std::fabs(p.front()->plane.normal.z) < 1e-6) {
            // On vertical panels of these layers only pit faces that pass the pit's own side test
            // stay; the predicate returns true for a face to remove, and a panel emptied this way
            // is skipped below.
            std::erase_if(p, [code](const sys::SolidFace* face) {
                const ZrdBase* m = FaceMember(face);
                if (m == nullptr || m->MemberKind() != 2) return true;
                std::vector<sys::Point3d> corners;
                for (const auto& edge : face->edges) corners.push_back(*edge.first);
                return !static_cast<const ZrdCatch*>(m)->FaceSideTest(corners, face->plane.normal, code);
            });
        }
        if (p.empty()) continue;
        const sys::SolidFace* f = p.front();
        const double nz = f->plane.normal.z;
        ZrdBase* m = FaceMember(f);
        if (code <= 3) {
            // Top and bottom bars over slope-edge faces run as the panel's raft lays them. A
            // panel of slope-edge faces alone would take the raft of the seam it stands on, but
            // the seams name no slope edge, so such a panel lays nothing.
            const auto raftFace = std::find_if(p.begin(), p.end(), [](const sys::SolidFace* face) {
                const ZrdBase* member = FaceMember(face);
                return member != nullptr && member->MemberKind() != 4;
            });
            if (raftFace == p.end()) continue;
            m = FaceMember(*raftFace);
        }
        if (m == nullptr) continue;
        // Layer codes come in pairs, the even one for the x direction and the odd one for the
        // other.
        const bool x = code % 2 == 0;
        if (m->MemberKind() == 1) static_cast<const ZrdRaft*>(m)->BarDirection(&walk.barDir, x);
        if (m->MemberKind() == 2) static_cast<const ZrdCatch*>(m)->LayerDirection(&walk.barDir, x);
        if (m->MemberKind() == 3) static_cast<const ZrdZD*>(m)->LayerDirection(&walk.barDir, x);
        if (code != 10 && code != 11 && std::fabs(nz) < 0.99) {
            const sys::Point2d q = sys::Point2d(f->plane.normal.x, f->plane.normal.y).Normalized();
            // On a sloped or vertical face the bars must follow the level line of the face to
            // within about 4.4 degrees; a layer running more across it is left out here.
            if (std::fabs(walk.barDir.Dot(q.Perpendicular())) < 0.997) continue;
        }
        walk.panel = &p;
        walk.spacedInPlan = false;
        double length = 0;
        sys::Point3d start;
        if (code == 10 || code == 11) {
            double height = 0;
            start = SidePanelStartAndExtent(p, &walk.barDir, &height, &length);
            if (code == 10) {
                // Side bars are level, so the plane moves upwards and the extent to walk is the
                // height in place of the panel's length.
                walk.distDir = walk.cutNormal = {0, 0, 1};
                length = height;
            } else {
                // Here the plane stands across the base line and moves along it, so each cut is
                // upright.
                walk.distDir = walk.cutNormal = Flat(walk.barDir);
            }
        } else {
            // A copy, because the call may reverse it on a slope while walk.barDir has to stay as
            // the member gave it.
            sys::Point2d d = walk.barDir;
            start = PanelStartAndExtent(p, &length, &d, &walk.distDir);
            if ((code == 18 || code == 19) && context.HasRadialPier(m)) {
                // Beside radial bars the horizontal bars are cut level.
                walk.cutNormal = {0, 0, 1};
            } else {
                // The cutting plane holds the bar direction: upright for level and sloped faces,
                // level for vertical ones, where an upright plane along the wall would not cut
                // across it.
                walk.cutNormal = std::fabs(nz) >= 1e-6 ? sys::Point3d(-d.y, d.x, 0) : sys::Point3d(0, 0, 1);
            }
            // A pit set to space its horizontal bars by projection spaces them in plan on a
            // wall steeper than 10 degrees: the walk's step along the slope grows so that each
            // step covers one spacing in plan.
            if ((code == 12 || code == 13) && m->MemberKind() == 2 && nz < kProjectionSlope &&
                m->SpacesByProjection()) {
                // If the spacing direction has a plan part of 0.5 and the length is 2000, h is
                // 1000 and the direction doubles: a step of 200 moves 400 along the slope and 200
                // in plan. The length becomes h to match.
                const double h = sys::Point2d(walk.distDir.x, walk.distDir.y).Length() * length;
                if (h > 0) {
                    walk.distDir = walk.distDir * (length / h);
                    length = h;
                    walk.spacedInPlan = true;
                }
            }
        }
        // Read again for each panel, since the member can differ and the side-bar walk overwrites
        // the spacing in the spec.
        walk.spec = LayerSpec(m, code);
        if (!walk.spec.Spec().IsValid()) continue;
        if (code == 4 || code == 5 || code == 11)
            walk.layerDepth = Thickness(m) - context.covers[0] - context.covers[1];
        if (code == 4 || code == 5) {
            // One more gap than there are middle layers: a depth of 900 with 2 layers gives c 3
            // and step 300, so they are walked 300 and 600 below the start. With no middle layers
            // the loop does not run.
            const int c = static_cast<const ZrdRaft*>(m)->MiddleLayerCount() + 1;
            const int step = walk.layerDepth / c;
            for (int j = 1; j < c; ++j)
                walk.WalkPositions(static_cast<int>(length), start - sys::Point3d(0, 0, 1) * (j * step));
        } else {
            walk.WalkPositions(static_cast<int>(length), start);
        }
    }
}

} // namespace nostrel
