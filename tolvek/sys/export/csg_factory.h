// sys::CsgFactory: the host's solid factory, which builds nothing.
//
// It makes no solid, combines nothing, lists no faces, draws nothing and measures 0, and
// reads none of its arguments. The member code that uses it works with the null handles it
// answers; a member whose body is drawn in render mode 1 only through the factory shows no
// body in that mode.
#pragma once

#include "tolvek/sys/export/solid_factory.h"

namespace sys {

class CsgFactory final : public SolidFactory {
public:
    CsgFactory() = default;
    ~CsgFactory() = default;

    SolidHandle CreateSolid(const Point2d*, const Point2d*, int, double, double, double, double,
                            double) override {
        return nullptr;
    }
    void ReleaseSolid(SolidHandle) override {}
    SolidHandle Combine(SolidHandle, SolidHandle, int) override { return nullptr; }
    void GetFaces(SolidHandle, bool, SolidFaceList&) override {}
    void DrawSolid(SolidHandle, WorldDraw*) override {}
    double Measure(SolidHandle) override { return 0.0; }
};

} // namespace sys
