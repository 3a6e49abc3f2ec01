// Beam kinds: the kind a beam name's letters stand for, and the prefix a kind is written as.
#pragma once

#include <cstdint>

namespace korvath {

// The kind codes are stored in model files and settings; their values are binding.
using BeamKind = std::uint8_t;

enum : BeamKind {
    kBeamKindNone = 0,
    kBeamKindJL = 2,
    kBeamKindJCL = 3,
    kBeamKindKL = 4,
    kBeamKindBKL = 5,
    kBeamKindKBL = 6,
    kBeamKindXTL = 7,
    kBeamKindWKL = 8,
    kBeamKindKZL = 9,
    kBeamKindLL = 10,
    kBeamKindLLK = 11,
    kBeamKindL = 12,
    kBeamKindJZL = 13,
    kBeamKindAL = 14,
    kBeamKindTL = 15,
    kBeamKindQL = 16,
};

// The kind of a beam name. Only the first `count` characters are searched for the L, but the
// two characters after it are read even beyond `count`, so `text` must be terminated.
BeamKind ParseBeamKind(const wchar_t* text, int count);

// Writes the kind's upper-case prefix letters (1 to 3, no terminating zero) and returns their
// number; kinds without a prefix of their own are written as "L".
int FormatBeamKindPrefix(BeamKind kind, wchar_t* out);

// The text the beam type list shows for a kind; null for codes that have none (1, above 16).
const wchar_t* BeamKindDisplayText(BeamKind kind);

// Frame beams (KL, BKL, KBL, WKL, LLK) take the frame-beam rows of the side-bar table.
bool IsFrameBeamKind(BeamKind kind);

} // namespace korvath
