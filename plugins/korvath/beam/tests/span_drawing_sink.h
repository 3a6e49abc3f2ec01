// A drawing sink for the span drawing tests: records every call as the library's recording
// sink does, and besides keeps each text (single- or multi-line) with the pen colour, the
// entity tag and the text key in force when it was drawn, and every CAD layer selected.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace korvath::testing {

struct DrawnText {
    std::wstring text;
    sys::Point3d at;
    float height = 0;
    float angle = 0;
    int alignment = 0;
    float pitch = 0; // 0 for a single-line text
    std::uint32_t colour = 0; // red in the low byte
    std::uint64_t tag = 0;
    std::uint64_t key = 0;
};

class SpanDrawingSink : public drawtest::RecordingSink {
public:
    std::vector<DrawnText> drawn;
    std::vector<std::wstring> layers;
    std::uint32_t colour = 0;
    std::uint64_t tag = 0;
    std::uint64_t key = 0;

    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override
    {
        RecordingSink::SetColor(r, g, b);
        colour = r | (g << 8) | (b << 16);
    }
    void SetEntity(std::uint64_t value) override
    {
        RecordingSink::SetEntity(value);
        tag = value;
    }
    void SetTextKey(std::uint64_t value) override
    {
        RecordingSink::SetTextKey(value);
        if (const wchar_t* layer = sys::CadLayerKeyText(value)) layers.emplace_back(layer);
        key = value;
    }
    void DrawText(const sys::Point3d& p, const wchar_t* text, float height, float angle, int alignment,
                  float widthFactor) override
    {
        RecordingSink::DrawText(p, text, height, angle, alignment, widthFactor);
        drawn.push_back({text, p, height, angle, alignment, 0.0f, colour, tag, key});
        key = 0;
    }
    void DrawTextScaled(const sys::Point3d& p, const wchar_t* text, float height, float angle, int alignment,
                        float widthFactor, float pitch) override
    {
        RecordingSink::DrawTextScaled(p, text, height, angle, alignment, widthFactor, pitch);
        drawn.push_back({text, p, height, angle, alignment, pitch, colour, tag, key});
        key = 0;
    }

    const DrawnText* Find(const std::wstring& text) const
    {
        for (const DrawnText& t : drawn)
            if (t.text == text) return &t;
        return nullptr;
    }
    int Count(const std::wstring& text) const
    {
        int n = 0;
        for (const DrawnText& t : drawn)
            n += t.text == text ? 1 : 0;
        return n;
    }
    // The 2-point polylines of the given width, as (x0, y0, x1, y1).
    std::vector<std::vector<double>> Segments(double width) const
    {
        std::vector<std::vector<double>> out;
        for (const drawtest::Call& c : calls)
            if (c.op == "DrawPolyline" && c.args[0] == 2 && c.args[1] == width)
                out.push_back({c.args[3], c.args[4], c.args[5], c.args[6]});
        return out;
    }
};

} // namespace korvath::testing
