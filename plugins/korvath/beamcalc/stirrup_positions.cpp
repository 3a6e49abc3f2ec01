// Stirrup positions along a group: path, segments and the layout of the stirrups.
#include "plugins/korvath/beamcalc/stirrup_positions.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/specs/stirrup_spec.h"

namespace korvath {

namespace {

// Lengths along the path are taken in plan, so CutPath measures a sloped stretch by its horizontal
// run and not by its slope length.
double PlanDistance(const sys::Point3d& a, const sys::Point3d& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The z part is dropped before normalising, so a step along this vector keeps the level of its
// start point; CutPath sets the level separately when it wants the slope followed.
sys::Point3d PlanUnit(const sys::Point3d& a, const sys::Point3d& b) {
    return sys::Point3d(b.x - a.x, b.y - a.y, 0.0).Normalized();
}

// Moves the end point `p` along the direction from `from` by `amount`.
void MoveAlong(sys::Point3d& p, const sys::Point3d& from, const sys::Point3d& to, double amount) {
    // The direction is worked out before p is written, because callers pass p itself as from or
    // to. It includes z, so the amount is measured along the slope.
    const sys::Point3d dir = to.Subtract(from).Normalized();
    p = p.Add(dir.Multiply(amount));
}

// The template site of a segment: kind, spec, legs, run and the frame of the direction.
StirrupSite TemplateOf(const StirrupSegment& s) {
    StirrupSite t;
    int kind = s.zone.kind;
    // A haunch zone that does not start the group is the end haunch.
    if (kind == CalcStirrupZone::kHaunch && s.zone.start != 0) kind = 5;
    t.kind = static_cast<std::uint8_t>(kind);
    t.spec = s.spec;
    t.legs = s.legs;
    t.run = s.run;
    t.along = s.direction;
    // Across lies level, to the left of the direction in plan. Up is square to both, so on a
    // sloped segment it leans with the slope instead of standing vertical.
    t.across = sys::Point3d(-s.direction.y, s.direction.x, 0.0).Normalized();
    t.up = t.along.Cross(t.across).Normalized();
    if (t.up.z < 0.0) t.up = t.up.Negated();
    return t;
}

// The layout state of one call of LayOutStirrups.
class Layout {
public:
    Layout(std::vector<StirrupSegment>& segments, std::vector<double>& startDistance)
        : segments_(segments), startDistance_(startDistance) {}

    // Lays one segment forwards; returns the carry for the next segment.
    double Forward(std::vector<StirrupSite>& out, std::size_t i, const StirrupSegment* previous,
                   int startSkip, int endSkip, double carry) {
        // The carry is the length run since the last stirrup when the segment begins. Zero lets
        // the spacing count from the segment's start; a negative value says that the last stirrup
        // already stands that far inside this segment.
        const StirrupSegment& seg = segments_[i];
        // A close-spaced middle zone is kept as kind 2 without a count of its own: it is laid
        // at its spacing, or it would get no stirrups at all.
        if (seg.zone.kind == CalcStirrupZone::kAdditional && seg.zone.extra > 0)
            return Additional(out, i, startSkip, endSkip);
        StirrupSite t = TemplateOf(seg);
        const double len = seg.zone.length;
        // Two measures are kept per site: distance counts from the start of the group, offset from
        // the first stirrup of the segment.
        const double d0 = startDistance_[i];
        double pos = 0.0;
        int offset = 0;
        // The offset is taken as it stands when place is called, so code that adds a further
        // stirrup has to raise it first.
        auto place = [&](double step) {
            pos += step;
            out.emplace_back(seg.origin.Add(seg.direction.Multiply(pos)), offset,
                             static_cast<int>(std::lround(d0 + pos)), t);
        };
        const int spacing = seg.spacing;
        // Without a positive spacing the loop below would never reach the end of the segment.
        if (spacing <= 0) return 0.0;
        // The stirrup at that spot was placed with the segment before, so only the position moves
        // on: with a carry of -100 and a spacing of 200 the first new stirrup comes 300 in.
        if (carry < 0.0) {
            pos = -carry;
            carry = 0.0;
        }
        if (carry == 0.0 && startSkip > 0) {
            if (len < startSkip) return 0.0;
            place(startSkip);
            offset = spacing;
        } else if (carry > 0.0) {
            // The first stirrup completes the interval begun earlier: 60 carried at a spacing of
            // 200 puts it 140 in.
            double first = spacing;
            // With a previous spacing of 100 and a carry of 50, which is over 45, the stirrup
            // comes 50 in and takes the previous zone's kind and legs. This segment's own spacing
            // starts from there.
            if (previous != nullptr && carry >= 0.45 * previous->spacing) {
                // The previous zone's spacing goes on into this segment for one stirrup.
                first = previous->spacing;
                t.kind = TemplateOf(*previous).kind;
                t.legs = previous->legs;
            }
            const double rest = len - pos;
            // A segment too short for its first stirrup adds its length to the carry: 60 carried
            // into a length of 100 at spacing 200 hands on 160.
            if (first - carry >= rest) {
                const bool exact = first - carry == rest;
                if (exact) place(rest);
                return carry + rest;
            }
            place(first - carry);
            t.kind = TemplateOf(seg).kind;
            offset = spacing;
        }
        bool endedBySkip = false;
        // Each pass places one stirrup that still fits. Once less than two spacings remain, the
        // tail is settled by the 1.45 and 0.45 limits, so that no odd gap much wider than the
        // spacing is left.
        while (len - pos >= spacing) {
            place(spacing);
            const double rem = len - pos;
            if (rem < 2.0 * spacing) {
                // At the group's end with spacing 200 and a skip of 50, a rest of 300 is over 290
                // and takes one more full step, then a last one of 50. A rest of 280 takes a
                // single step of 230.
                if (rem > 1.45 * spacing) {
                    offset += spacing;
                    place(spacing);
                }
                if (endSkip > 0) {
                    endedBySkip = true;
                    break;
                }
                const double left = len - pos;
                // This stirrup lies past the segment's end and makes the returned carry negative:
                // with 100 left at spacing 200 it stands 100 into the next segment, and -100 is
                // returned.
                if (left < spacing && left > 0.45 * spacing) {
                    offset += spacing;
                    place(spacing);
                }
            }
            offset += spacing;
        }
        if (endedBySkip) {
            // The last stirrup stands endSkip short of the group's end; when the one before is
            // already that close, no further stirrup is added.
            const double step = len - pos - endSkip;
            if (step > 0.0) {
                offset += static_cast<int>(step);
                place(step);
            }
        }
        return len - pos;
    }

    // Lays a trailing dense segment backwards from its end; the sites' distances hold the
    // step from the site before. Returns the length left at the segment's start.
    double DenseEnd(std::vector<StirrupSite>& out, std::size_t i, StirrupSegment* before, int endSkip,
                    double carry) {
        StirrupSegment& seg = segments_[i];
        const StirrupSite t = TemplateOf(seg);
        const double len = seg.zone.length;
        const sys::Point3d end = seg.origin.Add(seg.direction.Multiply(len));
        const sys::Point3d back = seg.direction.Negated();
        const int spacing = seg.spacing;
        // Position and offset both grow from the segment's end towards its start. LayOutStirrups
        // turns the offsets round once the whole dense end is laid.
        double pos = 0.0;
        int offset = 0;
        auto place = [&](double step) {
            pos += step;
            out.emplace_back(end.Add(back.Multiply(pos)), offset, static_cast<int>(std::lround(step)), t);
            offset += spacing;
        };
        if (spacing <= 0) return 0.0;
        if (carry > 0.0) {
            // Here the carry comes from the segment after this one, since the walk goes backwards:
            // 30 carried at spacing 100 puts the first stirrup 70 before this segment's end.
            const double first = spacing - carry;
            if (first >= len) {
                if (first == len) place(first);
                // No length is left for later steps to work with; the whole of it has gone into
                // the carry for the segment before.
                seg.zone.length = 0;
                return carry + len;
            }
            place(first);
        } else if (carry == 0.0 && endSkip > 0) {
            if (len < endSkip) {
                seg.zone.length = 0;
                return 0.0;
            }
            place(endSkip);
        }
        while (len - pos >= spacing) {
            place(spacing);
            const double rem = len - pos;
            if (rem > 1.45 * spacing && rem < 2.0 * spacing) place(spacing);
        }
        double remainder = len - pos;
        const bool startHaunch = seg.zone.kind == CalcStirrupZone::kHaunch && seg.zone.start == 0;
        // With spacing 100 and a remainder of 60 the extra stirrup lies 40 inside the zone before,
        // and that zone is shortened by 40. A start haunch does not reach out like this, and kinds
        // other than kRunOn do so only into a normal zone.
        if (remainder > 0.45 * spacing && before != nullptr &&
            ((!startHaunch && before->zone.kind == CalcStirrupZone::kNormal) ||
             seg.zone.kind == CalcStirrupZone::kRunOn)) {
            // One more stirrup into the zone before, which then ends at it.
            place(spacing);
            before->zone.length = std::max(0, before->zone.length - static_cast<int>(spacing - remainder));
            remainder = 0.0;
        }
        // From here on the zone's length means the stretch between its start and its first
        // stirrup, cut to whole units. The joining step in LayOutStirrups relies on this meaning.
        seg.zone.length = static_cast<std::int32_t>(remainder);
        return remainder;
    }

    // The additional stirrups beside a crossing beam, spread evenly over the segment.
    double Additional(std::vector<StirrupSite>& out, std::size_t i, int startSkip, int endSkip) {
        const StirrupSegment& seg = segments_[i];
        const StirrupSite t = TemplateOf(seg);
        const int n = seg.zone.extra;
        const int len = seg.zone.length;
        double firstAt = 0.0;
        int count = n;
        int shared = len;
        // Next to a group end the first position moves 50 in and one stirrup of the count is
        // dropped. For 5 stirrups over 250 that leaves 4 over 200, at 50, 116, 182 and 248.
        if ((startSkip > 0 && n >= 2) || (endSkip > 0 && n > 1)) {
            firstAt = 50.0;
            count = n - 1;
            shared = len - 50;
        }
        if (count <= 0) return 0.0;
        const sys::Point3d first = seg.origin.Add(seg.direction.Multiply(firstAt));
        const double d0 = startDistance_[i] + firstAt;
        // A single stirrup has no interval to share, and the division below would be by zero. The
        // length behind it goes on as the carry.
        if (count == 1) {
            out.emplace_back(first, 0, static_cast<int>(std::lround(d0)), t);
            return shared > 0 ? shared : 0.0;
        }
        // Whole-number division keeps the steps equal; what it drops, less than one unit per
        // interval, stays free at the far end.
        const int step = shared / (count - 1);
        for (int k = 0; k < count; ++k)
            out.emplace_back(first.Add(seg.direction.Multiply(static_cast<double>(step) * k)), step * k,
                             static_cast<int>(std::lround(d0 + static_cast<double>(step) * k)), t);
        return 0.0;
    }

private:
    // Both are references because the calls work on shared state: DenseEnd shortens zones that
    // Forward lays later, and LayOutStirrups moves start distances on between calls of Forward.
    std::vector<StirrupSegment>& segments_;
    std::vector<double>& startDistance_;
};

bool IsDenseEndKind(int kind) {
    return kind == CalcStirrupZone::kDense || kind == CalcStirrupZone::kHaunch ||
           kind == CalcStirrupZone::kRunOn;
}

// The sites one segment produced: [begin, end) of the site list.
struct Produced {
    // Indices stay valid while the site list grows. The segment index refers to the list as passed
    // in, so no segment may be removed from it before the last use of these records.
    std::size_t segment = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

} // namespace

// The first source that applies gives the path: the top profile with its own levels in override
// mode, then the stirrup runs, then the group's members, and last this calculator alone at one
// level. Both ends are trimmed afterwards, whichever source was used.
void BuildStirrupPath(BeamRebarCalculator& c, std::vector<sys::Point3d>& path) {
    path.clear();
    if (c.span == nullptr) return;
    path = c.span->topProfile;
    const bool overrideMode = c.context != nullptr && c.context->OverrideMode();
    if (overrideMode) {
        for (sys::Point3d& p : path)
            p.z -= c.topCover;
    } else if (!c.stirrupRuns.empty()) {
        path.clear();
        for (const CalculatorRun& run : c.stirrupRuns) {
            for (std::size_t k = 0; k < run.size(); ++k) {
                const BeamRebarCalculator* m = run[k];
                const std::vector<sys::Point2d>& line = m->centreLine;
                if (line.empty()) continue;
                // Where two members of a run meet, neither gives its point, so two members of two
                // points each make one straight stretch. Between runs the end point of the earlier
                // run stands for both.
                const std::size_t from = (k == 0 && path.empty()) ? 0 : 1;
                const bool lastOfRun = k + 1 == run.size();
                const std::size_t to = lastOfRun ? line.size() : line.size() - 1;
                const double z = m->topLevel - m->topCover;
                for (std::size_t j = from; j < to; ++j)
                    path.emplace_back(line[j].x, line[j].y, z);
            }
        }
    } else if (!c.members.empty()) {
        std::vector<sys::Point2d> line;
        c.AppendGroupCentreLine(line);
        path.clear();
        for (const sys::Point2d& p : line)
            path.emplace_back(p.x, p.y, static_cast<double>(c.topLevel - c.topCover));
    } else {
        // A profile with fewer points than the centre line cannot carry its levels.
        if (path.size() < c.centreLine.size()) {
            path.clear();
            for (const sys::Point2d& p : c.centreLine)
                path.emplace_back(p.x, p.y, 0.0);
        }
        for (sys::Point3d& p : path)
            p.z = c.topLevel - c.topCover;
    }
    // Trimming needs a direction, which takes two points.
    if (path.size() < 2) return;
    if (c.span->stirrupZoneStart != 0) MoveAlong(path[0], path[0], path[1], c.span->stirrupZoneStart);
    const int gap = c.ZoneGap();
    // A gap under 3 either way is ignored. A positive gap pulls the end back, a negative one
    // lengthens the path.
    if (std::abs(gap) >= 3) {
        const std::size_t n = path.size();
        MoveAlong(path[n - 1], path[n - 2], path[n - 1], -gap);
    }
}

// Takes the first length of the path off into piece and leaves the rest in path, beginning at the
// cut, so calls made one after another yield the zones in their order along the group.
void CutPath(std::vector<sys::Point3d>& path, std::vector<sys::Point3d>& piece, double length,
             bool planMode) {
    piece.clear();
    std::size_t head = 0;
    while (length > 1.0 && path.size() - head >= 2) {
        const sys::Point3d s = path[head];
        const sys::Point3d r = path[head + 1];
        const double a = PlanDistance(s, r);
        // A step this short has no reliable direction; its start point is passed over and its
        // length is not counted.
        if (a < 2.0) {
            ++head;
            continue;
        }
        const sys::Point3d dir = PlanUnit(s, r);
        piece.push_back(s);
        // A cut within 2 of a corner snaps to the corner, which keeps a sliver from being left at
        // the head of the path.
        if (std::abs(a - length) < 2.0) {
            piece.push_back(r);
            ++head;
            break;
        }
        if (a >= length) {
            sys::Point3d cut = s.Add(dir.Multiply(length));
            // Without planMode the cut keeps the level of the stretch's start. With it the level
            // is interpolated: a quarter of the way along a stretch rising by 100, the cut lies 25
            // up.
            if (planMode) cut.z = s.z + (r.z - s.z) * (length / a);
            path[head] = cut;
            piece.push_back(cut);
            break;
        }
        // The corner reached here enters the piece as the start point of the next pass.
        ++head;
        length -= a;
    }
    path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(head));
    // The near point goes only when at least three are there, so the path keeps two points to cut
    // from.
    if (path.size() >= 3 && PlanDistance(path[0], path[1]) < 2.0) path.erase(path.begin());
}

void AppendSegments(std::vector<StirrupSegment>& segments, const std::vector<sys::Point3d>& piece,
                    const CalcStirrupZone& zone, BeamRebarCalculator* calculator, RebarSpec dense,
                    RebarSpec normal, RebarSpec haunch) {
    // Each straight stretch of the piece becomes its own segment, as a segment has one direction
    // only. A piece of a single point gives none.
    for (std::size_t k = 0; k + 1 < piece.size(); ++k) {
        StirrupSegment s;
        s.zone = zone;
        s.origin = piece[k];
        const sys::Point3d d = piece[k + 1].Subtract(piece[k]);
        s.direction = d.Normalized();
        // The copied zone length is replaced by the stretch's own, measured in space and cut to
        // whole units. The zone's start stays, so every stretch of a start haunch is still known
        // as one.
        s.zone.length = static_cast<std::int32_t>(d.Length());
        s.spacing = zone.kind == CalcStirrupZone::kExtraRange ? 100 : zone.spacing;
        s.legs = zone.legs;
        // A negative group number encodes a stirrup run, and the specs then come from the span of
        // that run's first calculator. If the run is out of range or empty, the spec stays as
        // constructed.
        if (zone.group < 0) {
            s.run = CalcStirrupZone::RunOf(zone.group);
            StirrupSpec runSpec;
            if (calculator != nullptr && static_cast<std::size_t>(s.run) < calculator->stirrupRuns.size() &&
                !calculator->stirrupRuns[static_cast<std::size_t>(s.run)].empty()) {
                BeamRebarCalculator* first = calculator->stirrupRuns[static_cast<std::size_t>(s.run)].front();
                if (first->span != nullptr) QueryBeamSpan(*first->span, kSpanStirrups, first->beam, &runSpec);
            }
            // A run that gives no spec for its normal zone uses its dense one there too.
            const bool useDense = zone.kind == CalcStirrupZone::kDense ||
                                  zone.kind == CalcStirrupZone::kAdditional ||
                                  (zone.kind == CalcStirrupZone::kNormal && runSpec.normal.IsEmpty());
            s.spec = useDense ? runSpec.dense : runSpec.normal;
        } else {
            // A run of -1 marks a segment that belongs to no stirrup run; its spec is chosen from
            // the three passed in.
            s.run = -1;
            if (zone.kind == CalcStirrupZone::kHaunch)
                s.spec = haunch;
            else if (zone.kind == CalcStirrupZone::kRunOn || zone.group == 1)
                s.spec = dense;
            else
                s.spec = normal;
        }
        segments.push_back(s);
    }
}

// The dense end is laid first because it can shorten the zone before it, which the forward pass
// then has to respect. On return the segments are changed too: only those that got stirrups
// remain, some with new origins and lengths.
void LayOutStirrups(std::vector<StirrupSegment>& segments, std::vector<StirrupSite>& sites, double tolerance,
                    bool hasNormalZone, int endDistance) {
    sites.clear();
    if (segments.empty()) return;
    // Room for about every stirrup the segments take, so that laying them seldom moves the list.
    double room = 0.0;
    for (const StirrupSegment& segment : segments)
        if (segment.spacing > 0 && segment.zone.length > 0)
            room += segment.zone.length / segment.spacing + 3.0;
    // The cap keeps a very long group with a tiny spacing from claiming a huge block at once; the
    // list can still grow past it.
    sites.reserve(static_cast<std::size_t>(std::min(room, 100000.0)));
    std::vector<double> startDistance(segments.size(), 0.0);
    // Start distances come from the full lengths, before any zone is shortened below.
    for (std::size_t i = 1; i < segments.size(); ++i)
        startDistance[i] = startDistance[i - 1] + segments[i - 1].zone.length;
    Layout layout(segments, startDistance);

    // 1. The skips at both ends pass over segments that lie wholly inside them.
    int startSkip = 50;
    int endSkip = 50;
    std::size_t first = 0;
    std::size_t last = segments.size();
    // A first segment of 30 uses up 30 of the skip, so the first stirrup stands 20 into the second
    // segment.
    while (first < last && segments[first].zone.length <= startSkip) {
        startSkip -= segments[first].zone.length;
        ++first;
    }
    while (last > first && segments[last - 1].zone.length <= endSkip) {
        endSkip -= segments[last - 1].zone.length;
        --last;
    }
    if (first >= last) return;

    // 2. A dense end is laid backwards from the group end.
    std::size_t denseFrom = last;
    if (hasNormalZone && IsDenseEndKind(segments[last - 1].zone.kind)) {
        // The search stops one short of the first usable segment, which leaves the forward pass at
        // least one to lay.
        while (denseFrom > first + 1 && IsDenseEndKind(segments[denseFrom - 1].zone.kind))
            --denseFrom;
    }
    std::vector<StirrupSite> endSites;
    std::vector<Produced> endProduced;
    {
        double carry = 0.0;
        for (std::size_t i = last; i > denseFrom; --i) {
            const std::size_t k = i - 1;
            StirrupSegment* before = k > 0 ? &segments[k - 1] : nullptr;
            const std::size_t begin = endSites.size();
            carry = layout.DenseEnd(endSites, k, before, k == last - 1 ? endSkip : 0, carry);
            endProduced.push_back({k, begin, endSites.size()});
        }
    }
    const bool hasDenseEnd = denseFrom < last;

    // 3. Forward over the remaining segments.
    std::vector<Produced> produced;
    double carry = 0.0;
    const StirrupSegment* previous = nullptr;
    for (std::size_t i = first; i < denseFrom; ++i) {
        // The dense end or an extra dense stirrup may have used up the whole length.
        if (segments[i].zone.length <= 0) continue;
        const bool isLast = i + 1 == denseFrom;
        const std::size_t begin = sites.size();
        carry = layout.Forward(sites, i, previous, i == first ? startSkip : 0,
                               isLast && !hasDenseEnd ? endSkip : 0, carry);
        if (i + 2 == last && segments[last - 1].zone.kind == CalcStirrupZone::kDense)
            carry = std::min(carry, static_cast<double>(segments[last - 1].spacing));
        const StirrupSegment& seg = segments[i];
        std::size_t next = i + 1;
        if (seg.zone.kind == CalcStirrupZone::kDense) {
            // A dense zone that ends with more than 0.45 of its spacing open gets one more stirrup
            // beyond its end, but not in the group's last segment nor in another dense or haunch
            // zone.
            while (carry > 0.45 * seg.spacing && next < denseFrom && next + 1 < last &&
                   segments[next].zone.kind != CalcStirrupZone::kDense &&
                   segments[next].zone.kind != CalcStirrupZone::kHaunch) {
                StirrupSegment& n = segments[next];
                // At spacing 100 with 60 open, the stirrup goes 40 into the next segment, which
                // then starts at it, 40 shorter and with no carry. A segment shorter than the need
                // is swallowed and the search goes on behind it.
                const double need = seg.spacing - carry;
                if (n.zone.length < need) {
                    carry += n.zone.length;
                    n.zone.length = 0;
                    ++next;
                    continue;
                }
                // One more stirrup of the dense zone in the next segment.
                StirrupSite t = TemplateOf(seg);
                // The frame comes from the segment the stirrup stands in, while kind, spec, legs
                // and run come from the dense zone it belongs to.
                StirrupSite extra = TemplateOf(n);
                extra.kind = t.kind;
                extra.spec = t.spec;
                extra.legs = t.legs;
                extra.run = t.run;
                const sys::Point3d at = n.origin.Add(n.direction.Multiply(need));
                const int offset = sites.size() > begin ? sites.back().offset + seg.spacing : 0;
                const int distance = !sites.empty()
                                         ? sites.back().distance + seg.spacing
                                         : static_cast<int>(std::lround(startDistance[next] + need));
                sites.emplace_back(at, offset, distance, extra);
                n.origin = at;
                n.zone.length -= static_cast<std::int32_t>(need);
                startDistance[next] += need;
                carry = 0.0;
                break;
            }
        }
        // The record is made after the extra stirrup, so that one counts with the dense segment's
        // sites.
        produced.push_back({i, begin, sites.size()});
        previous = &segments[i];
    }

    // 5. The dense end joins the forward part.
    if (hasDenseEnd) {
        const StirrupSegment& firstDense = segments[denseFrom];
        // A forward stirrup standing at the join, with the first dense one less than 0.45 of a
        // spacing behind it, would leave the two nearly together, say 20 apart at spacing 100. The
        // forward one goes, and the recorded ranges shrink with the list.
        if (carry < 5.0 && 0.45 * firstDense.spacing > firstDense.zone.length && !sites.empty()) {
            sites.pop_back();
            for (auto it = produced.rbegin(); it != produced.rend(); ++it) {
                if (it->end > sites.size()) it->end = sites.size();
                if (it->begin > sites.size()) it->begin = sites.size();
            }
        }
        // The site nearest the group's end gets endDistance, and each one further back subtracts
        // its own step. Each step is read before the result overwrites it.
        double d = endDistance;
        for (std::size_t k = 0; k < endSites.size(); ++k) {
            if (k > 0) d -= endSites[k].distance;
            endSites[k].distance = static_cast<int>(d);
        }
        // Within each segment the offsets count from its first stirrup along the group.
        for (const Produced& p : endProduced) {
            if (p.end == p.begin) continue;
            // Offsets 0, 100, 200 counted from the end become 200, 100, 0.
            const int top = endSites[p.end - 1].offset;
            for (std::size_t k = p.begin; k < p.end; ++k)
                endSites[k].offset = top - endSites[k].offset;
        }
        // Segments and their sites are both taken in reverse, which restores the order along the
        // group. The ranges are recorded anew because the old ones index endSites.
        for (auto it = endProduced.rbegin(); it != endProduced.rend(); ++it) {
            const std::size_t begin = sites.size();
            for (std::size_t k = it->end; k > it->begin; --k)
                sites.push_back(endSites[k - 1]);
            produced.push_back({it->segment, begin, sites.size()});
        }
    }

    // 4. Segments without a stirrup leave the list.
    std::vector<Produced> kept;
    for (const Produced& p : produced)
        if (p.end > p.begin) kept.push_back(p);

    // 6. A straight run goes on across a boundary between segments of one spec.
    for (std::size_t k = 1; k < kept.size(); ++k) {
        const StirrupSegment& a = segments[kept[k - 1].segment];
        const StirrupSegment& b = segments[kept[k].segment];
        if (!(a.spec == b.spec) || a.direction.Dot(b.direction) <= tolerance) continue;
        // Kept ranges are not empty and follow one another, so the site before this range is the
        // last one of the kept segment before.
        const StirrupSite& prev = sites[kept[k].begin - 1];
        StirrupSite& head = sites[kept[k].begin];
        // The offset goes on by the distance measured along the previous direction: after 1400, a
        // head 150 further on becomes 1550 and the whole segment shifts with it. Working in order
        // lets a run continue over several segments.
        const int offset = prev.offset + static_cast<int>(head.point.Subtract(prev.point).Dot(prev.along));
        const int delta = offset - head.offset;
        for (std::size_t j = kept[k].begin; j < kept[k].end; ++j)
            sites[j].offset += delta;
    }
    {
        // The kept records index the old list, so the survivors are copied out before it is
        // replaced.
        std::vector<StirrupSegment> left;
        for (const Produced& p : kept)
            left.push_back(segments[p.segment]);
        segments = std::move(left);
    }

    // 7. Two stirrups at one place are one.
    for (std::size_t k = 1; k < sites.size();) {
        const sys::Point3d d = sites[k].point.Subtract(sites[k - 1].point);
        // Of such a pair the earlier site stays when its kind is odd, otherwise the later one. The
        // index does not advance, so the survivor is compared with its new neighbour. Erasing
        // makes the recorded ranges stale, so this has to come last.
        if (std::abs(d.x) < 5.0 && std::abs(d.y) < 5.0 && std::abs(d.z) < 5.0) {
            sites.erase(sites.begin() +
                        static_cast<std::ptrdiff_t>((sites[k - 1].kind & 1) != 0 ? k : k - 1));
            continue;
        }
        ++k;
    }
}

// Splits the sites into two index sets, each about one spacing apart, with b beginning half a
// spacing after a. Sites at 50, 150, 250, 350 and 450 with spacing 200 give a = 0, 2, 4 and b = 1,
// 3.
void StaggerSites(const std::vector<StirrupSite>& sites, std::vector<std::size_t>& a,
                  std::vector<std::size_t>& b, int spacing) {
    a.clear();
    b.clear();
    if (sites.empty()) return;
    // Each set takes at most every site: one block each instead of one per doubling.
    a.reserve(sites.size());
    b.reserve(sites.size());
    a.push_back(0);
    const int half = spacing / 2;
    std::size_t bStart = 0;
    for (std::size_t i = 1; i < sites.size(); ++i) {
        if (sites[i].distance >= sites[0].distance + half - 5) {
            bStart = i;
            break;
        }
    }
    // Site 0 always belongs to a, so a bStart of 0 can mean that no site lies far enough on, and b
    // stays empty.
    if (bStart != 0) b.push_back(bStart);
    const std::size_t lastIndex = sites.size() - 1;
    auto joins = [&](std::size_t j, std::size_t from) {
        const int gap = sites[j].distance - sites[from].distance;
        // The 5 allows for rounded distances. The last site joins already beyond half a spacing,
        // so that a set does not stop well short of the end.
        return gap >= spacing - 5 || (j == lastIndex && gap > half);
    };
    for (std::size_t j = 1; j < sites.size(); ++j) {
        bool joinedA = false;
        if (j != bStart && joins(j, a.back())) {
            a.push_back(j);
            joinedA = true;
        }
        if (bStart == 0 || j <= bStart) continue;
        if (!joins(j, b.back())) continue;
        std::size_t pick = j;
        if (joinedA) {
            // When both sets want the same site, a keeps it and b takes the one before.
            pick = j - 1;
            // The two sets share no site: A gives it up.
            if (a.size() >= 2 && a[a.size() - 2] == pick) a.erase(a.end() - 2);
        }
        // Only a site beyond the last one is added, which keeps b ascending and without repeats.
        if (b.back() != pick && pick > b.back()) b.push_back(pick);
    }
}

int RoundUp10(double value) {
    // Exact tens stay as they are: 120 gives 120, 121 gives 130.
    const double down = std::floor(value / 10.0) * 10.0;
    return static_cast<int>(down == value ? down : down + 10.0);
}

} // namespace korvath
