#include "plugins/korvath/rules/beam_rule_host.h"

#include "plugins/korvath/rules/batch_rules.h"
#include "plugins/korvath/rules/document_rule_host.h"

namespace korvath {

namespace {

BeamRuleHost* g_override = nullptr;

} // namespace

BeamRuleHost& RuleHost()
{
    static DocumentRuleHost document;
    // A calculation batch's threads ask the answers the batch read before they started.
    if (const BatchRules* batch = BatchRulesOfThread()) return *batch->host;
    return g_override != nullptr ? *g_override : document;
}

void SetRuleHost(BeamRuleHost* host)
{
    g_override = host;
}

} // namespace korvath
