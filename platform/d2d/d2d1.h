// Direct2D: factory, render targets on windows, brushes, path geometries and drawing state
// blocks, drawn with cairo.
//
// Index
//   enums               factory, render target, pixel format, antialias, gamma, extend mode,
//                       figure begin/end, text options, present options
//   records             points, sizes, rectangles, colours, matrices, properties
//   interfaces          ID2D1Resource, brushes, ID2D1StrokeStyle, geometries and sinks,
//                       ID2D1DrawingStateBlock, ID2D1RenderTarget, ID2D1HwndRenderTarget,
//                       ID2D1Factory
//   D2D1CreateFactory
//   D2D1:: helpers      platform/d2d/d2d1_helper.h, included at the end
//
// Coordinates are device-independent pixels (DIPs); a target of 96 DPI has one DIP per pixel.
// As on Windows, drawing calls report nothing themselves: a failure puts the target in an
// error state that the next EndDraw answers.
#pragma once

#include "platform/d2d/dwrite.h"
#include "platform/types.h"

enum D2D1_FACTORY_TYPE {
    D2D1_FACTORY_TYPE_SINGLE_THREADED = 0,
    D2D1_FACTORY_TYPE_MULTI_THREADED = 1,
};

enum D2D1_DEBUG_LEVEL {
    D2D1_DEBUG_LEVEL_NONE = 0,
    D2D1_DEBUG_LEVEL_ERROR = 1,
    D2D1_DEBUG_LEVEL_WARNING = 2,
    D2D1_DEBUG_LEVEL_INFORMATION = 3,
};

enum D2D1_RENDER_TARGET_TYPE {
    D2D1_RENDER_TARGET_TYPE_DEFAULT = 0,
    D2D1_RENDER_TARGET_TYPE_SOFTWARE = 1,
    D2D1_RENDER_TARGET_TYPE_HARDWARE = 2,
};

// Only the formats a window target can have: unknown (the default) and 32-bit BGRA.
enum DXGI_FORMAT {
    DXGI_FORMAT_UNKNOWN = 0,
    DXGI_FORMAT_B8G8R8A8_UNORM = 87,
};

enum D2D1_ALPHA_MODE {
    D2D1_ALPHA_MODE_UNKNOWN = 0,
    D2D1_ALPHA_MODE_PREMULTIPLIED = 1,
    D2D1_ALPHA_MODE_STRAIGHT = 2,
    D2D1_ALPHA_MODE_IGNORE = 3,
};

enum D2D1_RENDER_TARGET_USAGE {
    D2D1_RENDER_TARGET_USAGE_NONE = 0,
    D2D1_RENDER_TARGET_USAGE_FORCE_BITMAP_REMOTING = 1,
    D2D1_RENDER_TARGET_USAGE_GDI_COMPATIBLE = 2,
};

enum D2D1_FEATURE_LEVEL {
    D2D1_FEATURE_LEVEL_DEFAULT = 0,
    D2D1_FEATURE_LEVEL_9 = 0x9100,
    D2D1_FEATURE_LEVEL_10 = 0xa000,
};

enum D2D1_PRESENT_OPTIONS {
    D2D1_PRESENT_OPTIONS_NONE = 0,
    D2D1_PRESENT_OPTIONS_RETAIN_CONTENTS = 1,
    D2D1_PRESENT_OPTIONS_IMMEDIATELY = 2,
};

enum D2D1_ANTIALIAS_MODE {
    D2D1_ANTIALIAS_MODE_PER_PRIMITIVE = 0,
    D2D1_ANTIALIAS_MODE_ALIASED = 1,
};

enum D2D1_TEXT_ANTIALIAS_MODE {
    D2D1_TEXT_ANTIALIAS_MODE_DEFAULT = 0,
    D2D1_TEXT_ANTIALIAS_MODE_CLEARTYPE = 1,
    D2D1_TEXT_ANTIALIAS_MODE_GRAYSCALE = 2,
    D2D1_TEXT_ANTIALIAS_MODE_ALIASED = 3,
};

