// RowContext: what naming and grouping the rows of computed bars read of the span
// calculators and of the beam's calculation context besides the calculator record itself:
// each span's cantilever ends and calculation group, the spans' stirrup flags and the
// context's flag byte. The calculation context fills it before it hands its rows over; a
// span it does not list counts as supported at both ends and in a group of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace korvath {

class BeamRebarCalculator;

struct SpanChainFacts {
    // The span has no support at its start (end): a cantilever at that side.
    bool leftCantilever = false;
    bool rightCantilever = false;
    // The calculator that owns the span's calculation group; null when the span is not a
    // member of another span's group.
    const BeamRebarCalculator* owner = nullptr;
    // Other spans were joined into this span's group.
    bool hasMembers = false;
};

class RowContext {
public:
    std::unordered_map<const BeamRebarCalculator*, SpanChainFacts> spans;
    // Bit 0 of each span's stirrup record, by span index.
    std::vector<std::uint8_t> stirrupFlags;
    // Together with the beam's option bit 1, turns on the end axes of the bar items.
    std::uint8_t flagByte = 0;

    // The facts of every calculator of a beam's chain: its ends, its group and the torsion
    // mark of its side bars as the stirrup flag of its span.
    static RowContext FromCalculators(const std::vector<std::unique_ptr<BeamRebarCalculator>>& calculators,
                                      std::uint8_t flagByte);

    SpanChainFacts Facts(const BeamRebarCalculator* calculator) const;
    // 0 for a span index the context does not know.
    int StirrupFlag(int spanIndex) const;
    // The span index of the calculator's group owner (its own when it has none); -1 for
    // no calculator.
    int OwnerSpanIndex(const BeamRebarCalculator* calculator) const;
};

} // namespace korvath
