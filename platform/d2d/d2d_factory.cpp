// The Direct2D factory and D2D1CreateFactory.
#include "platform/d2d/d2d_factory.h"

#include <cmath>

#include "platform/d2d/drawing_state_block.h"
#include "platform/d2d/path_geometry.h"
#include "platform/d2d/render_target.h"
#include "platform/d2d/window_presenter.h"

namespace platform::d2d {

HRESULT D2DFactory::CreatePathGeometry(ID2D1PathGeometry** pathGeometry) {
    if (!pathGeometry) return E_INVALIDARG;
    *pathGeometry = MakeCom<PathGeometry>();
    return S_OK;
}

HRESULT D2DFactory::CreateDrawingStateBlock(const D2D1_DRAWING_STATE_DESCRIPTION* description,
                                            IDWriteRenderingParams* textRenderingParams,
                                            ID2D1DrawingStateBlock** drawingStateBlock) {
    if (!drawingStateBlock) return E_INVALIDARG;
    *drawingStateBlock = nullptr;
    if (textRenderingParams) return E_INVALIDARG; // none can be made here
    const D2D1_DRAWING_STATE_DESCRIPTION initial{
        D2D1_ANTIALIAS_MODE_PER_PRIMITIVE, D2D1_TEXT_ANTIALIAS_MODE_DEFAULT, 0, 0, {1, 0, 0, 1, 0, 0}};
    *drawingStateBlock = MakeCom<DrawingStateBlock>(description ? *description : initial);
    return S_OK;
}

HRESULT
D2DFactory::CreateHwndRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                                   const D2D1_HWND_RENDER_TARGET_PROPERTIES* hwndRenderTargetProperties,
                                   ID2D1HwndRenderTarget** hwndRenderTarget) {
    if (!hwndRenderTarget) return E_INVALIDARG;
    *hwndRenderTarget = nullptr;
    if (!renderTargetProperties || !hwndRenderTargetProperties || !hwndRenderTargetProperties->hwnd)
        return E_INVALIDARG;
    const D2D1_RENDER_TARGET_PROPERTIES& p = *renderTargetProperties;
    if (std::isnan(p.dpiX) || std::isnan(p.dpiY) || p.dpiX < 0 || p.dpiY < 0) return E_INVALIDARG;
    if ((p.pixelFormat.format != DXGI_FORMAT_UNKNOWN && p.pixelFormat.format != DXGI_FORMAT_B8G8R8A8_UNORM) ||
        p.pixelFormat.alphaMode == D2D1_ALPHA_MODE_STRAIGHT ||
        p.pixelFormat.alphaMode < D2D1_ALPHA_MODE_UNKNOWN || p.pixelFormat.alphaMode > D2D1_ALPHA_MODE_IGNORE)
        return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
    std::unique_ptr<TargetPresenter> presenter = MakeWindowPresenter(hwndRenderTargetProperties->hwnd);
    if (!presenter) return E_INVALIDARG;
    RenderTarget* target =
        RenderTarget::Create(hwndRenderTargetProperties->hwnd, hwndRenderTargetProperties->pixelSize, p.dpiX,
                             p.dpiY, std::move(presenter));
    if (!target) return E_OUTOFMEMORY;
    *hwndRenderTarget = target;
    return S_OK;
}

} // namespace platform::d2d

HRESULT WINAPI D2D1CreateFactory(D2D1_FACTORY_TYPE factoryType, REFIID riid, const D2D1_FACTORY_OPTIONS*,
                                 void** factory) {
    if (!factory) return E_INVALIDARG;
    *factory = nullptr;
    if (factoryType != D2D1_FACTORY_TYPE_SINGLE_THREADED && factoryType != D2D1_FACTORY_TYPE_MULTI_THREADED)
        return E_INVALIDARG;
    if (!IsEqualIID(riid, IID_ID2D1Factory) && !IsEqualIID(riid, IID_IUnknown)) return E_NOINTERFACE;
    ID2D1Factory* made = platform::d2d::MakeCom<platform::d2d::D2DFactory>();
    *factory = made;
    return S_OK;
}
