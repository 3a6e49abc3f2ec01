// Owning, serving and fetching the CLIPBOARD selection.
#include "platform/drivers/x11/x11_clipboard.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/drivers/x11/clipboard_formats.h"
#include "platform/kernel/timing.h"
#include "platform/kernel/unicode_text.h"
#include "platform/user/clipboard.h"

namespace platform::drivers::x11 {

namespace {

constexpr UINT kFirstRegisteredFormat = 0xC000;
constexpr wchar_t kHtmlFormat[] = L"HTML Format";

// Blocks above this size move in chunks of half of it. A request may carry at most
// XMaxRequestSize 4-byte units; half of that leaves room for the request itself.
std::size_t IncrementalLimit(Display* display) {
    const long units = XMaxRequestSize(display);
    return static_cast<std::size_t>(std::clamp(units, 4096L, 65535L)) * 2;
}

bool HasFormat(const std::vector<UINT>& formats, UINT format) {
    return std::find(formats.begin(), formats.end(), format) != formats.end();
}

std::optional<std::vector<BYTE>> Block(UINT format) {
    const wm::ClipboardSource& source = wm::CurrentClipboardSource();
    std::vector<BYTE> bytes;
    if (!source.data || !source.data(format, &bytes)) return std::nullopt;
    return bytes;
}

// The clipboard's text as UTF-8: its wide text, else its ANSI text.
std::optional<std::string> ClipboardText(const std::vector<UINT>& formats) {
    if (HasFormat(formats, CF_UNICODETEXT))
        if (auto block = Block(CF_UNICODETEXT)) return Utf8FromUnicodeBlock(*block);
    if (HasFormat(formats, CF_TEXT))
        if (auto block = Block(CF_TEXT)) return Utf8FromAnsiBlock(*block);
    return std::nullopt;
}

std::string AtomName(Display* display, Atom atom) {
    std::string name;
    if (char* text = XGetAtomName(display, atom)) {
        name = text;
        XFree(text);
    }
    return name;
}

enum class Read { Done, Missing, Failed };

// Reads a whole property and deletes it. Values of format 16 and 32 are packed as 16- and
// 32-bit numbers. Failed when it grows past `cap` or the server's answer does not add up.
Read ReadProperty(Display* display, Window window, Atom property, std::size_t cap, Atom* type,
                  std::vector<unsigned char>* out) {
    out->clear();
    *type = 0;
    long offset = 0; // in 4-byte units, as the request counts
    constexpr long kChunk = 1 << 16;
    for (;;) {
        Atom got = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, offset, kChunk, False, AnyPropertyType, &got,
                               &format, &count, &after, &data) != Success) {
            return Read::Failed;
        }
        if (got == 0) { // no such property
            if (data) XFree(data);
            return offset == 0 ? Read::Missing : Read::Failed;
        }
        std::size_t bytes = 0;
        bool ok = true;
        if (format == 8) {
            bytes = count;
            if (out->size() + count > cap)
                ok = false;
            else if (count)
                out->insert(out->end(), data, data + count);
        } else if (format == 16 || format == 32) {
            bytes = count * static_cast<std::size_t>(format / 8);
            if (out->size() + bytes > cap) {
                ok = false;
            } else {
                for (unsigned long i = 0; i < count; ++i) {
                    if (format == 16) {
                        const auto v = static_cast<std::uint16_t>(reinterpret_cast<const short*>(data)[i]);
                        const auto* p = reinterpret_cast<const unsigned char*>(&v);
                        out->insert(out->end(), p, p + 2);
                    } else {
                        const auto v = static_cast<std::uint32_t>(reinterpret_cast<const long*>(data)[i]);
                        const auto* p = reinterpret_cast<const unsigned char*>(&v);
                        out->insert(out->end(), p, p + 4);
                    }
                }
            }
        } else if (count != 0) {
            ok = false;
        }
        if (data) XFree(data);
        if (!ok) return Read::Failed;
        *type = got;
        if (after == 0) break;
        if (bytes == 0 || bytes % 4 != 0) return Read::Failed; // more is promised, yet nothing to step by
        offset += static_cast<long>(bytes / 4);
    }
    XDeleteProperty(display, window, property);
    return Read::Done;
}

} // namespace

