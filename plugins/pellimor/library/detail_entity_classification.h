// The first step of recognising section details in an imported drawing: the selected
// entities sorted into texts, steel-section outlines, bar dots and other geometry. Every
// entity that looks like the dot of a longitudinal bar (a small circle, a nearly full arc, a
// small closed or arc-shaped polyline) becomes a bar dot C8 at its centre; its drawn size is
// never its diameter. Drawing units, every point read through the current drawing offset.
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/detail/dian_jin_base.h"

namespace sys {
class CadEntity;
class CadPolyline;
class CadText;
class PromptCadEntitysResult;
} // namespace sys

namespace pellimor {

// Texts first, then the tolerances from them (SetRecognitionTolerances), then every entity
// in selection order: on the steel-section layer a closed polyline (or one ending within 10
// of its start) is a steel section and nothing else, a circle a steel section that may still
// be a bar; then a bar dot (a duplicate within the two half diameters is discarded); a
// break-line symbol is dropped; other polylines, lines and circles are other geometry.
// Appends to the four lists; answers the number of entities.
int ClassifyDetailEntities(const sys::PromptCadEntitysResult& selection,
                           std::vector<std::unique_ptr<DianJin_Base>>& barDots,
                           std::vector<sys::CadEntity*>& others, std::vector<sys::CadEntity*>& steelSections,
                           std::vector<const sys::CadText*>& texts);

// A bar dot for an entity smaller than BarSizeLimit, or none.
std::unique_ptr<DianJin_Base> MakeBarDotFromEntity(const sys::CadEntity& entity);

// The zig-zag symbol of a break line: six vertices, the first, the last and the whole
// running one way, and its two short strokes alike.
bool IsBreakLineSymbol(const sys::CadPolyline& polyline);

// Some dot lies closer to the new one than their two half diameters (single precision).
bool OverlapsExistingBarDot(const std::vector<std::unique_ptr<DianJin_Base>>& barDots, const DianJin_Base& dot);

} // namespace pellimor
