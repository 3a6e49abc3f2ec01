// Reference counting and QueryInterface of every kind of object; leaks show under
// AddressSanitizer, which runs with the tests.
#include <functional>
#include <gtest/gtest.h>

#include "d2d_test_support.h"

namespace {

// One row of the table below: make returns a new object with exactly one reference, which passes
// to the test, and name labels the failures of that row.
struct Kind {
    const char* name;
    std::function<IUnknown*(ImageTarget&, IDWriteFactory*)> make;
};

// A row must release every helper object it creates and hand over just one reference, or the
// counts in CountsAndIdentity are off. A new kind of object is covered by adding a row.
const Kind kKinds[] = {
    {"d2d factory",
     [](ImageTarget&, IDWriteFactory*) -> IUnknown* {
         ID2D1Factory* f = nullptr;
         D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, &f);
         return f;
     }},
    {"dwrite factory",
     [](ImageTarget&, IDWriteFactory*) -> IUnknown* {
         IDWriteFactory* f = nullptr;
         // The test already holds a factory of the SHARED type in write, yet this one must count
         // from 1 and end at 0. So a second shared factory has to be an object of its own.
         DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, &f);
         return f;
     }},
    {"text format",
     [](ImageTarget&, IDWriteFactory* w) -> IUnknown* { return Format(w, L"宋体", 12).release(); }},
    {"text layout",
     [](ImageTarget&, IDWriteFactory* w) -> IUnknown* {
         auto format = Format(w, L"宋体", 12);
         return Layout(w, L"梁 beam", format.get()).release(); // outlives its format
     }},
    {"render target",
     [](ImageTarget& image, IDWriteFactory*) -> IUnknown* {
         ID2D1RenderTarget* t = nullptr;
         PlatformD2DCreateImageTarget(image.Factory(), 8, 8, &t);
         return t;
     }},
    {"solid brush",
     [](ImageTarget& image, IDWriteFactory*) -> IUnknown* { return image.Brush(0xFF0000).release(); }},
    {"gradient stops",
     [](ImageTarget& image, IDWriteFactory*) -> IUnknown* {
         const D2D1_GRADIENT_STOP stops[] = {{0, D2D1::ColorF(0)}, {1, D2D1::ColorF(0xFFFFFF)}};
         ID2D1GradientStopCollection* c = nullptr;
         image->CreateGradientStopCollection(stops, 2, &c);
         return c;
     }},
    {"gradient brush",
     [](ImageTarget& image, IDWriteFactory*) -> IUnknown* {
         const D2D1_GRADIENT_STOP stops[] = {{0, D2D1::ColorF(0)}, {1, D2D1::ColorF(0xFFFFFF)}};
         ID2D1GradientStopCollection* c = nullptr;
         image->CreateGradientStopCollection(stops, 2, &c);
         ID2D1LinearGradientBrush* b = nullptr;
         image->CreateLinearGradientBrush(D2D1::LinearGradientBrushProperties({0, 0}, {0, 10}), c, &b);
         c->Release(); // the brush keeps what it needs
         return b;
     }},
    {"path geometry",
     [](ImageTarget& image, IDWriteFactory*) -> IUnknown* {
         return image.Polygon({{0, 0}, {4, 0}, {0, 4}}).release();
     }},
    {"geometry sink",
     [](ImageTarget& image, IDWriteFactory*) -> IUnknown* {
         ID2D1PathGeometry* g = nullptr;
         image.Factory()->CreatePathGeometry(&g);
         ID2D1GeometrySink* s = nullptr;
         g->Open(&s);
         g->Release(); // the sink keeps its geometry
         return s;
     }},
    {"state block",
     [](ImageTarget& image, IDWriteFactory*) -> IUnknown* {
         ID2D1DrawingStateBlock* b = nullptr;
         image.Factory()->CreateDrawingStateBlock(&b);
         return b;
     }},
};

} // namespace

// The count of each object is followed through the whole loop: 1 when made, 2 after AddRef, 1
// after Release, 2 after QueryInterface, 1 again, then 0. The refused queries near the end must
// leave it unchanged.
TEST(ComReferences, CountsAndIdentity) {
    ImageTarget image(8, 8);
    auto write = WriteFactory();
    for (const Kind& kind : kKinds) {
        IUnknown* object = kind.make(image, write.get());
        ASSERT_NE(nullptr, object) << kind.name;
        // AddRef returning 2 also proves that make handed over one reference and that nothing else
        // holds a counted one.
        EXPECT_EQ(2u, object->AddRef()) << kind.name;
        EXPECT_EQ(1u, object->Release()) << kind.name;
        void* same = nullptr;
        ASSERT_EQ(S_OK, object->QueryInterface(IID_IUnknown, &same)) << kind.name;
        // COM identity: asking for IUnknown must give the same pointer each time, as callers
        // compare these pointers to tell objects apart.
        EXPECT_EQ(static_cast<void*>(object), same) << kind.name;
        // Gives back the reference that QueryInterface added; same and object are one pointer, so
        // either could be used.
        EXPECT_EQ(1u, object->Release()) << kind.name;
        // Starts as a non-null address, so the check for nullptr below proves that a refused query
        // clears its output.
        void* other = &same;
        // None of the kinds is a text renderer, so this id must be refused by all of them. A
        // reference taken by mistake would show as 1 instead of 0 at the last Release.
        EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(IID_IDWriteTextRenderer, &other)) << kind.name;
        EXPECT_EQ(nullptr, other) << kind.name;
        EXPECT_EQ(E_POINTER, object->QueryInterface(IID_IUnknown, nullptr)) << kind.name;
        EXPECT_EQ(0u, object->Release()) << kind.name; // freed here, or the leak checker says so
    }
}