// ---- owning ----

bool SelectionClipboard::Ours(Window window) {
    std::lock_guard guard(lock_);
    return window != 0 && hidden_.count(window) != 0;
}

void SelectionClipboard::Acquire(Connection& conn) {
    const Window hidden = conn.Hidden();
    {
        std::lock_guard guard(lock_);
        hidden_.insert(hidden);
    }
    // The ownership is stamped with a real server time (not CurrentTime), so that requests
    // made before it can be told apart.
    const Time stamp = conn.ServerTime(500);
    XSetSelectionOwner(conn.display, conn.atoms.clipboard, hidden, stamp);
    if (XGetSelectionOwner(conn.display, conn.atoms.clipboard) != hidden) return;
    std::lock_guard guard(lock_);
    owner_ = &conn;
    ownedSince_ = stamp;
}

void SelectionClipboard::Lost(Connection& conn) {
    {
        std::lock_guard guard(lock_);
        if (owner_ != &conn) return; // a newer owner of ours took over already
        owner_ = nullptr;
    }
    // When another thread of ours took the selection, the in-process clipboard holds its
    // data already; only another program's taking empties it.
    const Window now = XGetSelectionOwner(conn.display, conn.atoms.clipboard);
    if (Ours(now)) return;
    if (auto lost = wm::CurrentClipboardSource().lost) lost();
}

void SelectionClipboard::Forget(Connection& conn) {
    bool owned;
    {
        std::lock_guard guard(lock_);
        owned = owner_ == &conn;
        if (owned) owner_ = nullptr;
        transfers_.erase(std::remove_if(transfers_.begin(), transfers_.end(),
                                        [&](const Transfer& t) { return t.conn == &conn; }),
                         transfers_.end());
    }
    // Nobody serves this program's data once the owning thread's connection goes, so the
    // display's clipboard no longer carries it; the floor then reads other programs' data
    // again instead of keeping its own copy for good.
    if (owned)
        if (auto lost = wm::CurrentClipboardSource().lost) lost();
}

// ---- serving ----

bool SelectionClipboard::Produce(Connection& conn, Atom target, Reply* reply) {
    const Atoms& a = conn.atoms;
    const wm::ClipboardSource& source = wm::CurrentClipboardSource();
    const std::vector<UINT> formats = source.formats ? source.formats() : std::vector<UINT>{};

    if (target == a.targets) {
        reply->type = XA_ATOM;
        reply->format = 32;
        reply->values = {static_cast<long>(a.targets), static_cast<long>(a.timestamp)};
        if (HasFormat(formats, CF_UNICODETEXT) || HasFormat(formats, CF_TEXT)) {
            for (Atom t : {a.utf8String, static_cast<Atom>(XA_STRING), a.text})
                reply->values.push_back(static_cast<long>(t));
        }
        for (UINT format : formats) {
            if (format < kFirstRegisteredFormat || !source.formatName) continue;
            const std::wstring name = source.formatName(format);
            if (name.empty()) continue;
            const std::string utf8 = ToUtf8(name);
            reply->values.push_back(static_cast<long>(XInternAtom(conn.display, utf8.c_str(), False)));
            if (name == kHtmlFormat) reply->values.push_back(static_cast<long>(a.textHtml));
        }
        return true;
    }
    if (target == a.timestamp) {
        std::lock_guard guard(lock_);
        reply->type = XA_INTEGER;
        reply->format = 32;
        reply->values = {static_cast<long>(ownedSince_)};
        return true;
    }
    if (target == a.utf8String || target == a.text || target == XA_STRING) {
        const auto text = ClipboardText(formats);
        if (!text) return false;
        const std::string bytes = target == XA_STRING ? Latin1FromUtf8(*text) : *text;
        reply->type = target == XA_STRING ? static_cast<Atom>(XA_STRING) : a.utf8String;
        reply->bytes.assign(bytes.begin(), bytes.end());
        return true;
    }
    if (!source.formatOf) return false;
    if (target == a.textHtml) {
        const UINT html = source.formatOf(kHtmlFormat);
        if (!html || !HasFormat(formats, html)) return false;
        const auto block = Block(html);
        if (!block) return false;
        const std::string page = HtmlFromHtmlFormat(*block);
        if (page.empty()) return false;
        reply->type = a.textHtml;
        reply->bytes.assign(page.begin(), page.end());
        return true;
    }
    // A registered format under its own name. The name comes from the requestor: it is only
    // looked up, never registered.
    const std::string name = AtomName(conn.display, target);
    if (name.empty()) return false;
    const UINT format = source.formatOf(FromUtf8(name));
    if (format < kFirstRegisteredFormat || !HasFormat(formats, format)) return false;
    const auto block = Block(format);
    if (!block) return false;
    reply->type = target;
    reply->bytes.assign(block->begin(), block->end());
    return true;
}

