// RebarSpecSpacing: the name under which the rule tables first held a spec with a spacing;
// it is RebarSpecN.
#pragma once

#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {

using RebarSpecSpacing = RebarSpecN;

} // namespace korvath
