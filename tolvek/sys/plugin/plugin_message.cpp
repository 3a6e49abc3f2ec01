/*
 * Casts the untyped argument to the type that the message code implies, so code and argument must
 * match.
 */
#include "tolvek/sys/plugin/plugin_message.h"

#include <cstdint>

#include "tolvek/sys/app/app_instance.h"

namespace sys {

bool AnswerCommonPluginMessage(int code, void* argument) {
    switch (code) {
    case kPluginModuleHandle:
        SetModuleInstance(static_cast<HINSTANCE>(argument));
        return true;
    case kPluginVersion:
        // A null argument still counts as answered.
        if (argument != nullptr) *static_cast<std::int32_t*>(argument) = VersionNumber();
        return true;
    default:
        return false;
    }
}

} // namespace sys
