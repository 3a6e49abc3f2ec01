#include "plugins/gravik/commands/slab_rebar_choices.h"

namespace gravik {

SlabRebarChoices& ModuleSlabRebarChoices() {
    static SlabRebarChoices choices;
    return choices;
}

} // namespace gravik
