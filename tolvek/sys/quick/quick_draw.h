// sys::QuickDraw: the quick sketch canvas and the contracts nested in it (renderer, in-place
// text box, sketch item, tool, jig and grip list).
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class Tool_Default;

// The host only makes renderers and text boxes for a canvas and never makes a canvas itself:
// the canvas's operations are defined in the plug-ins' build of the library alone
// (tolvek/sys/quickcanvas/). The nested contracts live in their own headers:
//   IRender ................... tolvek/sys/quick/quick_render.h
//   ITextBox .................. tolvek/sys/quick/quick_text_box_interface.h
//   IShape .................... tolvek/sys/quick/quick_shape.h
//   IAction, DrawJig, IGripList tolvek/sys/quick/quick_action.h
//
// Threads: everything runs on the UI thread that owns the window, except a command function
// (its own thread, talking to the canvas only through the prompts) and the hover search (its
// own thread, reporting only by posting to the window).
class QuickDraw {
public:
    class IRender;
    class ITextBox;
    class IShape;
    class IGripList;
    class IAction;
    class DrawJig;

    using CommandFunction = void (*)(QuickDraw*);
    using Filter = bool (*)(IShape*);

    // Entry flags.
    static constexpr std::uint32_t kHidden = 1;   // being dragged: neither drawn nor hit
    static constexpr std::uint32_t kRemoved = 2;  // kept for undo until Clear
    static constexpr std::uint32_t kSelected = 4;

    struct ShapeEntry {
        IShape* shape = nullptr;
        std::uint32_t flags = 0;
    };

    struct Grip {
        Point2d position;
        void* data = nullptr;
        int kind = 0; // 1 round, else square
        IShape* owner = nullptr;
        bool lineOnly = false;
    };

    // Laid out as the renderer's snap-marker record.
    struct HoverResult {
        int kind = 0;
        Point2d point;
    };

    // Kind 1 added and 2 removed name the entry; kind 3 modified holds the live item and the
    // copy of the state to bring back, owned by the record.
    struct UndoOperation {
        std::uint8_t kind = 0;
        ShapeEntry* entry = nullptr;
        IShape* live = nullptr;
        IShape* copy = nullptr;
    };

    struct UndoRecord {
        std::vector<UndoOperation> operations;
        std::uint8_t view[128] = {};
        double pixelSize = 0.0;
    };

    class UndoStack {
    public:
        UndoStack() = default;
        UndoStack(const UndoStack&) = delete;
        UndoStack& operator=(const UndoStack&) = delete;
        ~UndoStack() { Clear(); }

        // Moves the top record of `from` onto `to`, turning it round; false when from is empty.
        static bool Apply(UndoStack& from, IRender* renderer, UndoStack& to);
        void Clear();
        bool Empty() const { return records.empty(); }
        std::size_t Size() const { return records.size(); }

        std::vector<std::unique_ptr<UndoRecord>> records;
    };

    // A worker thread of the canvas. Stop asks it to end and waits for it to return by
    // itself: it is never cut off, so it cannot die holding a lock or a half-built result.
    struct WorkerThread {
        HANDLE handle = nullptr;
        std::atomic<DWORD> id{0};
        std::atomic<bool> stopWanted{false};

        // Started and not yet returned.
        bool Running() const;
        // Posts `message` (when not 0) to the thread, clears the id, waits while running
        // messages sent to this thread, and closes the handle.
        void Stop(UINT message);
    };

    struct TextImage {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
        bool Empty() const { return width == 0 || height == 0; }
        void Reset() {
            width = height = 0;
            pixels.clear();
        }
    };

    class ShapeIterator {
    public:
        ShapeIterator(const QuickDraw* canvas, std::size_t index) : canvas_(canvas), index_(index) {}
        ShapeIterator& Next();
        IShape* Shape() const;
        bool NotEqual(const ShapeIterator& other) const {
            return canvas_ != other.canvas_ || index_ != other.index_;
        }

    private:
        const QuickDraw* canvas_;
        std::size_t index_;
    };

    // The message that the canvas's threads send and post to its window.
    static UINT InvokeMessage();
    // What the hover thread finds in its queue when it is asked to stop.
    static constexpr UINT kStopHoverMessage = 0x0400 + 1;
    // The host's renderer message: code 2 makes one for a window, 3 deletes it.
    static constexpr UINT kRendererMessage = 0x414;

    QuickDraw();
    QuickDraw(const QuickDraw&) = delete;
    QuickDraw& operator=(const QuickDraw&) = delete;
    ~QuickDraw();

    void Attach(HWND window, int flags);
    void Detach();
    void Clear();
    HWND Window() const { return window; }

    void AddShape(IShape* shape);
    void RemoveShape(IShape* shape);
    void ForEachShape(bool (*fn)(IShape*, void*), void* user);
    ShapeIterator ShapesBegin() const;
    ShapeIterator ShapesEnd() const { return ShapeIterator(this, shapes.size()); }

    void Redraw();
    void ZoomExtents();
    Point2d ScreenToWorld(int x, int y);
    POINT WorldToScreen(const Point2d& p);
    Point2d CursorToWorld(int x, int y);
    void* HitTestAt(void* (*fn)(void* user, IRender* pick), void* user, const Point2d& world);
    // The items fn draws into a pick renderer over the world box (a box of no size is tested
    // as HitTestAt's point): out is emptied, then holds them; true when it holds any. False
    // without a window renderer, fn, user or a box.
    bool HitTestInBox(void* (*fn)(void* user, IRender* pick), void* user, const Bound2d& box,
                      std::vector<std::intptr_t>& out);
    // The first item of HitTestInBox, or null.
    void* HitTestFirstInBox(void* (*fn)(void* user, IRender* pick), void* user, const Bound2d& box);