enum D2D1_GAMMA {
    D2D1_GAMMA_2_2 = 0, // stops interpolated in sRGB, as stored
    D2D1_GAMMA_1_0 = 1, // stops interpolated in linear light
};

enum D2D1_EXTEND_MODE {
    D2D1_EXTEND_MODE_CLAMP = 0,
    D2D1_EXTEND_MODE_WRAP = 1,
    D2D1_EXTEND_MODE_MIRROR = 2,
};

enum D2D1_FIGURE_BEGIN {
    D2D1_FIGURE_BEGIN_FILLED = 0,
    D2D1_FIGURE_BEGIN_HOLLOW = 1,
};

enum D2D1_FIGURE_END {
    D2D1_FIGURE_END_OPEN = 0,
    D2D1_FIGURE_END_CLOSED = 1,
};

enum D2D1_DRAW_TEXT_OPTIONS {
    D2D1_DRAW_TEXT_OPTIONS_NONE = 0,
};

using D2D1_TAG = UINT64;

#define D2DERR_WRONG_STATE (static_cast<HRESULT>(0x88990001u))
#define D2DERR_RECREATE_TARGET (static_cast<HRESULT>(0x8899000Cu))
#define D2DERR_UNSUPPORTED_PIXEL_FORMAT (static_cast<HRESULT>(0x88982F80u))

struct D2D1_POINT_2F {
    FLOAT x;
    FLOAT y;
};

struct D2D1_SIZE_F {
    FLOAT width;
    FLOAT height;
};

struct D2D1_SIZE_U {
    UINT32 width;
    UINT32 height;
};

struct D2D1_RECT_F {
    FLOAT left;
    FLOAT top;
    FLOAT right;
    FLOAT bottom;
};

// Straight (not premultiplied) colour, each part 0 to 1.
struct D2D1_COLOR_F {
    FLOAT r;
    FLOAT g;
    FLOAT b;
    FLOAT a;
};

// Row-vector convention: x' = x * _11 + y * _21 + _31; y' = x * _12 + y * _22 + _32.
struct D2D1_MATRIX_3X2_F {
    FLOAT _11;
    FLOAT _12;
    FLOAT _21;
    FLOAT _22;
    FLOAT _31;
    FLOAT _32;
};

struct D2D1_ROUNDED_RECT {
    D2D1_RECT_F rect;
    FLOAT radiusX;
    FLOAT radiusY;
};

struct D2D1_PIXEL_FORMAT {
    DXGI_FORMAT format;
    D2D1_ALPHA_MODE alphaMode;
};

struct D2D1_RENDER_TARGET_PROPERTIES {
    D2D1_RENDER_TARGET_TYPE type;
    D2D1_PIXEL_FORMAT pixelFormat;
    FLOAT dpiX; // 0: 96
    FLOAT dpiY;
    D2D1_RENDER_TARGET_USAGE usage;
    D2D1_FEATURE_LEVEL minLevel;
};

struct D2D1_HWND_RENDER_TARGET_PROPERTIES {
    HWND hwnd;
    D2D1_SIZE_U pixelSize;
    D2D1_PRESENT_OPTIONS presentOptions;
};

struct D2D1_FACTORY_OPTIONS {
    D2D1_DEBUG_LEVEL debugLevel;
};

struct D2D1_GRADIENT_STOP {
    FLOAT position;
    D2D1_COLOR_F color;
};

struct D2D1_BRUSH_PROPERTIES {
    FLOAT opacity;
    D2D1_MATRIX_3X2_F transform; // brush space to the target's world space
};

struct D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES {
    D2D1_POINT_2F startPoint;
    D2D1_POINT_2F endPoint;
};

struct D2D1_DRAWING_STATE_DESCRIPTION {
    D2D1_ANTIALIAS_MODE antialiasMode;
    D2D1_TEXT_ANTIALIAS_MODE textAntialiasMode;
    D2D1_TAG tag1;
    D2D1_TAG tag2;
    D2D1_MATRIX_3X2_F transform;
};

