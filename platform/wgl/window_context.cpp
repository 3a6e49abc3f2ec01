// Contexts that draw straight onto a window's X window through GLX.
#include "platform/wgl/gl_context.h"
#include "platform/wgl/glx_connection.h"

namespace platform::wgl {

namespace {

// Shares ownership of the connection, so it is still there when the destructor destroys the
// context through it. A copy would destroy the same context twice.
class WindowContext final : public GlContext {
public:
    WindowContext(std::shared_ptr<GlxConnection> conn, void* context, unsigned long visualId)
        : conn_(std::move(conn)), context_(context), visualId_(visualId) {}
    ~WindowContext() override { conn_->DestroyContext(context_); }
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;

    // The visual must be the one the context was made for, as GLX refuses a drawable that does not
    // match.
    bool Accepts(const Target& target) const override {
        return target.kind == TargetKind::Window && target.visualId == visualId_;
    }
    bool Bind(const Target& target) override {
        if (!conn_->MakeCurrent(target.xid, context_)) return false;
        // Recorded only after success, so a failed bind gives Present no new window.
        xid_ = target.xid;
        return true;
    }
    void Unbind() override {
        conn_->Release();
        xid_ = 0;
    }
    void Present(HDC) override {
        if (xid_) conn_->SwapBuffers(xid_);
    }
    // Drawing goes straight to the window, so there is no picture to copy on leaving.
    void Leave(HDC) override {}
    PROC ProcAddress(const char* name) override { return GlxConnection::ProcAddress(name); }

private:
    std::shared_ptr<GlxConnection> conn_; // the connection the context was made on
    void* context_;                       // GLXContext
    unsigned long visualId_;
    unsigned long xid_ = 0; // the window it is current on
};

} // namespace

// Null when there is no connection or no context can be made for the visual.
std::unique_ptr<GlContext> CreateWindowContext(const Target& target) {
    std::shared_ptr<GlxConnection> conn = GlxConnection::ForThisThread();
    if (!conn) return nullptr;
    void* context = conn->CreateContext(target.visualId);
    if (!context) return nullptr;
    return std::make_unique<WindowContext>(std::move(conn), context, target.visualId);
}

} // namespace platform::wgl
