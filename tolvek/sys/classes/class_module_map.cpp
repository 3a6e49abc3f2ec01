/*
 * Keeps one process-wide map from class descriptors to module names and translates between
 * descriptors and class texts in both directions. Registration and removal change the map; the
 * lookups walk or search it through the const accessor. The code takes no lock, so callers must
 * not change the map while another thread reads it.
 */
#include "tolvek/sys/classes/class_module_map.h"

#include "tolvek/sys/entity/class_descriptor.h"

namespace sys {

namespace {

// Built on first use, so that registrations from static initialisers of any file find it.
ClassModuleMap& MutableMap() {
    static ClassModuleMap map;
    return map;
}

} // namespace

const ClassModuleMap& GetClassModuleMap() { return MutableMap(); }

void RegisterClassModule(const ClassDescriptor* descriptor, const char* module) {
    if (!descriptor || !module)
        return;
    MutableMap().try_emplace(descriptor, module);
}

void ForgetClassModule(const char* module) {
    if (!module || module[0] == '\0')
        return;
    std::erase_if(MutableMap(), [&](const auto& entry) { return entry.second == module; });
}

bool HasClassModule(std::string_view module) {
    if (module.empty())
        return false;
    for (const auto& entry : GetClassModuleMap()) {
        if (entry.second == module)
            return true;
    }
    return false;
}

std::string ClassText(const ClassDescriptor* descriptor) {
    const auto& map = GetClassModuleMap();
    // A null descriptor is never registered, so it ends as a miss here, before its name is read.
    const auto it = map.find(descriptor);
    if (it == map.end() || !descriptor->name)
        return {};
    if (it->second.empty())
        return descriptor->name;
    return it->second + ':' + descriptor->name;
}

const ClassDescriptor* MatchClassText(std::string_view text) {
    const auto colon = text.find(':');
    const bool hasModule = colon != std::string_view::npos;
    const std::string_view module = hasModule ? text.substr(0, colon) : std::string_view{};
    const std::string_view className = hasModule ? text.substr(colon + 1) : text;

    for (const auto& [descriptor, entryModule] : GetClassModuleMap()) {
        // Text and entry must agree on having a module: "ZrTestLine" has no colon, so an entry
        // under "KORVATH" is skipped. ":ZrTestLine" has one, so library entries are skipped here
        // and the others fail the module comparison below.
        if (hasModule != !entryModule.empty() || !descriptor->name)
            continue;
        if (className != descriptor->name)
            continue;
        if (hasModule && module != entryModule)
            continue;
        return descriptor;
    }
    return nullptr;
}

} // namespace sys
