// GDI+ value types: status codes, the enumerations with their documented values, points,
// sizes, rectangles, colours and the small records the classes take.
#pragma once

#include "platform/types.h"

namespace Gdiplus {

using REAL = float;
using ARGB = DWORD;
using PixelFormat = INT;
using GraphicsState = UINT;
using GraphicsContainer = UINT;

// Ok is zero and every failure is non-zero, so callers compare with Ok. A new code needs a free
// number, because the values are part of the GDI+ interface.
enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    // Graphics returns this when a path has a coordinate that is too large, infinite or not a
    // number for the drawing code.
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
    PropertyNotFound = 19,
    PropertyNotSupported = 20,
};

enum Unit {
    // World units have no size of their own: Graphics::SetPageUnit refuses this value, and
    // Graphics::FontEmWorld returns a font size given in it unchanged.
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
    UnitInch = 4,
    UnitDocument = 5,
    UnitMillimeter = 6,
};

// These are bits to be combined: bold with italic is 1 | 2 = 3, which has its own name, while bold
// with underline is 1 | 4 = 5, which has none. Test single bits rather than comparing the whole
// value.
enum FontStyle {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8,
};

// Invalid, default, low and high keep the numbers -1 to 2 in SmoothingMode, PixelOffsetMode and
// InterpolationMode as well.
enum QualityMode { QualityModeInvalid = -1, QualityModeDefault = 0, QualityModeLow = 1, QualityModeHigh = 2 };

enum SmoothingMode {
    SmoothingModeInvalid = -1,
    SmoothingModeDefault = 0,
    SmoothingModeHighSpeed = 1,
    SmoothingModeHighQuality = 2,
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4,
    // This is the same number as SmoothingModeAntiAlias, so a switch can't have a case for both.
    SmoothingModeAntiAlias8x4 = SmoothingModeAntiAlias,
    // Graphics::SetSmoothingMode uses this as its upper limit, so a mode numbered above it would
    // be refused until that check is widened.
    SmoothingModeAntiAlias8x8 = 5,
};

enum PixelOffsetMode {
    PixelOffsetModeInvalid = -1,
    PixelOffsetModeDefault = 0,
    PixelOffsetModeHighSpeed = 1,
    PixelOffsetModeHighQuality = 2,
    PixelOffsetModeNone = 3,
    PixelOffsetModeHalf = 4,
};

enum TextRenderingHint {
    TextRenderingHintSystemDefault = 0,
    TextRenderingHintSingleBitPerPixelGridFit = 1,
    TextRenderingHintSingleBitPerPixel = 2,
    TextRenderingHintAntiAliasGridFit = 3,
    TextRenderingHintAntiAlias = 4,
    TextRenderingHintClearTypeGridFit = 5,
};

// Source over blends by alpha with what is already there; source copy replaces it, alpha included.
enum CompositingMode { CompositingModeSourceOver = 0, CompositingModeSourceCopy = 1 };

enum InterpolationMode {
    InterpolationModeInvalid = -1,
    // Graphics::SetInterpolationMode stores InterpolationModeBilinear in place of this value.
    InterpolationModeDefault = 0,
    InterpolationModeLowQuality = 1,
    InterpolationModeHighQuality = 2,
    InterpolationModeBilinear = 3,
    InterpolationModeBicubic = 4,
    InterpolationModeNearestNeighbor = 5,
    InterpolationModeHighQualityBilinear = 6,
    InterpolationModeHighQualityBicubic = 7,
};

// The operand order matters for the last two modes. With an old region covering 0-10 and a new one
// covering 5-15, intersect gives 5-10, union 0-15, xor 0-5 and 10-15, exclude 0-5 (old minus new)
// and complement 10-15 (new minus old).
enum CombineMode {
    CombineModeReplace = 0,
    CombineModeIntersect = 1,
    CombineModeUnion = 2,
    CombineModeXor = 3,
    CombineModeExclude = 4,
    CombineModeComplement = 5,
};

// Alternate fills a point if a ray from it crosses the outline an odd number of times; winding
// fills it if the signed crossings don't cancel out. They differ only where figures overlap or
// cross themselves.
enum FillMode { FillModeAlternate = 0, FillModeWinding = 1 };

