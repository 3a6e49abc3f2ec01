// The texts written under or beside a column section detail: its mark (a text holding
// "Z"), the elevation range it applies in and its stirrup notation.
#pragma once

#include <string>
#include <vector>

#include "plugins/pellimor/library/column_detail_fields.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace pellimor {

// What the texts set on a detail.
struct DetailTextTarget {
    std::wstring* name = nullptr;
    ColumnDetailFields* fields = nullptr;
    sys::RebarAltDenseSpacingSpec* stirrup = nullptr;
};

// The first stirrup notation found in text. On success it is stored in notation and the
// answer is true; otherwise notation is left as it was.
bool ParseStirrupNotation(const std::wstring& text, sys::RebarAltDenseSpacingSpec& notation);

// Reads the name, the elevation range and the stirrup notation of one detail from its
// texts. The name comes from the "Z" text nearest to reference (drawing units, compared
// with the insertion points moved by offset; the stirrup height is read raw); the range from the first text holding a
// tilde or a hyphen; the stirrup notation from the lowest text that parses as one
// ("C1@200" when none does). Range and stirrup texts leave the list; name texts stay.
void AssignDetailTexts(std::vector<const sys::CadText*>& texts, const DetailTextTarget& target,
                       const sys::Point2d& reference, const sys::Matrix44& offset);

// The reference point of the name search: the centre of the first outline's box
// (millimetres) in drawing units.
sys::Point2d DetailTextReference(const sys::Point2d& boxMin, const sys::Point2d& boxMax,
                                 double drawingScale);

} // namespace pellimor
