// Interactive edits of a member: its grips and their moves, the vertex grip, numbering,
// the straight/arc toggle, breaking and connecting.
#include <algorithm>
#include <cmath>
#include <memory>

#include "plugins/zelmont/beam/beam_form_edge.h"
#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/beam_form_requests.h"
#include "plugins/zelmont/beam/span_geometry.h"
#include "plugins/zelmont/beam/whole_millimetres.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/common/host_access.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/ui/text/text_string.h"

namespace zelmont {

namespace {

// Span grips are numbered from 16 up, so this number is never taken for one of them.
constexpr int kLabelGrip = 1;

bool PointOnOrIn(const sys::Point2d& p, const std::vector<sys::Point2d>& outline) {
    return PointInOutline(p, outline) != 0;
}

} // namespace

// Span i gets grip numbers from 16 * (i + 1): plus 0 for its start, 1 for its end and 4 for the
// middle of an arc. Span 1 thus has 32, 33 and, when curved, 36; MoveGrip decodes them.
void ZrdMBFouces::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr || spans.empty()) return;
    AdoptSpans();
    for (int i = 0; i < SpanCount(); ++i) {
        const BeamFormSpan& span = spans[static_cast<std::size_t>(i)];
        const int n = (i + 1) * 16;
        grips->Add(sys::PointAtLevel(span.start, 0.0), n);
        grips->Add(sys::PointAtLevel(span.end, 0.0), n + 1);
        EdgeArc arc;
        if (span.bulge != 0.0f && EdgeArcOf(span.start, span.end, span.bulge, &arc)) {
            const sys::Point2d middle = arc.PointAt(0.5);
            grips->Add(sys::PointAtLevel(
                           middle.Add((middle - arc.center).Normalized().Multiply(span.Width() / 2)), 0.0),
                       n + 4);
        }
    }
    // Removing spans does not adjust labelSpan, so it can point past the end; the label then goes
    // to the last span.
    int i = labelSpan;
    if (i >= SpanCount()) {
        labelDirection = {};
        i = SpanCount() - 1;
    }
    spans[static_cast<std::size_t>(i)].PlaceLabel();
    grips->Add(sys::PointAtLevel(labelBase.Add(labelDirection.Perpendicular().Multiply(labelOffset)), 0.0),
               kLabelGrip);
}