// Prepend applies the new operation before the existing matrix, append after it. With an existing
// scale of 2 and a new translation of 10, x = 1 becomes (1 + 10) * 2 = 22 when prepended and 1 * 2
// + 10 = 12 when appended.
enum MatrixOrder { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };

enum DashStyle {
    DashStyleSolid = 0,
    DashStyleDash = 1,
    DashStyleDot = 2,
    DashStyleDashDot = 3,
    DashStyleDashDotDot = 4,
    DashStyleCustom = 5,
};

// The number 1 is left out, so that round and triangle have the same values as in LineCap.
enum DashCap { DashCapFlat = 0, DashCapRound = 2, DashCapTriangle = 3 };

enum LineCap {
    LineCapFlat = 0,
    LineCapSquare = 1,
    LineCapRound = 2,
    LineCapTriangle = 3,
    // From here the caps are anchors, numbered from 0x10 so that they can't collide with the plain
    // caps 0 to 3.
    LineCapNoAnchor = 0x10,
    LineCapSquareAnchor = 0x11,
    LineCapRoundAnchor = 0x12,
    LineCapDiamondAnchor = 0x13,
    LineCapArrowAnchor = 0x14,
    LineCapCustom = 0xff,
};

enum LineJoin { LineJoinMiter = 0, LineJoinBevel = 1, LineJoinRound = 2, LineJoinMiterClipped = 3 };

enum PenAlignment { PenAlignmentCenter = 0, PenAlignmentInset = 1 };

// The values 0 to 4 match BrushType number for number, so a change to one enumeration must be made
// in the other.
enum PenType {
    PenTypeSolidColor = 0,
    PenTypeHatchFill = 1,
    PenTypeTextureFill = 2,
    PenTypePathGradient = 3,
    PenTypeLinearGradient = 4,
    PenTypeUnknown = -1,
};

enum BrushType {
    BrushTypeSolidColor = 0,
    BrushTypeHatchFill = 1,
    BrushTypeTextureFill = 2,
    BrushTypePathGradient = 3,
    BrushTypeLinearGradient = 4,
};

enum HatchStyle {
    HatchStyleHorizontal = 0,
    HatchStyleVertical = 1,
    HatchStyleForwardDiagonal = 2,
    HatchStyleBackwardDiagonal = 3,
    HatchStyleCross = 4,
    HatchStyleDiagonalCross = 5,
    HatchStyle05Percent = 6,
    HatchStyle10Percent = 7,
    HatchStyle20Percent = 8,
    HatchStyle25Percent = 9,
    HatchStyle30Percent = 10,
    HatchStyle40Percent = 11,
    HatchStyle50Percent = 12,
    HatchStyle60Percent = 13,
    HatchStyle70Percent = 14,
    HatchStyle75Percent = 15,
    HatchStyle80Percent = 16,
    HatchStyle90Percent = 17,
    HatchStyleLightDownwardDiagonal = 18,
    HatchStyleLightUpwardDiagonal = 19,
    HatchStyleDarkDownwardDiagonal = 20,
    HatchStyleDarkUpwardDiagonal = 21,
    HatchStyleWideDownwardDiagonal = 22,
    HatchStyleWideUpwardDiagonal = 23,
    HatchStyleLightVertical = 24,
    HatchStyleLightHorizontal = 25,
    HatchStyleNarrowVertical = 26,
    HatchStyleNarrowHorizontal = 27,
    HatchStyleDarkVertical = 28,
    HatchStyleDarkHorizontal = 29,
    HatchStyleDashedDownwardDiagonal = 30,
    HatchStyleDashedUpwardDiagonal = 31,
    HatchStyleDashedHorizontal = 32,
    HatchStyleDashedVertical = 33,
    HatchStyleSmallConfetti = 34,
    HatchStyleLargeConfetti = 35,
    HatchStyleZigZag = 36,
    HatchStyleWave = 37,
    HatchStyleDiagonalBrick = 38,
    HatchStyleHorizontalBrick = 39,
    HatchStyleWeave = 40,
    HatchStylePlaid = 41,
    HatchStyleDivot = 42,
    HatchStyleDottedGrid = 43,
    HatchStyleDottedDiamond = 44,
    HatchStyleShingle = 45,
    HatchStyleTrellis = 46,
    HatchStyleSphere = 47,
    HatchStyleSmallGrid = 48,
    HatchStyleSmallCheckerBoard = 49,
    HatchStyleLargeCheckerBoard = 50,
    HatchStyleOutlinedDiamond = 51,
    HatchStyleSolidDiamond = 52,
    // This is a count, not a pattern: the styles run from 0 to 52 without a gap, which makes 53.
    HatchStyleTotal = 53,
    // An alias for value 4, so it adds nothing to the total and can't share a switch with
    // HatchStyleCross.
    HatchStyleLargeGrid = HatchStyleCross,
    HatchStyleMin = HatchStyleHorizontal,
    // The last real style, 53 - 1 = 52. A range check from HatchStyleMin to HatchStyleMax accepts
    // each pattern and refuses HatchStyleTotal.
    HatchStyleMax = HatchStyleTotal - 1,
};

