// What a custom text renderer receives from IDWriteTextLayout::Draw, and how what it draws
// glyph by glyph agrees with the layout's hit tests and with DrawTextLayout.
#include <algorithm>
#include <gtest/gtest.h>

#include "d2d_test_support.h"

namespace {

struct RecordedRun {
    float x, y, emSize;
    UINT32 bidiLevel, textPosition;
    std::vector<UINT16> glyphs;
    std::vector<float> advances;
    std::vector<UINT16> clusterMap;
    std::wstring text;
    DWRITE_FONT_METRICS face;
};

// Keeps every run; optionally draws chosen characters of them, one glyph at a time, as the
// grid's editors draw a highlighted selection.
class RecordingRenderer : public IDWriteTextRenderer {
public:
    std::vector<RecordedRun> runs;
    ID2D1RenderTarget* target = nullptr;
    ID2D1Brush* brush = nullptr;
    UINT32 drawFrom = 0, drawTo = 0; // characters to draw
    HRESULT answer = S_OK;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs; }
    HRESULT STDMETHODCALLTYPE IsPixelSnappingDisabled(void*, BOOL* disabled) override {
        *disabled = FALSE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetCurrentTransform(void*, DWRITE_MATRIX* m) override {
        *m = {1, 0, 0, 1, 0, 0};
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPixelsPerDip(void*, FLOAT* p) override {
        *p = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DrawGlyphRun(void*, FLOAT x, FLOAT y, DWRITE_MEASURING_MODE,
                                           const DWRITE_GLYPH_RUN* run,
                                           const DWRITE_GLYPH_RUN_DESCRIPTION* description,
                                           IUnknown*) override {
        RecordedRun r{x, y, run->fontEmSize, run->bidiLevel, description->textPosition, {}, {}, {}, {}, {}};
        r.glyphs.assign(run->glyphIndices, run->glyphIndices + run->glyphCount);
        r.advances.assign(run->glyphAdvances, run->glyphAdvances + run->glyphCount);
        r.clusterMap.assign(description->clusterMap, description->clusterMap + description->stringLength);
        r.text.assign(description->string, description->stringLength);
        run->fontFace->GetMetrics(&r.face);
        if (target) {
            // Each character's first glyph with the glyphs up to the next character's.
            float pen = x;
            for (UINT32 g = 0; g < run->glyphCount; ++g) {
                const auto it = std::find(r.clusterMap.begin(), r.clusterMap.end(), g);
                const UINT32 position =
                    description->textPosition +
                    static_cast<UINT32>(it == r.clusterMap.end() ? 0 : it - r.clusterMap.begin());
                if (it != r.clusterMap.end() && position >= drawFrom && position < drawTo) {
                    DWRITE_GLYPH_RUN one = *run;
                    one.glyphCount = 1;
                    one.glyphIndices = run->glyphIndices + g;
                    one.glyphAdvances = run->glyphAdvances + g;
                    one.glyphOffsets = nullptr;
                    target->DrawGlyphRun({pen, y}, &one, brush);
                }
                pen += run->glyphAdvances[g];
            }
        }
        runs.push_back(std::move(r));
        return answer;
    }
    HRESULT STDMETHODCALLTYPE DrawUnderline(void*, FLOAT, FLOAT, const DWRITE_UNDERLINE*,
                                            IUnknown*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DrawStrikethrough(void*, FLOAT, FLOAT, const DWRITE_STRIKETHROUGH*,
                                                IUnknown*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DrawInlineObject(void*, FLOAT, FLOAT, IDWriteInlineObject*, BOOL, BOOL,
                                               IUnknown*) override {
        return E_NOTIMPL;
    }

private:
    ULONG refs = 1;
};

const std::wstring kTexts[] = {
    L"Hello 世界",
    L"钢筋 HRB400 Φ12@200",
    L"第一行\n\nthird line\r\nend\n",
    L"The quick brown fox jumps over the lazy dog again and again", // wrapped below
    L"\x05d0\x05d1\x05d2 abc",                                      // right-to-left letters first
    L"",
};

} // namespace

// Every character lies in exactly one run, each run's cluster map has one entry per
// character, starts at 0, never decreases and points at a glyph of the run, and the run's
// string is the text at its position.
TEST(TextRenderer, RunsCoverEveryCharacterOnce) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12);
    for (const std::wstring& text : kTexts) {
        auto layout = Layout(write.get(), text, format.get(), 150);
        RecordingRenderer renderer;
        ASSERT_EQ(S_OK, layout->Draw(nullptr, &renderer, 0, 0));
        std::vector<int> seen(text.size(), 0);
        for (const RecordedRun& run : renderer.runs) {
            ASSERT_FALSE(run.glyphs.empty());
            ASSERT_EQ(run.glyphs.size(), run.advances.size());
            EXPECT_EQ(text.substr(run.textPosition, run.clusterMap.size()), run.text);
            for (std::size_t c = 0; c < run.clusterMap.size(); ++c) {
                ASSERT_LT(run.textPosition + c, text.size());
                ++seen[run.textPosition + c];
                EXPECT_LT(run.clusterMap[c], run.glyphs.size());
                if (c == 0)
                    EXPECT_EQ(0, run.clusterMap[c]);
                else
                    EXPECT_GE(run.clusterMap[c], run.clusterMap[c - 1]);
            }
            EXPECT_GT(run.face.designUnitsPerEm, 0);
            EXPECT_GT(run.face.ascent + run.face.descent, 0);
            EXPECT_EQ(12.0f, run.emSize);
        }
        for (std::size_t i = 0; i < text.size(); ++i)
            EXPECT_EQ(1, seen[i]) << "character " << i << " of text " << text.size();
    }
}

// On one line the advances of all runs add up to the layout's width, and the runs follow each
// other without gaps.
TEST(TextRenderer, AdvancesAddUpToTheWidth) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 14);
    for (const std::wstring text : {L"Hello 世界", L"钢筋 HRB400 Φ12@200  ", L"x"}) {
        auto layout = Layout(write.get(), text, format.get());
        DWRITE_TEXT_METRICS m{};
        ASSERT_EQ(S_OK, layout->GetMetrics(&m));
        RecordingRenderer renderer;
        ASSERT_EQ(S_OK, layout->Draw(nullptr, &renderer, 10, 20));
        float sum = 0;
        for (const RecordedRun& run : renderer.runs) {
            EXPECT_NEAR(10 + sum, run.x, 1e-3);
            for (float a : run.advances)
                sum += a;
        }
        EXPECT_NEAR(m.widthIncludingTrailingWhitespace, sum, 1e-3);
    }
}

