// DirectWrite: text formats, text layouts with their metrics and hit testing, font faces,
// and the callbacks through which a layout hands its glyph runs to a text renderer.
//
// Index
//   enums and records   factory type, font weight/style/stretch, alignments, measuring mode,
//                       font metrics, glyph runs, text metrics, hit-test metrics
//   interfaces          IDWriteFontFace, IDWriteTextFormat, IDWriteTextLayout,
//                       IDWritePixelSnapping, IDWriteTextRenderer, IDWriteFactory
//   DWriteCreateFactory
//
// Text positions count wide characters (one per code point here, where Windows counts UTF-16
// units). All lengths and coordinates are in device-independent pixels (1/96 inch).
#pragma once

#include "platform/types.h"

enum DWRITE_FACTORY_TYPE {
    DWRITE_FACTORY_TYPE_SHARED = 0,
    DWRITE_FACTORY_TYPE_ISOLATED = 1,
};

enum DWRITE_FONT_WEIGHT {
    DWRITE_FONT_WEIGHT_THIN = 100,
    DWRITE_FONT_WEIGHT_EXTRA_LIGHT = 200,
    DWRITE_FONT_WEIGHT_ULTRA_LIGHT = 200,
    DWRITE_FONT_WEIGHT_LIGHT = 300,
    DWRITE_FONT_WEIGHT_NORMAL = 400,
    DWRITE_FONT_WEIGHT_REGULAR = 400,
    DWRITE_FONT_WEIGHT_MEDIUM = 500,
    DWRITE_FONT_WEIGHT_DEMI_BOLD = 600,
    DWRITE_FONT_WEIGHT_SEMI_BOLD = 600,
    DWRITE_FONT_WEIGHT_BOLD = 700,
    DWRITE_FONT_WEIGHT_EXTRA_BOLD = 800,
    DWRITE_FONT_WEIGHT_ULTRA_BOLD = 800,
    DWRITE_FONT_WEIGHT_BLACK = 900,
    DWRITE_FONT_WEIGHT_HEAVY = 900,
    DWRITE_FONT_WEIGHT_EXTRA_BLACK = 950,
    DWRITE_FONT_WEIGHT_ULTRA_BLACK = 950,
};

enum DWRITE_FONT_STYLE {
    DWRITE_FONT_STYLE_NORMAL = 0,
    DWRITE_FONT_STYLE_OBLIQUE = 1,
    DWRITE_FONT_STYLE_ITALIC = 2,
};

enum DWRITE_FONT_STRETCH {
    DWRITE_FONT_STRETCH_UNDEFINED = 0,
    DWRITE_FONT_STRETCH_ULTRA_CONDENSED = 1,
    DWRITE_FONT_STRETCH_EXTRA_CONDENSED = 2,
    DWRITE_FONT_STRETCH_CONDENSED = 3,
    DWRITE_FONT_STRETCH_SEMI_CONDENSED = 4,
    DWRITE_FONT_STRETCH_NORMAL = 5,
    DWRITE_FONT_STRETCH_MEDIUM = 5,
    DWRITE_FONT_STRETCH_SEMI_EXPANDED = 6,
    DWRITE_FONT_STRETCH_EXPANDED = 7,
    DWRITE_FONT_STRETCH_EXTRA_EXPANDED = 8,
    DWRITE_FONT_STRETCH_ULTRA_EXPANDED = 9,
};

enum DWRITE_TEXT_ALIGNMENT {
    DWRITE_TEXT_ALIGNMENT_LEADING = 0,
    DWRITE_TEXT_ALIGNMENT_TRAILING = 1,
    DWRITE_TEXT_ALIGNMENT_CENTER = 2,
};

enum DWRITE_PARAGRAPH_ALIGNMENT {
    DWRITE_PARAGRAPH_ALIGNMENT_NEAR = 0,
    DWRITE_PARAGRAPH_ALIGNMENT_FAR = 1,
    DWRITE_PARAGRAPH_ALIGNMENT_CENTER = 2,
};

