/*
 * Finds the x and y bar notations for one slab and leaves them in the shared choices. They start
 * from the page's bottom notation; without chosen bottom-bar layers the floor's table is asked by
 * slab thickness, otherwise the drawing's lines and texts inside the outline are collected and
 * resolved together. Each way out stores the result, so a missing drawing leaves the starting
 * notations in force.
 */
#include "plugins/gravik/commands/layer_notation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/slab_texts.h"
#include "plugins/gravik/placement/direction_notations.h"
#include "plugins/gravik/placement/notation_resolution.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/cad_entity_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace gravik {

namespace {

// Opposite directions count as the same, so a notation repeated at 0 and 180 degrees is kept once.
bool Holds(const std::vector<NotationRecord>& list, const NotationRecord& r) {
    return std::any_of(list.begin(), list.end(), [&r](const NotationRecord& o) {
        return o.text == r.text && SameOrOppositeDirection(o.direction, r.direction, 0.01f);
    });
}

bool Inside(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p) {
    return sys::PointInBulgePolygon(outline.data(), static_cast<int>(outline.size()), p) != 0;
}

} // namespace

void ApplyLayerNotation(const std::vector<sys::PolyVertex>& outline, const Gravik& slab) {
    SlabRebarChoices& choices = ModuleSlabRebarChoices();
    const SlabRebarPageData& page = ModuleSlabRebarPageData();
    DirectionNotations notations;
    notations.Reset(L"", page.Bottom);
    // notations is a local, so each return has to call this first, or the shared choices would
    // keep their previous values.
    const auto keep = [&] {
        choices.xNotation = notations.x;
        choices.yNotation = notations.y;
    };
    sys::Database* db = OpenDatabase();
    const std::uint64_t floor = db != nullptr ? db->CurrentFloorId() : 0;
    const LCSet_Ban::DJ_Table& table = ModuleSlabFloorSettings()[floor].BottomBars;
    if (choices.bottomBarLayers.empty()) {
        // A slab 120 thick looks up "H=120", for both directions.
        ApplyTableEntry(notations, table, L"H=" + std::to_wstring(slab.Thickness()), DirectionNotations::kBoth);
        keep();
        return;
    }
    sys::CadEntityTable* drawing = db != nullptr ? db->GetCadEntityTable(floor) : nullptr;
    if (drawing == nullptr) {
        keep();
        return;
    }
    const std::vector<std::wstring>& layers = page.TopBars ? choices.topBarLayers : choices.bottomBarLayers;
    sys::Matrix44 matrix;
    // The offset matrix brings drawing positions into the coordinates of the outline; without it
    // the inside tests would compare different systems.
    drawing->Offset(&matrix);
    std::vector<BarLine> lines;
    std::vector<NotationRecord> spaced, other;
    for (std::int32_t i = 0; i < drawing->Count(); ++i) {
        sys::CadEntity* item = drawing->At(i);
        if (item == nullptr || std::find(layers.begin(), layers.end(), item->LayerName()) == layers.end()) continue;
        if (item->HasTag("poly")) {
            BarLine line;
            if (BarLineFromPolyline(*static_cast<const sys::CadPolyline*>(item), &matrix, line.start, line.end) &&
                Inside(outline, sys::Point2d::MidPoint(line.start, line.end)))
                lines.push_back(line);
        } else if (item->HasTag("text")) {
            const auto* text = static_cast<const sys::CadText*>(item);
            if (!Inside(outline, matrix.TransformPoint2d(text->Position()))) continue;
            // The rotation becomes a unit vector: 0 gives (1, 0). Upper case lets Holds match
            // texts that differ only in the case of ASCII letters.
            NotationRecord record{sys::Point2d(std::cos(text->Rotation()), std::sin(text->Rotation())),
                                  ToUpperAscii(text->Text())};
            if (Holds(spaced, record) || Holds(other, record)) continue;
            bool kept = false;
            // kept separates the two ways of failing: true puts the text in the second list, false
            // drops it.
            if (ClassifyNotationText(record.text, &kept))
                spaced.push_back(record);
            else if (kept)
                other.push_back(record);
        }
    }
    // Resolving waits until the whole drawing is read, as lines and texts can come in any order.
    ResolveDirectionNotations(notations, lines, spaced, other, table);
    keep();
}

} // namespace gravik
