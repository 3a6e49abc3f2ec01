// What the host's rebar list reads of the haunch bars: spec, count, description and category.
#include <algorithm>
#include <cstdio>

#include "plugins/korvath/haunch/jy_rebar.h"
#include "plugins/korvath/haunch/jy_ring_rebar.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace korvath {

namespace {

// The rebar list leaves out categories that begin with '&'; "03C" names the haunch bars.
constexpr const wchar_t* kCategory = L"&03C";

void AppendSpacing(std::wstring* text, int spacing) {
    wchar_t buffer[16] = {};
    std::swprintf(buffer, 16, L"@%d", spacing);
    *text += buffer;
}

// Both kinds of haunch bar list under the one category, followed by the bar's label.
void AppendHaunchBarCategory(std::wstring* text, const std::wstring& label) {
    if (text == nullptr) return;
    *text += kCategory;
    *text += label;
}

std::uint16_t Clamped16(long long value) {
    return static_cast<std::uint16_t>(std::clamp<long long>(value, 0, 0xFFFF));
}

} // namespace

sys::GradeDiameter* JYRebar::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out == nullptr) return out;
    *out = paths.empty() ? sys::GradeDiameter() : spec;
    return out;
}

int JYRebar::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    return Clamped16(BarCount());
}

void JYRebar::AppendDescription(std::wstring* text) const {
    if (text == nullptr || isDistribution == 0) return;
    AppendSpacing(text, layers.empty() ? 0 : layers.front().countOrSpacing);
}

void JYRebar::CategoryText(std::wstring* text) const {
    AppendHaunchBarCategory(text, label);
}

sys::GradeDiameter* JYRingRebar::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec.Spec();
    return out;
}

int JYRingRebar::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = Clamped16(static_cast<long long>(runs.size()));
    return Clamped16(RingCount());
}

void JYRingRebar::AppendDescription(std::wstring* text) const {
    if (text != nullptr) AppendSpacing(text, spec.Spacing());
}

void JYRingRebar::CategoryText(std::wstring* text) const {
    AppendHaunchBarCategory(text, label);
}

} // namespace korvath
