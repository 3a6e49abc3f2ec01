// Bar sketches on a page surface, for the printed rebar list: drawn at a place, or measured
// for the height their row needs. The printed list passes diameter 0 and no length outputs;
// lengthText and length may be null.
#pragma once

#include <string>

#include "tolvek/ui/sketch/sketch_composite.h"

namespace sys {
class PartitionObj;
class ZrRebarBase;
struct RebarShapeVertex;
} // namespace sys
namespace ui {
class GdiPlusHelper;
}

// The extent of a measured sketch.
struct SketchExtent {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
};

// The bar's sketch laid out in a cell of width × height (compacted), its origin at (x, y). A
// list printed for one partition passes it: the bar sketches only its pieces there.
void DrawBarSketch(const sys::ZrRebarBase& bar, ui::GdiPlusHelper* surface, ui::SketchFont font, float x, float y,
                   int width, int height, float diameter, std::wstring* lengthText, int* length,
                   const sys::PartitionObj* partition = nullptr);
// An added row's ready items, drawn at (x, y) with line width 2.
void DrawAddedRowSketch(const sys::RebarShapeVertex* items, int count, ui::GdiPlusHelper* surface,
                        ui::SketchFont font, float x, float y, int width, int height, float diameter,
                        std::wstring* lengthText, int* length);
// The height the bar's sketch needs in a cell of the width, at least `height`; stirrups,
// straight bars and circles always fit the given height.
int MeasureBarSketchHeight(const sys::ZrRebarBase& bar, ui::GdiPlusHelper* surface, ui::SketchFont font,
                           int width, int height, float diameter, std::wstring* lengthText, int* length,
                           const sys::PartitionObj* partition = nullptr);
// The extent of an added row's items drawn with line width 1.
SketchExtent MeasureAddedRowSketch(const sys::RebarShapeVertex* items, int count, ui::GdiPlusHelper* surface,
                                   ui::SketchFont font, int width, int height, float diameter,
                                   std::wstring* lengthText, int* length);
