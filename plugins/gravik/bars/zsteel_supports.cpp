// Fitting both ends of a new slab rebar group to what its bars rest on: the ends move back
// over the support by its width less the end deduction (top bars) or by the anchorage
// (bottom bars), and take the hook texts of the settings.
#include <algorithm>
#include <cstdlib>

#include "plugins/gravik/bars/slab_bar_supports.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/settings/slab_project_settings.h"

namespace gravik {

// Both ends of a bar group are settled in two steps: this method writes hook texts from a
// situation code, then FitEndsToSupports measures the supports, moves the end points and replaces
// texts where needed. This one runs first, since bottom bars can keep its texts and a later call
// would overwrite fitted ones. Code 1 puts the support hook left, 3 right, and 2, 21 and 22 on
// both ends; other codes give mid-slab hooks.
void ZSteel::SetDefaultEnds(int situation) {
    if (situation == 21 || situation == 22) situation = 2;
    const SlabProjectSettings& s = ModuleSlabProjectSettings();
    leftEnd = situation == 1 || situation == 2 ? s.SupportHook : s.MidSlabHook;
    rightEnd = situation == 3 || situation == 2 ? s.SupportHook : s.MidSlabHook;
}

// The probes read the same end points that the last lines move, so a second call would measure
// from the shifted ends.
void ZSteel::FitEndsToSupports(bool topBars, int) {
    const SlabProjectSettings& s = ModuleSlabProjectSettings();
    const std::int32_t t = leftThickness, c = s.BottomCover;
    const sys::GradeDiameter bar = spec.Spec();
    const std::int32_t la = SlabAnchorageLength(bar);
    const std::int32_t diameter = bar.DiameterInt();
    int type1 = -1, type2 = -1, value1 = 0, value2 = 0;
    int a = SupportWidth(barStart + direction * 50, barStart - direction * 100, 25, type1, value1, false);
    int b = SupportWidth(barEnd - direction * 50, barEnd + direction * 100, 25, type2, value2, false);
    // A sign of 1 at the start and -1 at the end makes the 50 step run into the bar and the 100
    // step out of it.
    auto fit = [&](int& width, int& type, int& value, const sys::Point2d& alt, std::wstring& end, double sign) {
        if (width >= 1) return;
        if (type == -1) {
            width = SupportWidth(alt + direction * (50 * sign), alt - direction * (100 * sign), 25, type, value, false);
        } else if (type == 4) {
            // With m 50, t 120, c 15, diameter 8 and la 280, top bars get the text "132 175". For
            // bottom bars 90 is not below 50, so the width becomes 280 - 150 = 130; with m 100 the
            // text is "-130" and the width stays.
            const int m = std::abs(value);
            if (topBars) {
                end = std::to_wstring(m + t - 2 * c - diameter) + L" " + std::to_wstring(la + c - t);
            } else if (t - 2 * c < m) {
                end = L"-" + std::to_wstring(la - std::max(t, 150));
            } else {
                width = la - std::max(t, 150);
            }
        }
    };
    fit(a, type1, value1, altBarStart, leftEnd, 1);
    fit(b, type2, value2, altBarEnd, rightEnd, -1);
    // Widths 600 and 200 pass, as 390 > 300; 500 and 200 do not, as 290 < 300. A wider start of
    // type 3 then drops from 600 to 350, while with no type 3 end both become 200.
    if (a > 190 && b > 190 && type1 != 4 && type2 != 4 && std::abs(a - b) - 10 > 1.5 * std::min(a, b) &&
        ((a > b && type1 != 1) || (a < b && type2 != 1))) {
        const int n = std::min(a, b);
        if (type1 == 3) a = 2 * n - 50;
        else if (type2 == 3) b = 2 * n - 50;
        else a = b = n;
    }
    auto shift = [&](int width, int type) {
        // A type 4 width is already the final shift, and one below 1 passes unchanged, so a
        // negative width pulls the end inwards.
        if (width < 1 || type == 4) return width;
        if (topBars) return width - s.EndSupportDeduction;
        return EvalSupportAnchorage(width, diameter);
    };
    const int s1 = shift(a, type1), s2 = shift(b, type2);
    auto endText = [&](int width, int type, std::wstring& end) {
        if (topBars) {
            // Type 4 keeps the text composed in fit. The width tested is the one before the
            // deduction.
            if (type != 4) end = type == 5 || width < 0 ? s.MidSlabHook : s.SupportHook;
        } else if (width < 1 && type == 5) {
            end = L"H-40";
        }
    };
    endText(a, type1, leftEnd);
    endText(b, type2, rightEnd);
    // The first and last bars move by the same distance as the main bar, which keeps the group's
    // ends aligned.
    barStart = barStart - direction * s1;
    firstStart = firstStart - direction * s1;
    lastStart = lastStart - direction * s1;
    barEnd = barEnd + direction * s2;
    firstEnd = firstEnd + direction * s2;
    lastEnd = lastEnd + direction * s2;
}

} // namespace gravik