bool SelectionClipboard::Serve(Connection& conn, const XSelectionRequestEvent& request) {
    const Atoms& a = conn.atoms;
    // Clients older than the ICCCM name no property: the target is used.
    const Atom property = request.property ? request.property : request.target;
    bool owned;
    {
        std::lock_guard guard(lock_);
        owned = owner_ == &conn && request.selection == a.clipboard &&
                (request.time == CurrentTime || request.time >= ownedSince_);
    }
    Reply reply;
    bool answered = owned && request.target != a.multiple && Produce(conn, request.target, &reply);
    if (answered) {
        Display* d = conn.display;
        if (reply.format == 32) {
            XChangeProperty(d, request.requestor, property, reply.type, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(reply.values.data()),
                            static_cast<int>(reply.values.size()));
        } else if (reply.bytes.size() > IncrementalLimit(d) && request.requestor != conn.Hidden()) {
            // Too big for one request: announce the size and hand it over chunk by chunk as
            // the requestor deletes the property.
            const long size = static_cast<long>(std::min<std::size_t>(reply.bytes.size(), 0x7FFFFFFF));
            XSelectInput(d, request.requestor, PropertyChangeMask);
            XChangeProperty(d, request.requestor, property, a.incr, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&size), 1);
            std::lock_guard guard(lock_);
            transfers_.push_back(Transfer{&conn, request.requestor, property, reply.type,
                                          std::move(reply.bytes), 0, GetTickCount64()});
        } else if (reply.bytes.size() <= 0x7FFFFFFF) {
            XChangeProperty(d, request.requestor, property, reply.type, 8, PropModeReplace,
                            reply.bytes.data(), static_cast<int>(reply.bytes.size()));
        } else {
            answered = false;
        }
    }
    XEvent notify{};
    notify.xselection.type = SelectionNotify;
    notify.xselection.send_event = True;
    notify.xselection.display = conn.display;
    notify.xselection.requestor = request.requestor;
    notify.xselection.selection = request.selection;
    notify.xselection.target = request.target;
    notify.xselection.property = answered ? property : 0;
    notify.xselection.time = request.time;
    XSendEvent(conn.display, request.requestor, False, NoEventMask, &notify);
    XFlush(conn.display);
    return true;
}

bool SelectionClipboard::Step(Connection& conn, const XPropertyEvent& event) {
    if (event.state != PropertyDelete) return false;
    Display* d = conn.display;
    std::lock_guard guard(lock_);
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const Transfer& t) {
        return t.conn == &conn && t.requestor == event.window && t.property == event.atom;
    });
    if (it == transfers_.end()) return false;
    Transfer& t = *it;
    const std::size_t chunk = IncrementalLimit(d) / 2;
    const std::size_t n = std::min(chunk, t.bytes.size() - t.sent);
    XChangeProperty(d, t.requestor, t.property, t.type, 8, PropModeReplace, t.bytes.data() + t.sent,
                    static_cast<int>(n));
    t.sent += n;
    t.lastActivity = GetTickCount64();
    if (n == 0) { // the empty chunk ends the transfer
        const Window requestor = t.requestor;
        transfers_.erase(it);
        const bool more = std::any_of(transfers_.begin(), transfers_.end(), [&](const Transfer& o) {
            return o.conn == &conn && o.requestor == requestor;
        });
        if (!more) XSelectInput(d, requestor, NoEventMask);
    }
    XFlush(d);
    return true;
}

