/*
 * Keeps one borrowed pointer per variable in a static array that ReadKorvathVariables fills and
 * FindKorvathVariable reads. The pointers are not owned, so they must be read again or forgotten
 * when their variants go away.
 */
#include "plugins/nostrel/common/korvath_variables.h"

#include "tolvek/sys/app/application.h"

namespace nostrel {

namespace {

std::array<const sys::Variant*, kKorvathVariableCount>& Pointers() {
    static std::array<const sys::Variant*, kKorvathVariableCount> pointers{};
    return pointers;
}

} // namespace

const std::array<const char*, kKorvathVariableCount>& KorvathVariableKeys() {
    // The position in this table is the enum value used to read the pointer back, so a key must
    // stand where its enumerator does. A key left out at the end would be a null pointer.
    static const std::array<const char*, kKorvathVariableCount> keys = {
        "basejointfs",   "rebarsnofontsize", "rebarjointfontsize", "rebarlenfontsize", "rebarhookfontsize",
        "rebarjtdjlen",  "rafttopcolorx",    "rafttopcolory",      "raftmidcolorx",    "raftmidcolory",
        "raftbtmcolorx", "raftbtmcolory",    "rafttopjcolor",      "raftbtmjcolor",    "catchcolor",
        "zdcolor",       "baseshuai1",       "baseshuai2",         "xzdcolor",         "xzdfilltype",
        "xzdtran",       "xzdmodel",         "raftcolor",          "raftfilltype",     "rafttran",
        "qbjping",       "qbjslopes",        "qbjslopee",          "qbjvers",          "qbjvere",
        "basepingwg",    "basecfacewg",
    };
    return keys;
}

void ReadKorvathVariables(sys::Application* host) {
    auto& pointers = Pointers();
    const auto& keys = KorvathVariableKeys();
    // Each entry is overwritten, so no pointer from an earlier project survives a key that is no
    // longer found.
    for (std::size_t i = 0; i < kKorvathVariableCount; ++i)
        pointers[i] = host != nullptr ? static_cast<const sys::Variant*>(host->FindModuleData("Korvath", keys[i]))
                                      : nullptr;
}

const sys::Variant* FindKorvathVariable(KorvathVariable which) {
    return Pointers()[static_cast<std::size_t>(which)];
}

void ForgetKorvathVariables() {
    Pointers().fill(nullptr);
}

} // namespace nostrel