inline constexpr IID IID_ID2D1Factory = {
    0x06152247, 0x6f50, 0x465a, {0x92, 0x45, 0x11, 0x8b, 0xfd, 0x3b, 0x60, 0x07}};

struct ID2D1Factory;

// Everything a factory or a render target makes.
struct ID2D1Resource : IUnknown {};

struct ID2D1Brush : ID2D1Resource {};

struct ID2D1SolidColorBrush : ID2D1Brush {
    virtual void STDMETHODCALLTYPE SetColor(const D2D1_COLOR_F* color) = 0;
    virtual D2D1_COLOR_F STDMETHODCALLTYPE GetColor() const = 0;
    void SetColor(const D2D1_COLOR_F& color) { SetColor(&color); }
};

struct ID2D1GradientStopCollection : ID2D1Resource {};

struct ID2D1LinearGradientBrush : ID2D1Brush {};

// Stroke styles cannot be made here; drawing calls take null (a solid line with flat caps
// and miter joins).
struct ID2D1StrokeStyle : ID2D1Resource {};

struct ID2D1Geometry : ID2D1Resource {};

// Figures of straight lines. A sink is used once: Close ends it, and reports the first
// call made out of order (D2DERR_WRONG_STATE) or a coordinate that is not finite
// (E_INVALIDARG); the geometry then stays empty.
struct ID2D1SimplifiedGeometrySink : IUnknown {
    virtual void STDMETHODCALLTYPE BeginFigure(D2D1_POINT_2F startPoint, D2D1_FIGURE_BEGIN figureBegin) = 0;
    virtual void STDMETHODCALLTYPE AddLines(const D2D1_POINT_2F* points, UINT32 pointsCount) = 0;
    virtual void STDMETHODCALLTYPE EndFigure(D2D1_FIGURE_END figureEnd) = 0;
    virtual HRESULT STDMETHODCALLTYPE Close() = 0;
};

struct ID2D1GeometrySink : ID2D1SimplifiedGeometrySink {
    virtual void STDMETHODCALLTYPE AddLine(D2D1_POINT_2F point) = 0;
};

// Filled with the alternate (even-odd) rule.
struct ID2D1PathGeometry : ID2D1Geometry {
    // The sink that fills the geometry; only once (D2DERR_WRONG_STATE afterwards).
    virtual HRESULT STDMETHODCALLTYPE Open(ID2D1GeometrySink** geometrySink) = 0;
};

struct ID2D1DrawingStateBlock : ID2D1Resource {};

struct ID2D1RenderTarget : ID2D1Resource {
    // ---- resources ----
    // brushProperties may be null (opacity 1, identity transform).
    virtual HRESULT STDMETHODCALLTYPE CreateSolidColorBrush(const D2D1_COLOR_F* color,
                                                            const D2D1_BRUSH_PROPERTIES* brushProperties,
                                                            ID2D1SolidColorBrush** solidColorBrush) = 0;
    // At least one stop; positions outside 0..1 are kept as given.
    virtual HRESULT STDMETHODCALLTYPE
    CreateGradientStopCollection(const D2D1_GRADIENT_STOP* gradientStops, UINT32 gradientStopsCount,
                                 D2D1_GAMMA colorInterpolationGamma, D2D1_EXTEND_MODE extendMode,
                                 ID2D1GradientStopCollection** collection) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateLinearGradientBrush(
        const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES* linearGradientBrushProperties,
        const D2D1_BRUSH_PROPERTIES* brushProperties, ID2D1GradientStopCollection* gradientStopCollection,
        ID2D1LinearGradientBrush** linearGradientBrush) = 0;

