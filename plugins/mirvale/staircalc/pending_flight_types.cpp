// STUB: see pending_flight_types.h.
#include "plugins/mirvale/staircalc/pending_flight_types.h"

#include "plugins/mirvale/staircalc/mirvale_data_at.h"

namespace mirvale {

std::unique_ptr<MirvaleData_AT> MakePendingFlight(int) {
    return nullptr;
}

} // namespace mirvale