enum DWRITE_MEASURING_MODE {
    DWRITE_MEASURING_MODE_NATURAL = 0,
    DWRITE_MEASURING_MODE_GDI_CLASSIC = 1,
    DWRITE_MEASURING_MODE_GDI_NATURAL = 2,
};

enum DWRITE_READING_DIRECTION {
    DWRITE_READING_DIRECTION_LEFT_TO_RIGHT = 0,
    DWRITE_READING_DIRECTION_RIGHT_TO_LEFT = 1,
};

enum DWRITE_FLOW_DIRECTION {
    DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM = 0,
};

// Font-wide metrics in design units; one em is designUnitsPerEm units.
struct DWRITE_FONT_METRICS {
    UINT16 designUnitsPerEm;
    UINT16 ascent;
    UINT16 descent;
    std::int16_t lineGap;
    UINT16 capHeight;
    UINT16 xHeight;
    std::int16_t underlinePosition;
    UINT16 underlineThickness;
    std::int16_t strikethroughPosition;
    UINT16 strikethroughThickness;
};

struct DWRITE_GLYPH_OFFSET {
    FLOAT advanceOffset;  // along the run's direction
    FLOAT ascenderOffset; // upwards
};

struct IDWriteFontFace;

// A run of glyphs of one font face and size. For a run of odd bidi level the glyphs are in
// logical order and advance leftwards from the origin.
struct DWRITE_GLYPH_RUN {
    IDWriteFontFace* fontFace;
    FLOAT fontEmSize;
    UINT32 glyphCount;
    const UINT16* glyphIndices;
    const FLOAT* glyphAdvances;
    const DWRITE_GLYPH_OFFSET* glyphOffsets;
    BOOL isSideways;
    UINT32 bidiLevel;
};

// The characters behind a glyph run: clusterMap has stringLength entries, entry i being the
// index of the first glyph of the cluster that character i belongs to.
struct DWRITE_GLYPH_RUN_DESCRIPTION {
    const WCHAR* localeName;
    const WCHAR* string;
    UINT32 stringLength;
    const UINT16* clusterMap;
    UINT32 textPosition;
};

struct DWRITE_UNDERLINE {
    FLOAT width;
    FLOAT thickness;
    FLOAT offset;
    FLOAT runHeight;
    DWRITE_READING_DIRECTION readingDirection;
    DWRITE_FLOW_DIRECTION flowDirection;
    const WCHAR* localeName;
    DWRITE_MEASURING_MODE measuringMode;
};

struct DWRITE_STRIKETHROUGH {
    FLOAT width;
    FLOAT thickness;
    FLOAT offset;
    DWRITE_READING_DIRECTION readingDirection;
    DWRITE_FLOW_DIRECTION flowDirection;
    const WCHAR* localeName;
    DWRITE_MEASURING_MODE measuringMode;
};

// x' = x * m11 + y * m21 + dx; y' = x * m12 + y * m22 + dy.
struct DWRITE_MATRIX {
    FLOAT m11;
    FLOAT m12;
    FLOAT m21;
    FLOAT m22;
    FLOAT dx;
    FLOAT dy;
};

struct DWRITE_TEXT_METRICS {
    FLOAT left;  // of the widest line's start, relative to the layout box (alignment)
    FLOAT top;   // of the first line, relative to the layout box (paragraph alignment)
    FLOAT width; // of the widest line, trailing white space left out
    FLOAT widthIncludingTrailingWhitespace;
    FLOAT height; // of all lines
    FLOAT layoutWidth;
    FLOAT layoutHeight;
    UINT32 maxBidiReorderingDepth;
    UINT32 lineCount;
};

struct DWRITE_HIT_TEST_METRICS {
    UINT32 textPosition; // first character of the cluster
    UINT32 length;       // characters in the cluster
    FLOAT left;
    FLOAT top;
    FLOAT width;
    FLOAT height;
    UINT32 bidiLevel;
    BOOL isText;
    BOOL isTrimmed;
};

