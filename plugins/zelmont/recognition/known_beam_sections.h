// The sections of the floor's existing beam formwork members by label, which recognised
// members without a section of their own borrow; and the recognition's per-run caches.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugins/zelmont/beam/beam_form_edge.h"
#include "plugins/zelmont/beam/beam_form_section.h"

namespace zelmont {

class ZrdMBFouces;

struct KnownBeamSection {
    std::wstring label;
    BeamFormSection section;
};

std::vector<KnownBeamSection>& KnownBeamSections();
// Fills the table from the current floor's members, only when it is empty.
void LoadKnownBeamSections();
// Appends the member's label and section unless the label is there already.
void RememberBeamSection(const ZrdMBFouces& member);
// Copies the stored section of the member's label into it; true when that section is not
// empty. False for a member without a label or with an unknown one.
bool LookupKnownSection(ZrdMBFouces* member);
// Empties the neighbour list, the outline edge cache and the known sections.
void ClearRecognitionCaches();
// The outline edges of a neighbour, computed once per run.
std::vector<BeamFormEdge> NeighbourOutlineEdges(const BeamFormNeighbour& neighbour);
void ClearNeighbourOutlineCache();

} // namespace zelmont
