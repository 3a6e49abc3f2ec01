// Zone layout of a single-spec group and the marking of stretches over a zone list.
#include "plugins/korvath/beamcalc/stirrup_zone_layout.h"

#include <algorithm>
#include <cstdlib>

#include "plugins/korvath/beam/span_mark.h"

namespace korvath {

namespace {

// Clamps before narrowing, since a bare cast would wrap: a length of -20 becomes 0 instead of a
// huge number, and 300 legs become 255 instead of 44.
StirrupZone SpanZone(int kind, int length, int spacing, int legs) {
    StirrupZone zone;
    zone.kind = static_cast<std::uint8_t>(kind);
    zone.length = static_cast<std::uint32_t>(std::max(length, 0));
    zone.spacing = static_cast<std::uint16_t>(std::clamp(spacing, 0, 0xFFFF));
    zone.stirrupCount = 0;
    zone.legs = static_cast<std::uint8_t>(std::clamp(legs, 0, 0xFF));
    return zone;
}

} // namespace

void LayOutSingleGroupZones(const SingleGroupZoneInput& in, std::vector<CalcStirrupZone>* zones,
                            std::vector<StirrupZone>* spanZones) {
    zones->clear();
    spanZones->clear();
    const StirrupSpec& s = in.spec;
    if (s.IsEmpty()) return;
    const int dense = s.denseSpacing;
    const int normal = s.normalSpacing;
    const int legs = s.legs;
    const int normalLegs = s.normalLegs != 0 ? s.normalLegs : s.legs;
    int startDense = 0;
    int endDense = 0;
    if (in.denseAtEnds && normal != 0 && normal != dense) {
        int denseLength = in.denseLength;
        // A stirrup count can only lengthen the dense zone: 12 stirrups at 100 give 1200, which
        // replaces 900 but not 1500.
        if (s.count > 0) denseLength = std::max(denseLength, s.count * dense);
        startDense = in.noDenseAtStart ? 0 : denseLength;
        endDense = in.noDenseAtEnd ? 0 : denseLength;
    }
    const int startHaunch = std::max(in.startHaunch, 0);
    const int endHaunch = std::max(in.endHaunch, 0);
    // The haunch's dense length replaces the general one only where a dense zone is already due,
    // so an end ruled out above stays without one.
    if (startHaunch > 0 && startDense != 0) startDense = in.haunchDense;
    if (endHaunch > 0 && endDense != 0) endDense = in.haunchDense;
    const int middle = in.groupLength - startHaunch - endHaunch;

    int at = 0;
    // Writes one zone to both lists and advances the shared start, so the calls below must run in
    // order from the group's start to its end.
    auto add = [&](int spacing, int zoneLegs, int length, int kind, int source, int group, int spanKind) {
        zones->emplace_back(spacing, zoneLegs, at, length, kind, 0, source, group);
        spanZones->push_back(SpanZone(spanKind, length, spacing, zoneLegs));
        at += length;
    };
    if (startHaunch > 0) add(in.haunchSpacing, legs, startHaunch, CalcStirrupZone::kHaunch, 1, 1, 4);
    // If at most one and a half normal spacings would be left between the dense ends, the whole
    // middle turns dense. With two ends of 1000 and a normal spacing of 200, a middle of 2300
    // becomes one dense zone, while 2400 is split into 1000, 400 and 1000.
    if (endDense + startDense + 1.5 * normal >= middle) {
        add(dense, legs, middle, CalcStirrupZone::kDense, 1, 1, 1);
    } else if (startDense != 0 || endDense != 0 || startHaunch != 0) {
        if (startDense > 0) add(dense, legs, startDense, CalcStirrupZone::kDense, 1, 1, 1);
        const int middleSpacing = normal != 0 ? normal : dense;
        add(middleSpacing, normalLegs, middle - startDense - endDense, CalcStirrupZone::kNormal, 2, 0, 0);
        // A close normal spacing between two dense zones is laid out like additional
        // stirrups; the span still shows a normal zone.
        if (endDense > 0 && startDense > 0 && normal <= 99) zones->back().kind = CalcStirrupZone::kAdditional;
        if (endDense > 0) add(dense, legs, endDense, CalcStirrupZone::kDense, 1, 1, 1);
    } else {
        add(normal != 0 ? normal : dense, legs, middle, CalcStirrupZone::kNormal, 1, normal == 0 ? 1 : 0, 0);
    }
    if (endHaunch > 0) add(in.haunchSpacing, legs, endHaunch, CalcStirrupZone::kHaunch, 2, 1, 4);
}

void MarkZoneIn(std::vector<CalcStirrupZone>& zones, int start, int length, int kind, int extra, int source) {
    int f = start;
    int g = length;
    const int m = start + length;
    std::size_t i = 0;
    while (i < zones.size()) {
        const int qs = zones[i].start;
        const int qe = zones[i].End();
        const int lo = std::max(qs, f);
        const int hi = std::min(m, qe);
        // Stretches touching the group's ends within the first 50 mm stay with the end zones.
        const bool counts = hi - 3 >= lo && !(i == 0 && f < 50) && !(i + 1 == zones.size() && qe - 50 < m);
        if (!counts) {
            ++i;
            continue;
        }
        CalcStirrupZone& q = zones[i];
        // A stretch that fits the zone to within 3 mm relabels it whole, so no slivers are cut
        // off: start 1002 with length 199 takes over a zone from 1000 to 1200.
        if (std::abs(lo - qs) <= 3 && std::abs(q.length - g) <= 3) {
            q.kind = kind;
            q.extra = extra;
            return;
        }
        std::size_t lastHandled = i;
        if (q.kind == kind) {
            if (hi < qe) return;
            g -= hi - f;
        } else if (q.IsDenseKind()) {
            // Dense zones keep their stirrups; only the part beyond them is marked.
            if (f >= qs && m <= qe) return;
            g -= hi - lo;
        } else {
            // The copy is needed because inserting can reallocate the vector and leave q dangling;
            // after the first insert only the copy and plain integers are read.
            const CalcStirrupZone old = q;
            std::size_t at = i;
            if (lo == qs) {
                q.start = lo;
                q.length = hi - lo;
                q.kind = kind;
                q.extra = extra;
                q.source = source;
            } else {
                q.length = lo - qs;
                // A stretch from 1000 to 1200 in a zone from 0 to 3000 leaves 0 to 1000, this new
                // piece, and the rest from 1200 to 3000.
                const int spacing = kind == CalcStirrupZone::kAdditional ? 50 : old.spacing;
                zones.insert(zones.begin() + static_cast<std::ptrdiff_t>(++at),
                             CalcStirrupZone(spacing, old.legs, lo, hi - lo, kind, extra, source, old.group));
            }
            if (m < qe) {
                CalcStirrupZone rest = old;
                rest.start = m;
                rest.length = qe - m;
                zones.insert(zones.begin() + static_cast<std::ptrdiff_t>(++at), rest);
            }
            // The walk resumes after the last piece written, so pieces just inserted are not
            // marked again.
            lastHandled = at;
            g -= hi - lo;
        }
        if (g <= 0) return;
        f = hi;
        i = lastHandled + 1;
    }
}

void MergeEqualZones(std::vector<CalcStirrupZone>& zones) {
    std::size_t i = 1;
    while (i < zones.size()) {
        CalcStirrupZone& before = zones[i - 1];
        const CalcStirrupZone& q = zones[i];
        if (q.kind == before.kind && q.legs == before.legs && q.spacing == before.spacing &&
            q.group == before.group && before.group >= 0) {
            // Equal sources leave the count as it is; with different ones, 3 and 2 extra stirrups
            // make 5.
            if (q.kind == CalcStirrupZone::kAdditional && before.kind == CalcStirrupZone::kAdditional &&
                q.source != before.source)
                before.extra += q.extra;
            before.length += q.length;
            zones.erase(zones.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

std::vector<ZoneStretch> AdditionalStirrupStretches(const SpanMark& mark) {
    const int n = mark.extraStirrups;
    if (n <= 0) return {};
    // n stirrups 50 mm apart span n - 1 gaps, with 50 mm as the least. For n = 3, position 2000
    // and width 250, the stretches run from 1775 to 1875 and from 2125 to 2225, touching the
    // beam's faces.
    const int h = n < 2 ? 50 : 50 * n - 50;
    const int w2 = static_cast<int>(mark.width * 0.5);
    return {{mark.position - w2 - h, h}, {mark.position + w2, h}};
}

} // namespace korvath