// The flips behave as bits, since FlipXY is 1 | 2 = 3, but clamp is a separate value and not a
// third flip.
enum WrapMode { WrapModeTile = 0, WrapModeTileFlipX = 1, WrapModeTileFlipY = 2, WrapModeTileFlipXY = 3, WrapModeClamp = 4 };

enum LinearGradientMode {
    LinearGradientModeHorizontal = 0,
    LinearGradientModeVertical = 1,
    LinearGradientModeForwardDiagonal = 2,
    LinearGradientModeBackwardDiagonal = 3,
};

enum StringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };

// Each flag is a bit of its own, so they are joined with |: no wrap with line limit is 0x1000 |
// 0x2000 = 0x3000. In C++ the result is an integer and needs a cast to become this type again.
enum StringFormatFlags {
    StringFormatFlagsDirectionRightToLeft = 0x00000001,
    StringFormatFlagsDirectionVertical = 0x00000002,
    StringFormatFlagsNoFitBlackBox = 0x00000004,
    StringFormatFlagsDisplayFormatControl = 0x00000020,
    StringFormatFlagsNoFontFallback = 0x00000400,
    StringFormatFlagsMeasureTrailingSpaces = 0x00000800,
    StringFormatFlagsNoWrap = 0x00001000,
    StringFormatFlagsLineLimit = 0x00002000,
    StringFormatFlagsNoClip = 0x00004000,
};

enum StringTrimming {
    StringTrimmingNone = 0,
    StringTrimmingCharacter = 1,
    StringTrimmingWord = 2,
    StringTrimmingEllipsisCharacter = 3,
    StringTrimmingEllipsisWord = 4,
    StringTrimmingEllipsisPath = 5,
};

enum HotkeyPrefix { HotkeyPrefixNone = 0, HotkeyPrefixShow = 1, HotkeyPrefixHide = 2 };

enum FlushIntention { FlushIntentionFlush = 0, FlushIntentionSync = 1 };

enum ImageType { ImageTypeUnknown = 0, ImageTypeBitmap = 1, ImageTypeMetafile = 2 };

// Read and write are bits: locking for both is 1 | 2 = 3.
enum ImageLockMode { ImageLockModeRead = 0x0001, ImageLockModeWrite = 0x0002, ImageLockModeUserInputBuf = 0x0004 };

enum ColorAdjustType {
    ColorAdjustTypeDefault = 0,
    ColorAdjustTypeBitmap = 1,
    ColorAdjustTypeBrush = 2,
    ColorAdjustTypePen = 3,
    ColorAdjustTypeText = 4,
    // The number of types before it, 0 to 4. An array of this size has no slot for
    // ColorAdjustTypeAny, which is 6.
    ColorAdjustTypeCount = 5,
    ColorAdjustTypeAny = 6,
};

// The order follows the mapping: the world transform leads from world to page, and the page unit
// and scale lead from page to device. Graphics::TransformPoints converts between any two of them.
enum CoordinateSpace { CoordinateSpaceWorld = 0, CoordinateSpacePage = 1, CoordinateSpaceDevice = 2 };

