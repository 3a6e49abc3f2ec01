// The header control "SysHeader32": a row of column titles whose dividers the user drags to
// size the columns, and (HDS_BUTTONS) whose titles are clicked like buttons.
//
// A divider drag, and what the parent hears:
//
//   press on a divider --HDN_BEGINTRACK (TRUE: no drag)--> tracking
//   tracking --move--> HDN_TRACK (the width now; TRUE ends the drag as a release would)
//                      and, with HDS_FULLDRAG, HDN_ITEMCHANGING / HDN_ITEMCHANGED at once
//   tracking --release--> HDN_ENDTRACK, then HDN_ITEMCHANGING / HDN_ITEMCHANGED when the
//                         width still differs
//   tracking --capture lost, WM_CANCELMODE--> the old width back, HDN_ENDTRACK
//
// Every change of an item (HDM_SETITEM or a drag) goes through HDN_ITEMCHANGING, which may
// refuse it, and is followed by HDN_ITEMCHANGED. Items keep their index order (no dragging
// of items, no filters); texts asked of the parent are not offered.
//
// Index: the record - geometry and hit testing - item changes - painting - mouse - messages.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/control_window.h"

namespace platform::controls {

namespace {

constexpr int kGrip = 4;        // pixels either side of a divider that grab it
constexpr int kTextMargin = 6;  // between an item's edge and its text
constexpr int kArrowWidth = 16; // the room of a sort arrow

struct Item {
    std::wstring text;
    int width = 0;
    int fmt = HDF_LEFT | HDF_STRING;
    LPARAM param = 0;
    int image = 0;
    int order = 0;
};

enum class Mode { None, Press, Track };

struct Header : ControlRecord {
    static constexpr WCHAR kProp[] = L"Quarnel.Header";
    std::vector<Item> items;
    HFONT font = nullptr;
    HIMAGELIST images = nullptr; // not owned
    int hot = -1;
    bool leaveTracked = false;
    Mode mode = Mode::None;
    int active = -1;          // the pressed or tracked item
    bool pressInside = false; // the pointer is over the pressed item
    int trackOffset = 0;      // the press's distance from the divider
    int startWidth = 0;       // the width when the drag began
    int trackWidth = 0;       // the width the drag shows now
};

DWORD Style(const Header& h) {
    return static_cast<DWORD>(GetWindowLongW(h.hwnd, GWL_STYLE));
}

HFONT HeaderFontOf(const Header& h) {
    return h.font ? h.font : DefaultControlFont();
}

int HeaderCount(const Header& h) {
    return static_cast<int>(h.items.size());
}

bool Valid(const Header& h, int i) {
    return i >= 0 && i < HeaderCount(h);
}

// ---- geometry and hit testing ----

int LeftOf(const Header& h, int i) {
    int x = 0;
    for (int k = 0; k < i && k < HeaderCount(h); ++k)
        x += h.items[static_cast<std::size_t>(k)].width;
    return x;
}

RECT ItemRect(const Header& h, int i) {
    RECT client{};
    GetClientRect(h.hwnd, &client);
    const int left = LeftOf(h, i);
    return RECT{left, 0, left + h.items[static_cast<std::size_t>(i)].width, client.bottom};
}

int Height(const Header& h) {
    return std::max(1, FontLineHeight(HeaderFontOf(h))) + 8;
}

HDHITTESTINFO HitTest(const Header& h, POINT pt) {
    HDHITTESTINFO info{};
    info.pt = pt;
    info.iItem = -1;
    RECT client{};
    GetClientRect(h.hwnd, &client);
    if (pt.x < 0) info.flags |= HHT_TOLEFT;
    if (pt.x >= client.right) info.flags |= HHT_TORIGHT;
    if (pt.y < 0) info.flags |= HHT_ABOVE;
    if (pt.y >= client.bottom) info.flags |= HHT_BELOW;
    if (info.flags) return info;
    // Dividers first, from the last: a hidden item (width 0) is opened from the right side of
    // its divider, the item before it sized from the left side.
    for (int i = HeaderCount(h) - 1; i >= 0; --i) {
        const int right = LeftOf(h, i) + h.items[static_cast<std::size_t>(i)].width;
        const bool hidden = h.items[static_cast<std::size_t>(i)].width == 0;
        if (pt.x >= (hidden ? right : right - kGrip) && pt.x < right + kGrip) {
            info.flags = hidden ? HHT_ONDIVOPEN : HHT_ONDIVIDER;
            info.iItem = i;
            return info;
        }
    }
    for (int i = 0; i < HeaderCount(h); ++i) {
        const RECT r = ItemRect(h, i);
        if (pt.x >= r.left && pt.x < r.right) {
            info.flags = HHT_ONHEADER;
            info.iItem = i;
            return info;
        }
    }
    info.flags = HHT_NOWHERE;
    return info;
}

// ---- item changes ----

LRESULT HeaderNotify(Header& h, UINT code, int item, HDITEMW* pitem) {
    NMHEADERW nm{};
    nm.iItem = item;
    nm.iButton = 0;
    nm.pitem = pitem;
    return NotifyParent(h.hwnd, nm.hdr, code);
}

void CopyText(const std::wstring& text, LPWSTR out, int capacity) {
    if (!out || capacity <= 0) return;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
    std::copy_n(text.begin(), n, out);
    out[n] = L'\0';
}

HDITEMW Describe(const Item& item, UINT mask) {
    HDITEMW d{};
    d.mask = mask;
    d.cxy = item.width;
    d.fmt = item.fmt;
    d.lParam = item.param;
    d.iImage = item.image;
    d.iOrder = item.order;
    return d;
}

void Apply(Item& item, const HDITEMW& in) {
    if (in.mask & HDI_WIDTH) item.width = std::max(0, in.cxy);
    if (in.mask & HDI_FORMAT) item.fmt = in.fmt;
    if (in.mask & HDI_LPARAM) item.param = in.lParam;
    if (in.mask & HDI_IMAGE) item.image = in.iImage;
    if (in.mask & HDI_ORDER) item.order = in.iOrder;
    if (in.mask & HDI_TEXT)
        item.text =
            (in.pszText && in.pszText != LPSTR_TEXTCALLBACKW) ? std::wstring(in.pszText) : std::wstring();
}

// Changes item i as `change` says, unless the parent refuses; true when it changed.
bool ChangeItem(Header& h, int i, HDITEMW change) {
    if (!Valid(h, i)) return false;
    if (HeaderNotify(h, HDN_ITEMCHANGINGW, i, &change) != 0 || h.dead || !Valid(h, i)) return false;
    Apply(h.items[static_cast<std::size_t>(i)], change);
    InvalidateRect(h.hwnd, nullptr, FALSE);
    HeaderNotify(h, HDN_ITEMCHANGEDW, i, &change);
    return true;
}

bool SetWidth(Header& h, int i, int width) {
    HDITEMW change{};
    change.mask = HDI_WIDTH;
    change.cxy = std::max(0, width);
    return ChangeItem(h, i, change);
}

int Insert(Header& h, int index, const HDITEMW& in) {
    if (index < 0) return -1;
    index = std::min(index, HeaderCount(h));
    Item item;
    item.order = index;
    Apply(item, in);
    h.items.insert(h.items.begin() + index, std::move(item));
    if (h.hot >= index) ++h.hot;
    InvalidateRect(h.hwnd, nullptr, FALSE);
    return index;
}

bool Delete(Header& h, int index) {
    if (!Valid(h, index)) return false;
    if (h.mode != Mode::None) {
        h.mode = Mode::None;
        if (GetCapture() == h.hwnd) ReleaseCapture();
    }
    h.items.erase(h.items.begin() + index);
    h.hot = -1;
    InvalidateRect(h.hwnd, nullptr, FALSE);
    return true;
}

bool GetItem(const Header& h, int index, HDITEMW& out) {
    if (!Valid(h, index)) return false;
    const Item& item = h.items[static_cast<std::size_t>(index)];
    if (out.mask & HDI_WIDTH) out.cxy = item.width;
    if (out.mask & HDI_FORMAT) out.fmt = item.fmt;
    if (out.mask & HDI_LPARAM) out.lParam = item.param;
    if (out.mask & HDI_IMAGE) out.iImage = item.image;
    if (out.mask & HDI_ORDER) out.iOrder = item.order;
    if (out.mask & HDI_TEXT) CopyText(item.text, out.pszText, out.cchTextMax);
    return true;
}

// ---- painting ----

void PaintItem(Header& h, HDC dc, int i, const RECT& r, bool enabled) {
    const Item& item = h.items[static_cast<std::size_t>(i)];
    const bool pressed = h.mode == Mode::Press && h.active == i && h.pressInside;
    RECT inner = DrawRaisedEdge(dc, r, pressed);
    if (pressed) OffsetBy(inner, 1, 1);
    if (item.fmt & HDF_OWNERDRAW) {
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_HEADER;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID(h.hwnd));
        dis.itemID = static_cast<UINT>(i);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = pressed ? ODS_SELECTED : 0;
        dis.hwndItem = h.hwnd;
        dis.hDC = dc;
        dis.rcItem = inner;
        dis.itemData = static_cast<ULONG_PTR>(item.param);
        const int saved = SaveDC(dc);
        if (HWND parent = GetParent(h.hwnd))
            SendMessageW(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        RestoreDC(dc, saved);
        return;
    }
    RECT text = inner;
    text.left += kTextMargin - 2;
    text.right -= kTextMargin - 2;
    if ((item.fmt & (HDF_SORTUP | HDF_SORTDOWN)) && text.right - text.left > kArrowWidth) {
        const RECT arrow{text.right - kArrowWidth, inner.top, text.right, inner.bottom};
        DrawArrowGlyph(dc, arrow, (item.fmt & HDF_SORTUP) ? Arrow::Up : Arrow::Down, !enabled);
        text.right -= kArrowWidth + 2;
    }
    if ((item.fmt & HDF_IMAGE) && h.images) {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(h.images, &cx, &cy);
        if (text.right - text.left >= cx) {
            ImageList_Draw(h.images, item.image, dc, text.left, (inner.top + inner.bottom - cy) / 2,
                           ILD_TRANSPARENT);
            text.left += cx + 2;
        }
    }
    if (item.text.empty() || text.right <= text.left) return;
    static constexpr UINT kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER, DT_LEFT};
    const UINT format =
        DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | kAlign[item.fmt & HDF_JUSTIFYMASK];
    if (!enabled) {
        DrawDisabledText(dc, item.text, text, format);
        return;
    }
    SetTextColor(dc, GetSysColor(h.hot == i && (Style(h) & HDS_HOTTRACK) ? COLOR_HOTLIGHT : COLOR_BTNTEXT));
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &text, format);
}

