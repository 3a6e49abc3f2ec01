/*
 * Reads and writes the placement values by the number of a field on the dialog's schematic, with
 * separate numbering for each page. Sizes go through tables that tie an id to its limits and its
 * record member; texts, bar specifications and the distribution switch are handled case by case.
 * Reading fills the caller's buffer, while writing reports whether the input was taken. A refused
 * size leaves the stored one unchanged.
 */
#include "plugins/haldric/placement/schematic_values.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/prompt/typed_number_refusal.h"

namespace haldric {

namespace {

// The spacing that ticking the distribution switch sets, whatever the spacing was before.
constexpr int kCheckedSpacing = 200;

// Cuts the text to leave room for the terminator and returns the length without it. The buffer
// must have room for kSchematicValueRoom characters; a null buffer gives 0.
int Put(wchar_t* buffer, const std::wstring& text) {
    if (buffer == nullptr) return 0;
    const std::size_t n = std::min(text.size(), kSchematicValueRoom - 1);
    text.copy(buffer, n);
    buffer[n] = L'\0';
    return static_cast<int>(n);
}

int PutInt(wchar_t* buffer, std::int32_t value) { return Put(buffer, std::to_wstring(value)); }

// The sizes typed on the schematics are the whole number at the front of the text (blanks and a
// sign allowed), 0 for none, taken without a word. Refused are only the sizes the placed cap
// could not be built of: past what the record's 32-bit fields hold (they would wrap), a
// thickness of 0 or below (the cap on its head, its concrete and formwork counted 0 or below),
// a distance below 0 (the outline folded over itself), and a row-to-apex distance or a
// hexagon's edge of 0 (the outline collapsed to a line). A pile spacing of 0 makes the triangle
// equilateral, a side edge distance of 0 takes the row's.
constexpr double kMost = 2147483647.0;
constexpr ui::NumberField kHeightField{L"高度", 1.0, kMost, 0, L"mm"};
constexpr ui::NumberField kPileSpacingField{L"桩距", 0.0, kMost, 0, L"mm"};
constexpr ui::NumberField kRowEdgeField{L"下边距", 0.0, kMost, 0, L"mm"};
constexpr ui::NumberField kRowToApexField{L"顶桩距", 1.0, kMost, 0, L"mm"};
constexpr ui::NumberField kApexEdgeField{L"上边距", 0.0, kMost, 0, L"mm"};
constexpr ui::NumberField kCornerCutField{L"切角宽", 0.0, kMost, 0, L"mm"};
constexpr ui::NumberField kCornerToPileField{L"切角至桩", 0.0, kMost, 0, L"mm"};
constexpr ui::NumberField kSideEdgeField{L"斜边距", 0.0, kMost, 0, L"mm"};
constexpr ui::NumberField kEdgeLengthField{L"边长", 1.0, kMost, 0, L"mm"};
constexpr ui::NumberField kAcrossFlatsField{L"对边距", 1.0, kMost, 0, L"mm"};

// The pointer to member lets one setter serve all the sizes of both record types.
template <class Record>
struct SizeAt {
    std::uint16_t id;
    const ui::NumberField* field;
    std::int32_t Record::*size;
};

// These ids must agree with the cases of GetThreePile, or a field would show one size and change
// another.
constexpr SizeAt<CT_WYSZ_Data> kThreePileSizes[] = {
    {2, &kHeightField, &CT_WYSZ_Data::height},         {6, &kPileSpacingField, &CT_WYSZ_Data::pileSpacing},
    {7, &kRowEdgeField, &CT_WYSZ_Data::rowEdge},       {8, &kRowToApexField, &CT_WYSZ_Data::rowToApex},
    {9, &kApexEdgeField, &CT_WYSZ_Data::apexEdge},     {10, &kCornerCutField, &CT_WYSZ_Data::cornerCut},
    {11, &kCornerToPileField, &CT_WYSZ_Data::cornerToPile}, {13, &kSideEdgeField, &CT_WYSZ_Data::sideEdge},
};

// Ids count only within their page: 6 is the distance across flats here but the pile spacing in
// the three-pile table.
constexpr SizeAt<CT_LBX_Data> kHexagonSizes[] = {
    {2, &kHeightField, &CT_LBX_Data::height},
    {5, &kEdgeLengthField, &CT_LBX_Data::edgeLength},
    {6, &kAcrossFlatsField, &CT_LBX_Data::acrossFlats},
};

// A null result tells the callers that the id is not a size, and the setters then go on to their
// own cases.
template <class Record, std::size_t N>
const SizeAt<Record>* FindSize(const SizeAt<Record> (&sizes)[N], std::uint16_t id) {
    for (const SizeAt<Record>& at : sizes)
        if (at.id == id) return &at;
    return nullptr;
}

// The range is checked on the 64-bit number before it is narrowed, so 2147483648 is refused and
// does not wrap. Text without a number reads as 0, which the row edge (from 0) takes and the
// height (from 1) refuses with a message.
ui::TypedNumber SetSize(const ui::NumberField& field, const wchar_t* text, std::int32_t* size) {
    ui::TypedNumber read;
    const std::int64_t typed = sys::ReadTypedLeadingInteger(text);
    read.taken = typed >= field.low && typed <= field.high;
    if (read.taken) {
        read.value = static_cast<double>(typed);
        *size = static_cast<std::int32_t>(typed);
    } else {
        read.message = sys::TypedNumberRefusal(field, text, static_cast<double>(typed));
    }
    return read;
}

// The answer for everything that is not a size, ignored input included; it carries no message.
ui::TypedNumber Taken() {
    ui::TypedNumber done;
    done.taken = true;
    return done;
}

std::wstring SpecText(const sys::RebarSpacingSpec& spec) {
    wchar_t text[sys::RebarSpacingSpec::kFormatCapacity] = {};
    const int n = spec.Format(text, true);
    // A count of zero or below from Format becomes an empty text.
    return std::wstring(text, n > 0 ? static_cast<std::size_t>(n) : 0);
}

void SetValidSpec(sys::RebarSpacingSpec& spec, const wchar_t* text) {
    if (text == nullptr) return;
    const sys::RebarSpacingSpec read = sys::RebarSpacingSpec::FromText(text);
    // Text that does not give a valid specification leaves the old one in place, and the caller
    // still reports it as taken.
    if (read.IsValid()) spec = read;
}

// Returns the length of the text written, except for id 3, which returns the switch's state as 1
// or 0 and leaves the buffer alone.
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
    // A side edge of 0 is shown as a question mark. Typed back, that text holds no number, reads
    // as 0 and is accepted, so the value survives the round trip.
    case 13: return r.sideEdge == 0 ? Put(buffer, L"?") : PutInt(buffer, r.sideEdge);
    default: return 0;
    }
}

