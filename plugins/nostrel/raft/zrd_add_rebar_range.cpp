// Completing an added-bar object whose range the user drew: its label, notation, kind by the
// mode, layer, second-diameter groups, side covers that lengthen the bars, whole 5 mm lengths
// and the start distance inside the range.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/plugin/readable_direction.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace nostrel {

namespace {

// A length expression in d (the larger diameter), j and s (the spacing); 0 when it fails.
int Evaluate(const std::wstring& text, double d, double spacing) {
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", d);
    sys::SetExpressionVariable(variables, "j", spacing);
    sys::SetExpressionVariable(variables, "s", spacing);
    const double v = sys::EvaluateExpression(variables, text.c_str(), &sys::ExpressionBuiltinFunction);
    if (!std::isfinite(v) || v == DBL_MAX || std::fabs(v) > 1e9) return 0;
    return static_cast<int>(v);
}

} // namespace

bool ZrdAddRebar::SetUpRange(const wchar_t* labelText, const wchar_t* notation, const wchar_t* sideCovers,
                             const wchar_t* startDistance, int mode) {
    label = labelText != nullptr ? labelText : L"";
    spec.Clear();
    if (notation != nullptr) spec.AssignText(notation);
    if (mode == 2) {
        kindFlags = 13;
    } else {
        SetKindFromLayerCode(mode == 0 ? 21 : 22);
    }
    if (std::fabs(barDir.x) < 0.7076) kindFlags |= kYDirection;
    SetLayer(0);
    const sys::Point2d bar = sys::Point2d(barDir.x, barDir.y).Normalized();
    if (spec.HasSecondDiameter() && spec.secondDiameterByte != spec.diameterByte) {
        const double w =
            sys::Point2d(lastStart.x - firstStart.x, lastStart.y - firstStart.y).Dot(bar.Perpendicular());
        // The width is signed: a range spread to the right of the bars gives a negative one.
        // Within 300 mm either way the first group's label would leave the object, so it is
        // held at the edge; a range of no width puts it at the first edge.
        const double q = w != 0 ? std::clamp(300 / w, -1e6, 1e6) : 1;
        const int k = 100 * static_cast<int>(q);
        ChildRebar even, odd;
        even.flags = ChildRebar::kEvenBars;
        even.acrossPos = static_cast<std::uint8_t>(std::clamp(50 - k, 0, 100));
        odd.flags = ChildRebar::kOddBars;
        odd.acrossPos = 50;
        groups = {even, odd};
        for (ChildRebar& g : groups)
            g.owner = this;
    }
    const double d =
        std::max(spec.Spec().Diameter(), spec.HasSecondDiameter() ? spec.SecondSpec().Diameter() : 0.0f);
    const double spacing = spec.Spacing();
    int distance = 0;
    if (startDistance != nullptr && *startDistance != 0) distance = Evaluate(startDistance, d, spacing);
    if (sideCovers != nullptr && *sideCovers != 0) {
        const std::wstring text = sideCovers;
        const std::size_t cut = text.find_first_of(L" ,，");
        const std::wstring before = text.substr(0, std::min<std::size_t>(cut, 199));
        const int a = Evaluate(before, d, spacing);
        const int b = cut == std::wstring::npos ? a : Evaluate(text.substr(cut + 1), d, spacing);
        if (static_cast<long long>(firstLength) + a + b < 50) return false;
        sys::Point2d reading = bar;
        const bool reversed = sys::MakeReadable(reading);
        if (a != 0) {
            if (!reversed) {
                firstStart = firstStart - barDir * a;
                lastStart = lastStart - barDir * a;
            }
            firstLength = static_cast<std::uint32_t>(static_cast<long long>(firstLength) + a);
            lastLength = static_cast<std::uint32_t>(static_cast<long long>(lastLength) + a);
        }
        if (b != 0) {
            if (reversed) {
                firstStart = firstStart - barDir * b;
                lastStart = lastStart - barDir * b;
            }
            firstLength = static_cast<std::uint32_t>(static_cast<long long>(firstLength) + b);
            lastLength = static_cast<std::uint32_t>(static_cast<long long>(lastLength) + b);
        }
    }
    const std::uint32_t rest = firstLength % 5;
    firstLength = rest >= 3 ? firstLength + (5 - rest) : firstLength - rest;
    lastLength = firstLength;
    if (distance != 0 &&
        ((lastStart - spreadDir * distance) - (firstStart + spreadDir * distance)).Dot(spreadDir) > 0) {
        firstStart = firstStart + spreadDir * distance;
        lastStart = lastStart - spreadDir * distance;
    }
    return true;
}

} // namespace nostrel
