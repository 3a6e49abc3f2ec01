// Memory render targets for tests.
#include "platform/d2d/image_target.h"

#include "platform/d2d/render_target.h"

// Makes a 96-DPI render target in memory and copies its pixels out for checking. Both functions
// report bad arguments as E_INVALIDARG, and a target that cannot be made as E_OUTOFMEMORY.
HRESULT WINAPI PlatformD2DCreateImageTarget(ID2D1Factory* factory, UINT32 width, UINT32 height,
                                            ID2D1RenderTarget** target) {
    if (!target) return E_INVALIDARG;
    *target = nullptr;
    if (!factory) return E_INVALIDARG;
    platform::d2d::RenderTarget* made =
        platform::d2d::RenderTarget::Create(nullptr, {width, height}, 96, 96, nullptr);
    if (!made) return E_OUTOFMEMORY;
    *target = made;
    return S_OK;
}

HRESULT WINAPI PlatformD2DReadPixels(ID2D1RenderTarget* target, UINT32* pixels, UINT32 pixelCount) {
    auto* ours = dynamic_cast<platform::d2d::RenderTarget*>(target);
    // The cast gives null for a null target or another implementation's.
    if (!ours || !pixels) return E_INVALIDARG;
    return ours->ReadPixels(pixels, pixelCount) ? S_OK : E_INVALIDARG;
}
