// QuickRingShape: the stirrups of one span on the editor canvas (kind 9). The span's ring
// sets and its zones laid one after the other along the span's base line, with short ticks
// at the hoops, the zone ends and the spacing of every zone. The sets are copies: the stored
// ring groups go back unchanged on 确定保存 until the zone edits write them (later editor work).
#pragma once

#include <string>
#include <vector>

#include "plugins/korvath/bars/stirrup_set.h"
#include "plugins/korvath/beam/stirrup_zone.h"
#include "plugins/korvath/editor/quick_edit_shape.h"
#include "plugins/korvath/editor/stirrup_zone_geometry.h"

namespace korvath {

class QuickKuaShape;

class QuickRingShape final : public QuickEditShape {
public:
    // Label text ids: zone index * 256 + one of these.
    static constexpr int kCountLabel = 0x10;
    static constexpr int kSpacingLabel = 0x20;

    QuickRingShape() = default;
    // From a ring set and its span's zones and zone start (the span model's).
    QuickRingShape(const StirrupSet& set, const std::vector<StirrupZone>& spanZones, int spanZoneStart);

    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // Moves every point; a real drag (canvas given) also moves yOffset and the stirrup
    // drawing offset by the change of the first zone point's y.
    void TransformBy(const sys::Matrix44& m, sys::QuickDraw* canvas) override;
    bool IsDraggable() override { return true; }
    // Vertically only, never above the band's bottom.
    void ConstrainDrag(sys::Point2d& delta, const sys::Point2d& start) override;
    int Kind() override { return kStirrups; }
    void Describe(std::wstring& title, std::wstring& prompt) override;
    void ExtendMaxY(double& y) override;

    // Takes a set of this shape's span into the list of its ring kind; false for another span.
    bool AddRingSet(const StirrupSet& set);
    // Lays the zones along the span's axis placed with its highest point at level, and the
    // hoop ticks of the outer sets (none in view mode 2).
    void Rebuild(double level, const QuickKuaShape& span, int viewMode);

    std::vector<StirrupSet> kind0Rings;
    std::vector<StirrupSet> kind1Rings;
    std::vector<Polyline2d> zoneLines;
    std::vector<Polyline2d> legTicks;
    Polyline2d baseLine;
    int sectionWidth = 0;
    int spanIndex = 0;
    int startOffset = 0;
    std::vector<ShapeStirrupZone> zones;
    double yOffset = 0.0;
    // The span model's stirrup drawing offset as the drags left it.
    int sketchOffset = 0;

private:
    const Polyline2d* FirstZoneLine() const;
};

} // namespace korvath
