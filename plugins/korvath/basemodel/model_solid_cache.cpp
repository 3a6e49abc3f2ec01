/*
 * Resetting clears the faces, then swaps in a null solid through the same release path as any
 * replacement.
 */
#include "plugins/korvath/basemodel/model_solid_cache.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace korvath {

sys::SolidFactory* CurrentSolidFactory() {
    sys::Application* app = sys::AppInstance();
    return app != nullptr ? app->GetCsgFactory() : nullptr;
}

void ModelSolidCache::Reset() {
    faces.clear();
    Replace(nullptr);
}

void ModelSolidCache::Replace(sys::SolidHandle next) {
    // Storing the handle already held must not release it, as it stays in use.
    if (solid != nullptr && solid != next) {
        if (sys::SolidFactory* factory = CurrentSolidFactory()) factory->ReleaseSolid(solid);
    }
    solid = next;
}

} // namespace korvath