    ShapeEntry* PickShape(const RECT& box, bool gatherGrips, bool clearFirst, Filter filter);
    int PickShapes(const RECT& box, bool window, bool gatherGrips, Filter filter);
    bool ClearSelection();
    IShape* ShapeAt(const Point2d& world, Filter filter);

    void GetGrip(IShape* shape);
    void DrawGrips();
    bool HitGrip(int x, int y);
    void DropGrip(int x, int y);
    void ApplyGripText(const wchar_t* text, int length);

    bool BeginTextEdit(int x, int y);
    void EndTextEdit(bool commit);

    void OnCommandChar(wchar_t ch);
    bool SubmitCommandText(bool pass);
    void SetTipText(const wchar_t* text);
    static void RenderTextImage(HWND window, HFONT* font, const wchar_t* text, bool framed, TextImage& image);

    void BeginRecord();
    void EndRecord();
    void RecordModify(IShape* shape);
    void RecordReplace(IShape* live, IShape* oldCopy);
    bool Undo();
    bool Redo();

    void RunCommand(CommandFunction fn, bool repeatable);
    void StopCommand();
    void StartHoverThread();
    void StopHoverThread();
    bool CommandRunning() const { return commandThread.Running(); }
    bool HoverRunning() const { return hoverThread.Running(); }
    // The hover thread's search; posts what it finds.
    void HoverSearch();
    // Shows a result that HoverSearch posted, unless its search was stopped since; false then.
    bool TakeHover(LPARAM posted);
    // Whether the hover thread has been asked to stop (its queue or the flag).
    bool HoverStopWanted();

    // Prompts, made from the command thread only (0 cancelled, 1 answered with the mouse,
    // 2 typed).
    int GetPointWithJig(const wchar_t* prompt, DrawJig* jig, Point2d* out, std::wstring* outText);
    int GetPoint(const wchar_t* prompt, Point2d* out, std::wstring* outText);
    int GetPointWithBase(const wchar_t* prompt, const Point2d& base, Point2d* out, std::wstring* outText);
    int GetShape(const wchar_t* prompt, Filter filter, IShape** out, Point2d* outPoint, std::wstring* outText);
    int GetShapes(const wchar_t* prompt, Filter filter, std::vector<IShape*>* out, std::wstring* outText,
                  Bound2d* outBox);

    void CreateDefaultTool(int flags);
    std::intptr_t Invoke(int wParam, void* lParam);

    // Hooks of derived canvases.
    virtual void DrawUnder(IRender* renderer, bool forExtents);
    virtual void DrawOver(IRender* renderer, bool forExtents);
    virtual void OnSelectionChanged(int count);
    virtual void OnShapePicked(IShape* shape, const Point2d& world);
    virtual void OnLine(const Point2d& from, const Point2d& to, double tolerance);

    // Window input, also reached directly by the tools.
    bool OnKeyDown(UINT vk);
    void OnChar(wchar_t ch);
    void OnMouseMove(int keyFlags, int x, int y);
    void OnButtonDown(int button, int x, int y);
    void OnButtonUp(int button, int x, int y);
    void OnDoubleClick(int button, int x, int y);
    void OnMouseWheel(int keyFlags, int delta, int screenX, int screenY);
    void OnMouseLeave() { focusOnEnter = true; }
    bool UpdateCursor();
    void OnInvoke(WPARAM wParam, LPARAM lParam);

    // The action that gets the mouse: the installed prompt, else the default tool.
    IAction* Receiver() const;
    // Empties typed text and both images, drops the jig and closes the text box unsaved.
    void ResetInput();
    double PixelSize();
    // The host's main window, which makes the renderers (null without an application).
    static HWND MainWindow();

    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR data);

    bool snapEnabled = true;
    std::vector<std::unique_ptr<ShapeEntry>> shapes;
    std::vector<ShapeEntry*> selection;
    std::vector<ShapeEntry*> preselection;
    bool userSelection = false;
    IRender* renderer = nullptr;
    std::unique_ptr<Tool_Default> defaultTool;
    IAction* action = nullptr;
    ITextBox* textBox = nullptr;
    // Read by the hover search on its own thread.
    std::atomic<DrawJig*> jig{nullptr};
    HWND window = nullptr;
    HFONT tipFont = nullptr;
    bool focusOnEnter = true;
    int tolerance = 5;
    int pickHalfSize = 6;
    HoverResult hover;
    // The search that a posted result must come from to be shown: counted up at every stop.
    std::uint32_t hoverSearch = 0;
    std::atomic<CommandFunction> command{nullptr};
    CommandFunction repeatCommand = nullptr;
    WorkerThread commandThread;
    WorkerThread hoverThread;
    std::deque<Grip> grips; // a deque: the dragged grip and the items keep pointers into it
    Grip* draggedGrip = nullptr;
    bool zoomOnFirstPaint = false;
    POINT panAnchor{};
    TextImage tipImage;
    TextImage typedImage;
    std::wstring typedText;
    UndoRecord* currentRecord = nullptr;
    UndoStack undoStack;
    UndoStack redoStack;
    // The event of the prompt that waits now; a stop signals it so that the waiting command
    // returns instead of waiting for ever.
    std::atomic<HANDLE> promptEvent{nullptr};
};

} // namespace sys
