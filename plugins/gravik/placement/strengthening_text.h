// What the strengthening-bar text of the slab rebar panel asks for: a bar count alone ("2C14")
// lays out a strengthening strip, a width, a stirrup spec and a bar count ("200,C6@200,4C16") a
// hidden beam. Anything else is refused with the message below and nothing is laid out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tolvek/sys/plugin/rebar_count_spec.h"

namespace gravik {

inline constexpr const wchar_t* kStrengtheningTextRefused = L"!加强筋数据输入不正确，无法计算！";

struct StrengtheningBars {
    std::uint8_t kind = 6; // 6 strengthening strip, 7 hidden beam
    std::int32_t width = 0;
    std::wstring notation; // the text itself for a strip, the stirrup spec for a hidden beam
    sys::RebarCountSpec bars;
};

std::optional<StrengtheningBars> ReadStrengtheningText(const std::wstring& text);

// The bent-off length where a support is narrower than the anchorage and a slab goes on behind
// it: the bars stop 25 short of the support's far face and bend off the rest, at least 100.
// 0 when the support takes the whole anchorage or there is none (widths −1, −2).
std::int32_t ShortSupportBendOff(double supportWidth, double anchorage);

} // namespace gravik
