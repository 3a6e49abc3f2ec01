// What the beam's formwork drawing asks of the beam's calculation, which sits above the member:
// for each span, the columns at its two ends whose concrete the joint zones take. The
// calculation hands its maker over when the module loads (HandSpanEndColumnsToBeams); until
// then a beam draws no joint zones.
#pragma once

#include <memory>

namespace korvath {

struct JointColumn;
class ZrdFoucs;

class SpanEndColumns {
public:
    virtual ~SpanEndColumns() = default;
    // The strongest columns above the grades already in start and end (the beam's own concrete
    // grade) at span spanIndex's start and end; false, both untouched, when the calculation
    // has no such span.
    virtual bool EndColumns(int spanIndex, JointColumn& start, JointColumn& end) const = 0;
};

// Settles the beam's spans for its mold drawing as its calculation does and answers their end
// columns.
using SpanEndColumnsMaker = std::unique_ptr<SpanEndColumns> (*)(ZrdFoucs& beam);
// The maker the calculation handed over; null until then.
SpanEndColumnsMaker& SpanEndColumnsOfCalculation();

} // namespace korvath
