// The two recognition runs of the column detail library over an imported drawing: many
// section details from one box selection, and one detail inside an outline clicked point by
// point with its texts. Each ends with details in real millimetres (outline at the cover,
// bar dots on the cover line, stirrups on their bars, notations, name and elevations) that
// the library window takes in.
#pragma once

#include <memory>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class CadText;
class PromptCadEntitysResult;
} // namespace sys

namespace pellimor {

class Form_ZhuDaYang;
class ZhuDaYang;

// Box selection: one detail per cluster of bars that finds an outline, in cluster order (a
// cluster without an outline leaves an empty place). scale: millimetres per drawing unit.
std::vector<std::unique_ptr<ZhuDaYang>> RecognizeDetailsInSelection(const sys::PromptCadEntitysResult& selection,
                                                                    double scale);
// Picked outline: the points (drawing units) become the outline, turned counter-clockwise
// in place when they run the other way; the selection gives the bars and strokes inside.
std::unique_ptr<ZhuDaYang> RecognizeDetailInPickedOutline(const sys::PromptCadEntitysResult& selection,
                                                          const std::vector<const sys::CadText*>& texts,
                                                          std::vector<sys::Point2d>& outlinePoints, double scale);

// The window's hand-overs: the library picks' state in, the details into the window's
// chosen building.
void RecognizeColumnDetails(Form_ZhuDaYang& window);
void RecognizeDetailInOutline(Form_ZhuDaYang& window);

} // namespace pellimor
