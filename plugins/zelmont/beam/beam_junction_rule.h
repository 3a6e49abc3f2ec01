// Which of two beams that meet is cut at the other's sides, so that their junction is
// measured once: the beam that stops is measured to the side of the beam that runs through.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/zelmont/beam/beam_form_section.h"

namespace zelmont {

// One of the two spans at a junction, as the rule sees it.
struct JunctionParty {
    BeamFormSection section;  // the span's effective section
    bool frameBeam = false;   // named as a frame beam (KL, WKL, KZL)
    bool endsInOther = false; // an end of the span lies within the other span's outline
    std::uint64_t handle = 0; // of the member; the beam drawn first has the lower handle
};

// The shallower beam, then the narrower one.
bool SectionIsSmaller(const BeamFormSection& a, const BeamFormSection& b);
// A name whose leading letters are KL, WKL or KZL (KL1, WKL2a, kzl3).
bool IsFrameBeamName(const std::wstring& name);
// True when `self` is cut where it meets `other`: the smaller section is cut; between equal
// sections a frame beam runs through a non-frame beam; between equal kinds the beam that
// ends at the junction stops there, and at a crossing the beam drawn first runs through.
// Where both end at the junction (a corner) neither is cut.
bool YieldsAtJunction(const JunctionParty& self, const JunctionParty& other);

} // namespace zelmont
