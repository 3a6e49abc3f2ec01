// Placeholder for the widest bar rows of a beam's top or bottom notes. The real body reads
// each span's notes through the calculator's BeamCalcContext, which is not built yet; the
// change that builds that context owns this function and replaces this file. Until then the
// list only comes back empty, as the real operation starts, so that callers link and see no
// rows.
#include "plugins/korvath/beam_model/zrd_foucs.h"

namespace korvath {

void ZrdFoucs::CollectRowExtents(const BeamCalcContext* /*context*/, int /*side*/, std::vector<double>* out) const
{
    if (out != nullptr) out->clear();
}

} // namespace korvath