// Path point types: the low bits say what the point is, the high bits end a figure.
enum PathPointType {
    // Start is zero, so no bit test can find it; mask the type first and compare the result with
    // 0.
    PathPointTypeStart = 0,
    PathPointTypeLine = 1,
    PathPointTypeBezier = 3,
    // Strips the flags from a point type. A Bezier point that closes its figure is 0x80 | 3 =
    // 0x83, and 0x83 & 0x07 gives 3 back.
    PathPointTypePathTypeMask = 0x07,
    PathPointTypeDashMode = 0x10,
    PathPointTypePathMarker = 0x20,
    PathPointTypeCloseSubpath = 0x80,
    PathPointTypeBezier3 = 3,
};

// Pixel formats: bits 8-15 give the bits per pixel, the high bits the format's traits.
inline constexpr PixelFormat PixelFormatIndexed = 0x00010000;
inline constexpr PixelFormat PixelFormatGDI = 0x00020000;
inline constexpr PixelFormat PixelFormatAlpha = 0x00040000;
// Marks colour channels already multiplied by alpha: full red at alpha 128 is stored as 128, not
// 255. Code that blends must know which form it has, or it applies alpha twice or not at all.
inline constexpr PixelFormat PixelFormatPAlpha = 0x00080000;
inline constexpr PixelFormat PixelFormatCanonical = 0x00200000;
// Undefined and don't-care are both 0, so a format value can't tell which of them was meant.
inline constexpr PixelFormat PixelFormatUndefined = 0;
inline constexpr PixelFormat PixelFormatDontCare = 0;
// Works out as 0x08 | 0x1800 | 0x20000 = 0x21808.
inline constexpr PixelFormat PixelFormat24bppRGB = (8 | (24 << 8) | PixelFormatGDI);
inline constexpr PixelFormat PixelFormat32bppRGB = (9 | (32 << 8) | PixelFormatGDI);
// The low byte tells apart the three formats that have 32 bits per pixel. This one works out as
// 0x26200A.
inline constexpr PixelFormat PixelFormat32bppARGB = (10 | (32 << 8) | PixelFormatAlpha | PixelFormatGDI |
                                                     PixelFormatCanonical);
inline constexpr PixelFormat PixelFormat32bppPARGB = (11 | (32 << 8) | PixelFormatAlpha | PixelFormatPAlpha |
                                                      PixelFormatGDI);
// The mask removes the trait bits that remain above the size after the shift: 0x26200A >> 8 is
// 0x2620, and its low byte 0x20 is 32. The result is in bits, so divide by 8 for bytes.
inline UINT GetPixelFormatSize(PixelFormat format) { return (static_cast<UINT>(format) >> 8) & 0xff; }
// True for straight and for premultiplied alpha, as both formats carry the bit;
// PixelFormat32bppRGB gives false although it also has 32 bits.
inline BOOL IsAlphaPixelFormat(PixelFormat format) { return (format & PixelFormatAlpha) != 0; }

struct Point {
    INT X = 0;
    INT Y = 0;
    Point() = default;
    Point(INT x, INT y) : X(x), Y(y) {}
};

struct PointF {
    REAL X = 0;
    REAL Y = 0;
    PointF() = default;
    PointF(REAL x, REAL y) : X(x), Y(y) {}
    // Explicit because a float holds whole numbers exactly only up to 16,777,216; beyond that the
    // conversion can round.
    explicit PointF(const Point& p) : X(static_cast<REAL>(p.X)), Y(static_cast<REAL>(p.Y)) {}
};

struct Size {
    INT Width = 0;
    INT Height = 0;
    Size() = default;
    Size(INT w, INT h) : Width(w), Height(h) {}
};

struct SizeF {
    REAL Width = 0;
    REAL Height = 0;
    SizeF() = default;
    SizeF(REAL w, REAL h) : Width(w), Height(h) {}
};

