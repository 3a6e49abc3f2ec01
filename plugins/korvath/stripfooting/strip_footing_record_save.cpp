/*
 * Stores a strip-footing record by passing the shared section writer a callback that assigns it to
 * the stripFooting section and touches no other.
 */
#include "plugins/korvath/stripfooting/strip_footing_record_save.h"

#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/foundation/strip_footing_params.h"
#include "plugins/korvath/settings/foundation_sections_save.h"

namespace korvath {

FoundationFileSave SaveStripFootingRecord(const StripFootingParams& record) {
    return SaveFoundationSections(
        [&record](FoundationSettings& settings) { settings.stripFooting.Assign(record); });
}

} // namespace korvath