void HeaderPaint(Header& h, HDC dc, const RECT& area) {
    RECT client{};
    GetClientRect(h.hwnd, &client);
    FillRect(dc, &area, SysBrush(COLOR_BTNFACE));
    const int saved = SaveDC(dc);
    SelectObject(dc, HeaderFontOf(h));
    SetBkMode(dc, TRANSPARENT);
    const bool enabled = IsWindowEnabled(h.hwnd) != FALSE;
    int x = 0;
    for (int i = 0; i < HeaderCount(h) && !h.dead; ++i) {
        const RECT r = ItemRect(h, i);
        x = r.right;
        if (r.right <= r.left || r.right <= area.left || r.left >= area.right) continue;
        PaintItem(h, dc, i, r, enabled);
    }
    // The room right of the last item looks like an empty item.
    if (!h.dead && x < client.right) DrawRaisedEdge(dc, RECT{x, 0, client.right + 2, client.bottom});
    RestoreDC(dc, saved);
}

// ---- mouse ----

POINT PointOf(LPARAM lParam) {
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

void SetHot(Header& h, int item) {
    if (item == h.hot) return;
    h.hot = item;
    if (Style(h) & HDS_HOTTRACK) InvalidateRect(h.hwnd, nullptr, FALSE);
    if (item >= 0 && !h.leaveTracked) {
        TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, h.hwnd, 0};
        h.leaveTracked = TrackMouseEvent(&tme) != FALSE;
    }
}

