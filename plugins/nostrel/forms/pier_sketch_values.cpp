#include "plugins/nostrel/forms/pier_sketch_values.h"

#include <cstdint>

#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace nostrel {

namespace {

// The slope width index of a sketch id, or -1.
int SlopeIndex(int id) {
    switch (id) {
    case 11: return 0;
    case 9: return 1;
    case 10: return 2;
    case 5: return 3;
    default: return -1;
    }
}

// The pier's sides and depth, as its 尺寸 row reads them.
constexpr ui::NumberField kWidthField{L"宽度", 100.0, 60000.0, 0, L"mm"};
constexpr ui::NumberField kLengthField{L"长度", 100.0, 60000.0, 0, L"mm"};
constexpr ui::NumberField kDepthField{L"深度", 100.0, 60000.0, 0, L"mm"};

const ui::NumberField* SizeField(int id) {
    switch (id) {
    case 3: return &kWidthField;
    case 4: return &kLengthField;
    case 6: return &kDepthField;
    default: return nullptr;
    }
}

std::uint16_t* SizeOf(int id, ZrdZD& pier) {
    switch (id) {
    case 3: return &pier.width;
    case 4: return &pier.length;
    case 6: return &pier.depth;
    default: return nullptr;
    }
}

std::wstring BarsText(const ZrdZD& pier, int param) {
    const sys::RebarAltSpacingSpec spec = pier.LayerSpec(param);
    if (!IsValidAltSpec(spec)) return {};
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

} // namespace

bool GetPierSketchValue(int id, const ZrdZD& pier, bool recognize, std::wstring* out) {
    const int slope = SlopeIndex(id);
    if (slope >= 0) {
        *out = std::to_wstring(pier.slopeWidth[static_cast<std::size_t>(slope)]);
        return true;
    }
    switch (id) {
    case 1: *out = BarsText(pier, 16); return true;
    case 2: *out = BarsText(pier, 17); return true;
    case 3: *out = std::to_wstring(pier.width); return true;
    case 4: *out = std::to_wstring(pier.length); return true;
    case 6: *out = std::to_wstring(pier.depth); return true;
    case 8: *out = pier.number; return true;
    case 12: *out = pier.hook; return true;
    case 13: *out = recognize ? L"1" : L"0"; return true;
    default: return false;
    }
}

const wchar_t* PierSketchSizeName(int id) {
    if (SlopeIndex(id) >= 0) return L"放坡宽度";
    const ui::NumberField* field = SizeField(id);
    return field != nullptr ? field->name : L"";
}

ui::TypedNumber SetPierSketchValue(int id, const wchar_t* text, ZrdZD& pier, bool* recognize) {
    ui::TypedNumber done;
    done.taken = true;
    if (text == nullptr) return done;
    if (const ui::NumberField* field = SizeField(id)) {
        const ui::TypedNumber read = ui::ReadTypedNumber(*field, text);
        if (read.taken) *SizeOf(id, pier) = static_cast<std::uint16_t>(read.value);
        return read;
    }
    const int slope = SlopeIndex(id);
    if (slope >= 0) {
        const bool all = text[0] == L'=';
        const ui::TypedNumber run = pier.ParseSlopeWidth(all ? text + 1 : text);
        if (!run.taken) return run;
        if (all)
            pier.SetAllSlopeWidths(static_cast<int>(run.value));
        else
            pier.slopeWidth[static_cast<std::size_t>(slope)] = static_cast<std::uint16_t>(run.value);
        return run;
    }
    switch (id) {
    case 1: pier.SetBarsFromText(text, 16); break;
    case 2: pier.SetBarsFromText(text, 17); break;
    case 8: pier.number = text; break;
    case 12: pier.hook = text; break;
    case 13:
        if (recognize != nullptr) *recognize = !*recognize;
        break;
    default: break;
    }
    return done;
}

} // namespace nostrel
