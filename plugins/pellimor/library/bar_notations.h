// Which text gives each bar of a recognised detail its grade and diameter, in a fixed order
// of precedence: a leader drawn to the bar, a corner-bar box, a marked group, the middle-bar
// notations beside the sides, and last the detail's overall notation, which may tell the
// corner bars ("角") from the others. Bars without any text get "2C1".
#pragma once

#include <string>
#include <vector>

namespace sys {
class CadEntity;
class CadPolyline;
class CadText;
} // namespace sys

namespace pellimor {

class BianKuang_Base;
class DaYang;
class DianJin_Base;

// The overall notation before any text is found: count 2, grade C, diameter 1.
inline constexpr wchar_t kDefaultBarNotation[] = L"2C1";

// Appends the bars whose position times the scale lies inside the outline (or on it).
void BarsInsideOutline(const BianKuang_Base& outline, const std::vector<DianJin_Base*>& bars,
                       std::vector<DianJin_Base*>& out, double scale);
// The text whose insertion point (times the scale) lies nearest to a vertex of the outline;
// the first of equals; null for none.
const sys::CadText* NearestTextToOutline(const BianKuang_Base& outline, const std::vector<const sys::CadText*>& texts,
                                         double scale);
// The one unused count text, or the nearest of several, becomes the notation; a long one
// loses the pieces that other steps already applied.
void ChooseOverallNotation(const BianKuang_Base& outline, const std::vector<const sys::CadText*>& texts,
                           const std::vector<int>& used, std::wstring& notation, double scale);
// The part before "+" to the bar nearest each outline vertex (within 300 mm), the part from
// "+" on to every other bar.
void CornerAndOtherNotation(const BianKuang_Base& outline, const std::wstring& notation,
                            std::vector<DianJin_Base*>& bars, double scale);
void RecognizeBarNotations(DaYang& detail, const std::vector<const sys::CadEntity*>& geometry,
                           const std::vector<const sys::CadText*>& texts, double scale,
                           const std::vector<const sys::CadPolyline*>& groupBoxes, const std::vector<int>& groupTexts);

} // namespace pellimor