TEST(ComReferences, Factories) {
    void* made = nullptr;
    // Each creation function is asked for the other library's factory and must refuse it.
    EXPECT_EQ(E_NOINTERFACE,
              D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, IID_IDWriteFactory, nullptr, &made));
    EXPECT_EQ(nullptr, made);
    // A null output pointer is E_INVALIDARG from the creation function, unlike the E_POINTER that
    // QueryInterface returns for one.
    EXPECT_EQ(E_INVALIDARG,
              D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, IID_ID2D1Factory, nullptr, nullptr));
    const D2D1_FACTORY_OPTIONS options{D2D1_DEBUG_LEVEL_NONE};
    ID2D1Factory* d2d = nullptr;
    ASSERT_EQ(S_OK, D2D1CreateFactory(D2D1_FACTORY_TYPE_MULTI_THREADED, options, &d2d));
    void* again = nullptr;
    ASSERT_EQ(S_OK, d2d->QueryInterface(IID_ID2D1Factory, &again));
    EXPECT_EQ(static_cast<void*>(d2d), again);
    // Creation and QueryInterface hold one reference each, so the first Release leaves 1 and the
    // second must reach 0.
    d2d->Release();
    EXPECT_EQ(0u, d2d->Release());

    IUnknown* unknown = nullptr;
    EXPECT_EQ(E_NOINTERFACE, DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, IID_ID2D1Factory, &unknown));
    ASSERT_EQ(S_OK, DWriteCreateFactory(DWRITE_FACTORY_TYPE_ISOLATED, IID_IDWriteFactory, &unknown));
    EXPECT_EQ(0u, unknown->Release());
}

// The grid releases its formats, its DirectWrite factory, its brushes, its target and its
// Direct2D factory in that order; every object must stay usable whatever goes first.
TEST(ComReferences, ObjectsOutliveTheirMakers) {
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12);
    auto layout = Layout(write.get(), L"留下", format.get());
    // The layout must work without the format and the factory it was made from; both are gone
    // before it is first measured.
    format.reset();
    write.reset();
    DWRITE_TEXT_METRICS m{};
    EXPECT_EQ(S_OK, layout->GetMetrics(&m));
    // Two ideographs, each one em wide at size 12: 2 * 12 = 24.
    EXPECT_EQ(24.0f, m.width);

    ID2D1Factory* factory = nullptr;
    ASSERT_EQ(S_OK, D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, &factory));
    ID2D1RenderTarget* target = nullptr;
    ASSERT_EQ(S_OK, PlatformD2DCreateImageTarget(factory, 20, 20, &target));
    ID2D1SolidColorBrush* brush = nullptr;
    ASSERT_EQ(S_OK, target->CreateSolidColorBrush(D2D1::ColorF(0), &brush));
    // Zero while target and brush are still alive: neither may hold a counted reference to the
    // factory, and both must go on working without it.
    EXPECT_EQ(0u, factory->Release());
    target->BeginDraw();
    target->FillRectangle(D2D1::RectF(0, 0, 4, 4), brush);
    target->DrawTextLayout({0, 0}, layout.get(), brush);
    // The drawing calls return nothing, so this is where a failure in the fill or the text would
    // show.
    EXPECT_EQ(S_OK, target->EndDraw());
    // The brush holds no counted reference to its target, and must still accept a new colour once
    // the target is gone.
    EXPECT_EQ(0u, target->Release());
    brush->SetColor(D2D1::ColorF(0xFFFFFF));
    EXPECT_EQ(0u, brush->Release());
}

// A renderer that releases the layout it is drawing does not pull the layout away from under
// the draw.
TEST(ComReferences, LayoutSurvivesItsRendererReleasingIt) {
    // Lives on the stack, so AddRef and Release count nothing and always return 1; deleting it on
    // a count of zero would be wrong.
    struct Releasing : IDWriteTextRenderer {
        IDWriteTextLayout* victim = nullptr;
        int runs = 0;
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
        ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
        ULONG STDMETHODCALLTYPE Release() override { return 1; }
        // The three queries answer E_NOTIMPL and Draw is still expected to return S_OK, so drawing
        // must not depend on them.
        HRESULT STDMETHODCALLTYPE IsPixelSnappingDisabled(void*, BOOL*) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE GetCurrentTransform(void*, DWRITE_MATRIX*) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE GetPixelsPerDip(void*, FLOAT*) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE DrawGlyphRun(void*, FLOAT, FLOAT, DWRITE_MEASURING_MODE,
                                               const DWRITE_GLYPH_RUN*, const DWRITE_GLYPH_RUN_DESCRIPTION*,
                                               IUnknown*) override {
            // Acts in the first run only; clearing victim afterwards prevents a second Release of
            // the same reference.
            if (victim) {
                // Comes before Release, while the pointer is certainly valid. The new layout is
                // made in the middle of the draw, which must cope with its runs changing as well
                // as with the lost reference.
                victim->SetMaxWidth(1); // lays the text out again
                victim->Release();
                victim = nullptr;
            }
            ++runs;
            return S_OK;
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
    } renderer;
    auto write = WriteFactory();
    auto format = Format(write.get(), L"宋体", 12);
    // release() leaves the only reference to the renderer, which drops it during Draw. The test
    // must not touch layout after that call.
    IDWriteTextLayout* layout = Layout(write.get(), L"abc 中文\ndef", format.get()).release();
    renderer.victim = layout;
    EXPECT_EQ(S_OK, layout->Draw(nullptr, &renderer, 0, 0));
    // The Latin text, the Chinese text and the second line make at least three runs. Reaching
    // three proves that the draw went on after the first run released the layout; a finer split is
    // allowed.
    EXPECT_GE(renderer.runs, 3);
}
