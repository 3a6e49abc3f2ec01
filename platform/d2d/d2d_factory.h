// ID2D1Factory: makes render targets, path geometries and drawing state blocks. Internal.
#pragma once

#include "platform/d2d/com_object.h"
#include "platform/d2d/d2d1.h"

namespace platform::d2d {

class D2DFactory final : public ComObject<ID2D1Factory> {
public:
    HRESULT STDMETHODCALLTYPE CreatePathGeometry(ID2D1PathGeometry** pathGeometry) override;
    HRESULT STDMETHODCALLTYPE CreateDrawingStateBlock(const D2D1_DRAWING_STATE_DESCRIPTION* description,
                                                      IDWriteRenderingParams* textRenderingParams,
                                                      ID2D1DrawingStateBlock** drawingStateBlock) override;
    HRESULT STDMETHODCALLTYPE
    CreateHwndRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                           const D2D1_HWND_RENDER_TARGET_PROPERTIES* hwndRenderTargetProperties,
                           ID2D1HwndRenderTarget** hwndRenderTarget) override;

private:
    ~D2DFactory() override = default;
    bool Answers(REFIID iid) const override { return IsEqualIID(iid, IID_ID2D1Factory); }
};

} // namespace platform::d2d