// Objects that only appear as parameters here; none can be created.
struct IDWriteFontCollection;
struct IDWriteInlineObject;
struct IDWriteRenderingParams;
struct IDWriteTextRenderer;

inline constexpr IID IID_IDWriteFactory = {
    0xb859ee5a, 0xd838, 0x4b5b, {0xa2, 0xe8, 0x1a, 0xdc, 0x7d, 0x93, 0xdb, 0x48}};
inline constexpr IID IID_IDWritePixelSnapping = {
    0xeaf3a2da, 0xecf4, 0x4d24, {0xb6, 0x44, 0xb3, 0x4f, 0x68, 0x42, 0x02, 0x4b}};
inline constexpr IID IID_IDWriteTextRenderer = {
    0xef8a8135, 0x5cc6, 0x45fe, {0x88, 0x25, 0xc5, 0xa0, 0x72, 0x4e, 0xb8, 0x19}};

// A font face as laid out text uses it.
struct IDWriteFontFace : IUnknown {
    virtual void STDMETHODCALLTYPE GetMetrics(DWRITE_FONT_METRICS* fontFaceMetrics) = 0;
};

struct IDWriteTextFormat : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetTextAlignment(DWRITE_TEXT_ALIGNMENT textAlignment) = 0;
    virtual HRESULT STDMETHODCALLTYPE
    SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT paragraphAlignment) = 0;
    virtual DWRITE_TEXT_ALIGNMENT STDMETHODCALLTYPE GetTextAlignment() = 0;
    virtual DWRITE_PARAGRAPH_ALIGNMENT STDMETHODCALLTYPE GetParagraphAlignment() = 0;
    // Characters of the family name, the terminator left out.
    virtual UINT32 STDMETHODCALLTYPE GetFontFamilyNameLength() = 0;
    // The family name as it was given, zero-terminated; nameSize counts the terminator too.
    // E_NOT_SUFFICIENT_BUFFER when it does not fit.
    virtual HRESULT STDMETHODCALLTYPE GetFontFamilyName(WCHAR* fontFamilyName, UINT32 nameSize) = 0;
    virtual DWRITE_FONT_WEIGHT STDMETHODCALLTYPE GetFontWeight() = 0;
    virtual DWRITE_FONT_STYLE STDMETHODCALLTYPE GetFontStyle() = 0;
    virtual FLOAT STDMETHODCALLTYPE GetFontSize() = 0;
};

// A laid-out text. Lines wrap at the maximum width (inside a word when a word alone is
// wider); the maximum height places the text by the paragraph alignment and clips nothing.
struct IDWriteTextLayout : IDWriteTextFormat {
    virtual HRESULT STDMETHODCALLTYPE SetMaxWidth(FLOAT maxWidth) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetMaxHeight(FLOAT maxHeight) = 0;
    virtual FLOAT STDMETHODCALLTYPE GetMaxWidth() = 0;
    virtual FLOAT STDMETHODCALLTYPE GetMaxHeight() = 0;
    // Hands every glyph run to the renderer, in line order, with the layout box's top left
    // corner at (originX, originY); stops at the first failure the renderer answers.
    virtual HRESULT STDMETHODCALLTYPE Draw(void* clientDrawingContext, IDWriteTextRenderer* renderer,
                                           FLOAT originX, FLOAT originY) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMetrics(DWRITE_TEXT_METRICS* textMetrics) = 0;
    // The cluster under a point of the layout box; a point outside the text gives the nearest
    // cluster (its line's first or last) with isInside FALSE.
    virtual HRESULT STDMETHODCALLTYPE HitTestPoint(FLOAT pointX, FLOAT pointY, BOOL* isTrailingHit,
                                                   BOOL* isInside,
                                                   DWRITE_HIT_TEST_METRICS* hitTestMetrics) = 0;
    // The caret point before (or with isTrailingHit after) the cluster at a text position; a
    // position at or past the end gives the end of the text.
    virtual HRESULT STDMETHODCALLTYPE HitTestTextPosition(UINT32 textPosition, BOOL isTrailingHit,
                                                          FLOAT* pointX, FLOAT* pointY,
                                                          DWRITE_HIT_TEST_METRICS* hitTestMetrics) = 0;
};