    // ---- drawing (between BeginDraw and EndDraw) ----
    // Strokes are centred on the outline, strokeWidth DIPs wide in the world transform's space.
    virtual void STDMETHODCALLTYPE DrawLine(D2D1_POINT_2F point0, D2D1_POINT_2F point1, ID2D1Brush* brush,
                                            FLOAT strokeWidth = 1.0f,
                                            ID2D1StrokeStyle* strokeStyle = nullptr) = 0;
    virtual void STDMETHODCALLTYPE DrawRectangle(const D2D1_RECT_F* rect, ID2D1Brush* brush,
                                                 FLOAT strokeWidth = 1.0f,
                                                 ID2D1StrokeStyle* strokeStyle = nullptr) = 0;
    virtual void STDMETHODCALLTYPE FillRectangle(const D2D1_RECT_F* rect, ID2D1Brush* brush) = 0;
    // Radii larger than half the width or height are taken as half of it.
    virtual void STDMETHODCALLTYPE DrawRoundedRectangle(const D2D1_ROUNDED_RECT* roundedRect,
                                                        ID2D1Brush* brush, FLOAT strokeWidth = 1.0f,
                                                        ID2D1StrokeStyle* strokeStyle = nullptr) = 0;
    virtual void STDMETHODCALLTYPE FillRoundedRectangle(const D2D1_ROUNDED_RECT* roundedRect,
                                                        ID2D1Brush* brush) = 0;
    virtual void STDMETHODCALLTYPE DrawGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush,
                                                FLOAT strokeWidth = 1.0f,
                                                ID2D1StrokeStyle* strokeStyle = nullptr) = 0;
    // Opacity brushes are not offered: opacityBrush must be null.
    virtual void STDMETHODCALLTYPE FillGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush,
                                                ID2D1Brush* opacityBrush = nullptr) = 0;
    // The layout's glyph runs with the layout box's top left corner at origin.
    virtual void STDMETHODCALLTYPE
    DrawTextLayout(D2D1_POINT_2F origin, IDWriteTextLayout* textLayout, ID2D1Brush* defaultFillBrush,
                   D2D1_DRAW_TEXT_OPTIONS options = D2D1_DRAW_TEXT_OPTIONS_NONE) = 0;
    // A glyph run of a font face that a text layout of this layer handed out.
    virtual void STDMETHODCALLTYPE
    DrawGlyphRun(D2D1_POINT_2F baselineOrigin, const DWRITE_GLYPH_RUN* glyphRun, ID2D1Brush* foregroundBrush,
                 DWRITE_MEASURING_MODE measuringMode = DWRITE_MEASURING_MODE_NATURAL) = 0;
    // Fills the target (within the axis-aligned clips) with the colour, whatever the
    // transform; null is transparent black.
    virtual void STDMETHODCALLTYPE Clear(const D2D1_COLOR_F* clearColor = nullptr) = 0;

    // ---- state ----
    virtual void STDMETHODCALLTYPE SetTransform(const D2D1_MATRIX_3X2_F* transform) = 0;
    virtual void STDMETHODCALLTYPE GetTransform(D2D1_MATRIX_3X2_F* transform) const = 0;
    virtual void STDMETHODCALLTYPE SetAntialiasMode(D2D1_ANTIALIAS_MODE antialiasMode) = 0;
    virtual D2D1_ANTIALIAS_MODE STDMETHODCALLTYPE GetAntialiasMode() const = 0;
    // Transform, antialias modes and tags; not the clips.
    virtual void STDMETHODCALLTYPE SaveDrawingState(ID2D1DrawingStateBlock* drawingStateBlock) const = 0;
    virtual void STDMETHODCALLTYPE RestoreDrawingState(ID2D1DrawingStateBlock* drawingStateBlock) = 0;
    // The clip is the rectangle through the current transform (its bounding box when the
    // transform turns it); ALIASED snaps it to whole pixels. Clips nest until popped; every
    // push needs its pop before EndDraw.
    virtual void STDMETHODCALLTYPE PushAxisAlignedClip(const D2D1_RECT_F* clipRect,
                                                       D2D1_ANTIALIAS_MODE antialiasMode) = 0;
    virtual void STDMETHODCALLTYPE PopAxisAlignedClip() = 0;

    // ---- frame ----
    virtual void STDMETHODCALLTYPE BeginDraw() = 0;
    // Shows what was drawn; answers the first failure since BeginDraw (D2DERR_WRONG_STATE
    // for calls out of order or clips left pushed). Tags are always 0 here.
    virtual HRESULT STDMETHODCALLTYPE EndDraw(D2D1_TAG* tag1 = nullptr, D2D1_TAG* tag2 = nullptr) = 0;

    // ---- size and resolution ----
    virtual void STDMETHODCALLTYPE GetDpi(FLOAT* dpiX, FLOAT* dpiY) const = 0;
    virtual D2D1_SIZE_F STDMETHODCALLTYPE GetSize() const = 0; // in DIPs
    virtual D2D1_SIZE_U STDMETHODCALLTYPE GetPixelSize() const = 0;

    // ---- the same with references ----
    HRESULT CreateSolidColorBrush(const D2D1_COLOR_F& color, ID2D1SolidColorBrush** solidColorBrush) {
        return CreateSolidColorBrush(&color, nullptr, solidColorBrush);
    }
    HRESULT CreateSolidColorBrush(const D2D1_COLOR_F& color, const D2D1_BRUSH_PROPERTIES& brushProperties,
                                  ID2D1SolidColorBrush** solidColorBrush) {
        return CreateSolidColorBrush(&color, &brushProperties, solidColorBrush);
    }
    HRESULT CreateGradientStopCollection(const D2D1_GRADIENT_STOP* gradientStops, UINT32 gradientStopsCount,
                                         ID2D1GradientStopCollection** collection) {
        return CreateGradientStopCollection(gradientStops, gradientStopsCount, D2D1_GAMMA_2_2,
                                            D2D1_EXTEND_MODE_CLAMP, collection);
    }
    HRESULT CreateLinearGradientBrush(const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES& properties,
                                      ID2D1GradientStopCollection* collection,
                                      ID2D1LinearGradientBrush** brush) {
        return CreateLinearGradientBrush(&properties, nullptr, collection, brush);
    }
    HRESULT CreateLinearGradientBrush(const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES& properties,
                                      const D2D1_BRUSH_PROPERTIES& brushProperties,
                                      ID2D1GradientStopCollection* collection,
                                      ID2D1LinearGradientBrush** brush) {
        return CreateLinearGradientBrush(&properties, &brushProperties, collection, brush);
    }
    void DrawRectangle(const D2D1_RECT_F& rect, ID2D1Brush* brush, FLOAT strokeWidth = 1.0f,
                       ID2D1StrokeStyle* strokeStyle = nullptr) {
        DrawRectangle(&rect, brush, strokeWidth, strokeStyle);
    }
    void FillRectangle(const D2D1_RECT_F& rect, ID2D1Brush* brush) { FillRectangle(&rect, brush); }
    void DrawRoundedRectangle(const D2D1_ROUNDED_RECT& roundedRect, ID2D1Brush* brush,
                              FLOAT strokeWidth = 1.0f, ID2D1StrokeStyle* strokeStyle = nullptr) {
        DrawRoundedRectangle(&roundedRect, brush, strokeWidth, strokeStyle);
    }
    void FillRoundedRectangle(const D2D1_ROUNDED_RECT& roundedRect, ID2D1Brush* brush) {
        FillRoundedRectangle(&roundedRect, brush);
    }
    void Clear(const D2D1_COLOR_F& clearColor) { Clear(&clearColor); }
    void SetTransform(const D2D1_MATRIX_3X2_F& transform) { SetTransform(&transform); }
    void PushAxisAlignedClip(const D2D1_RECT_F& clipRect, D2D1_ANTIALIAS_MODE antialiasMode) {
        PushAxisAlignedClip(&clipRect, antialiasMode);
    }
};

