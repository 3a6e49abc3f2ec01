// A collective annotation of the drawing on its way to members: the leader followed from
// its text, the strip the leader ends in, the collinear strips of that beam, and the other
// annotations whose strips lie on the same line.
#pragma once

#include <deque>
#include <vector>

#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/recognition/beam_recognizer.h"
#include "plugins/zelmont/recognition/beam_strip.h"

namespace zelmont {

struct CollectedAnnotation {
    // A section-less annotation takes the section of a parallel in-situ text beside it.
    CollectedAnnotation(BeamRecognizer* owner, SectionText* text);

    SectionText* text = nullptr;
    std::vector<BeamFormEdge*> leader;
    BeamStrip* hit = nullptr;
    std::vector<BeamStrip*> chain;
    std::vector<CollectedAnnotation*> absorbed;
    BeamRecognizer* owner = nullptr;

    void FindStrip(std::deque<BeamFormEdge>& leaders, std::vector<BeamStrip>& strips);
    void GatherCollinearStrips(std::vector<BeamStrip>& strips, std::deque<CollectedAnnotation>& annotations);
    void BuildMembers(std::vector<ZrdMBFouces>* out);
    CollectedAnnotation* OwnerOf(const BeamStrip* strip);
};

bool LeaderHitsStrip(const BeamStrip& strip, const BeamFormEdge& segment);
bool ChainCrossedBy(const std::vector<BeamFormEdge*>& chain, const BeamFormEdge& segment);
int TextDistanceToStrip(const BeamStrip& strip, const SectionText& annotation);
void FillMissingSection(ZrdMBFouces* member, const BeamStrip& strip);

} // namespace zelmont