// The baseline lies a face's ascent below the line's top: the highlight the editors draw from
// the face metrics covers the line the hit tests report.
TEST(TextRenderer, BaselineAndFaceMetricsMatchTheLine) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12);
    auto layout = Layout(write.get(), L"梁柱\n墙板", format.get());
    RecordingRenderer renderer;
    ASSERT_EQ(S_OK, layout->Draw(nullptr, &renderer, 0, 0));
    for (const RecordedRun& run : renderer.runs) {
        float x, y;
        DWRITE_HIT_TEST_METRICS hit{};
        ASSERT_EQ(S_OK, layout->HitTestTextPosition(run.textPosition, FALSE, &x, &y, &hit));
        const float scale = run.emSize / run.face.designUnitsPerEm;
        EXPECT_NEAR(hit.top, run.y - run.face.ascent * scale, 1e-3);
        EXPECT_NEAR(hit.height, (run.face.ascent + run.face.descent) * scale, 1e-3);
    }
}

TEST(TextRenderer, RendererFailureStopsTheDraw) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12);
    auto layout = Layout(write.get(), L"一\n二\n三", format.get());
    RecordingRenderer renderer;
    renderer.answer = static_cast<HRESULT>(0x80004004u); // E_ABORT
    EXPECT_EQ(renderer.answer, layout->Draw(nullptr, &renderer, 0, 0));
    EXPECT_EQ(1u, renderer.runs.size());
    EXPECT_EQ(E_INVALIDARG, layout->Draw(nullptr, nullptr, 0, 0));
}