int TrackedWidth(const Header& h, POINT pt) {
    return std::max(0, static_cast<int>(pt.x) - h.trackOffset - LeftOf(h, h.active));
}

// Ends a drag at the width it shows (`cancel`: at the width it began with).
void EndTrack(Header& h, bool cancel) {
    if (h.mode != Mode::Track) return;
    const int i = h.active;
    const int width = cancel ? h.startWidth : h.trackWidth;
    h.mode = Mode::None;
    h.active = -1;
    if (GetCapture() == h.hwnd) ReleaseCapture();
    if (h.dead || !Valid(h, i)) return;
    HDITEMW end = Describe(h.items[static_cast<std::size_t>(i)], HDI_WIDTH);
    end.cxy = width;
    HeaderNotify(h, HDN_ENDTRACKW, i, &end);
    if (h.dead || !Valid(h, i)) return;
    if (h.items[static_cast<std::size_t>(i)].width != width) SetWidth(h, i, width);
}

void HeaderOnButtonDown(Header& h, POINT pt) {
    if (h.mode != Mode::None) return;
    const HDHITTESTINFO hit = HitTest(h, pt);
    if (hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) {
        HDITEMW begin = Describe(h.items[static_cast<std::size_t>(hit.iItem)], HDI_WIDTH);
        if (HeaderNotify(h, HDN_BEGINTRACKW, hit.iItem, &begin) != 0 || h.dead || !Valid(h, hit.iItem)) return;
        const RECT r = ItemRect(h, hit.iItem);
        h.mode = Mode::Track;
        h.active = hit.iItem;
        h.trackOffset = pt.x - r.right;
        h.startWidth = h.trackWidth = h.items[static_cast<std::size_t>(hit.iItem)].width;
        SetCapture(h.hwnd);
        SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
        return;
    }
    if ((hit.flags & HHT_ONHEADER) && (Style(h) & HDS_BUTTONS)) {
        h.mode = Mode::Press;
        h.active = hit.iItem;
        h.pressInside = true;
        SetCapture(h.hwnd);
        InvalidateRect(h.hwnd, nullptr, FALSE);
    }
}

