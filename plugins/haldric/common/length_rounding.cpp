/*
 * Passes the project's rounding rule and the rounding itself through to sys, looking the document
 * up at each call; without a host it hands on a null document.
 */
#include "plugins/haldric/common/length_rounding.h"

#include "plugins/haldric/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/length_rounding.h"

namespace haldric {

std::int32_t LengthRounding(std::int32_t* unit) {
    sys::Application* app = Host();
    return sys::ProjectLengthRounding(app != nullptr ? app->GetDocument() : nullptr, unit);
}

std::int32_t RoundToUnit(std::int32_t unit, std::int32_t threshold, std::int32_t value) {
    return sys::RoundToUnit(unit, threshold, value);
}

} // namespace haldric