void SelectionClipboard::Expire(Connection& conn) {
    const unsigned long long now = GetTickCount64();
    std::lock_guard guard(lock_);
    transfers_.erase(std::remove_if(transfers_.begin(), transfers_.end(),
                                    [&](const Transfer& t) {
                                        return t.conn == &conn && now - t.lastActivity > kTransferTimeout;
                                    }),
                     transfers_.end());
}

bool SelectionClipboard::HandleEvent(Connection& conn, XEvent& event) {
    switch (event.type) {
    case SelectionRequest:
        return Serve(conn, event.xselectionrequest);
    case SelectionClear:
        if (event.xselectionclear.selection != conn.atoms.clipboard) return false;
        Lost(conn);
        return true;
    case PropertyNotify:
        return Step(conn, event.xproperty);
    default:
        return false;
    }
}

// ---- fetching ----

bool SelectionClipboard::ReadIncremental(Connection& conn, Window window, std::vector<unsigned char>* bytes) {
    const Atom property = conn.atoms.transfer;
    bytes->clear();
    // Reading the INCR property deleted it, which asks the owner for the first chunk.
    XFlush(conn.display);
    const Connection::EventMatch chunkReady = [window, property](const XEvent& e) {
        return e.type == PropertyNotify && e.xproperty.window == window && e.xproperty.atom == property &&
               e.xproperty.state == PropertyNewValue;
    };
    const Connection::EventMatch serve = [window](const XEvent& e) {
        return e.type == SelectionRequest || (e.type == PropertyNotify && e.xproperty.window != window);
    };
    const auto served = [this, &conn](XEvent& e) { HandleEvent(conn, e); };
    for (;;) {
        XEvent event;
        if (!conn.TakeEvent(chunkReady, &event, GetTickCount64() + kFetchTimeout, serve, served))
            return false;
        Atom type = 0;
        std::vector<unsigned char> chunk;
        const Read read =
            ReadProperty(conn.display, window, property, kMaxFetch - bytes->size(), &type, &chunk);
        // A notice can be stale (the INCR property's own, or one for a chunk read already
        // when its notice comes): the property is gone then, and the next notice is awaited.
        if (read == Read::Missing) continue;
        if (read == Read::Failed) return false;
        XFlush(conn.display);
        if (chunk.empty()) return true;
        bytes->insert(bytes->end(), chunk.begin(), chunk.end());
    }
}

SelectionClipboard::Answer SelectionClipboard::Convert(Connection& conn, Atom target, Atom* type,
                                                       std::vector<unsigned char>* bytes) {
    const Atoms& a = conn.atoms;
    Display* d = conn.display;
    const Window window = conn.Hidden();
    {
        std::lock_guard guard(lock_);
        hidden_.insert(window);
    }
    const Window owner = XGetSelectionOwner(d, a.clipboard);
    if (owner == 0 || owner == window) return Answer::Silent; // nobody, or this thread itself

    const Atom property = a.transfer;
    const Atom clipboard = a.clipboard;
    const Connection::EventMatch answered = [window, clipboard, target](const XEvent& e) {
        return e.type == SelectionNotify && e.xselection.requestor == window &&
               e.xselection.selection == clipboard && e.xselection.target == target;
    };
    // While this thread waits it still serves the clipboard (another thread of ours may be
    // asking it at the same time).
    const Connection::EventMatch serve = [window](const XEvent& e) {
        return e.type == SelectionRequest || (e.type == PropertyNotify && e.xproperty.window != window);
    };
    const auto served = [this, &conn](XEvent& e) { HandleEvent(conn, e); };
    // An answer that came after an earlier request gave up is stale: no request is open now.
    XEvent stale;
    while (XCheckTypedWindowEvent(d, window, SelectionNotify, &stale)) {
    }
    XDeleteProperty(d, window, property);
    // CurrentTime: the layer cannot tell which input asked for the paste, and the time of an
    // older event would be refused by an owner that took the clipboard after it.
    XConvertSelection(d, clipboard, target, property, window, CurrentTime);
    XFlush(d);
    XEvent event;
    if (!conn.TakeEvent(answered, &event, GetTickCount64() + kFetchTimeout, serve, served))
        return Answer::Silent;
    if (event.xselection.property == 0) return Answer::Refused;
    if (ReadProperty(d, window, property, kMaxFetch, type, bytes) != Read::Done) return Answer::Refused;
    if (*type == a.incr && !ReadIncremental(conn, window, bytes)) return Answer::Silent;
    return Answer::Data;
}

