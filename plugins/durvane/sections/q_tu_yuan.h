// Q_TuYuan: one wall section (WallSectionRecord) drawn as a schematic section on the section
// list canvas: the faces of each level, the foundation and roof lines, the vertical bars with
// their hooks and end texts, the elevation marks, the name, the layer counts and the bar
// labels, then inside each level its horizontal bars, ties and thickness. Horizontal distances
// are drawn at twice their size; every text carries its text id (level × 100 + code).
//
// Drawn with a part filter (picking), each joint, coping and strengthening part of the filter's
// kind is bracketed by the renderer's item tag.
//
// STUB: the item's grips, text edits, drag and part enumerators, the canvas's background and
// commands belong to the section table work.
#pragma once

#include <cstdint>
#include <array>
#include <string>
#include <vector>

#include "plugins/durvane/sections/wall_section_record.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/quick_shape.h"

namespace durvane {

// The section list canvas, as far as the drawing reads it: the building's floors, lowest first.
class PouMianTu_List final : public sys::QuickDraw {
public:
    std::vector<SectionFloor> floors;
    std::int32_t changeCount = 0;
};

// Drawn parts of one kind are tagged for picking; kinds 1, 11, 12 joints, 2 copings, 3 parts.
struct SectionPartFilter {
    sys::QuickDraw::IRender* renderer = nullptr;
    int kind = 0;
};

class Q_TuYuan_Shape : public sys::QuickDraw::IShape {
public:
    virtual std::int32_t ShapeKind() { return 0; }
};

class Q_TuYuan final : public Q_TuYuan_Shape {
public:
    using IRender = sys::QuickDraw::IRender;

    void Draw(IRender* renderer, bool) override { DrawSection(renderer, nullptr); }
    std::int32_t ShapeKind() override { return 1; }

    void DrawSection(IRender* r, const SectionPartFilter* filter);
    void DrawLevelOnly(int i, double xi, double lb, double lt, IRender* r, const SectionPartFilter* filter);
    void DrawLevelFirst(int i, double xi, double lb, double lt, IRender* r, const SectionPartFilter* filter);
    void DrawLevelMiddle(int i, double xi, double lb, double lt, IRender* r, const SectionPartFilter* filter);
    void DrawLevelTop(int i, double xi, double lb, double lt, IRender* r, const SectionPartFilter* filter);
    void DrawLayerCount(int i, double xi, double lb, double lt, IRender* r);
    void DrawVerticalBarLabels(double xi, double w, double inset, double lb, double lt, int i,
                               const WallSectionLevel& level, IRender* r);
    void DrawLeaderText(const std::wstring& text, const sys::Point2d& anchor, int id, double length, double height,
                        double dx, double dy, IRender* r, double shelf);
    void DrawLevelBars(int i, double xi, double lb, double lt, double w, double inset, double spacing, IRender* r,
                       const SectionPartFilter* filter);

    void DrawCoping(double xi, double y, double w, double inset, const QiangCopingSpec& coping, int id, IRender* r,
                    const SectionPartFilter* filter);
    void DrawLevelParts(int i, double xi, double lb, double lt, double w, IRender* r, const SectionPartFilter* filter);
    void DrawJunctionParts(int i, double xi, double lt, double w, IRender* r, const SectionPartFilter* filter);
    void DrawBottomParts(int i, double xi, double lb, double w, IRender* r, const SectionPartFilter* filter);
    void DrawTopParts(int i, double xi, double lt, double w, IRender* r, const SectionPartFilter* filter);

    WallSectionRecord record;
    PouMianTu_List* canvas = nullptr;
    std::int32_t x = 0;
    std::int32_t textHeight = 0;
    std::int32_t nameHeight = 0;

private:
    void DrawJoint(int kind, const sys::Point2d& at, const std::wstring& lap, int id, IRender* r);
    // kind 0 junction, 1 bottom, 2 top: the strengthening parts at that place.
    void DrawParts(int place, int i, double xi, double y, double w, IRender* r, const SectionPartFilter* filter);
    // The four level shapes differ by whether they stand on the foundation and carry the roof.
    void DrawLevel(int i, double xi, double lb, double lt, bool first, bool top, IRender* r,
                   const SectionPartFilter* filter);
};

} // namespace durvane
