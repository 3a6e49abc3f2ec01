// A straight piece of beam recognised from two parallel edge lines: its centre, its two
// edge chains, its width and the in-situ texts beside it.
#pragma once

#include <climits>
#include <vector>

#include "plugins/zelmont/beam/beam_form_edge.h"
#include "plugins/zelmont/beam/beam_form_section.h"

namespace zelmont {

class BeamRecognizer;

struct SectionHit {
    BeamFormSection section;
    int distance = INT_MAX;
};

struct EdgePairGroup {
    int width = 0;
    std::vector<std::pair<double, double>> pairs;
};

struct BeamStrip {
    BeamStrip() = default;
    // From a group index and two edge chains: the centre between them over both chains.
    BeamStrip(BeamRecognizer* owner, int group, std::vector<BeamFormEdge*> firstChain,
              std::vector<BeamFormEdge*> secondChain);

    BeamFormEdge* centre = nullptr;
    std::vector<BeamFormEdge*> first;
    std::vector<BeamFormEdge*> second;
    BeamRecognizer* owner = nullptr;
    double edgeOffsets[2] = {0, 0};
    bool bound = false;
    double along = 0;
    std::vector<EdgePairGroup> widthGroups;
    SectionHit nearestSection;
    SectionHit nearestTop;

    int Width() const { return widthGroups.empty() ? 0 : widthGroups.front().width; }
    // Path mode: the centre piece moved onto the centre line between the edges beside it.
    void FitToEdges();
    // The nearest in-situ section text and top text of the group (-1: found by direction).
    void BindSectionTexts(int group);
    // 0 nothing split, 1 others split, 2 this one split (new strips appended to added).
    int SplitAtCrossings(std::vector<BeamStrip>& strips, std::size_t self, std::vector<BeamStrip>* added);
};

// Splits strips that cross each other fully; the list grows.
void SplitCrossingStrips(std::vector<BeamStrip>* strips);
bool SpansAcross(const BeamStrip& a, const BeamStrip& b);

} // namespace zelmont
