// One recognition run over the entities of an imported drawing: the edge segments filed
// by direction group, the section texts beside them, the leader segments and the collected
// annotations, and the strips the edges pair into.
#pragma once

#include <climits>
#include <deque>
#include <vector>

#include "plugins/zelmont/beam/beam_form_edge.h"
#include "plugins/zelmont/beam/beam_form_section.h"
#include "plugins/zelmont/recognition/drawing_text.h"

namespace sys {
class CadEntity;
class Editor;
class PromptCadEntitysResult;
} // namespace sys

namespace zelmont {

struct BeamStrip;

class BeamRecognizer {
public:
    // Window mode, filled from the selection (texts only with an editor).
    static BeamRecognizer FromWindow(const sys::PromptCadEntitysResult& selection, sys::Editor* editor);
    // Path mode: one piece per pair of consecutive points of each path.
    static BeamRecognizer FromPath(const std::vector<std::vector<sys::Point2d>>& paths,
                                   const BeamFormSection& section);
    // Path mode: the drawing around every piece, and the pieces cut at the neighbours.
    void CollectAlongPath(sys::Editor* editor);

    std::vector<std::vector<sys::Point2d>> pickedPaths;
    int floorHeight = 0;
    int widest = 0;
    int narrowest = INT_MAX;
    std::vector<int> knownWidths;
    bool window = false;
    BeamFormSection section;
    // Path mode: the beam being drawn is named as a frame beam (KL, WKL, KZL).
    bool frameBeam = false;
    // Elements keep their places as more are appended: strips and chains point into them.
    std::deque<BeamFormEdge> centres;
    std::vector<const sys::CadEntity*> seen;
    std::vector<sys::Point2d> groups;
    std::deque<std::deque<BeamFormEdge>> segments; // per group
    std::deque<std::vector<SectionText>> texts;    // per group
    std::deque<BeamFormEdge> leaders;
    std::vector<SectionText> annotations;

    void CollectEntities(const sys::PromptCadEntitysResult& selection, sys::Editor* editor);
    // Files an edge: in window mode leader-layer edges go to the leaders, every other edge
    // to its direction group, turned to run with the group.
    void AddSegment(BeamFormEdge edge, int layerClass);
    int DirectionGroupOf(const sys::Point2d& direction);
    int FindDirectionGroup(const sys::Point2d& direction, double threshold) const;
    int ExpectedWidth() const { return section.width == 0 ? 500 : section.width; }
    // Edges of every group paired into strips.
    void PairEdges(std::vector<BeamStrip>* strips);
    bool GapWithinWidth(double gap) const;
};

} // namespace zelmont
