// BatchRules: the beam rules one calculation batch reads, copied from the module on the UI
// thread before its worker threads start: the project's beam settings, the current floor's
// record and the host's answers (SnapshotRuleHost). While a BatchRulesScope is open on a
// thread, the module's accessors (ModuleBeamSettings, BeamSettings::FindCurrentFloorBeamSettings,
// RuleHost) answer from these on that thread, so that the rule code deep in the calculation
// reads no module state while several threads calculate.
#pragma once

#include <memory>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/rules/snapshot_rule_host.h"

namespace korvath {

struct BatchRules {
    // Held by pointer so that a batch's const rules still hand out the references the
    // module's accessors return; nothing writes through them during a calculation.
    std::unique_ptr<BeamSettings> settings;
    // The current floor's record; null when the module holds none for that floor.
    std::unique_ptr<FloorBeamSettings> floor;
    std::unique_ptr<SnapshotRuleHost> host;
};

// The module's rules as they stand now. UI thread only.
std::unique_ptr<BatchRules> CopyModuleRules();

// The rules open on this thread; null outside a scope (the module's rules then answer).
const BatchRules* BatchRulesOfThread();

// Opens `rules` on this thread for its life (null opens nothing); scopes nest.
class BatchRulesScope {
public:
    explicit BatchRulesScope(const BatchRules* rules);
    ~BatchRulesScope();
    BatchRulesScope(const BatchRulesScope&) = delete;
    BatchRulesScope& operator=(const BatchRulesScope&) = delete;

private:
    const BatchRules* outer_;
    bool opened_;
};

} // namespace korvath
