/*
 * Keeps one static set of capping options, filled on the first call from default-constructed
 * settings; callers share it by reference, so their edits last.
 */
#include "plugins/pellimor/commands/module_cap_options.h"

#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

BatchCapSettings DefaultCapOptions() {
    const ColumnProjectSettings defaults;
    BatchCapSettings options;
    options.cover = defaults.columnTopCover;
    options.hookLength = defaults.columnTopHook;
    return options;
}

} // namespace

BatchCapSettings& ModuleCapOptions() {
    static BatchCapSettings options = DefaultCapOptions();
    return options;
}

} // namespace pellimor
