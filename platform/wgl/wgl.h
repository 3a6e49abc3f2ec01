// OpenGL rendering contexts on device contexts: pixel formats, contexts, making them current
// and showing what they drew. OpenGL itself is the system's (Mesa): code above the layer
// includes <GL/gl.h>, <GL/glu.h> and GLEW itself, after "platform/windows.h" (the layer's
// APIENTRY must come first, as the system headers expect).
//
// Two kinds of context, chosen by the device context a format is set on:
//   window     a window whose client area is its whole window (no frame drawn by the layer)
//              on a display with GLX: the context draws straight onto the window, with the
//              window's double-buffered visual; SwapBuffers shows the back buffer.
//   offscreen  every other DC with pixels (a memory DC with a colour bitmap, a printer's page,
//              a framed window, a window of the display-less driver): the context draws into
//              a single-buffered off-screen buffer of the DC's size, which is loaded with the
//              DC's pixels when the context is made current on it (so GL draws over what the
//              DC shows, as on a bitmap GL and GDI share) and copied back into them at
//              SwapBuffers, at wglMakeCurrent (leaving this DC or releasing it) and at
//              wglDeleteContext of the current context. Both copies touch only where GDI may
//              draw on the DC (its clip region included). GDI drawing on the DC while the
//              context is current there is overwritten by the next copy back.
// Each DC offers one pixel format (number 1): the window kind's is double-buffered
// (PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER), the offscreen kind's single-
// buffered (PFD_DRAW_TO_WINDOW | PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI | PFD_SUPPORT_OPENGL).
// Both always have a depth buffer, whatever depth a request asks for.
//
// Threads. A context is current on at most one thread at a time, and may move between
// threads. A window-kind context talks to the display through the connection of the thread
// that created it (each thread making contexts has its own), wherever it is made current.
#pragma once

#include "platform/types.h"

PLATFORM_DECLARE_HANDLE(HGLRC);
// Any entry point; a function type without arguments or result, so that casting it to the
// entry point's real type draws no warning.
using PROC = void (*)();

#define ERROR_BUSY 170L
#define ERROR_INVALID_PIXEL_FORMAT 2000L

// Pixel types.
#define PFD_TYPE_RGBA 0
#define PFD_TYPE_COLORINDEX 1

// Layer types.
#define PFD_MAIN_PLANE 0

// Flags.
#define PFD_DOUBLEBUFFER 0x00000001
#define PFD_STEREO 0x00000002
#define PFD_DRAW_TO_WINDOW 0x00000004
#define PFD_DRAW_TO_BITMAP 0x00000008
#define PFD_SUPPORT_GDI 0x00000010
#define PFD_SUPPORT_OPENGL 0x00000020
// Only in requests to ChoosePixelFormat.
#define PFD_DEPTH_DONTCARE 0x20000000
#define PFD_DOUBLEBUFFER_DONTCARE 0x40000000
#define PFD_STEREO_DONTCARE 0x80000000

struct PIXELFORMATDESCRIPTOR {
    WORD nSize;
    WORD nVersion;
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits; // red + green + blue, without alpha
    BYTE cRedBits;
    BYTE cRedShift;
    BYTE cGreenBits;
    BYTE cGreenShift;
    BYTE cBlueBits;
    BYTE cBlueShift;
    BYTE cAlphaBits;
    BYTE cAlphaShift;
    BYTE cAccumBits;
    BYTE cAccumRedBits;
    BYTE cAccumGreenBits;
    BYTE cAccumBlueBits;
    BYTE cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
};
using PPIXELFORMATDESCRIPTOR = PIXELFORMATDESCRIPTOR*;
using LPPIXELFORMATDESCRIPTOR = PIXELFORMATDESCRIPTOR*;

extern "C" {
// The DC's format that has every capability the request asks for: the pixel type, the flags
// PFD_DRAW_TO_WINDOW, PFD_DRAW_TO_BITMAP, PFD_SUPPORT_GDI and PFD_SUPPORT_OPENGL when set, and
// double buffering and stereo as set or clear (unless the ..._DONTCARE flag is given); colour,
// depth and stencil sizes are preferences. 0 when the DC has none such (or no format at all);
// callers then describe format 1 and set it.
PLATFORM_API int WINAPI ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* ppfd);
// Fills at most nBytes of *ppfd (may be null) with format iPixelFormat of the DC; answers the
// number of formats the DC has (0 on failure: not a DC, no OpenGL for it, no such format).
PLATFORM_API int WINAPI DescribePixelFormat(HDC hdc, int iPixelFormat, UINT nBytes,
                                            LPPIXELFORMATDESCRIPTOR ppfd);
// Sets the format of a window (every DC of it) or of a DC that is not a window's; ppfd is
// not looked at. A window's format is set once: setting the same again succeeds, another
// one fails.
PLATFORM_API BOOL WINAPI SetPixelFormat(HDC hdc, int format, const PIXELFORMATDESCRIPTOR* ppfd);
// The format set on the DC's window or on the DC, 0 when none is.
PLATFORM_API int WINAPI GetPixelFormat(HDC hdc);

// A context for DCs with the pixel format of hdc (which must have one); null on failure.
PLATFORM_API HGLRC WINAPI wglCreateContext(HDC hdc);
// Makes hglrc the calling thread's current context, drawing on hdc (which must have the
// context's kind of format); a null hglrc releases the current one (hdc is then not looked
// at). A context current on another thread is refused (ERROR_BUSY). On any failure the thread
// is left with no current context.
PLATFORM_API BOOL WINAPI wglMakeCurrent(HDC hdc, HGLRC hglrc);
PLATFORM_API HGLRC WINAPI wglGetCurrentContext();
PLATFORM_API HDC WINAPI wglGetCurrentDC();
// Deletes a context; the calling thread's current one is released first. FALSE for a context
// current on another thread.
PLATFORM_API BOOL WINAPI wglDeleteContext(HGLRC hglrc);
// The entry point of an OpenGL function for the current context; null without one. The GL
// library answers an entry point for any "gl" name, so callers check the extension string.
PLATFORM_API PROC WINAPI wglGetProcAddress(LPCSTR name);
// Shows what the calling thread's current context drew on hdc (or on another DC of its window):
// the window kind swaps its buffers, the offscreen kind copies its picture into the DC. With
// no context current on that DC, nothing happens: TRUE when the DC has a pixel format.
PLATFORM_API BOOL WINAPI SwapBuffers(HDC hdc);
}
