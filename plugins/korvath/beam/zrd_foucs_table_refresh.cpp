// A beam whose notation gives nothing but its name takes the full notation of that name from
// a coupling-beam table.
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/ll_table.h"

namespace korvath {

bool ZrdFoucs::RefreshNotationFromTable(const LL_Table* table)
{
    // A notation that carries bars or items of its own is the user's and is never replaced.
    if (!notation.IsEmpty()) return false;
    // The tables compare names in capitals on their first 49 characters.
    notation::BeamNotation found;
    const bool hit = (table != nullptr && table->FindByName(notation.Name(), &found)) ||
                     BeamSettings::FindLLNotation(notation.Name(), &found);
    if (!hit) return false;
    notation = found;
    return true;
}

} // namespace korvath