ui::TypedNumber SetThreePile(PlacementValues& v, std::uint16_t id, const wchar_t* t) {
    CT_WYSZ_Data& r = v.threePileRecord;
    // For the switch, a null text means off and any other text means on, so it must be handled
    // before null is dismissed as no input.
    if (id == 3) {
        r.distributionBars.SetSpacing(t != nullptr ? kCheckedSpacing : 0);
        return Taken();
    }
    if (t == nullptr) return Taken();
    // Sizes are looked up first, so their ids never reach the switch below.
    if (const auto* at = FindSize(kThreePileSizes, id)) return SetSize(*at->field, t, &(r.*at->size));
    switch (id) {
    case 1: r.bottomHook = t; break;
    case 4: r.ParseDistribution(t); break;
    case 5: r.ParseBottomBar(t); break;
    case 12: v.threePileName = t; break;
    default: break;
    }
    return Taken();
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

// Unlike the three-pile page, this one has no switch, so a null text changes nothing for any id.
ui::TypedNumber SetHexagon(PlacementValues& v, std::uint16_t id, const wchar_t* t) {
    if (t == nullptr) return Taken();
    CT_LBX_Data& r = v.hexRecord;
    if (const auto* at = FindSize(kHexagonSizes, id)) return SetSize(*at->field, t, &(r.*at->size));
    switch (id) {
    case 1: r.bottomHook = t; break;
    case 3: SetValidSpec(r.bottomBarsX, t); break;
    case 4: SetValidSpec(r.bottomBarsY, t); break;
    case 11: v.hexName = t; break;
    default: break;
    }
    return Taken();
}

} // namespace

// An unknown page gives 0 and leaves the buffer untouched.
int GetSchematicValue(const PlacementValues& values, std::uint16_t id, int pageCode, wchar_t* buffer) {
    if (pageCode == kThreePilePage) return GetThreePile(values, id, buffer);
    if (pageCode == kHexagonPage) return GetHexagon(values, id, buffer);
    return 0;
}

// An unknown page counts as taken although nothing is stored.
ui::TypedNumber SetSchematicValue(PlacementValues& values, std::uint16_t id, const wchar_t* text, int pageCode) {
    if (pageCode == kThreePilePage) return SetThreePile(values, id, text);
    if (pageCode == kHexagonPage) return SetHexagon(values, id, text);
    return Taken();
}

// Gives the field's name from the same tables that SetSchematicValue uses, and an empty text, not
// null, for an id that is not a size. The caller does not own the text.
const wchar_t* SchematicSizeName(std::uint16_t id, int pageCode) {
    const ui::NumberField* field = nullptr;
    if (pageCode == kThreePilePage) {
        if (const auto* at = FindSize(kThreePileSizes, id)) field = at->field;
    } else if (pageCode == kHexagonPage) {
        if (const auto* at = FindSize(kHexagonSizes, id)) field = at->field;
    }
    return field != nullptr ? field->name : L"";
}

} // namespace haldric
