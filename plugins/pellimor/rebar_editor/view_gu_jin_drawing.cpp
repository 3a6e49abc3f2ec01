// How the stirrup view is drawn beside the column elevation, at fixed x positions: the
// dimension chain of the zones, the column sides, the check box "伸至上层", the notations, the
// top joint band and the stirrups inside the foundation.
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/rebar_editor/foundation_stirrup_levels.h"
#include "plugins/pellimor/rebar_editor/view_gu_jin.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

namespace {

constexpr int kDimensionColour = 0x800080;
constexpr int kSideColour = 0x808080;
constexpr int kStirrupSpecColour = 0x00FFFF;
constexpr int kJointBandColour = 0x002828;
constexpr int kJointSpecColour = 0x367E7F;
constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kDimensionX = 200;
constexpr double kDimensionOffset = 200;

using IRender = sys::QuickDraw::IRender;

void Line(IRender* r, double x0, double y0, double x1, double y1, double width = 0) {
    const sys::QuickDraw::BulgeVertex v[2] = {{x0, y0, 0}, {x1, y1, 0}};
    r->DrawPolyline(v, 2, width, false);
}

void Text(IRender* r, const std::wstring& text, double x, double y, double height, double angle, int alignment,
          std::uint64_t tag) {
    const sys::Point2d at(x, y);
    r->SetTextTag(static_cast<std::intptr_t>(tag));
    r->DrawText(text.c_str(), static_cast<unsigned>(text.size()), &at, height, angle, alignment, 1.0);
}

// A vertical dimension between two levels at x, its line the offset to the left, the length
// written along it (editable under the tag, 0 none).
void Dimension(IRender* r, double x, double from, double to, double height, std::uint64_t tag) {
    const double lx = x - kDimensionOffset;
    r->SetColor(kDimensionColour);
    Line(r, x, from, lx - 50, from);
    Line(r, x, to, lx - 50, to);
    Line(r, lx, from, lx, to);
    Line(r, lx - 30, from - 30, lx + 30, from + 30, 2);
    Line(r, lx - 30, to - 30, lx + 30, to + 30, 2);
    const long long length = static_cast<long long>(from > to ? from - to : to - from);
    Text(r, std::to_wstring(length), lx - 20, (from + to) / 2, height, kHalfPi, 1, tag);
}

// A stirrup inside the foundation, seen from the side.
void FoundationStirrup(IRender* r, double x, double y) {
    const sys::QuickDraw::BulgeVertex v[4] = {{x, y, 0}, {x + 200, y, 0}, {x + 250, y + 50, 0}, {x + 50, y + 50, 0}};
    r->SetColor(kDimensionColour);
    r->DrawPolyline(v, 4, 0, true);
}

// The joint zones' notation; when it is not set, the main stirrups' grade and diameters at
// their densified spacing.
sys::RebarAltSpacingSpec JointSpec(const sys::RebarAltSpacingSpec& joint, const sys::RebarAltDenseSpacingSpec& main) {
    wchar_t text[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    if (joint.Format(text, true) > 0) return joint;
    sys::RebarAltSpacingSpec out = main.AltPart();
    if (out.secondDiameterByte == 0) out.secondDiameterByte = out.diameterByte;
    return out;
}

} // namespace

bool View_GuJin::CheckBoxAt(const sys::Point2d& world) const {
    const double top = static_cast<double>(canvasTop) + extensionHeight;
    return offersExtension && world.x >= 430 && world.x <= 480 && world.y >= top && world.y <= top + 50;
}

void View_GuJin::Draw(sys::QuickDraw::IRender* r, bool) {
    if (r == nullptr) return;
    const double h = 80;
    const double bottom = canvasBottom;
    const double top = static_cast<double>(canvasTop) + extensionHeight;

    // The dimension chain from the top down; the middle length is not editable.
    const double middle = top - bottom - topJointHeight - upperDenseLength - lowerDenseLength;
    double at = top;
    const std::pair<double, std::uint64_t> chain[] = {
        {static_cast<double>(topJointHeight), kGuJinTopJoint},
        {static_cast<double>(upperDenseLength), kGuJinUpperDense},
        {middle, 0},
        {static_cast<double>(lowerDenseLength), kGuJinLowerDense}};
    for (const auto& [length, tag] : chain) {
        Dimension(r, kDimensionX, at, at - length, h, tag);
        at -= length;
    }

    r->SetColor(kSideColour);
    Line(r, 210, bottom, 210, top);
    Line(r, 430, bottom, 430, top);

    if (offersExtension) {
        r->SetColor(0xFFFFFF);
        Text(r, L"伸至上层", 480, top, h, 0, 0, 0);
        const sys::QuickDraw::BulgeVertex box[4] = {{480, top, 0}, {480, top + 50, 0}, {430, top + 50, 0}, {430, top, 0}};
        r->DrawPolyline(box, 4, 2, true);
        if (extensionHeight != 0) {
            const sys::QuickDraw::BulgeVertex tick[3] = {{430, top + 25, 0}, {455, top, 0}, {505, top + 70, 0}};
            r->DrawPolyline(tick, 3, 3, false);
        }
    }

    wchar_t spec[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    stirrupSpec.Format(spec, true);
    r->SetColor(kStirrupSpecColour);
    Text(r, spec, 210, (top + bottom) / 2, h, kHalfPi, 0, kGuJinStirrups);

    r->SetColor(kJointBandColour);
    Line(r, 310, top - topJointHeight, 310, top, 110);

    const sys::RebarAltSpacingSpec joint = JointSpec(jointStirrupSpec, stirrupSpec);
    wchar_t jointText[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    joint.Format(jointText, true);
    r->SetColor(kJointSpecColour);
    for (std::size_t i = 2; i < zones.size(); ++i) {
        if (zones[i].top <= zones[i].bottom) continue;
        Text(r, jointText, 500, bottom + (static_cast<double>(zones[i].bottom) + zones[i].top) / 2, h, kHalfPi, 1,
             kGuJinJointStirrups);
    }

    const std::vector<double> depths =
        FoundationStirrupDepths(foundationThickness, CurrentColumnSettings().foundationBottomCover, foundationStirrupSpec);
    if (!depths.empty()) {
        Dimension(r, kDimensionX, bottom - foundationThickness, bottom, h, kGuJinFoundationThickness);
        for (double d : depths) FoundationStirrup(r, 200, bottom - d);
    }
}

} // namespace pellimor