struct Rect {
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;
    Rect() = default;
    Rect(INT x, INT y, INT w, INT h) : X(x), Y(y), Width(w), Height(h) {}
    INT GetLeft() const { return X; }
    INT GetTop() const { return Y; }
    // One past the last column inside: Rect(10, 10, 5, 5) covers columns 10 to 14 and returns 15.
    INT GetRight() const { return X + Width; }
    INT GetBottom() const { return Y + Height; }
    // A negative size counts as empty; the rectangle is not turned round to make it positive.
    BOOL IsEmptyArea() const { return Width <= 0 || Height <= 0; }
    // The left and top edges are inside, the right and bottom edges outside, so of two rectangles
    // that share an edge only one contains a point on it. An empty rectangle contains nothing.
    BOOL Contains(INT x, INT y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
};

struct RectF {
    REAL X = 0;
    REAL Y = 0;
    REAL Width = 0;
    REAL Height = 0;
    RectF() = default;
    RectF(REAL x, REAL y, REAL w, REAL h) : X(x), Y(y), Width(w), Height(h) {}
    RectF(const PointF& location, const SizeF& size) : X(location.X), Y(location.Y), Width(size.Width), Height(size.Height) {}
    // Explicit, so integer rectangles reach the float overloads only where the code asks for it.
    explicit RectF(const Rect& r)
        : X(static_cast<REAL>(r.X)), Y(static_cast<REAL>(r.Y)), Width(static_cast<REAL>(r.Width)),
          Height(static_cast<REAL>(r.Height)) {}
    REAL GetLeft() const { return X; }
    REAL GetTop() const { return Y; }
    REAL GetRight() const { return X + Width; }
    REAL GetBottom() const { return Y + Height; }
    // The pointer is written without a test and must not be null; the same holds for GetSize.
    void GetLocation(PointF* point) const { *point = PointF(X, Y); }
    void GetSize(SizeF* size) const { *size = SizeF(Width, Height); }
    BOOL IsEmptyArea() const { return Width <= 0 || Height <= 0; }
    BOOL Contains(REAL x, REAL y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
    // Moves each side outwards by dx or dy, so the size grows by twice that and the centre stays
    // put. (10, 10, 20, 20) inflated by (2, 3) becomes (8, 7, 24, 26). Negative values shrink it,
    // and too large a shrink leaves a negative size, which IsEmptyArea reports as empty.
    void Inflate(REAL dx, REAL dy) {
        X -= dx;
        Y -= dy;
        Width += 2 * dx;
        Height += 2 * dy;
    }
    void Offset(REAL dx, REAL dy) {
        X += dx;
        Y += dy;
    }
};

struct CharacterRange {
    INT First = 0;
    INT Length = 0;
    CharacterRange() = default;
    CharacterRange(INT first, INT length) : First(first), Length(length) {}
};

// An ARGB colour: alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
class Color {
public:
    Color() = default;
    // Without an alpha argument the colour is opaque. In the four-argument form alpha comes first,
    // not last.
    Color(BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(255, r, g, b)) {}
    Color(BYTE a, BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(a, r, g, b)) {}
    // The word brings its own alpha: 0x00FF0000 is fully transparent red, and opaque red needs
    // 0xFFFF0000.
    Color(ARGB argb) : argb_(argb) {} // NOLINT: implicit, as GDI+ code passes ARGB words

    BYTE GetAlpha() const { return static_cast<BYTE>(argb_ >> AlphaShift); }
    BYTE GetA() const { return GetAlpha(); }
    // The cast to BYTE cuts off the channels above, so no mask is needed: 0x80FF4020 >> 16 is
    // 0x80FF, and its low byte 0xFF is the red.
    BYTE GetRed() const { return static_cast<BYTE>(argb_ >> RedShift); }
    BYTE GetR() const { return GetRed(); }
    BYTE GetGreen() const { return static_cast<BYTE>(argb_ >> GreenShift); }
    BYTE GetG() const { return GetGreen(); }
    BYTE GetBlue() const { return static_cast<BYTE>(argb_ >> BlueShift); }
    BYTE GetB() const { return GetBlue(); }
    ARGB GetValue() const { return argb_; }
    void SetValue(ARGB argb) { argb_ = argb; }
    // The GDI colour word 0x00BBGGRR, alpha dropped.
    COLORREF ToCOLORREF() const { return RGB(GetRed(), GetGreen(), GetBlue()); }
    // A COLORREF has no alpha, so the result is opaque and a trip through ToCOLORREF and back
    // loses transparency. The byte order is reversed on the way: 0x000080FF has red 0xFF and green
    // 0x80, and becomes 0xFFFF8000.
    void SetFromCOLORREF(COLORREF rgb) { argb_ = MakeARGB(255, GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)); }