void OnMouseMove(Header& h, POINT pt) {
    if (h.mode == Mode::Track) {
        SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
        const int i = h.active;
        const int width = TrackedWidth(h, pt);
        if (width == h.trackWidth) return;
        h.trackWidth = width;
        HDITEMW track = Describe(h.items[static_cast<std::size_t>(i)], HDI_WIDTH);
        track.cxy = width;
        if (HeaderNotify(h, HDN_TRACKW, i, &track) != 0) {
            if (!h.dead) EndTrack(h, false);
            return;
        }
        if (h.dead || h.mode != Mode::Track) return;
        if (Style(h) & HDS_FULLDRAG) SetWidth(h, i, width);
        return;
    }
    if (h.mode == Mode::Press) {
        const HDHITTESTINFO hit = HitTest(h, pt);
        const bool inside = (hit.flags & HHT_ONHEADER) && hit.iItem == h.active;
        if (inside != h.pressInside) {
            h.pressInside = inside;
            InvalidateRect(h.hwnd, nullptr, FALSE);
        }
        return;
    }
    const HDHITTESTINFO hit = HitTest(h, pt);
    SetHot(h, (hit.flags & HHT_ONHEADER) ? hit.iItem : -1);
}

void OnButtonUp(Header& h) {
    if (h.mode == Mode::Track) {
        EndTrack(h, false);
        return;
    }
    if (h.mode != Mode::Press) return;
    const int i = h.active;
    const bool click = h.pressInside;
    h.mode = Mode::None;
    h.active = -1;
    if (GetCapture() == h.hwnd) ReleaseCapture();
    InvalidateRect(h.hwnd, nullptr, FALSE);
    if (click && !h.dead && Valid(h, i)) HeaderNotify(h, HDN_ITEMCLICKW, i, nullptr);
}

