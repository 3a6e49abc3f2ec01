// The support edges that "BDUI" aligns free beam ends to: the members of the current floor
// that can carry a beam, each with its way of telling where a ray from a beam end meets it.
#pragma once

#include <vector>

#include "plugins/korvath/beam/span_end_candidate.h"
#include "plugins/korvath/supports/beam_support.h"

namespace sys {
class Transaction;
}

namespace korvath {

class SupportEdgeList {
public:
    // Filled from the current floor the first time; later calls keep what was gathered.
    void FillOnce(sys::Transaction& transaction);
    bool Filled() const { return filled_; }
    const std::vector<SpanEndCandidate>& Candidates() const { return candidates_; }

private:
    bool filled_ = false;
    // The candidates' tests read these records; they live as long as the list.
    BeamSupportList supports_;
    std::vector<SpanEndCandidate> candidates_;
};

} // namespace korvath
