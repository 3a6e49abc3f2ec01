/*
 * Empties a beam of its rebar and carries the same clearing along the citations between beams.
 * DropCitations decides which beams lose their rebar and calls ClearBeamRebar for them, within the
 * caller's transaction.
 */
#include "plugins/korvath/edit_commands/beam_rebar_clear.h"

#include <cstdint>
#include <vector>

#include "plugins/korvath/beam_model/zrd_foucs.h"
#include "plugins/korvath/edit_commands/command_access.h"
#include "plugins/korvath/model/entity_operations.h"
#include "tolvek/sys/db/transaction.h"

namespace korvath {

void ClearBeamRebar(ZrdFoucs& beam, sys::Transaction* transaction)
{
    // Runs first, while rebarIds still names the entities; the lists are emptied below.
    if (transaction != nullptr && !beam.rebarIds.empty())
        EraseEntities(beam.rebarIds.data(), static_cast<int>(beam.rebarIds.size()), transaction);
    beam.ClearRebar(nullptr);
    // The owner operation may still be the library's, which keeps everything: the command
    // must leave the beam without rebar either way.
    beam.rebarIds.clear();
    beam.dimensionLines.clear();
    beam.slopeLines.clear();
    beam.shapeMode = 0;
    beam.citedBeamId = 0;
    beam.citingBeamIds.clear();
    beam.ApplyDisplayDefaults(kBeamColourDefault);
}

void DropCitations(ZrdFoucs& beam, sys::Transaction& transaction, bool alsoCiting)
{
    const bool cites = beam.citedBeamId != 0;
    // Copied before ReleaseCitations can touch the list. A beam that cites another clears only
    // itself; one that cites none keeps its own rebar and, with alsoCiting, clears the beams
    // citing it.
    const std::vector<std::uint64_t> citing = !cites && alsoCiting ? beam.citingBeamIds : std::vector<std::uint64_t>{};
    beam.ReleaseCitations(&transaction, alsoCiting);
    if (cites) ClearBeamRebar(beam, &transaction);
    for (std::uint64_t id : citing) {
        if (ZrdFoucs* other = AsBeam(transaction.GetObject(id, true))) ClearBeamRebar(*other, &transaction);
    }
}

} // namespace korvath