    static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
        // Each byte is widened to ARGB before the shift. Left as it is, a BYTE would be promoted
        // to a signed int, and 255 << 24 doesn't fit in that.
        return (static_cast<ARGB>(a) << AlphaShift) | (static_cast<ARGB>(r) << RedShift) |
               (static_cast<ARGB>(g) << GreenShift) | (static_cast<ARGB>(b) << BlueShift);
    }

    // The unsigned underlying type is needed because opaque colours exceed the range of a signed
    // 32-bit int. The values convert to Color through its ARGB constructor.
    enum : ARGB {
        Black = 0xFF000000,
        White = 0xFFFFFFFF,
        Red = 0xFFFF0000,
        // Green is the half-bright web colour; the full channel value is Lime.
        Green = 0xFF008000,
        Lime = 0xFF00FF00,
        Blue = 0xFF0000FF,
        Yellow = 0xFFFFFF00,
        Gray = 0xFF808080,
        LightGray = 0xFFD3D3D3,
        // White with alpha 0, so dropping the alpha turns it into white, not black.
        Transparent = 0x00FFFFFF,
    };
    enum { AlphaShift = 24, RedShift = 16, GreenShift = 8, BlueShift = 0 };

private:
    ARGB argb_ = Black;
};

struct BitmapData {
    UINT Width = 0;
    UINT Height = 0;
    // The distance in bytes from one row to the next: row y starts at Scan0 + y * Stride. It can
    // exceed the bytes the pixels need, because rows are padded, and it is signed because
    // bottom-up images use a negative step.
    INT Stride = 0;
    ::Gdiplus::PixelFormat PixelFormat = 0;
    void* Scan0 = nullptr;
    UINT_PTR Reserved = 0;
};

struct GdiplusStartupInput {
    UINT32 GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    // When TRUE, GdiplusStartup insists on an output record.
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
    GdiplusStartupInput() = default;
};

// GdiplusStartup resets a supplied record to these defaults, so both hooks come back null.
struct GdiplusStartupOutput {
    void* NotificationHook = nullptr;
    void* NotificationUnhook = nullptr;
};

// Image codecs as GetImageEncoders lists them.
struct ImageCodecInfo {
    // The members have no defaults, so a local record holds indeterminate values until it is
    // filled in.
    CLSID Clsid;
    GUID FormatID;
    const WCHAR* CodecName;
    const WCHAR* DllName;
    const WCHAR* FormatDescription;
    const WCHAR* FilenameExtension;
    const WCHAR* MimeType;
    DWORD Flags;
    DWORD Version;
    DWORD SigCount;
    DWORD SigSize;
    const BYTE* SigPattern;
    const BYTE* SigMask;
};

enum EncoderParameterValueType {
    EncoderParameterValueTypeByte = 1,
    EncoderParameterValueTypeASCII = 2,
    EncoderParameterValueTypeShort = 3,
    EncoderParameterValueTypeLong = 4,
    EncoderParameterValueTypeRational = 5,
    EncoderParameterValueTypeLongRange = 6,
    EncoderParameterValueTypeUndefined = 7,
    EncoderParameterValueTypeRationalRange = 8,
};

struct EncoderParameter {
    GUID Guid;
    // Counts the items that Value points to, not their bytes; the size of an item follows from
    // Type. A single LONG is count 1 with EncoderParameterValueTypeLong.
    ULONG NumberOfValues;
    ULONG Type;
    void* Value;
};

struct EncoderParameters {
    UINT Count;
    // The array is declared with one element but stands for Count of them. One parameter fits in
    // the plain struct; for n, allocate sizeof(EncoderParameters) + (n - 1) *
    // sizeof(EncoderParameter) bytes.
    EncoderParameter Parameter[1];
};

// The one encoder parameter the encoders read: JPEG quality, a LONG 0-100.
inline constexpr GUID EncoderQuality = {0x1d5be4b5, 0xfa4a, 0x452d, {0x9c, 0xdd, 0x5d, 0xb3, 0x51, 0x05, 0xe7, 0xeb}};

} // namespace Gdiplus
