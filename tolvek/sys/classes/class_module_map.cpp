#include "tolvek/sys/classes/class_module_map.h"

#include "tolvek/sys/builtin/zr_axis_grid.h"
#include "tolvek/sys/builtin/zr_circle.h"
#include "tolvek/sys/builtin/zr_line2d.h"
#include "tolvek/sys/builtin/zr_line3d.h"
#include "tolvek/sys/builtin/zr_mtext.h"
#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/entity/class_descriptor.h"

namespace sys {

namespace {

// Built on first use, so that registrations from static initialisers of any file find it.
// The library's own entity classes are in it from the start, under no module name, so that
// stored sets name them by the bare class name.
ClassModuleMap& MutableMap() {
    static ClassModuleMap map = [] {
        ClassModuleMap builtins;
        for (const ClassDescriptor* d : {&ZrLine2d::ClassDesc, &ZrLine3d::ClassDesc, &ZrText::ClassDesc,
                                         &ZrMText::ClassDesc, &ZrCircle::ClassDesc, &ZrAxisGrid::ClassDesc})
            builtins.try_emplace(d, "");
        return builtins;
    }();
    return map;
}

} // namespace

const ClassModuleMap& GetClassModuleMap() { return MutableMap(); }

void RegisterClassModule(const ClassDescriptor* descriptor, const char* module) {
    if (!descriptor || !module)
        return;
    MutableMap().try_emplace(descriptor, module);
}

std::string ClassText(const ClassDescriptor* descriptor) {
    const auto& map = GetClassModuleMap();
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
