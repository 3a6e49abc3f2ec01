// ModelSolidCache: the display solid of a foundation model and its faces, built on demand
// through the host's solid factory and never stored. A copy starts empty, so copies of a
// model build their own solid and no handle is released twice.
#pragma once

#include "tolvek/sys/export/solid_factory.h"

namespace korvath {

class ModelSolidCache {
public:
    sys::SolidHandle solid = nullptr;
    sys::SolidFaceList faces;

    ModelSolidCache() = default;
    ModelSolidCache(const ModelSolidCache&) {}
    ModelSolidCache& operator=(const ModelSolidCache& other) {
        if (this != &other) Reset();
        return *this;
    }
    ~ModelSolidCache() { Reset(); }

    // Releases the solid through the current application's factory and empties the faces.
    void Reset();
    // Takes over a new solid (null allowed), releasing the previous one.
    void Replace(sys::SolidHandle next);
};

sys::SolidFactory* CurrentSolidFactory();

} // namespace korvath
