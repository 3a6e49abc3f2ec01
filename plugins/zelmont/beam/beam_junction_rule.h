// Which of two beams that meet is cut at the other's sides, so that their junction is
// measured once: the beam that stops is measured to the side of the beam that runs through.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/zelmont/beam/beam_form_section.h"
#include "tolvek/sys/geometry/point2d.h"

namespace zelmont {

// One of the two spans at a junction, as the rule sees it.
struct JunctionParty {
    BeamFormSection section;  // the span's effective section
    bool frameBeam = false;   // named as a frame beam (KL, WKL, KZL)
    bool endsInOther = false; // an end of the span lies within the other span's outline
    std::uint64_t handle = 0; // of the member: decides only between spans drawn on one another
    sys::Point2d start, end;  // the span's axis
};

// The shallower beam, then the narrower one.
bool SectionIsSmaller(const BeamFormSection& a, const BeamFormSection& b);
// A name whose leading letters are KL, WKL or KZL (KL1, WKL2a, kzl3).
bool IsFrameBeamName(const std::wstring& name);
// Of two equal beams that both run through a junction (a crossing) or both end there (a
// corner), the one that keeps it: the one whose axis middle lies further left, then lower,
// then the one nearer the x direction. By the geometry alone, so that the share of each beam
// does not depend on which was drawn first.
bool KeepsJunctionBefore(const JunctionParty& a, const JunctionParty& b);
// True when `self` is cut where it meets `other`: the smaller section is cut; between equal
// sections a frame beam runs through a non-frame beam; between equal kinds the beam that
// ends at the junction stops there (a T); at a crossing or a corner the one that
// KeepsJunctionBefore the other runs through.
bool YieldsAtJunction(const JunctionParty& self, const JunctionParty& other);

} // namespace zelmont
