// The bar-row sketch: a line standing for one group of a column's longitudinal bars, with its
// cut length under it, the dowel's bend at its start, the top bend (its own or the one of the
// bar it runs on into) or the mechanical anchorage at its end, the sleeve mark at its start
// and the coupler ticks at its end. The plan's bar detail overlay draws it after each bar
// row; the layout drawing records it, smaller, in the second column of its bar table.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class VectorImage;
class WorldDraw;
} // namespace sys

namespace pellimor {

class CZhuJin_GangJin;

// A bar or stirrup size in the rebar-symbol form.
std::wstring BarSymbolText(const sys::GradeDiameter& bar);

struct BarRowSketch {
    struct Text {
        double x = 0, y = 0;
        std::wstring text;
        double height = 0;
        int alignment = 0;
    };
    // An open polyline of the given width; a tick is drawn as a plain line in the plan.
    struct Stroke {
        std::vector<sys::Point2d> points;
        double width = 1;
        bool tick = false;
    };
    std::vector<Text> texts;
    std::vector<Stroke> strokes;
};

// Plan variant: the row's text at (tx, ty) with labelLength characters.
BarRowSketch PlanBarRowSketch(const CZhuJin_GangJin& bar, double tx, double ty, std::size_t labelLength);
// Export variant: the sketch column starting at x0, the row baseline y, the line's length.
BarRowSketch ExportBarRowSketch(const CZhuJin_GangJin& bar, int x0, double y, int length);

// Texts with the width factor 0.7, strokes with their widths.
void DrawBarRowSketch(const BarRowSketch& sketch, sys::WorldDraw* draw);
// Each primitive after setting its line width (texts keep the image's text width).
void RecordBarRowSketch(const BarRowSketch& sketch, sys::VectorImage& image);

} // namespace pellimor
