/*
 * Finds count texts by way of leader lines and pairs marked boxes with them. FindBoxedBarGroups
 * takes each closed four-vertex polyline, counts the bars in it and picks the first entity with an
 * end on its border. FindLeaderText looks for a text beside that entity; failing that,
 * FollowLeaderToText moves on piece by piece through FindJoiningLine and looks again after each
 * move. Entities and texts are passed around as list indexes, with -1 for nothing found, and null
 * entries are passed over.
 */
#include "plugins/pellimor/library/boxed_bar_groups.h"

#include <cmath>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/geometry/segment_measures.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"

namespace pellimor {
namespace {

constexpr wchar_t kCorner[] = L"角";

bool OnSegment(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& p) {
    return PointOnSegment(a.x, a.y, b.x, b.y, p.x, p.y);
}

// Only an end lying on the other segment counts, not a crossing: (0,0)-(10,0) and (5,-5)-(5,5)
// cross at (5,0) but do not join, while (5,0)-(5,5) does. This keeps lines that merely cross a
// leader out of its chain.
bool Joins(const sys::Point2d& p0, const sys::Point2d& p1, const sys::Point2d& q0, const sys::Point2d& q1) {
    return OnSegment(q0, q1, p0) || OnSegment(q0, q1, p1) || OnSegment(p0, p1, q0) || OnSegment(p0, p1, q1);
}

// Both arguments must be unit vectors. A difference of 0.01 in a component is about half a degree
// near an axis; opposite vectors such as (1,0) and (-1,0) differ by 2 and do not match.
bool SameDirection(const sys::Point2d& u, const sys::Point2d& v) {
    return std::fabs(u.x - v.x) <= 0.01 && std::fabs(u.y - v.y) <= 0.01;
}

// A point near the leader: a line as a whole, a polyline by its first or last segment.
bool NearLeader(const sys::CadEntity& leader, const sys::Matrix44& offset, const sys::Point2d& p, double limit) {
    if (leader.HasTag("line")) {
        const auto& line = static_cast<const sys::CadLine&>(leader);
        return PointNearSegment(p, line.StartPoint(&offset), line.EndPoint(&offset), limit);
    }
    if (leader.HasTag("poly")) {
        const auto& poly = static_cast<const sys::CadPolyline&>(leader);
        const int n = poly.VertexCount();
        // Below two vertices there is no segment for the indexes 1 and n - 2 to reach. With
        // exactly two, both tests measure the same segment.
        if (n < 2) return false;
        return PointNearSegment(p, poly.GetVertex(0, &offset).point, poly.GetVertex(1, &offset).point, limit) ||
               PointNearSegment(p, poly.GetVertex(n - 2, &offset).point, poly.GetVertex(n - 1, &offset).point,
                                limit);
    }
    return false;
}

} // namespace

bool PointNearSegment(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b, double limit) {
    return DistancePointToSegment(a.x, a.y, b.x, b.y, p.x, p.y, true) <= limit;
}

bool IsBarCountText(const std::wstring& text) {
    sys::RebarCountSpec spec;
    return spec.ParsePrefix(text.c_str(), nullptr) != nullptr;
}

sys::Bound2d DrawnTextBox(const sys::CadText& text, const sys::Matrix44& offset) {
    if (sys::Editor* editor = sys::OpenEditor()) {
        sys::Bound2d drawn;
        // The editor only measures; the text stays as the drawing holds it.
        editor->MeasureDrawable(drawn, const_cast<sys::CadText*>(&text));
        if (!drawn.IsEmpty()) return drawn;
    }
    // offset is needed only for this estimate. It moves the insertion point, while height and
    // width are used as they are: "4C25" with height 300 and width factor 0.7 gives a box 300 *
    // 0.7 * 4 = 840 wide and 300 high.
    const sys::Point2d p = offset.TransformPoint2d(text.Position());
    const double h = text.Height();
    const double width = h * text.WidthFactor() * static_cast<double>(text.Text().size());
    return sys::Bound2d(p, sys::Point2d(p.x + width, p.y + h));
}

void EntitySegment(const sys::CadEntity& entity, const sys::Matrix44& offset, sys::Point2d& p0, sys::Point2d& p1) {
    // Both ends are reset first, so an entity without a straight piece does not leave the caller's
    // old points in place.
    p0 = p1 = sys::Point2d();
    if (entity.HasTag("line")) {
        const auto& line = static_cast<const sys::CadLine&>(entity);
        p0 = line.StartPoint(&offset);
        p1 = line.EndPoint(&offset);
    } else if (entity.HasTag("poly")) {
        const auto& poly = static_cast<const sys::CadPolyline&>(entity);
        if (poly.VertexCount() == 2) {
            p0 = poly.GetVertex(0, &offset).point;
            p1 = poly.GetVertex(1, &offset).point;
        }
    }
}

int FindJoiningLine(int a, int b, const std::vector<const sys::CadEntity*>& entities, bool skipParallel) {
    if (a < 0 || static_cast<std::size_t>(a) >= entities.size() || entities[a] == nullptr) return -1;
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    sys::Point2d p0, p1;
    EntitySegment(*entities[a], offset, p0, p1);
    // Taken as first end minus second, like the candidates in the lambda; mixing the two orders
    // would flip the sign and make segments that run the same way look different.
    const sys::Point2d along = p0.Subtract(p1).Normalized();
    const auto joins = [&](const sys::Point2d& q0, const sys::Point2d& q1) {
        if (skipParallel && SameDirection(q0.Subtract(q1).Normalized(), along)) return false;
        return Joins(p0, p1, q0, q1);
    };
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const int index = static_cast<int>(i);
        const sys::CadEntity* e = entities[i];
        if (index == a || index == b || e == nullptr) continue;
        if (e->HasTag("line")) {
            const auto& line = static_cast<const sys::CadLine&>(*e);
            if (joins(line.StartPoint(&offset), line.EndPoint(&offset))) return index;
        } else if (e->HasTag("poly")) {
            const auto& poly = static_cast<const sys::CadPolyline&>(*e);
            for (int j = 0; j + 1 < poly.VertexCount(); ++j)
                if (joins(poly.GetVertex(j, &offset).point, poly.GetVertex(j + 1, &offset).point)) return index;
        }
    }
    return -1;
}

