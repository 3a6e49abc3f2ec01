// ChoosePixelFormat, DescribePixelFormat, SetPixelFormat and GetPixelFormat.
#include "platform/wgl/pixel_format.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/kernel/error.h"
#include "platform/user/window.h"
#include "platform/wgl/egl_display.h"
#include "platform/wgl/glx_connection.h"

namespace platform::wgl {

namespace {

// Every target offers exactly this format number.
constexpr int kFormat = 1;

// A window's format belongs to the window, so that every DC of it has it; any other DC
// keeps its own. Handles are never reused, so entries of gone windows and DCs are only
// dropped now and then, never mistaken for new ones.
struct FormatTable {
    // Guards both maps. SetPixelFormat holds it from its lookup to its insert, so two threads
    // cannot both find a window without a format and both add one.
    std::mutex lock;
    std::unordered_map<HWND, int> windows;
    std::unordered_map<HDC, int> dcs;
};

// The table is built on the first call, and the language makes that safe when several threads
// arrive at once. All callers share this one instance.
FormatTable& Formats() {
    static FormatTable table;
    return table;
}

// The caller must already hold t.lock, as this function takes no lock itself. It walks both maps
// in full, so its cost grows with the number of entries.
void DropGone(FormatTable& t) {
    std::erase_if(t.windows, [](const auto& e) { return !IsWindow(e.first); });
    std::erase_if(t.dcs, [](const auto& e) { return !FactsOf(e.first).valid; });
}

// Descriptor fields are one byte wide, so sizes are clamped before the cast: 300 becomes 255,
// where a bare cast would give 44, and -1 becomes 0.
BYTE Byte(int v) {
    return static_cast<BYTE>(std::clamp(v, 0, 255));
}

// The request's hard demands: pixel type, drawing targets, GDI and OpenGL support, and
// single or double buffering and stereo unless it does not care.
bool Satisfies(const PIXELFORMATDESCRIPTOR& have, const PIXELFORMATDESCRIPTOR& want) {
    if (want.iPixelType != have.iPixelType) return false;
    const DWORD needed = PFD_DRAW_TO_WINDOW | PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI | PFD_SUPPORT_OPENGL;
    // Keeps the demanded bits that the format lacks. A request with PFD_DRAW_TO_BITMAP against a
    // window's format leaves that bit over and is refused. Extra abilities of the format do no
    // harm, and colour, depth and stencil sizes are not compared at all.
    if ((want.dwFlags & needed) & ~have.dwFlags) return false;
    // The XOR leaves the bit set when the two sides differ, so a single-buffered request is
    // refused by a double-buffered format just as the reverse is.
    if (!(want.dwFlags & PFD_DOUBLEBUFFER_DONTCARE) && ((want.dwFlags ^ have.dwFlags) & PFD_DOUBLEBUFFER))
        return false;
    if (!(want.dwFlags & PFD_STEREO_DONTCARE) && ((want.dwFlags ^ have.dwFlags) & PFD_STEREO)) return false;
    return true;
}

} // namespace

// Sets no last error; GetPixelFormat does that for its own callers. It takes the table's lock,
// which is not recursive, so it must not be called with that lock held.
int FormatOf(HDC hdc, const DcFacts& facts) {
    if (!facts.valid) return 0;
    FormatTable& t = Formats();
    std::lock_guard guard(t.lock);
    if (facts.hwnd) {
        auto it = t.windows.find(facts.hwnd);
        return it == t.windows.end() ? 0 : it->second;
    }
    auto it = t.dcs.find(hdc);
    return it == t.dcs.end() ? 0 : it->second;
}

// The description is built in a local and copied to out at the end, so a false return leaves out
// untouched.
bool DescribeTarget(const Target& target, PIXELFORMATDESCRIPTOR* out) {
    PIXELFORMATDESCRIPTOR f{};
    f.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    f.nVersion = 1;
    f.iPixelType = PFD_TYPE_RGBA;
    f.iLayerType = PFD_MAIN_PLANE;
    if (target.kind == TargetKind::Window) {
        std::shared_ptr<GlxConnection> conn = GlxConnection::ForThisThread();
        GlxVisual v;
        if (!conn || !conn->Visual(target.visualId, &v)) return false;
        f.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | (v.doubleBuffer ? PFD_DOUBLEBUFFER : 0) |
                    (v.stereo ? PFD_STEREO : 0);
        // Alpha is not counted here: 8 bits each of red, green, blue and alpha give 24, with the 8
        // alpha bits in cAlphaBits.
        f.cColorBits = Byte(v.red + v.green + v.blue);
        f.cRedBits = Byte(v.red);
        f.cRedShift = Byte(v.redShift);
        f.cGreenBits = Byte(v.green);
        f.cGreenShift = Byte(v.greenShift);
        f.cBlueBits = Byte(v.blue);
        f.cBlueShift = Byte(v.blueShift);
        f.cAlphaBits = Byte(v.alpha);
        f.cAlphaShift = Byte(v.alphaShift);
        f.cAccumRedBits = Byte(v.accumRed);
        f.cAccumGreenBits = Byte(v.accumGreen);
        f.cAccumBlueBits = Byte(v.accumBlue);
        f.cAccumAlphaBits = Byte(v.accumAlpha);
        // Unlike cColorBits, this total includes alpha: four channels of 16 bits give 64.
        f.cAccumBits = Byte(v.accumRed + v.accumGreen + v.accumBlue + v.accumAlpha);
        f.cDepthBits = Byte(v.depth);
        f.cStencilBits = Byte(v.stencil);
        f.cAuxBuffers = Byte(v.auxBuffers);
    } else if (target.kind == TargetKind::Offscreen) {
        const OffscreenSetup* s = OffscreenDisplay();
        if (!s) return false;
        // PFD_DOUBLEBUFFER is absent, so Satisfies refuses a request that has it unless
        // PFD_DOUBLEBUFFER_DONTCARE is set too.
        f.dwFlags = PFD_DRAW_TO_WINDOW | PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI | PFD_SUPPORT_OPENGL;
        // As the picture lands in the DC: 0xAARRGGBB words.
        f.cColorBits = Byte(s->red + s->green + s->blue);
        f.cRedBits = Byte(s->red);
        f.cRedShift = 16;
        f.cGreenBits = Byte(s->green);
        f.cGreenShift = 8;
        f.cBlueBits = Byte(s->blue);
        f.cBlueShift = 0;
        f.cAlphaBits = Byte(s->alpha);
        f.cAlphaShift = s->alpha ? 24 : 0;
        f.cDepthBits = Byte(s->depth);
        f.cStencilBits = Byte(s->stencil);
    } else {
        return false;
    }
    *out = f;
    return true;
}

} // namespace platform::wgl

