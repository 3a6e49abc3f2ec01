/*
 * Registers module state with the host under string keys, handing over pointers to sys::Variant
 * objects instead of copies. Three display toggles and two layer sets go out as variants holding
 * their addresses as integers; the foundation options go out as the option fields themselves,
 * found through a table of member pointers.
 */
#include "plugins/korvath/entry/published_variables.h"

#include <cstdint>

#include "plugins/korvath/entry/display_filters.h"
#include "plugins/korvath/entry/recognition_layers.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/entity/variant.h"

namespace korvath {

namespace {

// Variants (type 21) holding the addresses of live module objects.
struct AddressVariables {
    sys::Variant beamNotation;
    sys::Variant beamInSitu;
    sys::Variant beamLineLayers;
    sys::Variant leaderLayers;
    sys::Variant pileCapName;
};

std::uint64_t AddressOf(const void* object)
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
}

// Filled once, on first use. The host is given pointers to these variants, so they sit in a static
// and not on the stack of the registering call. The stored addresses stay right only while the
// toggles and layer sets stay where they are.
AddressVariables& Addresses()
{
    static AddressVariables variables = [] {
        AddressVariables v;
        DisplayToggles& toggles = ModuleDisplayToggles();
        v.beamNotation.AssignUInt64(AddressOf(&toggles.beamNotation));
        v.beamInSitu.AssignUInt64(AddressOf(&toggles.beamInSitu));
        v.beamLineLayers.AssignUInt64(AddressOf(&BeamLineLayers()));
        v.leaderLayers.AssignUInt64(AddressOf(&AnnotationLeaderLayers()));
        v.pileCapName.AssignUInt64(AddressOf(&toggles.pileCapName));
        return v;
    }();
    return variables;
}

// The foundation options publish in the order of their table, with the pile-cap name
// toggle after the first three (the pile-cap colour, fill and transparency).
constexpr std::size_t kFoundationBeforeToggle = 3;

} // namespace

void RegisterPublishedVariables(sys::Application& app)
{
    AddressVariables& addresses = Addresses();
    app.RegisterModuleData("beamshowjz", &addresses.beamNotation);
    app.RegisterModuleData("beamshowbz", &addresses.beamInSitu);
    app.RegisterModuleData("sblinelayer", &addresses.beamLineLayers);
    app.RegisterModuleData("sbfouceslayer", &addresses.leaderLayers);

    FoundationOptions& options = FoundationOptionsOfModule();
    std::size_t count = 0;
    const FoundationOptionVariable* variables = FoundationOptionVariables(&count);
    for (std::size_t i = 0; i < count; ++i) {
        // With the constant at 3, options 0, 1 and 2 are registered, then pileshowname, then
        // option 3 onwards. The toggle is registered only if the table has more than three
        // entries.
        if (i == kFoundationBeforeToggle) app.RegisterModuleData("pileshowname", &addresses.pileCapName);
        app.RegisterModuleData(variables[i].key, &(options.*variables[i].field));
    }
}

} // namespace korvath
