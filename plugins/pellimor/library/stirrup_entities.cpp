/*
 * Finds the entities that draw a detail's stirrups by a vote of its bars. Each bar picks the
 * nearest sufficiently long line or polyline; the layers, widths and colours of the picks are
 * counted, and one of these attributes is chosen to filter the full entity list. All distances are
 * compared squared and read through the drawing offset.
 */
#include "plugins/pellimor/library/stirrup_entities.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {
namespace {

bool StirrupEntitiesIs(const sys::CadEntity& entity, const char* tag) {
    return std::strcmp(entity.TypeTag(), tag) == 0;
}

double StirrupEntitiesSquared(const sys::Point2d& a, const sys::Point2d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The width is cut to a whole number, so 35.7 and 35.2 share key 35. Anything that is not a
// polyline has key 0, as does a polyline thinner than 1.
int WidthKey(const sys::CadEntity& entity) {
    const auto* poly = StirrupEntitiesIs(entity, "poly") ? dynamic_cast<const sys::CadPolyline*>(&entity) : nullptr;
    return poly != nullptr ? static_cast<int>(poly->Width()) : 0;
}

std::uint32_t Colour(const sys::CadEntity& entity) {
    return static_cast<std::uint32_t>(entity.Color());
}

// The most frequent key; on a tie the smallest (the map's order).
template <typename Key> Key MostFrequent(const std::map<Key, int>& counts) {
    Key best{};
    int most = 0;
    for (const auto& [key, count] : counts)
        if (count > most) {
            best = key;
            most = count;
        }
    return best;
}

// Only a line or a two-vertex polyline is measured; every other entity passes. With the initial
// StirrupMinLength of 220 the limit is 48400, so a 200 long line (40000) is too short.
bool TooShort(const sys::CadEntity& entity, const sys::Matrix44& offset, double min2) {
    if (const auto* line = StirrupEntitiesIs(entity, "line") ? dynamic_cast<const sys::CadLine*>(&entity) : nullptr)
        return StirrupEntitiesSquared(line->StartPoint(&offset), line->EndPoint(&offset)) < min2;
    if (const auto* poly = StirrupEntitiesIs(entity, "poly") ? dynamic_cast<const sys::CadPolyline*>(&entity) : nullptr;
        poly != nullptr && poly->VertexCount() == 2)
        return StirrupEntitiesSquared(poly->GetVertex(0, &offset).point, poly->GetVertex(1, &offset).point) < min2;
    return false;
}

} // namespace

void SelectStirrupEntities(const std::vector<sys::CadEntity*>& entities, const DaYang& detail,
                           std::vector<sys::CadEntity*>& selected) {
    const RecognitionTolerances& tolerances = CurrentRecognitionTolerances();
    const double min2 = tolerances.StirrupMinLength * tolerances.StirrupMinLength;
    const double gap2 = tolerances.StirrupGapLimit * tolerances.StirrupGapLimit;
    const sys::Matrix44 offset = *CurrentDrawingOffset();

    // Short strokes are kept from voting only; the final selection goes through entities again.
    std::vector<sys::CadEntity*> candidates;
    for (sys::CadEntity* e : entities)
        if (e != nullptr && !TooShort(*e, offset, min2)) candidates.push_back(e);

    std::vector<DianJin_Base*> bars;
    detail.GetBarDots(bars);
    std::vector<sys::CadEntity*> perBar, unique;
    for (const DianJin_Base* bar : bars) {
        const sys::Point2d b = bar->Position();
        sys::CadEntity* nearest = nullptr;
        double best = std::numeric_limits<double>::infinity();
        // Scores are taken to end points and vertices, not to the edges between them. With the
        // initial gap of 24, a vertex 20 away (400 against 576) is ignored, but another vertex of
        // the same entity 100 away can still make it the nearest.
        auto consider = [&](sys::CadEntity* e, double score) {
            // A point closer than the gap is the dot's own drawing, not a stirrup around it.
            if (score > gap2 && score < best) {
                best = score;
                nearest = e;
            }
        };
        for (sys::CadEntity* e : candidates) {
            if (const auto* line = StirrupEntitiesIs(*e, "line") ? dynamic_cast<const sys::CadLine*>(e) : nullptr) {
                consider(e, std::min(StirrupEntitiesSquared(b, line->StartPoint(&offset)), StirrupEntitiesSquared(b, line->EndPoint(&offset))));
            } else if (const auto* poly = StirrupEntitiesIs(*e, "poly") ? dynamic_cast<const sys::CadPolyline*>(e) : nullptr) {
                for (int k = 0; k < poly->VertexCount(); ++k) consider(e, StirrupEntitiesSquared(b, poly->GetVertex(k, &offset).point));
            }
        }
        if (nearest == nullptr) continue;
        // perBar holds one vote per bar, unique each entity once: eight bars inside one ring give
        // eight votes but a single unique entity. The votes choose the winning values, the unique
        // counts choose which attribute decides.
        perBar.push_back(nearest);
        if (std::find(unique.begin(), unique.end(), nearest) == unique.end()) unique.push_back(nearest);
    }
    if (unique.empty()) return;

    std::map<int, int> widths, uniqueWidths;
    std::map<std::uint32_t, int> colours, uniqueColours;
    std::map<std::wstring, int> layers, uniqueLayers;
    for (const sys::CadEntity* e : perBar) {
        ++widths[WidthKey(*e)];
        ++colours[Colour(*e)];
        ++layers[e->LayerName()];
    }
    for (const sys::CadEntity* e : unique) {
        ++uniqueWidths[WidthKey(*e)];
        ++uniqueColours[Colour(*e)];
        ++uniqueLayers[e->LayerName()];
    }
    const int W = MostFrequent(widths);
    const std::uint32_t C = MostFrequent(colours);
    const std::wstring Y = MostFrequent(layers);

    // The layer decides when the voters lie on one layer, or on two of which the first by name
    // holds a single voter. Otherwise the width decides if there are several colours and exactly
    // two widths, and in the remaining cases the colour does.
    const bool byLayer = uniqueLayers.size() == 1 || (uniqueLayers.size() == 2 && uniqueLayers.begin()->second == 1);
    const bool byWidth = !byLayer && uniqueColours.size() > 1 && uniqueWidths.size() == 2;
    for (sys::CadEntity* e : entities) {
        if (e == nullptr) continue;
        // When W is 0, the width test also accepts every entity that is not a polyline.
        const bool chosen = byLayer ? e->LayerName() == Y : byWidth ? WidthKey(*e) == W : Colour(*e) == C;
        if (chosen) selected.push_back(e);
    }
}

} // namespace pellimor
