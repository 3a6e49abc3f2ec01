#include "plugins/korvath/editor/stirrup_zone_counting.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/common/polyline_length.h"
#include "plugins/korvath/editor/editor_state.h"

namespace korvath {

namespace {

sys::Point2d ToBeam(const sys::Point3d& p, double yOffset) {
    const BeamEditorState& state = EditorState();
    const sys::Point2d d = sys::Point2d(p.x, p.y) - state.origin;
    return {d.Dot(state.direction), d.Dot(state.direction.Perpendicular()) + yOffset};
}

sys::Point3d Along(const sys::Point3d& p, const sys::Point3d& direction, double by) {
    return {p.x + direction.x * by, p.y + direction.y * by, p.z + direction.z * by};
}

// The x range of a piece, first point to last.
bool PieceRange(const ZonePieceFrame& frame, double& first, double& last) {
    if (frame.piece == nullptr || frame.piece->size() < 2) return false;
    first = frame.piece->front().x;
    last = frame.piece->back().x;
    if (first > last) std::swap(first, last);
    return true;
}

// The unit direction and the length of the piece's segment that ends at point i; false for
// a segment too short to have a direction.
bool ZonePieceSegment(const Polyline2d& piece, std::size_t i, sys::Point2d* u, double* length) {
    const sys::Point2d d = piece[i].Subtract(piece[i - 1]);
    *length = d.Length();
    if (*length < 1e-9) return false;
    *u = d.Multiply(1.0 / *length);
    return true;
}

// Whether p projects onto one of the piece's segments (view mode 1, where the drawing is
// not straightened along the beam).
bool ProjectsOntoPiece(const sys::Point2d& p, const Polyline2d& piece) {
    for (std::size_t i = 1; i < piece.size(); ++i) {
        sys::Point2d u;
        double length = 0;
        if (!ZonePieceSegment(piece, i, &u, &length)) continue;
        const double t = p.Subtract(piece[i - 1]).Dot(u);
        if (t >= 0.0 && t <= length) return true;
    }
    return false;
}

const BarPolyline& BarPoints(const RebarShapeLine& bar) { return bar.path.empty() ? bar.drawn : bar.path; }

// Where a bar counts: its first point along the beam, less 4.
bool BarInPiece(const RebarShapeLine& bar, const ZonePieceFrame& frame) {
    const BarPolyline& points = BarPoints(bar);
    if (points.empty()) return false;
    const sys::Point2d at = ToBeam(points.front(), frame.yOffset);
    if (frame.viewMode == 1) return frame.piece != nullptr && ProjectsOntoPiece(at, *frame.piece);
    double first = 0, last = 0;
    if (!PieceRange(frame, first, last)) return false;
    return at.x - 4 >= first && at.x - 4 <= last;
}

std::uint32_t Rounded(double length) { return static_cast<std::uint32_t>(std::max(0L, std::lround(length))); }

} // namespace

std::wstring RingSizeText(const StirrupSet& set) {
    std::wstring text = std::to_wstring(set.width) + L"x";
    if (set.SecondHeight() != 0) text += std::to_wstring(set.SecondHeight()) + L"/";
    return text + std::to_wstring(set.height);
}

namespace {

// The set's size, with "x%d" for more than one hoop side by side; at most 49 characters.
std::wstring SizeWithSideBySide(const StirrupSet& set, int beside) {
    std::wstring text = RingSizeText(set);
    if (beside > 1) text += L"x" + std::to_wstring(beside);
    if (text.size() > 49) text.resize(49);
    return text;
}

// Along a drawn path: on each segment, the hoops of every run that goes the segment's way and
// overlaps it, walked from the run's start until past the segment's end; locations whose
// plan points lie within 5 of a counted one along the segment stand beside it, are counted
// with it (its side-by-side count) and not again on that segment. The side-by-side count is
// the first one a run along the path had.
int CountRingsAlongPath(const StirrupSet& set, double shift, const ZonePieceFrame& frame, int* beside) {
    if (frame.piece == nullptr || frame.piece->size() < 2 || set.positions.empty()) return 0;
    const Polyline2d& piece = *frame.piece;
    int counted = 0;
    std::vector<int> besideCounts;
    for (std::size_t i = 1; i < piece.size(); ++i) {
        const sys::Point2d a = piece[i - 1];
        sys::Point2d u;
        double length = 0;
        if (!ZonePieceSegment(piece, i, &u, &length)) continue;
        std::vector<bool> marked(set.locations.size(), false);
        for (std::size_t k = 0; k < set.locations.size(); ++k) {
            if (marked[k]) continue;
            const sys::Point3d& location = set.locations[k];
            const sys::Point2d start = ToBeam(location, frame.yOffset);
            const sys::Point2d end = ToBeam(Along(location, set.direction, set.positions.back()), frame.yOffset);
            const sys::Point2d run = end.Subtract(start);
            if (run.Length() > 1e-9 && run.Normalized().Dot(u) < 0.99) continue;
            const double t0 = start.Subtract(a).Dot(u);
            const double t1 = end.Subtract(a).Dot(u);
            if (std::max(t0, 0.0) > std::min(t1, length)) continue;
            int here = 0;
            for (std::uint32_t position : set.positions) {
                const double c = t0 + position + shift;
                if (c > length) break;
                if (c > 0) ++here;
            }
            int sideBySide = 1;
            if (here > 0) {
                const sys::Point2d plan(location.x, location.y);
                for (std::size_t j = k + 1; j < set.locations.size(); ++j)
                    if (!marked[j] &&
                        std::fabs(sys::Point2d(set.locations[j].x, set.locations[j].y).Subtract(plan).Dot(u)) < 5.0) {
                        marked[j] = true;
                        ++sideBySide;
                    }
            }
            counted += here;
            besideCounts.push_back(sideBySide);
        }
    }
    *beside = besideCounts.empty() ? 1 : besideCounts.front();
    return counted;
}

} // namespace

bool LabelRingZone(const StirrupSet& set, std::wstring* countLabel, int zoneCount, std::wstring& sizeLabel,
                   const ZonePieceFrame& frame) {
    if (frame.piece == nullptr || frame.piece->size() < 2 || set.positions.empty()) return false;
    int runs = 0;
    for (const sys::Point3d& location : set.locations) {
        const sys::Point2d a = ToBeam(Along(location, set.direction, set.positions.front()), frame.yOffset);
        const sys::Point2d b = ToBeam(Along(location, set.direction, set.positions.back()), frame.yOffset);
        const Polyline2d& piece = *frame.piece;
        for (std::size_t i = 1; i < piece.size(); ++i) {
            sys::Point2d u;
            double length = 0;
            if (!ZonePieceSegment(piece, i, &u, &length)) continue;
            const sys::Point2d run = b.Subtract(a);
            // A run of one ring has no direction of its own: it lies along the beam.
            if (run.Length() > 1e-9 && run.Normalized().Dot(u) < 0.99) continue;
            // Counted once on every segment it runs along, 55 clear of the segment's ends.
            const double t = std::max(a.Subtract(piece[i - 1]).Dot(u), 55.0);
            const double e = std::min(b.Subtract(piece[i - 1]).Dot(u), length - 55.0);
            if (e >= t) ++runs;
        }
    }
    if (runs == 0) return false;
    if (countLabel != nullptr) *countLabel = std::to_wstring(zoneCount) + set.spec.Format(true);
    sizeLabel = SizeWithSideBySide(set, runs);
    return true;
}

void CountRingsInZone(const StirrupSet& set, std::vector<RingTallyEntry>& tally, std::wstring& sizeLabel,
                      bool endZone, const ZonePieceFrame& frame) {
    // Inner hoops stand 4 on from the outer ones at the same station.
    const double shift = set.kind == 0 ? 4.0 : 0.0;
    int counted = 0;
    int beside = 1;
    if (frame.single) {
        // The zone takes everything: one location's hoops, none side by side.
        counted = static_cast<int>(set.positions.size());
    } else if (frame.viewMode == 1) {
        counted = CountRingsAlongPath(set, shift, frame, &beside);
    } else {
        double first = 0, last = 0;
        if (!PieceRange(frame, first, last)) return;
        const auto inPiece = [&](double x) { return endZone ? x >= first - 1 && x <= last + 1 : x > first && x < last; };
        const sys::Point3d* countedAt = nullptr;
        for (const sys::Point3d& location : set.locations) {
            int here = 0;
            // Along the profile the hoops stand where the set's own direction takes them; the
            // straight and bent layouts unroll the positions along the editor's axis.
            const double locationX = ToBeam(location, frame.yOffset).x;
            for (std::uint32_t position : set.positions) {
                const double station = frame.viewMode == 2 ? ToBeam(Along(location, set.direction, position), frame.yOffset).x
                                                           : locationX + position;
                const double x = station + shift;
                if (inPiece(x)) ++here;
                if (x > last + (endZone ? 1 : 0)) break;
            }
            if (here == 0) continue;
            counted = here;
            countedAt = &location;
            // Straightened along the beam, runs side by side repeat the same rings.
            break;
        }
        if (countedAt != nullptr) {
            const sys::Point2d a = frame.piece->front();
            const sys::Point2d b = frame.piece->back();
            const sys::Point2d u = b.Subtract(a).Length() > 1e-9 ? b.Subtract(a).Normalized() : sys::Point2d(1, 0);
            const sys::Point2d at(countedAt->x, countedAt->y);
            for (const sys::Point3d* p = countedAt + 1; p != set.locations.data() + set.locations.size(); ++p)
                if (static_cast<int>(std::fabs(sys::Point2d(p->x, p->y).Subtract(at).Dot(u))) < 5) ++beside;
        }
    }
    if (counted == 0) return;
    const auto entry = std::find_if(tally.begin(), tally.end(), [&](const RingTallyEntry& e) { return e.spec == set.spec; });
    if (entry != tally.end()) entry->count += counted;
    else tally.push_back({counted, set.spec});
    if (!sizeLabel.empty()) return;
    sizeLabel = SizeWithSideBySide(set, beside);
}

double StraightBarLength(const RebarShapeLine& bar) {
    const BarPolyline& points = BarPoints(bar);
    return points.size() < 2 ? 0.0 : (points.back() - points.front()).Length();
}

void CountBarsInZone(const RebarShapeEdit& record, std::vector<BarTallyEntry>& tally, const ZonePieceFrame& frame) {
    int count = 0;
    const RebarShapeLine* firstIn = nullptr;
    for (const RebarShapeLine& bar : record.lines) {
        if (!frame.single && !BarInPiece(bar, frame)) continue;
        ++count;
        if (firstIn == nullptr) firstIn = &bar;
    }
    if (count == 0) return;
    std::uint32_t length = Rounded(PolylineLength(BarPoints(*firstIn)));
    if (frame.single && record.lines.size() >= 2) {
        const std::uint32_t lastLength = Rounded(PolylineLength(BarPoints(record.lines.back())));
        const std::uint32_t shorter = std::min(length, lastLength), longer = std::max(length, lastLength);
        // Two lengths only pack when each fits its half.
        if (longer - shorter > 4 && longer <= 0xFFFF && shorter > 0) length = shorter * 65536u + longer;
    }
    const auto entry = std::find_if(tally.begin(), tally.end(), [&](const BarTallyEntry& e) {
        return e.spec == record.spec && e.length == length;
    });
    if (entry != tally.end()) entry->count += count;
    else tally.push_back({count, record.spec, length});
}

bool SplitBarsByZone(RebarShapeEdit& record, std::vector<RebarShapeEdit>& parts, int sectionWidth,
                     const ZonePieceFrame& frame) {
    if (record.lines.empty() || frame.piece == nullptr || frame.piece->size() < 2) return false;
    if (frame.viewMode == 1) {
        // Not straightened: the record belongs to a segment near whose line its first bar starts.
        const BarPolyline& points = BarPoints(record.lines.front());
        if (points.empty()) return false;
        const sys::Point2d at = ToBeam(points.front(), frame.yOffset);
        const Polyline2d& piece = *frame.piece;
        for (std::size_t i = 1; i < piece.size(); ++i) {
            sys::Point2d u;
            double length = 0;
            if (!ZonePieceSegment(piece, i, &u, &length)) continue;
            const sys::Point2d r = at.Subtract(piece[i - 1]);
            const double t = r.Dot(u);
            if (t >= 0.0 && t <= length && std::fabs(r.Dot(u.Perpendicular())) <= sectionWidth) return true;
        }
        return false;
    }
    std::vector<bool> in;
    std::size_t inside = 0;
    for (const RebarShapeLine& bar : record.lines) {
        in.push_back(BarInPiece(bar, frame));
        inside += in.back() ? 1 : 0;
    }
    if (inside == 0) return false;
    if (inside == record.lines.size()) return true;
    RebarShapeEdit part = record;
    part.lines.clear();
    std::vector<RebarShapeLine> kept;
    for (std::size_t i = 0; i < record.lines.size(); ++i) (in[i] ? part.lines : kept).push_back(record.lines[i]);
    record.lines = std::move(kept);
    parts.push_back(std::move(part));
    return false;
}

void SetLegLengths(RebarShapeEdit& record, int a, int b, bool keepEnd, int side) {
    const std::size_t count = record.lines.size();
    if (count == 0) return;
    int step = 0;
    if (b > 0 && side != 0 && count > 1) {
        step = std::abs(b - a) / static_cast<int>(count - 1);
        if (side == 2) {
            std::swap(a, b);
            step = -step;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        RebarShapeLine& bar = record.lines[i];
        const BarPolyline& points = BarPoints(bar);
        if (points.size() < 2) continue;
        const sys::Point3d first = points.front(), last = points.back();
        const sys::Point3d d = last - first;
        const double length = d.Length();
        if (length < 1e-9) continue;
        const sys::Point3d u(d.x / length, d.y / length, d.z / length);
        const int wanted = b != 0 && i + 1 == count ? b : a + step * static_cast<int>(i);
        const std::vector<sys::Point3d> straight =
            keepEnd ? std::vector<sys::Point3d>{Along(last, u, -wanted), last} : std::vector<sys::Point3d>{first, Along(first, u, wanted)};
        bar.drawn = straight;
        bar.path = straight;
    }
}

void SetLengthBothEnds(RebarShapeEdit& record, int length) {
    if (record.lines.empty()) return;
    const double x = (length - StraightBarLength(record.lines.front())) / 2.0;
    if (std::fabs(x) < 0.4) return;
    for (RebarShapeLine& bar : record.lines) {
        const BarPolyline& points = BarPoints(bar);
        if (points.size() < 2) continue;
        const sys::Point3d d = points.back() - points.front();
        const double l = d.Length();
        if (l < 1e-9) continue;
        const sys::Point3d u(d.x / l, d.y / l, d.z / l);
        for (auto* list : {&bar.drawn, &bar.path}) {
            if (list->size() < 2) continue;
            list->front() = Along(list->front(), u, -x);
            list->back() = Along(list->back(), u, x);
        }
    }
}

} // namespace korvath