int FindLeaderText(const sys::CadEntity& leader, const std::vector<const sys::CadText*>& texts) {
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    const double reach = CurrentRecognitionTolerances().LeaderReach;
    int found = -1;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const sys::CadText* text = texts[i];
        if (text == nullptr || !IsBarCountText(text->Text())) continue;
        const sys::Bound2d box = DrawnTextBox(*text, offset);
        const sys::Point2d points[] = {box.min,
                                       {box.max.x, box.min.y},
                                       {box.min.x, box.max.y},
                                       box.max,
                                       sys::Point2d::MidPoint(box.min, box.max)};
        // The break ends only this loop over the five points. The loop over the texts runs on, so
        // a later match replaces an earlier one: with texts 2 and 5 both in reach, 5 is returned.
        for (const sys::Point2d& p : points) {
            if (NearLeader(leader, offset, p, reach)) {
                found = static_cast<int>(i);
                break;
            }
        }
    }
    return found;
}

int FollowLeaderToText(int a, int b, const std::vector<const sys::CadEntity*>& entities,
                       const std::vector<const sys::CadText*>& texts, int depth) {
    int d = FindJoiningLine(a, b, entities, true);
    if (d == -1) {
        // Through a collinear continuation to the next bend.
        d = FindJoiningLine(a, b, entities, false);
        // The continuation d runs the same way as a, so for straight pieces the search from d
        // passes over a by its direction, although a is not excluded by index.
        if (d != -1) d = FindJoiningLine(d, b, entities, true);
    }
    if (d != -1) {
        const int t = FindLeaderText(*entities[d], texts);
        if (t != -1) return t;
    }
    if (d == -1 || depth < 1) return -1;
    // Naming a as the piece to avoid keeps the walk from turning straight back. depth bounds it
    // where pieces form a ring: from 5 the calls run down to 0, so at most 6 joined pieces are
    // tried for a text.
    return FollowLeaderToText(d, a, entities, texts, depth - 1);
}

void FindBoxedBarGroups(const std::vector<const sys::CadEntity*>& entities,
                        const std::vector<const sys::CadText*>& texts, const DaYang& detail,
                        std::vector<const sys::CadPolyline*>& groupBoxes, std::vector<int>& groupTexts) {
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    std::vector<DianJin_Base*> bars;
    detail.GetBarDots(bars);
    for (std::size_t c = 0; c < entities.size(); ++c) {
        const sys::CadEntity* e = entities[c];
        if (e == nullptr || !e->HasTag("poly")) continue;
        const auto& box = static_cast<const sys::CadPolyline&>(*e);
        if (!box.IsClosed() || box.VertexCount() != 4) continue;
        std::vector<sys::PolyVertex> polygon;
        for (int k = 0; k < 4; ++k) polygon.emplace_back(box.GetVertex(k, &offset).point);
        // Only the result 2 counts as inside. In a detail without bars, inside and bars.size() are
        // both 0, so every box is skipped.
        std::size_t inside = 0;
        for (const DianJin_Base* bar : bars)
            if (LocatePointInPolygon(bar->Position(), polygon) == 2) ++inside;
        // A box round every bar is the outline or a frame, not a marking.
        if (inside == bars.size()) continue;

        int leader = -1;
        for (std::size_t i = 0; i < entities.size() && leader == -1; ++i) {
            const sys::CadEntity* l = entities[i];
            // The box itself must be left out, since its own first vertex lies on its border and
            // would make it its own leader.
            if (i == c || l == nullptr) continue;
            sys::Point2d start, end;
            if (l->HasTag("line")) {
                start = static_cast<const sys::CadLine&>(*l).StartPoint(&offset);
                end = static_cast<const sys::CadLine&>(*l).EndPoint(&offset);
            } else if (l->HasTag("poly")) {
                const auto& poly = static_cast<const sys::CadPolyline&>(*l);
                if (poly.VertexCount() < 1) continue;
                start = poly.GetVertex(0, &offset).point;
                end = poly.GetVertex(poly.VertexCount() - 1, &offset).point;
            } else {
                continue;
            }
            if (LocatePointInPolygon(start, polygon) == 1 || LocatePointInPolygon(end, polygon) == 1)
                leader = static_cast<int>(i);
        }
        if (leader == -1) return;

        int t = FindLeaderText(*entities[leader], texts);
        // The box goes in as the piece to avoid, so the first step does not run from the leader
        // onto the box it touches.
        if (t == -1) t = FollowLeaderToText(leader, static_cast<int>(c), entities, texts, 5);
        if (t == -1) continue;
        const std::wstring& s = texts[t]->Text();
        // A text with "角" is not paired here; RecognizeBarNotations tries such texts in its
        // corner-box pass. Box and text are pushed together so that equal positions belong
        // together, and the stored pointer refers to the caller's entity, which must outlive
        // groupBoxes.
        if (s.find(kCorner) == std::wstring::npos && IsBarCountText(s)) {
            groupBoxes.push_back(&box);
            groupTexts.push_back(t);
        }
    }
}

} // namespace pellimor
