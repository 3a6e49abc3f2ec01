/*
 * Cuts a column's section polylines with a plan line and checks typed property texts. Both chord
 * functions take the polylines into plan through the placement, the one at a level also shifting
 * them by the lean, and leave the crossing work to one shared helper. The text check picks a rule
 * by kind and stores nothing.
 */
#include "plugins/pellimor/column/column_outline_geometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace pellimor {
namespace {

using Polylines = std::vector<std::vector<sys::Point2d>>;

// Works on a copy, so the column's own polylines stay local to it.
Polylines PlanPolylines(const CZhuGouJian& column) {
    Polylines plan = column.sectionPolylines;
    for (auto& polyline : plan)
        for (sys::Point2d& p : polyline)
            p = column.placement.TransformPoint2d(p);
    return plan;
}

void ChordOf(const Polylines& polylines, const sys::Line2d& line, sys::Segment2d& segment) {
    std::vector<sys::Point2d> crossings;
    for (const auto& polyline : polylines) {
        const std::size_t n = polyline.size();
        if (n < 2) continue;
        // The modulo joins the last point to the first, so polylines are cut as closed shapes.
        for (std::size_t i = 0; i < n; ++i) {
            const sys::Segment2d edge(polyline[i], polyline[(i + 1) % n]);
            sys::Point2d at;
            if (line.IntersectSegment(edge, &at) == 1) crossings.push_back(at);
        }
    }
    if (crossings.size() < 2) return;
    const sys::Point2d d = line.direction;
    // Sorted by projection on the line's direction, so reversing the line swaps the chord's ends.
    // With direction (1, 0), crossings at x = 300, -200 and 100 give the chord from -200 to 300,
    // gaps between polylines included.
    std::stable_sort(crossings.begin(), crossings.end(), [&](const sys::Point2d& a, const sys::Point2d& b) {
        return a.x * d.x + a.y * d.y < b.x * d.x + b.y * d.y;
    });
    segment = sys::Segment2d(crossings.front(), crossings.back());
}

std::wstring Trimmed(const wchar_t* text) {
    std::wstring s(text);
    const std::size_t first = s.find_first_not_of(L' ');
    if (first == std::wstring::npos) return {};
    const std::size_t last = s.find_last_not_of(L' ');
    return s.substr(first, last - first + 1);
}

// "基础", "顶", or a text whose leading number is not 0 or that starts with "0" ("3.5m" and
// "12abc" are numbers, "abc" is none). A number whose millimetres no int32 holds is none either:
// taken, it would wrap the level it is stored in.
bool IsElevationText(const wchar_t* text) {
    if (std::wcscmp(text, L"基础") == 0 || std::wcscmp(text, L"顶") == 0) return true;
    const double metres = sys::ReadTypedDecimal(text);
    if (metres == 0.0 && text[0] != L'0') return false;
    // 3.5 gives 3500 and passes; 2147484 gives 2147484000 and is refused.
    return std::fabs(metres) * 1000.0 < 2147483648.0;
}

bool IsFormulaText(const wchar_t* text) {
    const std::wstring s = Trimmed(text);
    // Taken before evaluation, because a result of 0 is refused below.
    if (s.empty() || s == L"0") return true;
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", 1);
    sys::SetExpressionVariable(variables, "Lae", 1);
    const double value = sys::EvaluateExpression(variables, s.c_str(), &sys::ExpressionBuiltinFunction);
    // With d and Lae at 1, "35*d" gives 35 and passes, while "Lae-d" gives 0 and does not.
    return std::isfinite(value) && value != DBL_MAX && value != 0;
}

} // namespace

void OutlineChordAlongLine(const CZhuGouJian& column, const sys::Line2d& line, sys::Segment2d& segment) {
    ChordOf(PlanPolylines(column), line, segment);
}

bool OutlineChordAtLevel(const CZhuGouJian& column, const sys::Line2d& line, sys::Segment2d& segment,
                         double level) {
    const double a = column.section.BottomElevation(column.BlockId());
    const std::int32_t h = column.section.Height(column.BlockId());
    // Both ends count as inside: a bottom of -500 and a height of 3000 admit -500 to 2500.
    if (level < a || level > a + h) return false;
    Polylines plan = PlanPolylines(column);
    // The lean is asked for at the height above the bottom, cut to whole millimetres. It is added
    // after the placement, as a shift in plan.
    const sys::Point2d shift = column.TiltShiftAt(static_cast<std::int32_t>(level - a), h);
    for (auto& polyline : plan)
        for (sys::Point2d& p : polyline)
            p = p.Add(shift);
    ChordOf(plan, line, segment);
    // True tells that the level was in range; with fewer than two crossings segment is still
    // unchanged.
    return true;
}

bool ValidateColumnPropertyText(int kind, const wchar_t* text) {
    // Null is checked as an empty text, which the formula kind accepts.
    if (text == nullptr) text = L"";
    switch (kind) {
    case kTextBarNotation:
        return sys::GradeDiameter::FromText(text).IsValid();
    case kTextElevation:
        return IsElevationText(text);
    case kTextFormula:
        return IsFormulaText(text);
    default:
        return true;
    }
}

} // namespace pellimor
