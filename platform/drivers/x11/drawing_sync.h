// Which of the driver's connections have sent drawing that the server may not have done yet.
// Internal to platform/drivers/x11.
//
// X keeps requests in order only within one connection. A picture drawn through one
// connection and read back through another can be read before the server has drawn it: a
// child window of another thread read inside its parent, the screen read through the
// service connection, a test that looks at the server through a connection of its own. So
// whatever draws says so here, and whatever reads first waits until the server has handled
// the drawing of every other connection (one round trip each, only for connections that
// drew since their last sync).
//
// A connection belongs to its thread, but Xlib is made thread-safe before the first one is
// opened (XInitThreads, x11_driver.cpp), so any thread may sync it: XSync takes the
// connection's own lock. Events it reads on the way stay in that connection's queue, where
// the owning thread's wait finds them (x11_events.cpp waits in short slices for this).
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/drivers/x11/x11_connection.h"

namespace platform::drivers::x11 {

class DrawingSync {
public:
    // Drawing was queued on `conn` (it may not even have left the process yet).
    void Drew(const std::shared_ptr<Connection>& conn);
    // Returns once the server has handled everything the connections that drew had queued,
    // except `reader`'s own, which comes before its reads anyway (null: every connection).
    void BeforeRead(const Connection* reader);

private:
    std::mutex lock_; // guards drawn_; never held during a round trip
    std::vector<std::weak_ptr<Connection>> drawn_;
};

} // namespace platform::drivers::x11
