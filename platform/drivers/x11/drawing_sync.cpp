// Syncing the connections that drew before pixels are read through another.
#include "platform/drivers/x11/drawing_sync.h"

#include <algorithm>

namespace platform::drivers::x11 {

void DrawingSync::Drew(const std::shared_ptr<Connection>& conn) {
    if (!conn) return;
    std::lock_guard guard(lock_);
    const bool listed = std::any_of(drawn_.begin(), drawn_.end(),
                                    [&](const std::weak_ptr<Connection>& w) { return w.lock() == conn; });
    if (!listed) drawn_.push_back(conn);
}

void DrawingSync::BeforeRead(const Connection* reader) {
    std::vector<std::shared_ptr<Connection>> toSync;
    {
        std::lock_guard guard(lock_);
        std::vector<std::weak_ptr<Connection>> keep;
        for (std::weak_ptr<Connection>& w : drawn_) {
            std::shared_ptr<Connection> conn = w.lock();
            if (!conn) continue; // closed: whatever it sent was handled before it went
            if (conn.get() == reader)
                keep.push_back(std::move(w)); // still owed to readers on other connections
            else
                toSync.push_back(std::move(conn));
        }
        drawn_ = std::move(keep);
    }
    // A connection that draws again meanwhile lists itself again; what it queued before it
    // said so is in the round trip below.
    for (const std::shared_ptr<Connection>& conn : toSync)
        XSync(conn->display, False);
}

} // namespace platform::drivers::x11
