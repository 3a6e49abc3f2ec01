// sys::DataGridViewHitTextRenderer: draws nothing; a document paints its title band into it
// to find the first tagged text whose box holds a point. Untagged texts are never hits.
#pragma once

#include <string>

#include "tolvek/sys/datagrid/grid_view_renderer.h"

namespace sys {

class DataGridViewD2DRenderer;

class DataGridViewHitTextRenderer final : public DataGridView::GridViewRenderer {
public:
    // (x, y): the point in the coordinates the painter uses.
    DataGridViewHitTextRenderer(DataGridViewD2DRenderer* renderer, float x, float y);
    ~DataGridViewHitTextRenderer() = default;

    void SetColor(std::uint32_t colour) override;
    void DrawLine(float, float, float, float, float) override {}
    void FillRect(float, float, float, float) override {}
    void SetTextTag(void* tag) override;
    void DrawText(const wchar_t* text, int length, float x, float y, float angle, IDWriteTextFormat* format,
                  int anchorFlags) override;

    bool Found() const { return found_; }
    void* Tag() const { return tag_; }
    std::uint32_t Colour() const { return colour_; }
    const std::wstring& FoundText() const { return text_; }
    float FoundX() const { return x_; }
    float FoundY() const { return y_; }
    float FoundAngle() const { return angle_; }
    IDWriteTextFormat* FoundFormat() const { return format_; }
    int FoundFlags() const { return flags_; }

private:
    DataGridViewD2DRenderer* renderer_;
    float pointX_;
    float pointY_;
    bool found_ = false;
    void* tag_ = nullptr;
    std::uint32_t colour_ = 0;
    std::wstring text_;
    float x_ = 0;
    float y_ = 0;
    float angle_ = 0;
    IDWriteTextFormat* format_ = nullptr;
    int flags_ = 0;
};

} // namespace sys