// A render target that shows its drawing in a window's client area at EndDraw.
struct ID2D1HwndRenderTarget : ID2D1RenderTarget {
    // The target's pixel size; its content is undefined until drawn again. Not while drawing.
    virtual HRESULT STDMETHODCALLTYPE Resize(const D2D1_SIZE_U* pixelSize) = 0;
    virtual HWND STDMETHODCALLTYPE GetHwnd() const = 0;
    HRESULT Resize(const D2D1_SIZE_U& pixelSize) { return Resize(&pixelSize); }
};

struct ID2D1Factory : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CreatePathGeometry(ID2D1PathGeometry** pathGeometry) = 0;
    // description may be null (per-primitive antialiasing, identity transform, tags 0);
    // textRenderingParams must be null.
    virtual HRESULT STDMETHODCALLTYPE CreateDrawingStateBlock(
        const D2D1_DRAWING_STATE_DESCRIPTION* description, IDWriteRenderingParams* textRenderingParams,
        ID2D1DrawingStateBlock** drawingStateBlock) = 0;
    // A target on a window of this process, showing its pixels at the top left of the
    // client area. The pixel format must be unknown or B8G8R8A8_UNORM with premultiplied,
    // ignored or unknown alpha (else D2DERR_UNSUPPORTED_PIXEL_FORMAT); not a window:
    // E_INVALIDARG.
    virtual HRESULT STDMETHODCALLTYPE
    CreateHwndRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                           const D2D1_HWND_RENDER_TARGET_PROPERTIES* hwndRenderTargetProperties,
                           ID2D1HwndRenderTarget** hwndRenderTarget) = 0;

    HRESULT CreateDrawingStateBlock(ID2D1DrawingStateBlock** drawingStateBlock) {
        return CreateDrawingStateBlock(nullptr, nullptr, drawingStateBlock);
    }
    HRESULT CreateDrawingStateBlock(const D2D1_DRAWING_STATE_DESCRIPTION& description,
                                    ID2D1DrawingStateBlock** drawingStateBlock) {
        return CreateDrawingStateBlock(&description, nullptr, drawingStateBlock);
    }
    HRESULT CreateHwndRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES& renderTargetProperties,
                                   const D2D1_HWND_RENDER_TARGET_PROPERTIES& hwndRenderTargetProperties,
                                   ID2D1HwndRenderTarget** hwndRenderTarget) {
        return CreateHwndRenderTarget(&renderTargetProperties, &hwndRenderTargetProperties, hwndRenderTarget);
    }
};

