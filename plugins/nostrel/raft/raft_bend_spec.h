// The end text of the host's 设置端部 edit on raft bars: legs such as "300", "-300", "10d",
// "200~400", "300(135) 200(90)", a coupler end ("t" 套, "--" or "f" 反套, "+/" or "s" 丝, "-/"
// or "fs" 反丝), "+" for a straight end; no text mirrors the legs.
#pragma once

#include <vector>

#include "plugins/nostrel/raft/raft_bar_end.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace nostrel {

struct BendSpec {
    static constexpr int kCouplerMarker = 720; // angleDeg of a coupler-end marker; length its kind

    int angleDeg = 0; // typed in parentheses; 0 none
    int length = 0;   // negative: bent the other way
    int length2 = 0;  // at the last bar, after "~"; 0 none
    bool byDiameter = false;

    // Characters consumed, 0 when no length was read.
    int Parse(const wchar_t* s);
    // The bend's angle after the previous leg (null for the first).
    float Angle(const BendSpec* previous) const;
};

// The legs the whole text describes; equal typed angles in a row merge into one leg.
std::vector<BendSpec> ParseEndText(const wchar_t* text);
// The legs become the description (null text: mirrored); radial and U bars take one leg
// without angle.
void ApplyEndText(RaftBarEnd& legs, const sys::GradeDiameter& bar, const std::vector<BendSpec>& description,
                  bool noText, int kind);

} // namespace nostrel
