/*
 * Turns the sloping faces of a plate into bar lines, stored in its two bands as zones of even plan
 * spacing, and later into bar entities. LayRoofPlateBands does the cutting: it either steps fresh
 * stations and groups them with BuildPlateZones, or keeps the zones and renews their lines with
 * RelayPlateZones. LayRoofPlateBars cuts nothing and reads the stored zones only, so the bands
 * must have been laid before it runs. The position of a station in the count, even or odd, picks
 * the first or second bar spec.
 */
#include "plugins/korvath/roof/lay_roof_plate_bars.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/roof_top_bar_entities.h"
#include "plugins/korvath/roof/zrd_roof_plate.h"
#include "plugins/korvath/settings/roof_slab_settings.h"

namespace korvath {

namespace {

constexpr int kTopCornerHook = 1;

double PlanDot(const sys::Point3d& a, const sys::Point2d& t) {
    return a.x * t.x + a.y * t.y;
}

// The leg has to suit the bar it bends, so the choice follows the same even and odd turn as
// StationBar. Without a second spec the odd stations fall back to the first.
int CornerHook(const AltBarSpec& spec, std::size_t station, const RoofSlabProjectSettings& project) {
    if (station % 2 == 1 && spec.HasSecond()) return project.HookLength(spec.SecondSpec(), kTopCornerHook);
    return project.HookLength(spec.FirstSpec(), kTopCornerHook);
}

RebarSpec StationBar(const AltBarSpec& spec, std::size_t station) {
    return station % 2 == 0 ? spec.FirstSpec() : spec.SecondSpec();
}

// The list owns its lines through pointers while a zone holds them by value, hence the copy of
// each line.
std::vector<RoofBarLine> Lines(const RoofBarList& list) {
    std::vector<RoofBarLine> lines;
    for (const std::unique_ptr<RoofBarLine>& line : list.lines)
        lines.push_back(*line);
    return lines;
}

} // namespace

// Splits the stations into zones where the plan step changes. With the origin at 0 and stations at
// 50, 250, 450, 600 and 750, the step drops from 200 to 150 at the fourth: the first zone gets
// length 450 and three lines, the second length 300 and two. Zones are appended, so the caller
// empties the band first. Every station needs at least one piece, because its first point gives
// the position.
void BuildPlateZones(int kind, PlateBarBand& band, const std::vector<Station>& stations, const AltBarSpec& spec,
                     const sys::Point2d& t, const std::vector<SlopedFace>& otherFaces,
                     const RoofSlabProjectSettings& project) {
    if (stations.empty()) return;
    const auto position = [&](std::size_t k) { return stations[k].front().start.point; };
    sys::Point3d zoneOrigin(band.origin.x, band.origin.y, 0);
    RoofBarList list;
    list.kind = kind;
    AddBottomBarStation(list, kind, stations[0], 0, spec.FirstSpec(), CornerHook(spec, 0, project), otherFaces);
    double previousDistance = 0;
    const auto close = [&](std::size_t last, double spacing) {
        PlateBarZone zone;
        // The spacing is stored as a 16-bit whole number, so it is cut down and held in range:
        // 173.6 becomes 173.
        zone.spacing = static_cast<std::uint16_t>(std::clamp(std::trunc(spacing), 0.0, 65535.0));
        zone.length = static_cast<int>(PlanDot(position(last).Subtract(zoneOrigin), t));
        zone.barLines = Lines(list);
        band.zones.push_back(std::move(zone));
        list.lines.clear();
    };
    for (std::size_t k = 1; k < stations.size(); ++k) {
        const double distance = PlanDot(position(k).Subtract(position(k - 1)), t);
        // The first step has nothing before it to compare with, hence k > 1. Each step is compared
        // with the one just before, not with the zone's first, so steps of 200, 198.5 and 197 stay
        // in one zone, which then records 197.
        if (k > 1 && std::abs(distance - previousDistance) > 2) {
            // The plan spacing changed: the zone so far ends at the previous station.
            close(k - 1, previousDistance);
            zoneOrigin = position(k - 1);
        }
        // This has to follow the closing above, or the first station of the new spacing would be
        // stored in the old zone.
        AddBottomBarStation(list, kind, stations[k], static_cast<int>(k), StationBar(spec, k),
                            CornerHook(spec, k, project), otherFaces);
        previousDistance = distance;
    }
    // A lone station leaves the distance at 0, which gives a zone of spacing 0.
    close(stations.size() - 1, previousDistance);
}

// Keeps the spacing and length of the zones and replaces just their bar lines. A negative selector
// takes the whole band, another value that one zone, and an index past the end changes nothing.
void RelayPlateZones(int kind, PlateBarBand& band, int selector, const AltBarSpec& spec,
                     const std::vector<SlopedFace>& faces, const std::vector<SlopedFace>& otherFaces,
                     const sys::Point2d& t, const sys::Point2d& w, const RoofSlabProjectSettings& project) {
    const sys::Point3d t3(t.x, t.y, 0);
    std::size_t first = 0;
    std::size_t last = band.zones.size();
    if (selector >= 0) {
        if (static_cast<std::size_t>(selector) >= band.zones.size()) return;
        first = static_cast<std::size_t>(selector);
        last = first + 1;
    }
    // Each zone begins where the zones before it end.
    double zoneOrigin = 0;
    for (std::size_t j = 0; j < first; ++j)
        zoneOrigin += band.zones[j].length;
    std::size_t counter = 0;
    for (std::size_t j = first; j < last; ++j) {
        PlateBarZone& zone = band.zones[j];
        // A zone holds the stations from one spacing past its origin up to and including the
        // one at its length, as the zones were built: the station at a zone's origin is the
        // previous zone's last. Relaying must give back every station it had, the band's last
        // one included, or a plate read back from its file would lose a bar line per band.
        int offset = zone.spacing;
        // No earlier zone has laid a station at the band's origin, so the first zone starts at the
        // start distance. With 50, spacing 200 and length 450 it lays 50, 250 and 450, the last
        // with 0 remaining.
        if (j == 0) offset = project.StartDistance(spec.spacing, RoofSlabProjectSettings::kTopBars);
        sys::Point3d p(band.origin.x, band.origin.y, 0);
        p = p.Add(t3.Multiply(zoneOrigin + offset));
        zoneOrigin += zone.length;
        RoofBarList list;
        list.kind = kind;
        double remaining = static_cast<double>(zone.length) - offset;
        // A zone of spacing 0 lays its first station only.
        const int step = zone.spacing;
        int station = 0;
        // The zone length was truncated to the millimetre: its last station may lie up to one
        // millimetre past it.
        while (remaining >= -1) {
            const Station pieces = CutFacesAtStation(faces, p, t, w);
            // A line that misses the faces uses up no number, so the bars still alternate properly
            // after a gap. The counter runs on across the zones of this call, while the station
            // number restarts in each.
            if (!pieces.empty()) {
                AddBottomBarStation(list, kind, pieces, station++, StationBar(spec, counter),
                                    CornerHook(spec, counter, project), otherFaces);
                ++counter;
            }
            // With no step the remaining length would never shrink and the loop would not end.
            if (step <= 0) break;
            remaining -= step;
            p = p.Add(t3.Multiply(step));
        }
        zone.barLines = Lines(list);
    }
}

void LayRoofPlateBands(ZrdRoofPlate& plate, int cover, int flags, int selector, const sys::Point2d& u,
                       const RoofSlabProjectSettings& project) {
    std::vector<SlopedFace> top, bottom;
    plate.OffsetFaces(&top, &bottom, cover);
    const sys::Point2d v(-u.y, u.x);
    for (int kind : {0, 1}) {
        // Bit 0 of the flags asks for the X band and bit 1 for the Y band; a band not asked for
        // keeps its zones.
        if ((flags & (1 << kind)) == 0) continue;
        const AltBarSpec spec = kind == 0 ? plate.barSettings.xBars : plate.barSettings.yBars;
        if (spec.IsEmpty()) continue;
        PlateBarBand& band = kind == 0 ? plate.xBand : plate.yBand;
        const sys::Point2d t = kind == 0 ? v : u;
        const sys::Point2d w = kind == 0 ? u : v;
        if (selector == ZrdRoofPlate::kPlaceBands) {
            const int st = project.StartDistance(spec.spacing, RoofSlabProjectSettings::kTopBars);
            const sys::Point2d start = band.origin.Add(t.Multiply(st));
            // The start distance is kept free at both ends: a band of 6000 with 50 leaves 5900 to
            // step through.
            std::vector<Station> stations;
            LayBottomBarStations(sys::Point3d(start.x, start.y, 0), band.length - 2 * st, &stations, spec.spacing,
                                 top, t, w);
            band.zones.clear();
            BuildPlateZones(kind, band, stations, spec, t, bottom, project);
        } else {
            RelayPlateZones(kind, band, selector, spec, top, bottom, t, w, project);
        }
    }
}

// Builds fresh lines from the stored ones, so later work on the list leaves the zone's own lines
// as they were laid.
void BuildPlateBarList(RoofBarList& list, int kind, const PlateBarZone& zone) {
    list.kind = kind;
    for (const RoofBarLine& stored : zone.barLines) {
        auto line = std::make_unique<RoofBarLine>(stored.station, stored.spec, kind);
        line->startHook = stored.startHook;
        line->endHook = stored.endHook;
        line->SetVertices(stored.vertices);
        list.lines.push_back(std::move(line));
    }
}

void LayRoofPlateBars(ZrdRoofPlate& plate, sys::Transaction* transaction, std::vector<std::uint64_t>* rebarIds) {
    const RoofSlabProjectSettings& project = ModuleRoofSlabSettings().project;
    const RoofMemberCache& cache = ModuleRoofMemberCache();
    std::vector<SlopedFace> top, bottom;
    plate.OffsetFaces(&top, &bottom, RoofSlabCover());
    std::vector<RoofLayerPlane> planes;
    for (const SlopedFace& face : top)
        planes.push_back({face.normal, face.polygon});
    const sys::Point2d u = plate.BarDirection();
    const sys::Point2d v(-u.y, u.x);
    for (int kind : {0, 1}) {
        const AltBarSpec spec = kind == 0 ? plate.barSettings.xBars : plate.barSettings.yBars;
        if (spec.IsEmpty()) continue;
        const PlateBarBand& band = kind == 0 ? plate.xBand : plate.yBand;
        // Each zone gets its own list, so lines of different spacing are not handed over together.
        for (const PlateBarZone& zone : band.zones) {
            RoofBarList list;
            BuildPlateBarList(list, kind, zone);
            CreateRoofTopBarEntities(list, planes, cache, project, spec, kind == 0 ? v : u, plate.Handle(),
                                     transaction, rebarIds);
        }
    }
}

} // namespace korvath
