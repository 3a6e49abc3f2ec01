// wglCreateContext, wglMakeCurrent, wglDeleteContext, the current context and DC,
// wglGetProcAddress and SwapBuffers.
//
// Contexts live in a table of handles that are never reused. Each thread records its current
// context and the DC it draws on; a context records the thread it is current on, under the
// table's lock, so that it is current on one thread at most.
//
//   not current --wglMakeCurrent(hdc, rc)--> current on this thread, drawing on hdc
//   current ----wglMakeCurrent(other DC or context) / (null) / wglDeleteContext / thread end--> not current
// Leaving a DC (every arrow out of "current" but the thread's end) lets an offscreen context
// copy its picture into it.
#include <mutex>
#include <unordered_map>

#include "platform/kernel/error.h"
#include "platform/kernel/thread.h"
#include "platform/wgl/gl_context.h"
#include "platform/wgl/pixel_format.h"

namespace platform::wgl {

namespace {

struct ContextTable {
    std::mutex lock;
    std::unordered_map<HGLRC, std::shared_ptr<GlContext>> contexts;
    UINT_PTR next = 0x6C00;
};

ContextTable& Contexts() {
    static ContextTable table;
    return table;
}

std::shared_ptr<GlContext> Lookup(HGLRC handle) {
    ContextTable& t = Contexts();
    std::lock_guard guard(t.lock);
    auto it = t.contexts.find(handle);
    return it == t.contexts.end() ? nullptr : it->second;
}

void SetOwner(GlContext& context, DWORD owner) {
    std::lock_guard guard(Contexts().lock);
    context.owner = owner;
}

struct ThreadCurrent {
    std::shared_ptr<GlContext> context;
    HGLRC handle = nullptr;
    HDC hdc = nullptr;
    HWND hwnd = nullptr; // the DC's window, if any

    // A thread that ends with a context current lets it go, so that others may use it.
    ~ThreadCurrent() {
        if (!context) return;
        context->Unbind();
        SetOwner(*context, 0);
    }
};

thread_local ThreadCurrent current;

// Ends the calling thread's current context, if any.
void ReleaseCurrent() {
    if (!current.context) return;
    std::shared_ptr<GlContext> context = std::move(current.context);
    context->Leave(current.hdc);
    context->Unbind();
    SetOwner(*context, 0);
    current = {};
}

BOOL Fail(DWORD error) {
    ReleaseCurrent();
    SetLastError(error);
    return FALSE;
}

} // namespace

std::unique_ptr<GlContext> GlContext::Create(const Target& target) {
    switch (target.kind) {
    case TargetKind::Window:
        return CreateWindowContext(target);
    case TargetKind::Offscreen:
        return CreateOffscreenContext(target);
    case TargetKind::None:
        break;
    }
    return nullptr;
}

} // namespace platform::wgl

using namespace platform::wgl;

extern "C" {

PLATFORM_API HGLRC WINAPI wglCreateContext(HDC hdc) {
    const Target target = TargetOf(hdc);
    if (!target.dc.valid) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (target.kind == TargetKind::None || !FormatOf(hdc, target.dc)) {
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return nullptr;
    }
    std::unique_ptr<GlContext> made = GlContext::Create(target);
    if (!made) {
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return nullptr;
    }
    ContextTable& t = Contexts();
    std::lock_guard guard(t.lock);
    HGLRC handle = reinterpret_cast<HGLRC>(t.next);
    t.next += 4;
    t.contexts.emplace(handle, std::move(made));
    return handle;
}

PLATFORM_API BOOL WINAPI wglMakeCurrent(HDC hdc, HGLRC hglrc) {
    if (!hglrc) {
        ReleaseCurrent();
        return TRUE;
    }
    std::shared_ptr<GlContext> context = Lookup(hglrc);
    if (!context) return Fail(ERROR_INVALID_HANDLE);
    if (current.context == context && current.hdc == hdc) return TRUE;
    const Target target = TargetOf(hdc);
    if (!target.dc.valid) return Fail(ERROR_INVALID_HANDLE);
    if (!FormatOf(hdc, target.dc) || !context->Accepts(target)) return Fail(ERROR_INVALID_PIXEL_FORMAT);
    ReleaseCurrent();
    const DWORD me = GetCurrentThreadId();
    {
        ContextTable& t = Contexts();
        std::lock_guard guard(t.lock);
        if (!t.contexts.count(hglrc)) { // deleted meanwhile
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        if (context->owner) {
            SetLastError(ERROR_BUSY);
            return FALSE;
        }
        context->owner = me;
    }
    if (!context->Bind(target)) {
        SetOwner(*context, 0);
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return FALSE;
    }
    current.context = std::move(context);
    current.handle = hglrc;
    current.hdc = hdc;
    current.hwnd = target.dc.hwnd;
    return TRUE;
}

PLATFORM_API HGLRC WINAPI wglGetCurrentContext() {
    return current.handle;
}

PLATFORM_API HDC WINAPI wglGetCurrentDC() {
    return current.hdc;
}

PLATFORM_API BOOL WINAPI wglDeleteContext(HGLRC hglrc) {
    std::shared_ptr<GlContext> context = Lookup(hglrc);
    if (!context) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (current.context == context) ReleaseCurrent();
    {
        ContextTable& t = Contexts();
        std::lock_guard guard(t.lock);
        if (context->owner) {
            SetLastError(ERROR_BUSY);
            return FALSE;
        }
        t.contexts.erase(hglrc);
    }
    return TRUE; // the GL objects go with the last reference, here
}

PLATFORM_API PROC WINAPI wglGetProcAddress(LPCSTR name) {
    if (!current.context || !name) return nullptr;
    return current.context->ProcAddress(name);
}

PLATFORM_API BOOL WINAPI SwapBuffers(HDC hdc) {
    if (current.context) {
        const bool same = hdc == current.hdc || (current.hwnd && FactsOf(hdc).hwnd == current.hwnd);
        if (same) {
            current.context->Present(hdc);
            return TRUE;
        }
    }
    const DcFacts facts = FactsOf(hdc);
    if (!facts.valid) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!FormatOf(hdc, facts)) {
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return FALSE;
    }
    return TRUE;
}
}
