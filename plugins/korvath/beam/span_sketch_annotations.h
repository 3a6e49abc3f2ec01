// The in-situ notes and crossing marks of a span in the beam rebar editor's sketch, laid out
// around the centre line the sketch gives the span (drawn left to right), not around its
// plan position: on the editor's canvas, with placeholders and edit keys so that a click
// opens the in-place editor on an item, and into the recorded drawing the editor exports.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/quick/quick_render.h"

namespace sys {
class VectorImage;
} // namespace sys

namespace korvath {

class BeamSpanModel;
class ZrdFoucs;

// Edit keys of the sketch's items.
constexpr std::intptr_t kSketchTopKey = 256;
constexpr std::intptr_t kSketchBottomKey = 512;
constexpr std::intptr_t kSketchStartTopKey = 768;
constexpr std::intptr_t kSketchEndTopKey = 1024;
constexpr std::intptr_t kSketchStartBottomKey = 1280;
constexpr std::intptr_t kSketchEndBottomKey = 1536;
// Or'ed with mark << 8.
constexpr std::intptr_t kSketchMarkCountKey = 0x1F0000;
constexpr std::intptr_t kSketchMarkHangerKey = 0x3F0000;

constexpr int kSketchPlaceholderColour = 0x503737;
constexpr int kSketchTextColour = 0xFFFFFF;

// height: the text height (the editor passes 150). With tagItems every in-situ item is
// drawn under its key as pick tag too; the tag is 0 afterwards.
void DrawSpanSketch(BeamSpanModel& span, sys::QuickDraw::IRender* render, const std::vector<sys::PolyVertex>& line,
                    const ZrdFoucs* beam, double height, bool tagItems);

// Only items with text, on the layers "原位标注" and (when the span has marks) "吊筋吊箍".
void DrawSpanSketchImage(BeamSpanModel& span, sys::VectorImage& image, const std::vector<sys::PolyVertex>& line,
                         const ZrdFoucs* beam);

} // namespace korvath
