// The small flag sets of a span that the calculator and the calculation driver write (kind,
// end condition, chain), the stirrup extensions and the span's own top elevation.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "plugins/korvath/beam/beam_span_model.h"

namespace korvath {

void BeamSpanModel::SetCantileverKind(int kind)
{
    flags = static_cast<std::uint8_t>((flags & ~0x03) | (kind & 0x03));
    ResetCaches();
}

void BeamSpanModel::CountKinds(unsigned& ordinary, int& cantilevers) const
{
    const SpanKind kind = GetSpanKind();
    if (kind == SpanKind::LeftCantilever || kind == SpanKind::RightCantilever)
        ++cantilevers;
    else
        ++ordinary;
}

void BeamSpanModel::SetEndCondition(int bits)
{
    flags = static_cast<std::uint8_t>((flags & 0xE3) | (bits & 0x1C));
}

void BeamSpanModel::SetChainFlags(int bits)
{
    flags = static_cast<std::uint8_t>((flags & 0x1F) | (bits & 0xE0));
}

void BeamSpanModel::SetExtension(int start, int end, int mode)
{
    // The extensions are stored in 16 bits; a longer run-on than that is no support depth.
    auto clamp = [](int value) { return static_cast<std::uint16_t>(std::clamp(value, 0, 0xFFFF)); };
    switch (mode) {
    case 0:
        startExtension = 0;
        endExtension = 0;
        break;
    case 1: startExtension = std::max(startExtension, clamp(start)); break;
    case 2: endExtension = std::max(endExtension, clamp(end)); break;
    default: break;
    }
}

void BeamSpanModel::SetTopElevationIfUnset(int value)
{
    if (topNote.GetElevation() == INT_MAX) topNote.SetElevation(value);
}

} // namespace korvath