struct IDWritePixelSnapping : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE IsPixelSnappingDisabled(void* clientDrawingContext,
                                                              BOOL* isDisabled) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentTransform(void* clientDrawingContext,
                                                          DWRITE_MATRIX* transform) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPixelsPerDip(void* clientDrawingContext, FLOAT* pixelsPerDip) = 0;
};

// Implemented by callers of IDWriteTextLayout::Draw.
struct IDWriteTextRenderer : IDWritePixelSnapping {
    virtual HRESULT STDMETHODCALLTYPE DrawGlyphRun(void* clientDrawingContext, FLOAT baselineOriginX,
                                                   FLOAT baselineOriginY, DWRITE_MEASURING_MODE measuringMode,
                                                   const DWRITE_GLYPH_RUN* glyphRun,
                                                   const DWRITE_GLYPH_RUN_DESCRIPTION* glyphRunDescription,
                                                   IUnknown* clientDrawingEffect) = 0;
    virtual HRESULT STDMETHODCALLTYPE DrawUnderline(void* clientDrawingContext, FLOAT baselineOriginX,
                                                    FLOAT baselineOriginY, const DWRITE_UNDERLINE* underline,
                                                    IUnknown* clientDrawingEffect) = 0;
    virtual HRESULT STDMETHODCALLTYPE DrawStrikethrough(void* clientDrawingContext, FLOAT baselineOriginX,
                                                        FLOAT baselineOriginY,
                                                        const DWRITE_STRIKETHROUGH* strikethrough,
                                                        IUnknown* clientDrawingEffect) = 0;
    virtual HRESULT STDMETHODCALLTYPE DrawInlineObject(void* clientDrawingContext, FLOAT originX,
                                                       FLOAT originY, IDWriteInlineObject* inlineObject,
                                                       BOOL isSideways, BOOL isRightToLeft,
                                                       IUnknown* clientDrawingEffect) = 0;
};

struct IDWriteFactory : IUnknown {
    // Family names are looked up through fontconfig; "宋体" and the other Windows face names
    // resolve to the installed CJK font. Only the system collection exists: fontCollection
    // must be null. The size is the em height, greater than 0.
    virtual HRESULT STDMETHODCALLTYPE CreateTextFormat(
        const WCHAR* fontFamilyName, IDWriteFontCollection* fontCollection, DWRITE_FONT_WEIGHT fontWeight,
        DWRITE_FONT_STYLE fontStyle, DWRITE_FONT_STRETCH fontStretch, FLOAT fontSize, const WCHAR* localeName,
        IDWriteTextFormat** textFormat) = 0;
    // The layout copies the text and the format's settings; maxima are 0 or more.
    virtual HRESULT STDMETHODCALLTYPE CreateTextLayout(const WCHAR* string, UINT32 stringLength,
                                                       IDWriteTextFormat* textFormat, FLOAT maxWidth,
                                                       FLOAT maxHeight, IDWriteTextLayout** textLayout) = 0;
};

extern "C" {
// A new factory for iid IID_IDWriteFactory (or IID_IUnknown); E_NOINTERFACE for any other.
PLATFORM_API HRESULT WINAPI DWriteCreateFactory(DWRITE_FACTORY_TYPE factoryType, REFIID iid,
                                                IUnknown** factory);
}

inline HRESULT DWriteCreateFactory(DWRITE_FACTORY_TYPE factoryType, IDWriteFactory** factory) {
    IUnknown* unknown = nullptr;
    HRESULT hr = DWriteCreateFactory(factoryType, IID_IDWriteFactory, &unknown);
    if (factory) *factory = static_cast<IDWriteFactory*>(unknown);
    return hr;
}