void OnDoubleClick(Header& h, POINT pt) {
    const HDHITTESTINFO hit = HitTest(h, pt);
    if (hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) {
        HeaderNotify(h, HDN_DIVIDERDBLCLICKW, hit.iItem, nullptr);
        return;
    }
    if (hit.flags & HHT_ONHEADER) {
        HeaderNotify(h, HDN_ITEMDBLCLICKW, hit.iItem, nullptr);
        // The second press of a double click presses the item again.
        if (!h.dead) HeaderOnButtonDown(h, pt);
    }
}

void Cancel(Header& h) {
    if (h.mode == Mode::Track) {
        EndTrack(h, true);
    } else if (h.mode == Mode::Press) {
        h.mode = Mode::None;
        h.active = -1;
        if (GetCapture() == h.hwnd) ReleaseCapture();
        InvalidateRect(h.hwnd, nullptr, FALSE);
    }
}

// ---- messages ----

LRESULT Dispatch(Header& h, UINT msg, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = h.hwnd;
    if (PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT& area) { HeaderPaint(h, dc, area); }))
        return PaintAnswer(msg);
    switch (msg) {
    case HDM_GETITEMCOUNT:
        return HeaderCount(h);
    case HDM_INSERTITEMW:
        if (!lParam) return -1;
        return Insert(h, static_cast<int>(wParam), *reinterpret_cast<const HDITEMW*>(lParam));
    case HDM_DELETEITEM:
        return Delete(h, static_cast<int>(wParam)) ? TRUE : FALSE;
    case HDM_GETITEMW:
        return lParam && GetItem(h, static_cast<int>(wParam), *reinterpret_cast<HDITEMW*>(lParam)) ? TRUE
                                                                                                   : FALSE;
    case HDM_SETITEMW:
        return lParam && ChangeItem(h, static_cast<int>(wParam), *reinterpret_cast<const HDITEMW*>(lParam))
                   ? TRUE
                   : FALSE;
    case HDM_LAYOUT: {
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        if (!layout || !layout->prc || !layout->pwpos) return FALSE;
        const int height = (Style(h) & HDS_HIDDEN) ? 0 : Height(h);
        RECT& r = *layout->prc;
        *layout->pwpos =
            WINDOWPOS{hwnd, nullptr, r.left, r.top, r.right - r.left, height, SWP_NOZORDER | SWP_NOACTIVATE};
        r.top += height;
        return TRUE;
    }
    case HDM_GETITEMRECT: {
        auto* out = reinterpret_cast<RECT*>(lParam);
        const int i = static_cast<int>(wParam);
        if (!out || !Valid(h, i)) return FALSE;
        *out = ItemRect(h, i);
        return TRUE;
    }
    case HDM_HITTEST: {
        auto* info = reinterpret_cast<HDHITTESTINFO*>(lParam);
        if (!info) return -1;
        *info = HitTest(h, info->pt);
        return info->iItem;
    }
    case HDM_SETIMAGELIST: {
        HIMAGELIST old = h.images;
        h.images = reinterpret_cast<HIMAGELIST>(lParam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return reinterpret_cast<LRESULT>(old);
    }
    case HDM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(h.images);

    case WM_SETFONT:
        h.font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(h.font);
    case WM_SIZE:
    case WM_ENABLE:
    case WM_STYLECHANGED:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_SETCURSOR: {
        POINT pt{};
        GetCursorPos(&pt);
        ScreenToClient(hwnd, &pt);
        if (reinterpret_cast<HWND>(wParam) == hwnd &&
            (HitTest(h, pt).flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN))) {
            SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
            return TRUE;
        }
        break;
    }
    case WM_LBUTTONDOWN:
        HeaderOnButtonDown(h, PointOf(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnDoubleClick(h, PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(h, PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(h);
        return 0;
    case WM_MOUSELEAVE:
        h.leaveTracked = false;
        SetHot(h, -1);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd) Cancel(h);
        return 0;
    case WM_CANCELMODE:
        Cancel(h);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

const bool header_registered = AddControlClass(WC_HEADERW, &RecordProc<Header, Dispatch>, CS_DBLCLKS);

} // namespace

} // namespace platform::controls
