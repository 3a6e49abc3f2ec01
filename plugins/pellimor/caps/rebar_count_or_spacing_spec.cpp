/*
 * Reads and writes a field that is either a bar count or a spacing, leaving the notation itself to
 * the two sys specs. Parse chooses by the first character of the text and Format by the size of
 * the stored value, so the value alone carries the form from one to the other.
 */
#include "plugins/pellimor/caps/rebar_count_or_spacing_spec.h"

#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace pellimor {

namespace {

// As a grade diameter stores a grade and a float diameter: a grade of 0 keeps the stored one.
void StoreSpec(sys::GradeDiameter& stored, sys::GradeDiameter parsed) {
    if (parsed.grade != 0) stored.grade = parsed.grade;
    stored.diameter = parsed.diameter;
}

} // namespace

RebarCountOrSpacingSpec RebarCountOrSpacingSpec::FromText(const wchar_t* text) {
    RebarCountOrSpacingSpec spec;
    spec.Parse(text);
    return spec;
}

const wchar_t* RebarCountOrSpacingSpec::Parse(const wchar_t* text) {
    if (text == nullptr || *text == L'\0') return nullptr;
    const wchar_t* end = nullptr;
    // The first character decides for good: "10C12" goes to the count spec and stores 10, "C8@200"
    // to the spacing spec and stores 200, and a text its spec refuses is not tried with the other
    // one.
    if (*text >= L'1' && *text <= L'9') {
        sys::RebarCountSpec count;
        end = count.Parse(text);
        if (end != nullptr) {
            StoreSpec(gradeDiameter, count.Spec());
            value = count.count;
            return end;
        }
    } else {
        sys::RebarSpacingSpec spacing;
        end = spacing.Parse(text);
        if (end != nullptr) {
            StoreSpec(gradeDiameter, spacing.Spec());
            value = static_cast<std::uint16_t>(spacing.Spacing());
            return end;
        }
    }
    gradeDiameter.diameter = 0;
    value = 0;
    return nullptr;
}

int RebarCountOrSpacingSpec::Format(wchar_t* buffer, bool letters) const {
    if (buffer == nullptr) return 0;
    // The terminator is written first, so a diameter outside 5 to 99 or a grade outside 1 to 15
    // leaves an empty text.
    buffer[0] = L'\0';
    const float diameter = static_cast<float>(gradeDiameter.DiameterInt());
    if (IsSpacing()) {
        sys::RebarSpacingSpec spacing;
        if (diameter < 5 || diameter > 99 || gradeDiameter.grade == 0 || gradeDiameter.grade > 15) return 0;
        spacing.SetSpec(gradeDiameter.grade, diameter);
        spacing.SetSpacing(value);
        return spacing.Format(buffer, letters);
    }
    sys::RebarCountSpec count;
    if (diameter < 5 || diameter > 99 || gradeDiameter.grade == 0 || gradeDiameter.grade > 15) return 0;
    count.count = value;
    count.SetSpec(gradeDiameter.grade, diameter);
    return count.Format(buffer, letters);
}

} // namespace pellimor
