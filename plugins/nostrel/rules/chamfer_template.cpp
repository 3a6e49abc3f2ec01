/*
 * Keeps the slope of a chamfer in one of two forms, a slant width or an angle, and carries both
 * between the sketch's texts and the template. Setting one form clears the other, because the
 * reading side tells them apart by those cleared values.
 */
#include "plugins/nostrel/rules/chamfer_template.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace nostrel {

namespace {

constexpr int kMostSize = 10000;
constexpr int kLeastHeight = 50;
constexpr int kLeastAngle = 20;
constexpr int kMostAngle = 90;

} // namespace

int ChamferTemplate::TotalWidth() const {
    if (slantWidth != 0) return width + slantWidth;
    const float r = static_cast<float>(90 - angle) * 0.017453292f;
    // Angle 20 with height 400 gives 1098.99, cut to 1098, so width 400 makes 1498 in all; angle
    // 90 adds nothing.
    const double run = height * std::tan(static_cast<double>(r));
    // Written as a negation so that NaN is caught too; casting a double outside int is undefined.
    if (!(run > -2147483648.0 && run < 2147483647.0)) return width;
    return width + static_cast<int>(run);
}

bool GetChamferSketchValue(int id, const ChamferTemplate& c, std::wstring* out) {
    switch (id) {
    case 1: *out = std::to_wstring(c.width); return true;
    case 2: *out = c.angle != -1 ? L"J" + std::to_wstring(c.angle) : std::to_wstring(c.slantWidth); return true;
    case 3: *out = std::to_wstring(c.height); return true;
    default: return false;
    }
}

void SetChamferSketchValue(int id, const wchar_t* text, ChamferTemplate& c) {
    if (text == nullptr) return;
    const bool angle = id == 2 && (text[0] == L'J' || text[0] == L'j');
    const int v = sys::ReadTypedWhole(angle ? text + 1 : text);
    if (v < 0) return;
    switch (id) {
    case 1:
        c.width = std::min(v, kMostSize);
        break;
    case 2:
        if (angle) {
            c.angle = std::clamp(v, kLeastAngle, kMostAngle);
            // TotalWidth prefers any slant width other than 0, so a leftover one would hide the
            // new angle.
            c.slantWidth = 0;
        } else {
            c.slantWidth = std::min(v, kMostSize);
            c.angle = -1;
        }
        break;
    case 3:
        c.height = std::clamp(v, kLeastHeight, kMostSize);
        break;
    default:
        break;
    }
}

} // namespace nostrel
