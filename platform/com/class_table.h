// The classes that the layer serves in process, by class identifier: CoCreateInstance finds
// them here. Each component of the layer registers its own classes at load time with a
// ClassRegistration object. Internal to the layer.
#pragma once

#include "platform/types.h"

namespace platform::com {

// Makes a new object with interface riid into *object (null on failure). `outer` is the
// controlling object of an aggregation, or null.
using CreateObjectFn = HRESULT (*)(IUnknown* outer, REFIID riid, void** object);

// Registers a class for as long as the library is loaded.
struct ClassRegistration {
    ClassRegistration(REFCLSID clsid, CreateObjectFn create);
};

// The creation function of a registered class, or null.
CreateObjectFn FindClass(REFCLSID clsid);

} // namespace platform::com
