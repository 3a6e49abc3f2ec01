// The pile-cap bar set drawn as tubes (its legs up or down at the ends) and edited from the
// rebar list: legs, grade and diameter, and name.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <optional>
#include <string>

#include "plugins/haldric/common/leading_digits.h"
#include "plugins/haldric/common/length_rounding.h"
#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/plugin/trim_blanks.h"
#include "tolvek/sys/prompt/typed_number_refusal.h"
#include "tolvek/ui/text/typed_number.h"

namespace haldric {

namespace {

// Also the difference in length above which DescribeShape reports a taper. The startLeg of 1 that
// marks distribution bars lies below it, so the mark is never drawn as a leg.
constexpr int kLegThreshold = 10;
constexpr double kTubeRadius = 4.0;
constexpr double kTubeBend = 8.0;
constexpr int kTubeSegments = 10;
// Columns as they arrive in bits 8 to 15 of the code given to ApplyListEdit.
constexpr int kColumnLegs = 1;
constexpr int kColumnGrade = 4;
constexpr int kColumnName = 5;

// A leg typed into the rebar list is its length; the set's direction gives it its sign.
constexpr ui::NumberField kLegField{L"长度", 0.0, 2147483647.0, 0, L"mm"};

} // namespace

void CCT_GangJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    if (colorMode == 2) draw->SetColor(255, 0, 0);
    else if (startLeg == 1) draw->SetColor(126, 216, 216);
    else draw->SetColor(196, 117, 6);
    const bool withStart = std::abs(startLeg) > kLegThreshold;
    const bool withEnd = std::abs(endLeg) > kLegThreshold;
    // Testing k + 1 keeps a last point without a partner from being read as a bar.
    for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
        const sys::Point2d& a = points[k];
        const sys::Point2d& b = points[k + 1];
        const sys::Point3d chain[4] = {{a.x, a.y, static_cast<double>(elevation) + (withStart ? startLeg : 0)},
                                       {a.x, a.y, static_cast<double>(elevation)},
                                       {b.x, b.y, static_cast<double>(elevation)},
                                       {b.x, b.y, static_cast<double>(elevation) + (withEnd ? endLeg : 0)}};
        // A missing start leg is skipped by starting one point later, a missing end leg by the
        // shorter count. With only an end leg, the tube takes the 3 points from chain[1] to
        // chain[3].
        const sys::Point3d* first = withStart ? chain : chain + 1;
        const int count = 2 + (withStart ? 1 : 0) + (withEnd ? 1 : 0);
        draw->DrawTube(kTubeRadius, kTubeBend, first, count, kTubeSegments, false);
    }
}

void CCT_GangJin::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr || points.size() < 2) return;
    const auto rounded = [this](std::size_t k) {
        return static_cast<std::int64_t>((points[2 * k + 1] - points[2 * k]).Length() + 0.5);
    };
    sys::RebarShapeVertex run;
    const std::int64_t first = rounded(0);
    const std::int64_t last = rounded(points.size() / 2 - 1);
    // Only the first and last bars are compared. For 3200 and 1800 the low 32 bits hold 1800 and
    // the high 32 bits 3200, whichever end is longer; these two lengths skip the project's
    // rounding.
    if (points.size() > 2 && std::llabs(first - last) > kLegThreshold) {
        run.flags = 2 << 1; // a range of two lengths
        run.length = std::min(first, last) | (std::max(first, last) << 32);
    } else {
        std::int32_t unit = 1;
        const std::int32_t threshold = LengthRounding(&unit);
        run.length = RoundToUnit(unit, threshold, static_cast<std::int32_t>(first));
    }
    const bool legs = std::abs(startLeg) > kLegThreshold || std::abs(endLeg) > kLegThreshold;
    if (legs) {
        sys::RebarShapeVertex chain[4];
        // Leg lengths go out without their sign. The start leg sits at index 0 and the end leg at
        // index 2, the item numbers by which ApplyListEdit takes them back; chain[3] keeps its
        // defaults as the closing record.
        chain[0].length = std::abs(startLeg);
        chain[1] = run;
        chain[2].length = std::abs(endLeg);
        visitor->Polyline(chain, 4, 2, 2);
    } else {
        sys::RebarShapeVertex chain[2];
        chain[0] = run;
        visitor->Polyline(chain, 2, 0, 0);
    }
}

bool CCT_GangJin::ApplyListEdit(int code, const wchar_t* text) {
    // Done before any check, so the cached drawing is dropped even when the edit is then refused.
    if (sys::Editor* editor = sys::OpenEditor()) editor->DropCachedDrawing(this);
    if (text == nullptr) return false;
    // The code 0x0102 means column 1, item 2: the end leg.
    const int column = (code >> 8) & 0xFF;
    const int item = code & 0xFF;
    if (column == kColumnLegs) {
        // Without a start leg, or for an item that is not a leg, the edit counts as handled and
        // changes nothing.
        if (std::abs(startLeg) <= kLegThreshold || (item != 0 && item != 2)) return true;
        // The decimal digits at the text's front, no sign (none gives 0); the leg's side stays
        // the set's. Only a length past the int32 the leg is kept in is refused aloud.
        const std::int64_t typed = LeadingDigits(text);
        // Compared while still 64 bits wide, since the cast below would lose the excess.
        if (typed > kLegField.high) {
            sys::ShowHostPrompt(sys::TypedNumberRefusal(kLegField, text, static_cast<double>(typed)).c_str());
            return false;
        }
        const auto value = static_cast<std::int32_t>(typed);
        // Both legs take their sign from startLeg: with startLeg at -150, typing 300 for item 2
        // makes endLeg -300. The value lies between 0 and the int32 maximum, so negating it cannot
        // overflow.
        const std::int32_t leg = static_cast<std::int32_t>(startLeg > 0 ? value : -value);
        (item == 0 ? startLeg : endLeg) = leg;
    } else if (column == kColumnGrade) {
        // Parsed into a temporary, so text without a grade from 1 to 10 and a diameter leaves the
        // spec as it was.
        sys::GradeDiameter typed;
        typed.Parse(text);
        if (typed.grade < 1 || typed.grade > 10 || typed.diameter == 0) return false;
        spec.SetSpec(typed.grade, typed.Diameter());
    } else if (column == kColumnName) {
        name = sys::TrimBlanks(text);
    }
    // An unknown column also ends here and is reported as handled.
    return true;
}

} // namespace haldric