bool SelectionClipboard::Fetch(Connection& conn, UINT format, std::vector<BYTE>* data) {
    const Atoms& a = conn.atoms;
    Display* d = conn.display;
    const bool text = format == CF_TEXT || format == CF_UNICODETEXT;
    std::vector<Atom> targets;
    if (text) {
        targets = {a.utf8String, XA_STRING};
    } else {
        const wm::ClipboardSource& source = wm::CurrentClipboardSource();
        if (format < kFirstRegisteredFormat || !source.formatName) return false;
        const std::wstring name = source.formatName(format);
        if (name.empty()) return false;
        targets = {XInternAtom(d, ToUtf8(name).c_str(), False)};
    }
    for (Atom target : targets) {
        Atom type = 0;
        std::vector<unsigned char> bytes;
        const Answer answer = Convert(conn, target, &type, &bytes);
        if (answer == Answer::Silent) return false;
        if (answer == Answer::Refused) continue; // try the next target
        if (!text) {
            data->assign(bytes.begin(), bytes.end());
            return true;
        }
        const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const std::string utf8 = target == XA_STRING ? Utf8FromLatin1(raw) : std::string(raw);
        *data = format == CF_TEXT ? AnsiBlockFromUtf8(utf8) : UnicodeBlockFromUtf8(utf8);
        return true;
    }
    return false;
}

bool SelectionClipboard::Formats(Connection& conn, std::vector<UINT>* formats) {
    const Atoms& a = conn.atoms;
    Atom type = 0;
    std::vector<unsigned char> bytes;
    if (Convert(conn, a.targets, &type, &bytes) != Answer::Data) return false;
    formats->clear();
    // A list of atoms, read as 32-bit values; whatever else the owner sent is no list.
    if (type != XA_ATOM || bytes.size() % 4 != 0) return true;
    std::vector<Atom> atoms;
    for (std::size_t i = 0; i + 4 <= bytes.size() && atoms.size() < 1024; i += 4) {
        std::uint32_t value;
        std::memcpy(&value, bytes.data() + i, 4);
        if (value != 0) atoms.push_back(value);
    }
    if (atoms.empty()) return true;
    std::vector<char*> names(atoms.size(), nullptr);
    if (!XGetAtomNames(conn.display, atoms.data(), static_cast<int>(atoms.size()), names.data())) {
        for (char* name : names)
            if (name) XFree(name);
        return true;
    }
    const wm::ClipboardSource& source = wm::CurrentClipboardSource();
    const auto add = [formats](UINT format) {
        if (format != 0 && std::find(formats->begin(), formats->end(), format) == formats->end())
            formats->push_back(format);
    };
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        if (names[i] == nullptr) continue;
        const Atom atom = atoms[i];
        if (atom == a.utf8String || atom == XA_STRING || atom == a.text) {
            add(CF_UNICODETEXT);
        } else if (source.formatOf) {
            // Only names this program registered are formats of ours; nothing is registered.
            const UINT format = source.formatOf(FromUtf8(names[i]));
            if (format >= kFirstRegisteredFormat) add(format);
        }
        XFree(names[i]);
    }
    return true;
}

} // namespace platform::drivers::x11
