// The canvas's life, its item list and its undo records.
#include <cstring>

#include "platform/windows.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/quick_shape.h"
#include "tolvek/sys/quick/quick_text_box_interface.h"
#include "tolvek/sys/quickcanvas/tool_default.h"

namespace sys {

QuickDraw::QuickDraw() = default;

QuickDraw::~QuickDraw() {
    Clear();
    Detach();
    if (tipFont != nullptr) DeleteObject(tipFont);
    tipFont = nullptr;
    defaultTool.reset();
}

UINT QuickDraw::InvokeMessage() {
    static const UINT message = RegisterWindowMessageW(L"QuickDraw_Ivoke");
    return message;
}

void QuickDraw::Attach(HWND w, int flags) {
    if (w == nullptr || !IsWindow(w)) return;
    if (window != nullptr && IsWindow(window)) throw "err";
    window = w;
    SetWindowSubclass(window, &QuickDraw::SubclassProc, 2, reinterpret_cast<DWORD_PTR>(this));
    CreateDefaultTool(flags);
    zoomOnFirstPaint = (flags & 2) != 0;
}

void QuickDraw::Detach() {
    // The hover search draws into a pick renderer of the renderer that goes here.
    StopHoverThread();
    if (renderer != nullptr) {
        if (textBox != nullptr) {
            renderer->Command(9, textBox);
            textBox = nullptr;
        }
        const HWND mainWindow = MainWindow();
        if (mainWindow != nullptr) SendMessageW(mainWindow, kRendererMessage, 3, reinterpret_cast<LPARAM>(renderer));
        renderer = nullptr;
    }
    if (window != nullptr && IsWindow(window)) RemoveWindowSubclass(window, &QuickDraw::SubclassProc, 2);
    window = nullptr;
}

void QuickDraw::ResetInput() {
    EndTextEdit(false);
    typedText.clear();
    jig = nullptr;
    tipImage.Reset();
    typedImage.Reset();
}

void QuickDraw::Clear() {
    command = nullptr;
    repeatCommand = nullptr;
    StopCommand();
    ResetInput();
    hover = HoverResult{};
    UpdateCursor();
    ClearSelection();
    if (defaultTool) defaultTool->Cancel();
    EndRecord();
    undoStack.Clear();
    redoStack.Clear();
    preselection.clear();
    for (auto& entry : shapes)
        delete entry->shape;
    shapes.clear();
    userSelection = false;
}

void QuickDraw::AddShape(IShape* shape) {
    if (shape == nullptr) throw "err";
    // The hover search walks the list without a lock; it must not see the list grow.
    StopHoverThread();
    shapes.push_back(std::make_unique<ShapeEntry>(ShapeEntry{shape, 0}));
    if (currentRecord != nullptr) currentRecord->operations.push_back({1, shapes.back().get(), nullptr, nullptr});
}

void QuickDraw::RemoveShape(IShape* shape) {
    for (auto& entry : shapes) {
        if (entry->shape != shape) continue;
        entry->flags = kRemoved;
        if (currentRecord != nullptr) currentRecord->operations.push_back({2, entry.get(), nullptr, nullptr});
    }
}

void QuickDraw::ForEachShape(bool (*fn)(IShape*, void*), void* user) {
    if (fn == nullptr) return;
    for (auto& entry : shapes)
        if ((entry->flags & kRemoved) == 0 && !fn(entry->shape, user)) return;
}

QuickDraw::ShapeIterator QuickDraw::ShapesBegin() const {
    ShapeIterator it(this, 0);
    if (!shapes.empty() && (shapes[0]->flags & kRemoved) != 0) it.Next();
    return it;
}

QuickDraw::ShapeIterator& QuickDraw::ShapeIterator::Next() {
    const auto& list = canvas_->shapes;
    do {
        ++index_;
    } while (index_ < list.size() && (list[index_]->flags & kRemoved) != 0);
    if (index_ > list.size()) index_ = list.size();
    return *this;
}

QuickDraw::IShape* QuickDraw::ShapeIterator::Shape() const {
    return index_ < canvas_->shapes.size() ? canvas_->shapes[index_]->shape : nullptr;
}

// ---- undo ----

void QuickDraw::BeginRecord() {
    EndRecord();
    auto record = std::make_unique<UndoRecord>();
    if (renderer != nullptr) {
        renderer->Command(13, &record->pixelSize);
        renderer->Command(15, record->view);
    }
    currentRecord = record.get();
    undoStack.records.push_back(std::move(record));
}

void QuickDraw::EndRecord() {
    if (currentRecord != nullptr && currentRecord->operations.empty() && !undoStack.Empty() &&
        undoStack.records.back().get() == currentRecord)
        undoStack.records.pop_back();
    currentRecord = nullptr;
}

void QuickDraw::RecordModify(IShape* shape) {
    if (currentRecord == nullptr || shape == nullptr) return;
    IShape* copy = shape->Clone(nullptr);
    if (copy == nullptr) return;
    currentRecord->operations.push_back({3, nullptr, shape, copy});
}

void QuickDraw::RecordReplace(IShape* live, IShape* oldCopy) {
    if (currentRecord == nullptr || live == nullptr || oldCopy == nullptr) return;
    if (live == oldCopy) throw "QuickDraw::AddRecord";
    currentRecord->operations.push_back({3, nullptr, live, oldCopy});
}

bool QuickDraw::UndoStack::Apply(UndoStack& from, IRender* renderer, UndoStack& to) {
    if (from.records.empty()) return false;
    std::unique_ptr<UndoRecord> record = std::move(from.records.back());
    from.records.pop_back();
    if (renderer != nullptr) {
        renderer->Command(14, &record->pixelSize);
        renderer->Command(16, record->view);
    }
    for (UndoOperation& op : record->operations) {
        if (op.kind == 1) {
            op.kind = 2;
            op.entry->flags = kRemoved;
        } else if (op.kind == 2) {
            op.kind = 1;
            op.entry->flags = 0;
        } else if (op.kind == 3) {
            IShape* now = op.live->Clone(nullptr);
            if (now == nullptr) continue; // an item that cannot copy itself keeps what it has
            op.copy->Clone(op.live);
            delete op.copy;
            op.copy = now;
        }
    }
    to.records.push_back(std::move(record));
    return true;
}

void QuickDraw::UndoStack::Clear() {
    for (auto& record : records)
        for (UndoOperation& op : record->operations)
            if (op.kind == 3) delete op.copy;
    records.clear();
}

bool QuickDraw::Undo() {
    EndRecord();
    StopCommand();
    ResetInput();
    ClearSelection();
    if (!UndoStack::Apply(undoStack, renderer, redoStack)) return false;
    Redraw();
    return true;
}

bool QuickDraw::Redo() {
    EndRecord();
    StopCommand();
    ResetInput();
    ClearSelection();
    if (!UndoStack::Apply(redoStack, renderer, undoStack)) return false;
    Redraw();
    return true;
}

// ---- hooks: nothing in the base ----

void QuickDraw::DrawUnder(IRender*, bool) {}
void QuickDraw::DrawOver(IRender*, bool) {}
void QuickDraw::OnSelectionChanged(int) {}
void QuickDraw::OnShapePicked(IShape*, const Point2d&) {}
void QuickDraw::OnLine(const Point2d&, const Point2d&, double) {}

} // namespace sys