void ZrdMBFouces::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool commit) {
    if (grip == nullptr || spans.empty()) return;
    AdoptSpans();
    const int index = grip->Index();
    sys::Point3d position;
    grip->Position(position);
    if (index == kLabelGrip) {
        const sys::Point2d q(position.x + drag.offset.x, position.y + drag.offset.y);
        int best = -1;
        double bestDistance = 0;
        for (int s = 0; s < SpanCount(); ++s) {
            std::vector<sys::Point2d> axis;
            spans[static_cast<std::size_t>(s)].Centreline(&axis);
            for (std::size_t k = 0; k + 1 < axis.size(); ++k) {
                const sys::Point2d d = (axis[k + 1] - axis[k]).Normalized();
                const double t = (q - axis[k]).Dot(d);
                // Only segments onto which the point projects between their ends compete; when
                // there is none, the label stays where it was.
                if (t < 0 || t > (axis[k + 1] - axis[k]).Length()) continue;
                const double distance = std::fabs((q - axis[k]).Cross(d));
                if (best < 0 || distance < bestDistance) {
                    best = s;
                    bestDistance = distance;
                }
            }
        }
        if (best < 0) return;
        std::vector<sys::Point2d> axis;
        spans[static_cast<std::size_t>(best)].Centreline(&axis);
        double total = 0;
        for (std::size_t k = 0; k + 1 < axis.size(); ++k)
            total += (axis[k + 1] - axis[k]).Length();
        double along = 0;
        bool left = true;
        sys::Point2d foot = axis.front();
        for (std::size_t k = 0; k + 1 < axis.size(); ++k) {
            const sys::Point2d seg = axis[k + 1] - axis[k];
            const double l = seg.Length();
            const sys::Point2d d = seg.Normalized();
            const double t = (q - axis[k]).Dot(d);
            if (t >= 0 && t < l) {
                along += t;
                foot = axis[k].Add(d.Multiply(t));
                left = d.Cross(q - axis[k]) > 0;
                break;
            }
            along += l;
            foot = axis[k + 1];
            left = d.Cross(q - axis[k]) > 0;
        }
        labelSpan = static_cast<std::uint8_t>(best);
        // One byte holds twice the whole percentage along the axis, plus 1 on the right side. A
        // foot 1500 along an axis of 6000 gives 50 on the left and 51 on the right; the largest
        // value, 201, still fits.
        int place;
        if (along > 0 && along < total) {
            place = TruncatedInt(along / total * 100) * 2;
        } else if (along < 1) {
            place = 0;
            foot = axis.front();
        } else {
            place = 200;
            foot = axis.back();
        }
        if (!left) place |= 1;
        labelPlace = static_cast<std::uint8_t>(place);
        labelOffset = TruncatedUInt32((q - foot).Length());
        labelDirection = {};
        return;
    }
    // 33 gives span 1 and k 1; numbers from 2 to 15 give -1 and are refused.
    const int i = index / 16 - 1;
    const int k = index % 16;
    if (i < 0 || i >= SpanCount()) return;
    const bool collapsed = spans[static_cast<std::size_t>(i)].MoveGrip(k, drag, i);
    const auto at = [this](int s) -> BeamFormSpan& { return spans[static_cast<std::size_t>(s)]; };
    // A collapsed span goes only on commit, so the grip's number still finds it during the drag,
    // and a member's sole span stays.
    if (collapsed && commit && SpanCount() > 1) {
        spans.erase(spans.begin() + i);
    } else if ((k & 2) != 0) {
        // Bit 1 marks the joint grip made by AddGrip: the next start follows this end, so no gap
        // opens. A next span left shorter than about 2.2 (squared length under 5) is dropped.
        if (i + 1 < SpanCount()) {
            at(i + 1).start = at(i).end;
            if ((at(i + 1).end - at(i + 1).start).LengthSquared() < 5) spans.erase(spans.begin() + i + 1);
        }
    } else if ((k & 1) != 0 && i + 1 < SpanCount()) {
        std::vector<sys::Point2d> outline;
        at(i + 1).Outline(&outline);
        // An end dragged into the next span swallows it and takes over its end. Without the
        // distance test, a slight move at an existing joint would already merge the two spans.
        if ((at(i).end - at(i + 1).start).LengthSquared() > 10 && PointOnOrIn(at(i).end, outline)) {
            at(i).end = at(i + 1).end;
            spans.erase(spans.begin() + i + 1);
        }
    } else if ((k & 1) == 0 && i > 0) {
        std::vector<sys::Point2d> outline;
        at(i - 1).Outline(&outline);
        // The mirror case for the previous span. Erasing it shifts this span down to i - 1, so
        // at(i) no longer means this span afterwards.
        if ((at(i).start - at(i - 1).end).LengthSquared() > 10 && PointOnOrIn(at(i).start, outline)) {
            at(i).start = at(i - 1).start;
            spans.erase(spans.begin() + i - 1);
        }
    }
    // The spans next to the moved one may have changed too, and a drag without commit does not
    // reach Rebuild, which would clear the caches.
    for (BeamFormSpan& span : spans)
        span.ClearCaches();
    labelDirection = {};
    if (commit) Rebuild(true);
}

