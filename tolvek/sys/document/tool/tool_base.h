// sys::ToolBase: the interface of the tools that receive the view's mouse, key and text
// input on the UI thread. Exactly one tool is current per document; the document installs
// tools (sys::DocumentA::SetTool) and routes its view input to the current one.
//
// Eleven virtual operations in their binding order, the destructor first. The tool classes
// themselves (the default tool, the orbit tool and the prompt tools) derive from it.
#pragma once

namespace sys {

class DocumentA;
class GLContext;

class ToolBase {
public:
    ToolBase() = default;
    ToolBase(const ToolBase&) = delete;
    ToolBase& operator=(const ToolBase&) = delete;

    // 0
    virtual ~ToolBase() = default;
    // 1: the tool has just become current: it sets up the view (prompt text, rubber cursor,
    // selection).
    virtual void Activate() = 0;
    // 2: the tool is being replaced. True when the document owns the tool and deletes it;
    // false when it only forgets it (a prompt's tool, which lives on the command thread's
    // stack, records status 0 if it is still waiting and signals its prompt).
    virtual bool Cancel() = 0;
    // 3-6: flags bit 0 left, bit 1 right, bit 4 middle; (x, y) window pixels. The result
    // asks for a redraw.
    virtual bool OnButtonDown(int flags, int x, int y) = 0;
    virtual bool OnButtonUp(int flags, int x, int y) = 0;
    virtual bool OnMouseMove(int flags, int x, int y) = 0;
    virtual bool OnDoubleClick(int flags, int x, int y) = 0;
    // 7: a key the view forwards to tools (Esc, Tab, Backspace, Delete, Space, arrows, F1-F3).
    virtual void OnKey(int key) = 0;
    // 8: 0 crosshair with a gap and a small box, 1 small pick box, 2 full crosshair.
    virtual int CursorKind() = 0;
    // 9: the address of a static tag of the tool's class, by which the view tells the
    // default, orbit and edge tools apart.
    virtual const void* TypeTag() = 0;
    // 10: text typed in the view's typing box and confirmed with Enter.
    virtual void OnText(const wchar_t* text) = 0;

    // Set by the document each time it installs the tool, before Activate.
    DocumentA* document = nullptr;
    GLContext* glContext = nullptr;
};

} // namespace sys
