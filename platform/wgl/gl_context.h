// What stands behind an HGLRC: a context of one kind (gl_target.h), and the table of them.
// Internal to platform/wgl.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/wgl/gl_target.h"
#include "platform/wgl/wgl.h"

namespace platform::wgl {

class GlContext {
public:
    virtual ~GlContext() = default;

    // Made for a DC of this target; null on failure.
    static std::unique_ptr<GlContext> Create(const Target& target);

    // Whether the context can draw on a DC of this target.
    virtual bool Accepts(const Target& target) const = 0;
    // Current on the calling thread, drawing on the target; false on failure (nothing current).
    virtual bool Bind(const Target& target) = 0;
    // No longer current on the calling thread (which it is).
    virtual void Unbind() = 0;
    // SwapBuffers on hdc while current on the calling thread.
    virtual void Present(HDC hdc) = 0;
    // Leaving hdc (released, or current elsewhere next) while current on the calling thread.
    virtual void Leave(HDC hdc) = 0;
    virtual PROC ProcAddress(const char* name) = 0;

    // The thread it is current on, 0: none. Guarded by the table's lock.
    DWORD owner = 0;
};

std::unique_ptr<GlContext> CreateWindowContext(const Target& target);
std::unique_ptr<GlContext> CreateOffscreenContext(const Target& target);

// For an off-screen context current on the calling thread, whose draw buffer is width x
// height: LoadPicture draws the DC's pixels into it (windowPos is glWindowPos2i), StorePicture
// copies it into the DC's pixels. Both touch only where GDI may draw on the DC. `picture` is
// the caller's scratch buffer, kept between frames so that a redraw allocates nothing. `held`
// is what the draw buffer holds (empty: not known); LoadPicture draws nothing when the DC's
// pixels make that picture.
using WindowPosProc = void (*)(int x, int y);
void LoadPicture(HDC hdc, int width, int height, WindowPosProc windowPos, std::vector<std::uint32_t>& picture,
                 const std::vector<std::uint32_t>& held);
void StorePicture(HDC hdc, int width, int height, std::vector<std::uint32_t>& picture);

} // namespace platform::wgl
