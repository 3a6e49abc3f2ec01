// Device contexts: selection bookkeeping, mapping, the drawable area; stock objects.
#include "platform/gdi/dc_object.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gdi/gdi_object.h"

namespace platform::gdi {

// Tracks what a DC has selected, maps between logical, device and surface coordinates, and works
// out which pixels drawing may touch. The constructor and Release both change selections through
// SetState, so that the objects' selection counts, the bitmap's back pointer and the cached
// rectangles stay in step with state. DrawRects builds that cache from bounds, visible region and
// clip, and DrawBox and DrawsAll read it through DrawRects. Since the cache also depends on origin
// and area, code that alters those fields directly needs ClipChanged too. Stock objects are
// created on first request and shared from then on.
DeviceContext::DeviceContext(Type t) : type(t) {
    DcState s;
    s.pen = StockPen(BLACK_PEN);
    s.brush = StockBrush(WHITE_BRUSH);
    s.font = StockFont(SYSTEM_FONT);
    if (type == Type::Memory) s.bitmap = BitmapObject::Stock();
    SetState(std::move(s));
}

DeviceContext::~DeviceContext() {
    Release();
}

namespace {

// Either side may be null. Reselecting the same object leaves its count alone.
template <class T> void swapSelection(const std::shared_ptr<T>& from, const std::shared_ptr<T>& to) {
    if (from == to) return;
    if (from) --from->selections;
    if (to) ++to->selections;
}

} // namespace

// Counts and back pointers are adjusted while state still owns the old objects; the final move may
// drop their last reference, so it has to come after. Only the current state is counted here;
// entries in saved are not touched.
void DeviceContext::SetState(DcState next) {
    swapSelection(state.pen, next.pen);
    swapSelection(state.brush, next.brush);
    swapSelection(state.font, next.font);
    swapSelection(state.bitmap, next.bitmap);
    if (state.bitmap != next.bitmap) {
        // The stock bitmap may sit in many DCs at once; only real bitmaps are exclusive.
        if (state.bitmap && !state.bitmap->stock) state.bitmap->selectedInto = nullptr;
        if (next.bitmap && !next.bitmap->stock) next.bitmap->selectedInto = this;
    }
    state = std::move(next);
    ClipChanged();
}

// An empty DcState has null objects, so each old selection is counted down once. A second call,
// such as the destructor's after an explicit Release, finds only nulls and changes no counts.
// Afterwards a memory DC has no surface and DrawRects is empty.
void DeviceContext::Release() {
    SetState(DcState{});
    saved.clear();
}

// The pointer is borrowed: for a memory DC it lasts only while the bitmap is kept alive, so don't
// hold it across a selection change.
PixelSurface* DeviceContext::Surface() {
    switch (type) {
    case Type::Memory:
        return state.bitmap.get();
    case Type::Window:
        return windowSurface.get();
    case Type::Device:
        return device ? device->Page() : nullptr;
    }
    return nullptr;
}

RECT DeviceContext::DeviceBounds() {
    switch (type) {
    case Type::Memory:
        return state.bitmap ? RECT{0, 0, state.bitmap->Width(), state.bitmap->Height()} : RECT{0, 0, 0, 0};
    case Type::Window:
        return area;
    case Type::Device:
        return device ? device->Bounds() : RECT{0, 0, 0, 0};
    }
    return RECT{0, 0, 0, 0};
}

// The returned reference is to the cache itself, so its contents change at the next rebuild after
// ClipChanged.
const std::vector<RECT>& DeviceContext::DrawRects() {
    if (drawValid_) return drawRects_;
    RectRegion r(DeviceBounds());
    if (visible) r = RectRegion::Combine(r, *visible, RectRegion::Op::And);
    if (state.clip) r = RectRegion::Combine(r, *state.clip, RectRegion::Op::And);
    // Bounds, visible region and clip are all in device coordinates, so they are combined before
    // the shift. With origin (10, 20), an area of {0, 0, 100, 50} becomes {10, 20, 110, 70}; a 100
    // x 100 surface then trims it to {10, 20, 100, 70}.
    r.Offset(origin.x, origin.y);
    PixelSurface* s = Surface();
    if (s)
        r = r.Intersected(RECT{0, 0, s->Width(), s->Height()});
    else
        r = RectRegion();
    drawRects_ = r.Rects();
    drawBox_ = r.Box();
    drawValid_ = true;
    return drawRects_;
}

RECT DeviceContext::DrawBox() {
    // Called for its side effect: it refreshes drawBox_ when the cache is stale.
    DrawRects();
    return drawBox_;
}

// An empty r counts as fully drawable, even without a surface. For a 10 x 10 r crossed by draw
// rectangles covering rows 0-3 and 6-9, covered is 40 + 40 = 80, not 100, so the answer is false.
bool DeviceContext::DrawsAll(const RECT& r) {
    if (RectEmpty(r)) return true;
    // The rectangles of a region do not overlap: their parts inside r add up to r only when
    // they cover it.
    long long covered = 0;
    for (const RECT& d : DrawRects()) {
        const RECT in = IntersectRects(r, d);
        if (!RectEmpty(in)) covered += static_cast<long long>(in.right - in.left) * (in.bottom - in.top);
    }
    return covered == static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
}

bool DeviceContext::WorldIdentity() const {
    const XFORM& w = state.world;
    return w.eM11 == 1 && w.eM12 == 0 && w.eM21 == 0 && w.eM22 == 1 && w.eDx == 0 && w.eDy == 0;
}

bool DeviceContext::WorldTurns() const {
    return state.world.eM12 != 0 || state.world.eM21 != 0;
}

// The absolute value lets mirroring transforms through the square root. Unequal scales give their
// geometric mean: factors 2 and 8 yield 4, while a pure rotation yields 1.
double DeviceContext::WorldScale() const {
    const XFORM& w = state.world;
    return std::sqrt(std::abs(static_cast<double>(w.eM11) * w.eM22 - static_cast<double>(w.eM12) * w.eM21));
}

// The world transform comes first, then the origins shift the result. With eM11 = 2, eDx = 5,
// windowOrg.x = 3 and viewportOrg.x = 100 and no shear, x = 10 gives 25 and then 122.
PointF DeviceContext::ToDeviceF(double x, double y) const {
    const XFORM& w = state.world;
    double px = x * w.eM11 + y * w.eM21 + w.eDx, py = x * w.eM12 + y * w.eM22 + w.eDy;
    return PointF{px - state.windowOrg.x + state.viewportOrg.x, py - state.windowOrg.y + state.viewportOrg.y};
}

PointF DeviceContext::ToSurfaceF(double x, double y) const {
    PointF d = ToDeviceF(x, y);
    return PointF{d.x + origin.x, d.y + origin.y};
}

namespace {

// The value is clamped before llround because the result of rounding something beyond long long is
// unspecified. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
LONG roundCoord(double v) {
    if (!std::isfinite(v)) return 0;
    return ClampCoord(
        static_cast<long long>(std::llround(std::clamp(v, -4.0 * kCoordLimit, 4.0 * kCoordLimit))));
}

} // namespace

POINT DeviceContext::ToDevice(LONG x, LONG y) const {
    if (!WorldIdentity()) {
        PointF d = ToDeviceF(x, y);
        return POINT{roundCoord(d.x), roundCoord(d.y)};
    }
    // Without a world transform the mapping is pure integer arithmetic, widened so that extreme
    // coordinates cannot overflow LONG before the clamp.
    return POINT{ClampCoord(static_cast<long long>(x) - state.windowOrg.x + state.viewportOrg.x),
                 ClampCoord(static_cast<long long>(y) - state.windowOrg.y + state.viewportOrg.y)};
}

// Not an exact inverse of ToDevice once scaling is involved, as both round: at scale 0.5, logical
// 3 maps to 1.5, rounds to 2, and comes back as 4.
POINT DeviceContext::ToLogical(LONG x, LONG y) const {
    if (!WorldIdentity()) {
        // Device to page, then the inverse of the world transform.
        const XFORM& w = state.world;
        double px = static_cast<double>(x) - state.viewportOrg.x + state.windowOrg.x - w.eDx;
        double py = static_cast<double>(y) - state.viewportOrg.y + state.windowOrg.y - w.eDy;
        double det = static_cast<double>(w.eM11) * w.eM22 - static_cast<double>(w.eM12) * w.eM21;
        // A transform that flattens the plane has no inverse; (0, 0) stands in for the answer.
        if (det == 0) return POINT{0, 0};
        return POINT{roundCoord((px * w.eM22 - py * w.eM21) / det),
                     roundCoord((py * w.eM11 - px * w.eM12) / det)};
    }
    return POINT{ClampCoord(static_cast<long long>(x) - state.viewportOrg.x + state.windowOrg.x),
                 ClampCoord(static_cast<long long>(y) - state.viewportOrg.y + state.windowOrg.y)};
}

std::shared_ptr<DeviceContext> LookupDc(HDC hdc) {
    return LookupAs<DeviceContext>(hdc, ObjectKind::Dc);
}

namespace {

// The flag is set before the object enters the table, so it is never listed there unmarked.
template <class T> std::shared_ptr<T> makeStock(std::shared_ptr<T> o) {
    o->stock = true;
    InsertObject(o);
    return o;
}

} // namespace

std::shared_ptr<PenObject> StockPen(int index) {
    // The array order must follow the consecutive values WHITE_PEN, BLACK_PEN, NULL_PEN, since the
    // index is used as an offset from WHITE_PEN. The first call builds all three, whichever is
    // asked for.
    static std::shared_ptr<PenObject> pens[3] = {
        [] {
            auto p = std::make_shared<PenObject>();
            p->log = LOGPEN{PS_SOLID, POINT{0, 0}, RGB(255, 255, 255)};
            return makeStock(p);
        }(),
        [] {
            auto p = std::make_shared<PenObject>();
            p->log = LOGPEN{PS_SOLID, POINT{0, 0}, RGB(0, 0, 0)};
            return makeStock(p);
        }(),
        [] {
            auto p = std::make_shared<PenObject>();
            p->log = LOGPEN{PS_NULL, POINT{0, 0}, RGB(0, 0, 0)};
            return makeStock(p);
        }(),
    };
    if (index < WHITE_PEN || index > NULL_PEN) return nullptr;
    return pens[index - WHITE_PEN];
}

std::shared_ptr<BrushObject> StockBrush(int index) {
    static const std::array<std::shared_ptr<BrushObject>, 6> brushes = [] {
        const COLORREF colors[5] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                    RGB(64, 64, 64), RGB(0, 0, 0)};
        std::array<std::shared_ptr<BrushObject>, 6> b;
        for (int i = 0; i < 6; ++i) {
            b[i] = std::make_shared<BrushObject>();
            // The first five entries are solid colours from white to black; the sixth is the null
            // brush, which only needs its style set.
            if (i < 5)
                b[i]->color = colors[i];
            else
                b[i]->style = BS_NULL;
            makeStock(b[i]);
        }
        return b;
    }();
    if (index < WHITE_BRUSH || index > NULL_BRUSH) return nullptr;
    return brushes[static_cast<std::size_t>(index)];
}

std::shared_ptr<FontObject> StockFont(int index) {
    // As on a Chinese system: every stock font is SimSun's stand-in; the system fonts have
    // a 16-pixel cell, the GUI font is 9 points.
    auto make = [](LONG height) {
        LOGFONTW lf{};
        lf.lfHeight = height;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = GB2312_CHARSET;
        const wchar_t face[] = L"宋体";
        // The count includes the terminating zero, so the face name is copied complete.
        for (std::size_t i = 0; i < sizeof(face) / sizeof(face[0]); ++i)
            lf.lfFaceName[i] = face[i];
        return makeStock(std::make_shared<FontObject>(lf));
    };
    // A positive lfHeight asks for a cell height, a negative one for a character height: -12 is 9
    // points at 96 dpi.
    static std::shared_ptr<FontObject> system = make(16);
    static std::shared_ptr<FontObject> gui = make(-12);
    switch (index) {
    case SYSTEM_FONT:
    case SYSTEM_FIXED_FONT:
    case DEVICE_DEFAULT_FONT:
    case OEM_FIXED_FONT:
        return system;
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case DEFAULT_GUI_FONT:
        return gui;
    default:
        return nullptr;
    }
}

} // namespace platform::gdi
