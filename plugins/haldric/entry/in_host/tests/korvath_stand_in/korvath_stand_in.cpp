// A stand-in for the beam module in the tests of the pile caps in the host: loaded as
// "Korvath", it publishes the pile-cap display settings the way the beam module does (fill
// type 0, transparency 30 and the address of its name toggle, which starts at 1) and nothing
// else, so the caps' reading of them is tested without the beam module.
#include <cstdint>

#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/entry_point.h"
#include "tolvek/sys/entity/variant.h"

namespace {

struct Published {
    std::uint8_t showName = 1;
    sys::Variant fillType = sys::Variant::FromInt(0);
    sys::Variant transparency = sys::Variant::FromInt(30);
    sys::Variant showNameAddress =
        sys::Variant::FromUInt64(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&showName)));
};

Published& Settings() {
    static Published published;
    return published;
}

} // namespace

QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    if (code == 6 && argument != nullptr) *static_cast<std::int32_t*>(argument) = 48;
    if (code == 1 && argument != nullptr) {
        auto& app = *static_cast<sys::Application*>(argument);
        Published& published = Settings();
        app.RegisterModuleData("pilefilltype", &published.fillType);
        app.RegisterModuleData("piletran", &published.transparency);
        app.RegisterModuleData("pileshowname", &published.showNameAddress);
    }
    return 1;
}
