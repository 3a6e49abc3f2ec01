// The clipboard through the X selection CLIPBOARD. When this program empties the clipboard,
// the hidden window of the emptying thread's connection becomes the selection's owner and
// that thread's message loop serves other programs' requests from the in-process clipboard
// (read through wm::ClipboardSource): TARGETS, TIMESTAMP, UTF8_STRING/TEXT/STRING for the
// text formats, text/html for "HTML Format", and every registered format under its own
// name. Asking another owner converts the selection into a format of ours, with a bounded
// wait. Large data moves incrementally (INCR) both ways. Internal to platform/drivers/x11.
//
// Serving a large block (state per requestor and property):
//   request --Serve: INCR property, SelectionNotify--> waiting
//   waiting --property deleted (Step): next chunk--> waiting
//   waiting --property deleted, all sent (Step): empty chunk--> done
//   waiting --no deletion within kTransferTimeout (Expire)--> dropped
#pragma once

#include <mutex>
#include <unordered_set>
#include <vector>

#include "platform/drivers/x11/x11_connection.h"

namespace platform::drivers::x11 {

class SelectionClipboard {
public:
    static constexpr DWORD kFetchTimeout = 2000;    // ms without an answer before a fetch fails
    static constexpr DWORD kTransferTimeout = 5000; // ms a requestor may leave a chunk unread
    static constexpr std::size_t kMaxFetch = 64u << 20;

    // This program took the clipboard on the calling thread's connection.
    void Acquire(Connection& conn);
    // Another owner's data as `format` (CF_TEXT, CF_UNICODETEXT or a registered format);
    // false when there is no other owner, it refused, or it did not answer in time.
    bool Fetch(Connection& conn, UINT format, std::vector<BYTE>* data);
    // The formats of ours another owner offers (its TARGETS): text as CF_UNICODETEXT, the
    // formats this program registered under their names. False when there is no other
    // owner or it did not answer in time.
    bool Formats(Connection& conn, std::vector<UINT>* formats);
    // A SelectionRequest, SelectionClear or PropertyNotify of the clipboard's; false for
    // any other event.
    bool HandleEvent(Connection& conn, XEvent& event);
    // Drops the connection's transfers that stalled.
    void Expire(Connection& conn);
    // The connection stops being used by its thread.
    void Forget(Connection& conn);

private:
    struct Reply {
        Atom type = 0;
        int format = 8;
        std::vector<unsigned char> bytes; // format 8
        std::vector<long> values;         // format 32, as Xlib takes them
    };
    struct Transfer {
        Connection* conn;
        Window requestor;
        Atom property;
        Atom type;
        std::vector<unsigned char> bytes;
        std::size_t sent;
        unsigned long long lastActivity;
    };

    // What asking another owner for a target gave.
    enum class Answer { Data, Refused, Silent }; // Silent: no other owner, or no answer in time

    // Asks the selection's owner (another program, or another thread of ours) for `target`,
    // with a bounded wait; large answers are read incrementally.
    Answer Convert(Connection& conn, Atom target, Atom* type, std::vector<unsigned char>* bytes);
    bool Serve(Connection& conn, const XSelectionRequestEvent& request);
    bool Produce(Connection& conn, Atom target, Reply* reply);
    bool Step(Connection& conn, const XPropertyEvent& event);
    void Lost(Connection& conn);
    bool ReadIncremental(Connection& conn, Window window, std::vector<unsigned char>* bytes);
    bool Ours(Window window);

    std::mutex lock_; // guards everything below
    Connection* owner_ = nullptr;
    Time ownedSince_ = 0;
    std::unordered_set<Window> hidden_; // hidden windows of our connections
    std::vector<Transfer> transfers_;
};

} // namespace platform::drivers::x11
