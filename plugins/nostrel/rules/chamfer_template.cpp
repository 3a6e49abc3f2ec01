#include "plugins/nostrel/rules/chamfer_template.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace nostrel {

namespace {

// The text's number truncated and kept inside the int range; false for a negative one.
bool NonNegativeNumber(const wchar_t* text, int* out) {
    double v = std::wcstod(text, nullptr);
    if (std::isnan(v)) v = 0;
    v = std::trunc(v);
    if (v < 0) return false;
    *out = static_cast<int>(std::min(v, 2147483647.0));
    return true;
}

} // namespace

int ChamferTemplate::TotalWidth() const {
    if (slantWidth != 0) return width + slantWidth;
    const float r = static_cast<float>(90 - angle) * 0.017453292f;
    const double run = height * std::tan(static_cast<double>(r));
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
    int v = 0;
    switch (id) {
    case 1:
        if (NonNegativeNumber(text, &v)) c.width = std::min(v, 10000);
        break;
    case 2:
        if (text[0] == L'J' || text[0] == L'j') {
            if (!NonNegativeNumber(text + 1, &v)) return;
            c.angle = std::clamp(v, 20, 90);
            c.slantWidth = 0;
        } else if (NonNegativeNumber(text, &v)) {
            c.slantWidth = std::min(v, 10000);
            c.angle = -1;
        }
        break;
    case 3:
        if (NonNegativeNumber(text, &v)) c.height = std::clamp(v, 50, 10000);
        break;
    default:
        break;
    }
}

} // namespace nostrel