// Splits the first span under the point at the foot of the perpendicular on its axis. The caller
// owns the returned grip; null means that no span was hit and nothing was split.
sys::Grip* ZrdMBFouces::AddGrip(const sys::Point3d& point) {
    AdoptSpans();
    const sys::Point2d q(point.x, point.y);
    for (int i = 0; i < SpanCount(); ++i) {
        BeamFormSpan& span = spans[static_cast<std::size_t>(i)];
        std::vector<sys::Point2d> axis;
        span.Centreline(&axis);
        for (std::size_t k = 0; k + 1 < axis.size(); ++k) {
            const sys::Point2d d = (axis[k + 1] - axis[k]).Normalized();
            const double t = (q - axis[k]).Dot(d);
            if (t < 0 || t > (axis[k + 1] - axis[k]).Length()) continue;
            if (std::fabs((q - axis[k]).Cross(d)) > 0.51 * span.Width()) continue;
            const sys::Point2d foot = axis[k].Add(d.Multiply(t));
            BeamFormSpan copy = span;
            copy.start = foot;
            copy.ClearCaches();
            span.end = foot;
            span.ClearCaches();
            // The insert can reallocate the vector and leave the reference span dangling, so both
            // halves are finished before it.
            spans.insert(spans.begin() + i + 1, copy);
            AdoptSpans();
            labelDirection = {};
            // The number equals (i + 1) * 16 + 3, so for span 0 it is 19, which MoveGrip reads as
            // span 0 with k 3.
            return std::make_unique<sys::Grip>(sys::PointAtLevel(foot, 0.0), i * 16 + 19).release();
        }
    }
    return nullptr;
}

void ZrdMBFouces::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    ui::String counter(pattern);
    std::vector<ZrdMBFouces*> beams;
    for (sys::ZrRebarOwner* m : members) {
        if (auto* beam = dynamic_cast<ZrdMBFouces*>(m)) beams.push_back(beam);
    }
    if (beams.empty()) beams.push_back(this);
    if (beams.size() > 1) {
        auto startOf = [](const ZrdMBFouces* b) {
            return b->spans.empty() ? sys::Point2d() : b->spans.front().start;
        };
        const ZrdMBFouces* first = beams.front();
        // The first beam decides for the whole list: a slope under about 45 degrees counts as
        // horizontal, so direction (0.8, 0.6) does and (0.6, 0.8) does not.
        const bool horizontal =
            !first->spans.empty() &&
            std::fabs((first->spans.front().end - first->spans.front().start).Normalized().y) < 0.707;
        // Horizontal beams are numbered from the lowest row up, others from the leftmost column.
        std::stable_sort(beams.begin(), beams.end(), [&](const ZrdMBFouces* a, const ZrdMBFouces* b) {
            const sys::Point2d p = startOf(a), q = startOf(b);
            if (horizontal) return p.y != q.y ? p.y < q.y : p.x < q.x;
            return p.x != q.x ? p.x < q.x : p.y < q.y;
        });
    }
    for (ZrdMBFouces* beam : beams) {
        ui::String now;
        counter.IncrementNumber(&now);
        beam->number = now;
    }
}

void ZrdMBFouces::ToggleSpanArc(const sys::Point2d& point) {
    AdoptSpans();
    for (BeamFormSpan& span : spans) {
        std::vector<sys::Point2d> outline;
        span.Outline(&outline);
        if (!PointOnOrIn(point, outline)) continue;
        // The old curvature is not kept: a bulge of 0.4 becomes 0, and the next toggle gives
        // -0.15.
        span.bulge = span.bulge != 0.0f ? 0.0f : -0.15f;
        span.ClearCaches();
        labelDirection = {};
        return;
    }
}

