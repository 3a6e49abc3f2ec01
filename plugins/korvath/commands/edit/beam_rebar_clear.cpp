/*
 * Removes a beam's rebar and breaks its citation links within the caller's transaction, which is
 * left for the caller to commit.
 */
#include "plugins/korvath/commands/edit/beam_rebar_clear.h"

#include <cstdint>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "tolvek/sys/db/transaction.h"

namespace korvath {

void ClearBeamRebar(ZrdFoucs& beam, sys::Transaction* transaction)
{
    beam.EraseRebar(transaction);
    beam.slopeLines.clear();
}

void DropCitations(ZrdFoucs& beam, sys::Transaction& transaction, bool alsoCiting)
{
    const bool cites = beam.citedBeamId != 0;
    // Copied before ReleaseCitations, which empties the beam's own list; without the copy the loop
    // below would find no citing beams to clear.
    const std::vector<std::uint64_t> citing = !cites && alsoCiting ? beam.citingBeamIds : std::vector<std::uint64_t>{};
    beam.ReleaseCitations(&transaction, alsoCiting);
    if (cites) ClearBeamRebar(beam, &transaction);
    for (std::uint64_t id : citing) {
        if (ZrdFoucs* other = AsBeam(transaction.GetObject(id, true))) ClearBeamRebar(*other, &transaction);
    }
}

} // namespace korvath
