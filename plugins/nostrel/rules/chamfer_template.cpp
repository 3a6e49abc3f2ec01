#include "plugins/nostrel/rules/chamfer_template.h"

#include <cmath>

namespace nostrel {

namespace {

constexpr ui::NumberField kWidthField{L"宽", 0.0, 10000.0, 0, L"mm"};
constexpr ui::NumberField kSlantWidthField{L"斜宽", 0.0, 10000.0, 0, L"mm"};
constexpr ui::NumberField kAngleField{L"角度", 20.0, 90.0, 0, nullptr};
constexpr ui::NumberField kHeightField{L"高", 50.0, 10000.0, 0, L"mm"};

bool IsAngleText(const wchar_t* text) { return text != nullptr && (text[0] == L'J' || text[0] == L'j'); }

const ui::NumberField* FieldOf(int id, const wchar_t* text) {
    switch (id) {
    case 1: return &kWidthField;
    case 2: return IsAngleText(text) ? &kAngleField : &kSlantWidthField;
    case 3: return &kHeightField;
    default: return nullptr;
    }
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

const wchar_t* ChamferSketchValueName(int id, const wchar_t* text) {
    const ui::NumberField* field = FieldOf(id, text);
    return field != nullptr ? field->name : L"";
}

ui::TypedNumber SetChamferSketchValue(int id, const wchar_t* text, ChamferTemplate& c) {
    const ui::NumberField* field = FieldOf(id, text);
    if (text == nullptr || field == nullptr) {
        ui::TypedNumber nothing;
        nothing.taken = true;
        return nothing;
    }
    const bool angle = field == &kAngleField;
    const ui::TypedNumber read = ui::ReadTypedNumber(*field, angle ? text + 1 : text);
    if (!read.taken) return read;
    const int v = static_cast<int>(std::lround(read.value));
    switch (id) {
    case 1: c.width = v; break;
    case 2:
        if (angle) {
            c.angle = v;
            c.slantWidth = 0;
        } else {
            c.slantWidth = v;
            c.angle = -1;
        }
        break;
    default: c.height = v; break;
    }
    return read;
}

} // namespace nostrel
