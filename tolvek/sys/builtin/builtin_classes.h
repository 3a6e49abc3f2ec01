// Registration of the library's own concrete entity classes in the class module map.
#pragma once

namespace sys {

// Registers the construction line, 3D line, text, multi-line text, circle, axis grid and
// formwork polyline under no module name, so that stored sets name them by the bare class
// name: a class left out is not written at all, and a saved model loses its objects. The
// host calls it once at start-up, before any model is read; calling it again changes
// nothing.
void RegisterBuiltinClasses();

} // namespace sys
