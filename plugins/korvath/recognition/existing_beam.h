// ExistingBeam: a beam member of the current floor as a run of recognition sees it: its
// support record (which holds the member and one outline piece per span) and whether the run
// itself created it.
#pragma once

#include <memory>

#include "plugins/korvath/supports/beam_support.h"

namespace korvath {

struct ExistingBeam {
    bool isNew = false;
    std::unique_ptr<BeamSupport> support;
};

} // namespace korvath