// Mode 2 separates the member after the span. Mode 3 takes out the piece between a and b and
// separates there; other modes take out the piece but keep both halves in this member. Point a has
// to be the one nearer the span's start.
void ZrdMBFouces::Break(BeamFormBreakRequest* request) {
    if (request == nullptr) return;
    AdoptSpans();
    const int i = request->span;
    auto second = std::make_unique<ZrdMBFouces>();
    auto splitAfter = [&](int after) {
        *second = *this;
        // CutByNeighbours skips records that carry the member's own handle, so with the copied
        // handle the two parts would ignore each other.
        second->SetHandle(0);
        second->spans.erase(second->spans.begin(), second->spans.begin() + after + 1);
        for (BeamFormSpan& s : second->spans)
            s.ClearCaches();
        second->labelDirection = {};
        spans.erase(spans.begin() + after + 1, spans.end());
    };
    if (i < 0 || i >= SpanCount()) return;
    if (request->mode == 2) {
        splitAfter(i);
    } else {
        BeamFormSpan copy = spans[static_cast<std::size_t>(i)];
        // On a span from 0 to 6000 with a at 2000 and b at 2500, this leaves 0 to 2000 and 2500 to
        // 6000.
        spans[static_cast<std::size_t>(i)].end = request->a;
        copy.start = request->b;
        spans.insert(spans.begin() + i + 1, copy);
        if (request->mode == 3) splitAfter(i);
    }
    for (BeamFormSpan& s : spans)
        s.ClearCaches();
    labelDirection = {};
    AdoptSpans();
    Rebuild(true);
    // Mode 2 on the last span leaves the second part empty, and then no object is added.
    if (!second->spans.empty() && request->transaction != nullptr) {
        second->AdoptSpans();
        const std::uint64_t id = request->transaction->AddObject(second.get());
        sys::Database* database = OpenDatabase();
        auto* floor = database != nullptr
                          ? dynamic_cast<sys::BlockTable*>(database->GetObject(database->CurrentFloorId()))
                          : nullptr;
        if (floor != nullptr && id != 0) {
            floor->AppendEntity(second.get());
            // The unique_ptr still owns second and destroys it on return, so the rebuild goes to
            // the object fetched by id.
            if (auto* stored = dynamic_cast<ZrdMBFouces*>(request->transaction->GetObject(id, true))) {
                stored->Rebuild(false);
            }
        }
    }
    ClearBeamFormNeighbours();
}

// Returns 0 when nothing was joined, 1 when two spans of this member became one, 2 when this
// member took over the other's spans and 3 when the other took over this one's.
int ZrdMBFouces::Connect(BeamFormConnectRequest* request) {
    if (request == nullptr || request->other == nullptr) return 0;
    AdoptSpans();
    ZrdMBFouces* other = request->other;
    if (other == this) {
        if (std::abs(request->a - request->b) != 1) return 0;
        const int p = std::min(request->a, request->b);
        const int q = std::max(request->a, request->b);
        if (p < 0 || q >= SpanCount()) return 0;
        BeamFormSpan& first = spans[static_cast<std::size_t>(p)];
        const BeamFormSpan& second = spans[static_cast<std::size_t>(q)];
        // Ends within about 2.2 of each other already meet, so there is no gap to close. Otherwise
        // the first span is stretched over the gap: 0 to 2000 and 2500 to 6000 become 0 to 6000.
        if ((first.end - second.start).LengthSquared() <= 5) return 0;
        first.end = second.end;
        spans.erase(spans.begin() + q);
        for (BeamFormSpan& s : spans)
            s.ClearCaches();
        labelDirection = {};
        Rebuild(true);
        return 1;
    }
    other->AdoptSpans();
    ZrdMBFouces* receiver = nullptr;
    ZrdMBFouces* giver = nullptr;
    int answer = 0;
    // The receiver is the member whose last span meets the other's first, so appending keeps the
    // spans in running order. With one span each, a and b are both 0 and this branch wins. An
    // empty other matches b = -1 here and is refused below.
    if (request->a == 0 && request->b == other->SpanCount() - 1) {
        receiver = other;
        giver = this;
        answer = 3;
    } else if (request->a == SpanCount() - 1 && request->b == 0) {
        receiver = this;
        giver = other;
        answer = 2;
    } else {
        return 0;
    }
    if (receiver->spans.empty() || giver->spans.empty()) return 0;
    const BeamFormSpan& last = receiver->spans.back();
    const BeamFormSpan& next = giver->spans.front();
    // The cosine limit of 0.1 refuses turns of more than about 84 degrees, so a right-angled
    // corner or a reversed member is not joined.
    if ((last.end - last.start).Normalized().Dot((next.end - next.start).Normalized()) < 0.1) return 0;
    receiver->spans.insert(receiver->spans.end(), giver->spans.begin(), giver->spans.end());
    receiver->AdoptSpans();
    for (BeamFormSpan& s : receiver->spans)
        s.ClearCaches();
    receiver->labelDirection = {};
    receiver->Rebuild(true);
    request->joined = 1;
    // The giver keeps its spans, which were only copied. After either answer request->other names
    // the giver, so the caller can tell which member has become redundant.
    if (answer == 3) request->other = this;
    return answer;
}

} // namespace zelmont
