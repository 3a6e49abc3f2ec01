// A device context: its selected objects, attributes, mapping, clipping and saved states, and
// the surface it draws on. Internal to the layer.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/bitmap_object.h"
#include "platform/gdi/brush_object.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dc_device.h"
#include "platform/gdi/font_object.h"
#include "platform/gdi/gdi_object_table.h"
#include "platform/gdi/pen_object.h"
#include "platform/gdi/point_f.h"
#include "platform/gdi/rect_region.h"

namespace platform::gdi {

struct DcState {
    std::shared_ptr<PenObject> pen;
    std::shared_ptr<BrushObject> brush;
    std::shared_ptr<FontObject> font;
    std::shared_ptr<BitmapObject> bitmap; // memory DCs only
    std::optional<RectRegion> clip;       // device coordinates; none: no clip region
    COLORREF bkColor = 0xFFFFFF;
    COLORREF textColor = 0;
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = 0;
    int polyFillMode = ALTERNATE;
    POINT viewportOrg{0, 0};
    POINT windowOrg{0, 0};
    POINT brushOrg{0, 0};
    POINT position{0, 0};
    int graphicsMode = GM_COMPATIBLE;
    XFORM world{1, 0, 0, 1, 0, 0};
};

// A path being recorded: figures in surface coordinates. Open while drawing calls record into
// it (between BeginPath and EndPath), closed when it waits to be stroked, filled or turned
// into a region.
struct PathRecord {
    struct Figure {
        std::vector<PointF> points;
        bool closed = false;
    };
    enum class State { None, Open, Closed };
    State state = State::None;
    std::vector<Figure> figures;
    bool figureOpen = false; // whether LineTo continues the last figure
};

class DeviceContext : public GdiObject {
public:
    enum class Type { Memory, Window, Device };

    explicit DeviceContext(Type type);
    ~DeviceContext() override;
    ObjectKind Kind() const override { return ObjectKind::Dc; }

    Type type;
    DcState state;
    std::vector<DcState> saved;

    // Window DCs: the window's surface, where this DC's device origin lies on it, the
    // client area in device coordinates and the part of it that is visible.
    std::shared_ptr<PixelSurface> windowSurface;
    POINT origin{0, 0};
    RECT area{0, 0, 0, 0};
    std::optional<RectRegion> visible;
    HWND hwnd = nullptr;
    PathRecord path;

    // Device DCs (printers and their information contexts): the device. Device DCs and the
    // memory DCs made compatible with them: the device's GetDeviceCaps answers.
    std::shared_ptr<DcDevice> device;
    std::shared_ptr<const DeviceCapsTable> caps;

    // The surface drawing goes to, or null (a window the driver keeps no pixels for).
    PixelSurface* Surface();
    // Everything drawable in device coordinates: the surface or window area, without clip.
    RECT DeviceBounds();
    // What drawing may touch, in surface coordinates (the area, the visible part, the clip).
    const std::vector<RECT>& DrawRects();
    RECT DrawBox();
    // Whether every pixel of r (surface coordinates) is in DrawRects(): no clip cuts into it.
    bool DrawsAll(const RECT& r);
    // Call after changing the clip region, the visible region or the selected bitmap.
    void ClipChanged() { drawValid_ = false; }

    // Logical to device through the world transform and the origins (rounded to pixels), and
    // back; ToDeviceF keeps the fraction, ToSurfaceF adds the surface origin.
    POINT ToDevice(LONG x, LONG y) const;
    POINT ToLogical(LONG x, LONG y) const;
    PointF ToDeviceF(double x, double y) const;
    PointF ToSurfaceF(double x, double y) const;
    bool WorldIdentity() const;
    // Whether the world transform turns or shears (axis-parallel rectangles stop being so).
    bool WorldTurns() const;
    // How much the world transform scales lengths (the square root of its determinant).
    double WorldScale() const;
    // Device to surface coordinates.
    LONG SurfaceX(LONG x) const { return ClampCoord(static_cast<long long>(x) + origin.x); }
    LONG SurfaceY(LONG y) const { return ClampCoord(static_cast<long long>(y) + origin.y); }

    // Selection with the bookkeeping that DeleteObject relies on.
    void SetState(DcState next);
    void Release(); // deselects everything (the DC is going away)

private:
    std::vector<RECT> drawRects_;
    RECT drawBox_{0, 0, 0, 0};
    bool drawValid_ = false;
};

std::shared_ptr<DeviceContext> LookupDc(HDC hdc);

// The stock objects a DC starts with.
std::shared_ptr<PenObject> StockPen(int index);
std::shared_ptr<BrushObject> StockBrush(int index);
std::shared_ptr<FontObject> StockFont(int index);

} // namespace platform::gdi
