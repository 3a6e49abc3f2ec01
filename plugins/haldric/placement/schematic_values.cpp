#include "plugins/haldric/placement/schematic_values.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <string>

namespace haldric {

namespace {

constexpr int kCheckedSpacing = 200;

int Put(wchar_t* buffer, const std::wstring& text) {
    if (buffer == nullptr) return 0;
    const std::size_t n = std::min(text.size(), kSchematicValueRoom - 1);
    text.copy(buffer, n);
    buffer[n] = L'\0';
    return static_cast<int>(n);
}

int PutInt(wchar_t* buffer, std::int32_t value) { return Put(buffer, std::to_wstring(value)); }

// The text's leading decimal integer, blanks and a sign allowed; 0 without one.
std::int32_t LeadingInt(const wchar_t* text) {
    if (text == nullptr) return 0;
    const long long value = std::wcstoll(text, nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

std::wstring SpecText(const sys::RebarSpacingSpec& spec) {
    wchar_t text[sys::RebarSpacingSpec::kFormatCapacity] = {};
    const int n = spec.Format(text, true);
    return std::wstring(text, n > 0 ? static_cast<std::size_t>(n) : 0);
}

void SetValidSpec(sys::RebarSpacingSpec& spec, const wchar_t* text) {
    if (text == nullptr) return;
    const sys::RebarSpacingSpec read = sys::RebarSpacingSpec::FromText(text);
    if (read.IsValid()) spec = read;
}

int GetThreePile(const PlacementValues& v, std::uint16_t id, wchar_t* buffer) {
    const CT_WYSZ_Data& r = v.threePileRecord;
    switch (id) {
    case 1: return Put(buffer, r.bottomHook);
    case 2: return PutInt(buffer, r.height);
    case 3: return r.distributionBars.Spacing() != 0 ? 1 : 0;
    case 4: return Put(buffer, r.distributionBars.Spacing() != 0 ? r.DistributionText() : std::wstring(L"无"));
    case 5: return Put(buffer, r.BottomBarText());
    case 6: return PutInt(buffer, r.pileSpacing);
    case 7: return PutInt(buffer, r.rowEdge);
    case 8: return PutInt(buffer, r.rowToApex);
    case 9: return PutInt(buffer, r.apexEdge);
    case 10: return PutInt(buffer, r.cornerCut);
    case 11: return PutInt(buffer, r.cornerToPile);
    case 12: return Put(buffer, v.threePileName);
    case 13: return r.sideEdge == 0 ? Put(buffer, L"?") : PutInt(buffer, r.sideEdge);
    default: return 0;
    }
}

void SetThreePile(PlacementValues& v, std::uint16_t id, const wchar_t* t) {
    CT_WYSZ_Data& r = v.threePileRecord;
    if (id == 3) {
        r.distributionBars.SetSpacing(t != nullptr ? kCheckedSpacing : 0);
        return;
    }
    if (t == nullptr) return;
    switch (id) {
    case 1: r.bottomHook = t; break;
    case 2: r.height = LeadingInt(t); break;
    case 4: r.ParseDistribution(t); break;
    case 5: r.ParseBottomBar(t); break;
    case 6: r.pileSpacing = LeadingInt(t); break;
    case 7: r.rowEdge = LeadingInt(t); break;
    case 8: r.rowToApex = LeadingInt(t); break;
    case 9: r.apexEdge = LeadingInt(t); break;
    case 10: r.cornerCut = LeadingInt(t); break;
    case 11: r.cornerToPile = LeadingInt(t); break;
    case 12: v.threePileName = t; break;
    case 13: r.sideEdge = LeadingInt(t); break;
    default: break;
    }
}

int GetHexagon(const PlacementValues& v, std::uint16_t id, wchar_t* buffer) {
    const CT_LBX_Data& r = v.hexRecord;
    switch (id) {
    case 1: return Put(buffer, r.bottomHook);
    case 2: return PutInt(buffer, r.height);
    case 3: return Put(buffer, SpecText(r.bottomBarsX));
    case 4: return Put(buffer, SpecText(r.bottomBarsY));
    case 5: return PutInt(buffer, r.edgeLength);
    case 6: return PutInt(buffer, r.acrossFlats);
    case 11: return Put(buffer, v.hexName);
    default: return 0;
    }
}

void SetHexagon(PlacementValues& v, std::uint16_t id, const wchar_t* t) {
    if (t == nullptr) return;
    CT_LBX_Data& r = v.hexRecord;
    switch (id) {
    case 1: r.bottomHook = t; break;
    case 2: r.height = LeadingInt(t); break;
    case 3: SetValidSpec(r.bottomBarsX, t); break;
    case 4: SetValidSpec(r.bottomBarsY, t); break;
    case 5: r.edgeLength = LeadingInt(t); break;
    case 6: r.acrossFlats = LeadingInt(t); break;
    case 11: v.hexName = t; break;
    default: break;
    }
}

} // namespace

int GetSchematicValue(const PlacementValues& values, std::uint16_t id, int pageCode, wchar_t* buffer) {
    if (pageCode == kThreePilePage) return GetThreePile(values, id, buffer);
    if (pageCode == kHexagonPage) return GetHexagon(values, id, buffer);
    return 0;
}

void SetSchematicValue(PlacementValues& values, std::uint16_t id, const wchar_t* text, int pageCode) {
    if (pageCode == kThreePilePage) SetThreePile(values, id, text);
    else if (pageCode == kHexagonPage) SetHexagon(values, id, text);
}

} // namespace haldric
