// LibrarySolids: the host's solid Boolean as the library computes it, for the modules' tests and
// benchmarks that draw members cut by openings or joined from pieces. Header-only.
#pragma once

#include "host/shell/geometry_factories.h"
#include "tolvek/sys/solid/combine_solids.h"

namespace plugintest {

class LibrarySolids final : public sys::SolidFactory2 {
public:
    void Combine(const sys::Solid2& a, const sys::Solid2& b, int type, sys::Solid2& out) override {
        sys::CombineSolids(a, b, type, out);
    }
};

} // namespace plugintest