using namespace platform::wgl;

extern "C" {

PLATFORM_API int WINAPI ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* ppfd) {
    const Target target = TargetOf(hdc);
    if (!target.dc.valid) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (!ppfd) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    PIXELFORMATDESCRIPTOR have{};
    // With a single format on offer, choosing is a yes or no question. DescribeTarget must run
    // first, as it fills the descriptor that Satisfies compares.
    if (!DescribeTarget(target, &have) || !Satisfies(have, *ppfd)) {
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return 0;
    }
    return kFormat;
}

PLATFORM_API int WINAPI DescribePixelFormat(HDC hdc, int iPixelFormat, UINT nBytes,
                                            LPPIXELFORMATDESCRIPTOR ppfd) {
    const Target target = TargetOf(hdc);
    if (!target.dc.valid) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    PIXELFORMATDESCRIPTOR f{};
    // Done even when ppfd is null, so a caller asking just for the number of formats gets 0 if the
    // target cannot be described.
    if (!DescribeTarget(target, &f)) {
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return 0;
    }
    // A null ppfd asks for the count alone, and iPixelFormat is then not checked.
    if (ppfd) {
        if (iPixelFormat != kFormat) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        // Copies no more than the caller has room for: nBytes of 8 yields nSize, nVersion and
        // dwFlags. Bytes past the descriptor's size stay as they were, and nSize holds the full
        // size even after a short copy.
        std::memcpy(ppfd, &f, std::min<std::size_t>(nBytes, sizeof f));
    }
    return kFormat; // the number of formats
}

PLATFORM_API BOOL WINAPI SetPixelFormat(HDC hdc, int format, const PIXELFORMATDESCRIPTOR*) {
    const Target target = TargetOf(hdc);
    if (!target.dc.valid) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (target.kind == TargetKind::None || format != kFormat) {
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return FALSE;
    }
    FormatTable& t = Formats();
    std::lock_guard guard(t.lock);
    if (target.dc.hwnd) {
        // A window keeps the format it was first given. Setting the same one again succeeds
        // without touching the table, through whichever DC of the window the call comes.
        auto it = t.windows.find(target.dc.hwnd);
        if (it != t.windows.end()) {
            if (it->second == format) return TRUE;
            SetLastError(ERROR_INVALID_PIXEL_FORMAT);
            return FALSE;
        }
        // Sweeping just before a new window is added keeps dead entries from piling up, while
        // repeated calls for a known window skip the cost.
        DropGone(t);
        t.windows[target.dc.hwnd] = format;
    } else {
        DropGone(t);
        t.dcs[hdc] = format;
    }
    return TRUE;
}

PLATFORM_API int WINAPI GetPixelFormat(HDC hdc) {
    // The DC's facts are enough here, since the answer comes from the table and no target has to
    // be described.
    const DcFacts facts = FactsOf(hdc);
    if (!facts.valid) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    const int format = FormatOf(hdc, facts);
    // A valid DC without a format also returns 0; this error tells it apart from a bad handle.
    if (!format) SetLastError(ERROR_INVALID_PIXEL_FORMAT);
    return format;
}
}
