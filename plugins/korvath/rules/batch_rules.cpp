#include "plugins/korvath/rules/batch_rules.h"

#include "plugins/korvath/rules/beam_rule_host.h"

namespace korvath {

namespace {

// A plain pointer: a thread ends with nothing to destroy, so the module can be unloaded.
thread_local const BatchRules* t_rules = nullptr;

} // namespace

std::unique_ptr<BatchRules> CopyModuleRules()
{
    auto rules = std::make_unique<BatchRules>();
    rules->settings = std::make_unique<BeamSettings>(ModuleBeamSettings());
    if (const FloorBeamSettings* floor = BeamSettings::FindCurrentFloorBeamSettings())
        rules->floor = std::make_unique<FloorBeamSettings>(*floor);
    rules->host = std::make_unique<SnapshotRuleHost>(RuleHost());
    return rules;
}

const BatchRules* BatchRulesOfThread()
{
    return t_rules;
}

BatchRulesScope::BatchRulesScope(const BatchRules* rules) : outer_(t_rules), opened_(rules != nullptr)
{
    if (opened_) t_rules = rules;
}

BatchRulesScope::~BatchRulesScope()
{
    if (opened_) t_rules = outer_;
}

} // namespace korvath
