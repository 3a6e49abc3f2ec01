// IDWriteTextLayout: a text laid out with a format's settings, its metrics, hit tests and the
// glyph runs it hands to a text renderer. Internal to the layer.
#pragma once

#include <memory>
#include <string>

#include "platform/d2d/layout_model.h"
#include "platform/d2d/text_format_properties.h"

namespace platform::d2d {

class TextLayout final : public TextFormatMethods<IDWriteTextLayout> {
public:
    TextLayout(std::wstring text, TextFormatProperties props, float maxWidth, float maxHeight);

    HRESULT STDMETHODCALLTYPE SetMaxWidth(FLOAT maxWidth) override;
    HRESULT STDMETHODCALLTYPE SetMaxHeight(FLOAT maxHeight) override;
    FLOAT STDMETHODCALLTYPE GetMaxWidth() override { return maxWidth_; }
    FLOAT STDMETHODCALLTYPE GetMaxHeight() override { return maxHeight_; }
    HRESULT STDMETHODCALLTYPE Draw(void* clientDrawingContext, IDWriteTextRenderer* renderer, FLOAT originX,
                                   FLOAT originY) override;
    HRESULT STDMETHODCALLTYPE GetMetrics(DWRITE_TEXT_METRICS* textMetrics) override;
    HRESULT STDMETHODCALLTYPE HitTestPoint(FLOAT pointX, FLOAT pointY, BOOL* isTrailingHit, BOOL* isInside,
                                           DWRITE_HIT_TEST_METRICS* hitTestMetrics) override;
    HRESULT STDMETHODCALLTYPE HitTestTextPosition(UINT32 textPosition, BOOL isTrailingHit, FLOAT* pointX,
                                                  FLOAT* pointY,
                                                  DWRITE_HIT_TEST_METRICS* hitTestMetrics) override;

private:
    ~TextLayout() override = default;

    // The laid-out text, laid out again when the maximum width changed what wraps.
    std::shared_ptr<const LayoutModel> Model();
    // Where a line starts (text alignment) and where the first line's top lies (paragraph
    // alignment), in the layout box.
    float LineLeft(const LayoutLine& line) const;
    float TextTop(const LayoutModel& model) const;
    DWRITE_HIT_TEST_METRICS ClusterMetrics(const LayoutModel& model, const LayoutCluster& cluster) const;

    std::wstring text_;
    float maxWidth_;
    float maxHeight_;
    std::shared_ptr<const LayoutModel> model_; // null until needed
};

} // namespace platform::d2d