// Drawn one glyph at a time, each character's ink lies within its hit-test box, and all of
// them together are exactly what DrawTextLayout draws.
TEST(TextRenderer, GlyphsLieWhereHitTestsSay) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 16);
    const std::wstring text = L"A中b字Q国";
    auto layout = Layout(write.get(), text, format.get());
    ImageTarget image(160, 40);
    auto black = image.Brush(0x000000);
    const float ox = 8, oy = 10;

    for (UINT32 i = 0; i < text.size(); ++i) {
        RecordingRenderer renderer;
        renderer.target = image.Target();
        renderer.brush = black.get();
        renderer.drawFrom = i;
        renderer.drawTo = i + 1;
        image.BeginWhite();
        ASSERT_EQ(S_OK, layout->Draw(nullptr, &renderer, ox, oy));
        ASSERT_EQ(S_OK, image->EndDraw());
        image.Pixels();
        const Box ink = image.InkBox();
        ASSERT_FALSE(ink.Empty()) << "character " << i;
        float x, y;
        DWRITE_HIT_TEST_METRICS hit{};
        ASSERT_EQ(S_OK, layout->HitTestTextPosition(i, FALSE, &x, &y, &hit));
        EXPECT_GE(ink.left, static_cast<int>(ox + hit.left) - 1) << "character " << i;
        EXPECT_LE(ink.right, static_cast<int>(ox + hit.left + hit.width) + 2) << "character " << i;
        EXPECT_GE(ink.top, static_cast<int>(oy + hit.top) - 1) << "character " << i;
        EXPECT_LE(ink.bottom, static_cast<int>(oy + hit.top + hit.height) + 2) << "character " << i;
    }

    RecordingRenderer all;
    all.target = image.Target();
    all.brush = black.get();
    all.drawTo = static_cast<UINT32>(text.size());
    image.BeginWhite();
    ASSERT_EQ(S_OK, layout->Draw(nullptr, &all, ox, oy));
    ASSERT_EQ(S_OK, image->EndDraw());
    const std::vector<std::uint32_t> byGlyph = image.Pixels();
    image.BeginWhite();
    image->DrawTextLayout({ox, oy}, layout.get(), black.get());
    ASSERT_EQ(S_OK, image->EndDraw());
    EXPECT_TRUE(byGlyph == image.Pixels());
}

// A line longer than a cluster map can index comes in several runs, still covering every
// character once and adding up to the line's width.
TEST(TextRenderer, VeryLongLinesComeInSeveralRuns) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12);
    const std::wstring text(70000, L'a');
    auto layout = Layout(write.get(), text, format.get());
    DWRITE_TEXT_METRICS m{};
    ASSERT_EQ(S_OK, layout->GetMetrics(&m));
    RecordingRenderer renderer;
    ASSERT_EQ(S_OK, layout->Draw(nullptr, &renderer, 0, 0));
    ASSERT_GE(renderer.runs.size(), 2u);
    UINT32 next = 0;
    double sum = 0;
    for (const RecordedRun& run : renderer.runs) {
        EXPECT_LE(run.glyphs.size(), 0xFFFFu);
        EXPECT_EQ(next, run.textPosition);
        EXPECT_NEAR(sum, run.x, 0.5);
        next += static_cast<UINT32>(run.clusterMap.size());
        for (float a : run.advances)
            sum += a;
    }
    EXPECT_EQ(text.size(), next);
    EXPECT_NEAR(m.widthIncludingTrailingWhitespace, sum, 0.5);
}

// Latin text keeps one glyph per character: the stand-ins form no ligatures the Windows
// faces do not have.
TEST(TextRenderer, NoLigatures) {
    auto write = WriteFactory();
    for (const wchar_t* family : {L"Arial", L"宋体"}) {
        auto format = Format(write.get(), family, 12);
        const std::wstring text = L"office affine flow";
        auto layout = Layout(write.get(), text, format.get());
        RecordingRenderer renderer;
        ASSERT_EQ(S_OK, layout->Draw(nullptr, &renderer, 0, 0));
        std::size_t glyphs = 0;
        for (const RecordedRun& run : renderer.runs)
            glyphs += run.glyphs.size();
        EXPECT_EQ(text.size(), glyphs);
    }
}
