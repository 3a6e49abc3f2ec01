// Which entities near a recognised detail draw its stirrups: the line or polyline nearest to
// each bar dot (not through the dot itself) votes, and the stirrups are every entity sharing
// the winning layer, else width, else colour. The whole neighbourhood is searched by that
// attribute, so short tie hooks and circles on it come along.
#pragma once

#include <vector>

namespace sys {
class CadEntity;
}

namespace pellimor {

class DaYang;

// Appends the chosen entities of entities, in their order; nothing when no bar has a line or
// a polyline around it. Points are read through the current drawing offset.
void SelectStirrupEntities(const std::vector<sys::CadEntity*>& entities, const DaYang& detail,
                           std::vector<sys::CadEntity*>& selected);

} // namespace pellimor
