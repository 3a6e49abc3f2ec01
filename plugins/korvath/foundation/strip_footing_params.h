// StripFootingParams: the parameter record of a strip footing (条形基础): number, the widths
// and heights of its cross-section, its transverse and longitudinal bars and its top offset.
// The strip footing streams it; the foundation settings keep one as the section "条形基础".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/specs/rebar_spec_n.h"

namespace sys {
class ReadStream;
class WriteStream;
class XmlNode;
} // namespace sys

namespace korvath {

class StripFootingParams {
public:
    // The version of the strip footing's record from which W3 is stored.
    static constexpr int kVersionWithW3 = 2;

    std::wstring name = L"条基编号";
    std::uint16_t W1 = 600; // beyond the stem on the positive side
    std::uint16_t W2 = 240; // the stem, centred on the axis
    std::uint16_t W3 = 600; // beyond the stem on the negative side
    std::uint16_t H1 = 400;
    std::uint16_t H2 = 400;
    RebarSpecN transverseBars;   // 横向
    RebarSpecN longitudinalBars; // 纵向
    std::int32_t topOffset = 0;

    StripFootingParams();

    // −(W3 + h), −h, h, W1 + h from the axis, h = W2 / 2.
    void SectionBreaks(std::vector<int>* breaks) const;

    void Assign(const StripFootingParams& other) { *this = other; }
    bool operator==(const StripFootingParams&) const = default;
    bool Equals(const StripFootingParams& other) const { return *this == other; }
    bool NotEquals(const StripFootingParams& other) const { return !(*this == other); }

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream, int version);
    void WriteXml(sys::XmlNode& section) const;
    void ReadXml(const sys::XmlNode& section);
};

} // namespace korvath