extern "C" {
// A new factory for riid IID_ID2D1Factory (or IID_IUnknown); factoryOptions may be null.
PLATFORM_API HRESULT WINAPI D2D1CreateFactory(D2D1_FACTORY_TYPE factoryType, REFIID riid,
                                              const D2D1_FACTORY_OPTIONS* factoryOptions, void** factory);
}

inline HRESULT D2D1CreateFactory(D2D1_FACTORY_TYPE factoryType, const D2D1_FACTORY_OPTIONS* factoryOptions,
                                 ID2D1Factory** factory) {
    void* made = nullptr;
    HRESULT hr = D2D1CreateFactory(factoryType, IID_ID2D1Factory, factoryOptions, &made);
    if (factory) *factory = static_cast<ID2D1Factory*>(made);
    return hr;
}
inline HRESULT D2D1CreateFactory(D2D1_FACTORY_TYPE factoryType, ID2D1Factory** factory) {
    return D2D1CreateFactory(factoryType, static_cast<const D2D1_FACTORY_OPTIONS*>(nullptr), factory);
}
inline HRESULT D2D1CreateFactory(D2D1_FACTORY_TYPE factoryType, const D2D1_FACTORY_OPTIONS& factoryOptions,
                                 ID2D1Factory** factory) {
    return D2D1CreateFactory(factoryType, &factoryOptions, factory);
}

#include "platform/d2d/d2d1_helper.h"
