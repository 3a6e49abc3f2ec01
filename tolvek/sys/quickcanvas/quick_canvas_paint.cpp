// Painting, the view, picking, grips and the in-place text editor of the canvas.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/quick_shape.h"
#include "tolvek/sys/quick/quick_text_box_interface.h"
#include "tolvek/sys/quickgl/quick_gl_records.h"

namespace sys {

namespace {

// Renderer command 12.
void DrawGripRecord(QuickDraw::IRender* renderer, const QuickDraw::Grip& grip, int size, bool dragged) {
    quick::GripRecord record;
    record.position = grip.position;
    record.size = size;
    record.kind = grip.kind;
    record.marked = dragged ? 1 : 0;
    renderer->Command(12, &record);
}

quick::PickRecord PickBox(const RECT& box, int mode) {
    return quick::PickRecord{box.left, box.top, box.right, box.bottom, mode};
}

// Aligns each coordinate of p with the jig's base point when it lies within 20 pixels of it.
void AlignToBase(QuickDraw::DrawJig* jig, double pixelSize, Point2d& p) {
    if (jig == nullptr) return;
    const Point2d* base = jig->BasePoint();
    if (base == nullptr || pixelSize <= 0.0) return;
    if (std::fabs(p.x - base->x) / pixelSize < 20.0) p.x = base->x;
    if (std::fabs(p.y - base->y) / pixelSize < 20.0) p.y = base->y;
}

} // namespace

HWND QuickDraw::MainWindow() {
    Application* app = AppInstance();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

double QuickDraw::PixelSize() {
    double size = 0.0;
    if (renderer != nullptr) renderer->Command(13, &size);
    return size;
}

void QuickDraw::Redraw() {
    if (window == nullptr || !IsWindow(window)) return;
    if (renderer == nullptr) {
        const HWND mainWindow = MainWindow();
        if (mainWindow == nullptr) return;
        renderer = reinterpret_cast<IRender*>(
            SendMessageW(mainWindow, kRendererMessage, 2, reinterpret_cast<LPARAM>(window)));
        if (renderer == nullptr) return;
    }
    RECT client{};
    GetClientRect(window, &client);
    renderer->Command(1, &client);
    DrawUnder(renderer, false);
    IShape* edited = textBox != nullptr ? reinterpret_cast<IShape*>(textBox->Command(2, 0, 0)) : nullptr;
    IShape* draggedOwner = draggedGrip != nullptr && !draggedGrip->lineOnly ? draggedGrip->owner : nullptr;
    for (auto& entry : shapes) {
        if ((entry->flags & (kHidden | kRemoved)) != 0) continue;
        if (entry->shape == edited || entry->shape == draggedOwner) continue;
        const bool selected = (entry->flags & kSelected) != 0;
        renderer->SetColor(0xFFFFFF);
        if (selected) renderer->Command(3, reinterpret_cast<void*>(1));
        entry->shape->Draw(renderer, selected);
        if (selected) renderer->Command(3, nullptr);
    }
    DrawOver(renderer, false);
    if (textBox != nullptr) textBox->Command(1, 0, reinterpret_cast<std::intptr_t>(renderer));
    DrawGrips();
    if (draggedGrip != nullptr || jig != nullptr || !tipImage.Empty() || !typedImage.Empty()) {
        POINT cursor{};
        GetCursorPos(&cursor);
        ScreenToClient(window, &cursor);
        Point2d world(cursor.x, cursor.y);
        renderer->Command(10, &world);
        if (draggedGrip != nullptr) {
            const POINT gripPixel = WorldToScreen(draggedGrip->position);
            if (gripPixel.x != cursor.x || gripPixel.y != cursor.y) {
                if (draggedGrip->lineOnly) {
                    renderer->SetColor(0xFFFFFF);
                    renderer->DrawLine(world, draggedGrip->position);
                } else if (IShape* copy = draggedGrip->owner->Clone(nullptr)) {
                    copy->MoveGrip(draggedGrip->data, world - draggedGrip->position, nullptr, 0, nullptr);
                    copy->Draw(renderer, false);
                    delete copy;
                }
            }
        }
        if (DrawJig* current = jig) {
            Point2d at = world;
            AlignToBase(current, PixelSize(), at);
            current->Draw(renderer, at, cursor);
        }
        const TextImage& image = !typedImage.Empty() ? typedImage : tipImage;
        if (!image.Empty()) {
            quick::ImageRecord record;
            record.x = cursor.x + 5 * pickHalfSize;
            record.y = cursor.y + 5 * pickHalfSize + image.height;
            record.width = image.width;
            record.height = image.height;
            record.pixels = image.pixels.data();
            renderer->Command(17, &record);
        }
    }
    if (hover.kind != 0 && (action != nullptr || draggedGrip != nullptr)) renderer->Command(20, &hover);
    renderer->Command(2, nullptr);
    if (zoomOnFirstPaint) {
        zoomOnFirstPaint = false;
        ZoomExtents();
    }
}

void QuickDraw::ZoomExtents() {
    if (renderer == nullptr) return;
    StopHoverThread();
    quick::PickRecord box{};
    box.mode = 2;
    auto* pick = reinterpret_cast<IRender*>(renderer->Command(6, &box));
    if (pick == nullptr) return;
    DrawUnder(pick, true);
    for (auto& entry : shapes)
        if ((entry->flags & (kHidden | kRemoved)) == 0) entry->shape->Draw(pick, (entry->flags & kSelected) != 0);
    DrawOver(pick, true);
    Bound2d extents;
    const bool found = pick->Command(1, &extents) != 0;
    renderer->Command(7, pick);
    if (found && !extents.IsEmpty()) {
        renderer->Command(19, &extents);
        Redraw();
    }
}

Point2d QuickDraw::ScreenToWorld(int x, int y) {
    if (renderer == nullptr) throw "err";
    RECT client{};
    if (window != nullptr) GetClientRect(window, &client);
    Point2d p(x == INT_MAX ? client.right : x, y == INT_MAX ? client.bottom : y);
    renderer->Command(10, &p);
    return p;
}

POINT QuickDraw::WorldToScreen(const Point2d& world) {
    if (renderer == nullptr) throw "err";
    Point2d p = world;
    renderer->Command(11, &p);
    return POINT{static_cast<LONG>(p.x), static_cast<LONG>(p.y)};
}

Point2d QuickDraw::CursorToWorld(int x, int y) {
    // The snap shown is taken only where a search for this click's own place could have found
    // it: on an item through the pick box, at most a box beyond the cursor (the nearest point
    // of a line that cuts a corner of the box lies outside it). One found for where the cursor
    // was before a quick move on is not where the user clicked.
    if (hover.kind != 0) {
        const POINT at = WorldToScreen(hover.point);
        const int reach = 2 * pickHalfSize;
        if (std::abs(at.x - x) <= reach && std::abs(at.y - y) <= reach) return hover.point;
    }
    Point2d p = ScreenToWorld(x, y);
    AlignToBase(jig, PixelSize(), p);
    return p;
}

void* QuickDraw::HitTestAt(void* (*fn)(void*, IRender*), void* user, const Point2d& world) {
    if (renderer == nullptr || fn == nullptr || user == nullptr || renderer->Command(100, nullptr) != 1)
        return nullptr;
    Point2d pixel = world;
    renderer->Command(11, &pixel);
    const int x = static_cast<int>(std::lround(pixel.x));
    const int y = static_cast<int>(std::lround(pixel.y));
    quick::PickRecord box{x - pickHalfSize, y - pickHalfSize, x + pickHalfSize, y + pickHalfSize, 4};
    auto* pick = reinterpret_cast<IRender*>(renderer->Command(6, &box));
    if (pick == nullptr) return nullptr;
    std::vector<std::intptr_t> items;
    pick->Command(3, &items);
    fn(user, pick);
    renderer->Command(7, pick);
    return items.empty() ? nullptr : reinterpret_cast<void*>(items.front());
}

bool QuickDraw::HitTestInBox(void* (*fn)(void*, IRender*), void* user, const Bound2d& box,
                             std::vector<std::intptr_t>& out) {
    if (renderer == nullptr || renderer->Command(100, nullptr) != 1 || fn == nullptr || user == nullptr ||
        box.IsEmpty())
        return false;
    if (box.min.x == box.max.x && box.min.y == box.max.y) {
        void* hit = HitTestAt(fn, user, box.min);
        if (hit == nullptr) return false;
        out.assign(1, reinterpret_cast<std::intptr_t>(hit));
        return true;
    }
    Point2d a = box.min, b = box.max;
    renderer->Command(11, &a);
    renderer->Command(11, &b);
    const auto pixel = [](double v) { return static_cast<int>(v + 0.5); };
    const int x0 = pixel(a.x), y0 = pixel(a.y), x1 = pixel(b.x), y1 = pixel(b.y);
    quick::PickRecord record{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), 4};
    out.clear();
    auto* pick = reinterpret_cast<IRender*>(renderer->Command(6, &record));
    if (pick == nullptr) return false;
    pick->Command(3, &out);
    fn(user, pick);
    renderer->Command(7, pick);
    return !out.empty();
}

void* QuickDraw::HitTestFirstInBox(void* (*fn)(void*, IRender*), void* user, const Bound2d& box) {
    std::vector<std::intptr_t> hits;
    return HitTestInBox(fn, user, box, hits) ? reinterpret_cast<void*>(hits.front()) : nullptr;
}

// ---- selection ----

QuickDraw::ShapeEntry* QuickDraw::PickShape(const RECT& box, bool gatherGrips, bool clearFirst, Filter filter) {
    if (renderer == nullptr) return nullptr;
    StopHoverThread(); // the renderer has one pick renderer, which the search may be using
    quick::PickRecord record = PickBox(box, 1);
    auto* pick = reinterpret_cast<IRender*>(renderer->Command(6, &record));
    if (pick == nullptr) return nullptr;
    ShapeEntry* found = nullptr;
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
        ShapeEntry* entry = it->get();
        if ((entry->flags & (kHidden | kRemoved)) != 0) continue;
        entry->shape->Draw(pick, (entry->flags & kSelected) != 0);
        if (pick->Command(1, nullptr) == 0) continue;
        if (filter != nullptr && !filter(entry->shape)) continue;
        found = entry;
        break;
    }
    renderer->Command(7, pick);
    if (found != nullptr && (found->flags & kSelected) == 0) {
        if (clearFirst) ClearSelection();
        found->flags |= kSelected;
        selection.push_back(found);
        if (gatherGrips) GetGrip(found->shape);
    }
    return found;
}

int QuickDraw::PickShapes(const RECT& box, bool windowMode, bool gatherGrips, Filter filter) {
    if (renderer == nullptr) return 0;
    StopHoverThread();
    quick::PickRecord record = PickBox(box, windowMode ? 0 : 1);
    auto* pick = reinterpret_cast<IRender*>(renderer->Command(6, &record));
    if (pick == nullptr) return 0;
    int count = 0;
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
        ShapeEntry* entry = it->get();
        if ((entry->flags & (kHidden | kRemoved | kSelected)) != 0) continue;
        entry->shape->Draw(pick, false);
        if (pick->Command(1, nullptr) == 0) continue;
        if (filter != nullptr && !filter(entry->shape)) continue;
        entry->flags |= kSelected;
        selection.push_back(entry);
        if (gatherGrips) GetGrip(entry->shape);
        ++count;
    }
    renderer->Command(7, pick);
    return count;
}

bool QuickDraw::ClearSelection() {
    if (selection.empty()) return false;
    // The hover search may be reading the dragged grip.
    if (draggedGrip != nullptr) StopHoverThread();
    draggedGrip = nullptr;
    grips.clear();
    for (ShapeEntry* entry : selection)
        entry->flags &= ~kSelected;
    selection.clear();
    if (userSelection) OnSelectionChanged(0);
    return true;
}

QuickDraw::IShape* QuickDraw::ShapeAt(const Point2d& world, Filter filter) {
    if (renderer == nullptr) return nullptr;
    userSelection = false;
    const POINT pixel = WorldToScreen(world);
    quick::PickRecord record{pixel.x - pickHalfSize, pixel.y - pickHalfSize, pixel.x + pickHalfSize,
                             pixel.y + pickHalfSize, 1};
    auto* pick = reinterpret_cast<IRender*>(renderer->Command(6, &record));
    if (pick == nullptr) return nullptr;
    IShape* found = nullptr;
    for (auto it = shapes.rbegin(); it != shapes.rend() && found == nullptr; ++it) {
        ShapeEntry* entry = it->get();
        if ((entry->flags & (kHidden | kRemoved)) != 0) continue;
        entry->shape->Draw(pick, (entry->flags & kSelected) != 0);
        if (pick->Command(1, nullptr) != 0 && (filter == nullptr || filter(entry->shape))) found = entry->shape;
    }
    renderer->Command(7, pick);
    return found;
}

// ---- grips ----

namespace {

class GList final : public QuickDraw::IGripList {
public:
    GList(QuickDraw::IShape* owner, std::deque<QuickDraw::Grip>* grips) : owner_(owner), grips_(grips) {}
    QuickDraw::Grip* Add(const Point2d& position, void* data, bool lineOnly) override {
        grips_->push_back(QuickDraw::Grip{position, data, kind_, owner_, lineOnly});
        return &grips_->back();
    }
    void SetKind(int kind) override { kind_ = kind; }

private:
    QuickDraw::IShape* owner_;
    int kind_ = 0;
    std::deque<QuickDraw::Grip>* grips_;
};

} // namespace

void QuickDraw::GetGrip(IShape* shape) {
    if (shape == nullptr) {
        for (ShapeEntry* entry : selection)
            GetGrip(entry->shape);
        return;
    }
    if (grips.size() > 100) return;
    GList list(shape, &grips);
    shape->GetGrips(&list);
}

void QuickDraw::DrawGrips() {
    if (renderer == nullptr) return;
    if (draggedGrip != nullptr && !draggedGrip->lineOnly) return;
    for (const Grip& grip : grips)
        DrawGripRecord(renderer, grip, tolerance, &grip == draggedGrip);
}

bool QuickDraw::HitGrip(int x, int y) {
    if (draggedGrip != nullptr) {
        DropGrip(x, y);
        return true;
    }
    if (grips.empty() || renderer == nullptr) return false;
    for (Grip& grip : grips) {
        const POINT p = WorldToScreen(grip.position);
        if (std::abs(p.x - x) < 6 && std::abs(p.y - y) < 6) {
            draggedGrip = &grip;
            POINT screen = p;
            ClientToScreen(window, &screen);
            SetCursorPos(screen.x, screen.y);
            return true;
        }
    }
    return false;
}

void QuickDraw::DropGrip(int x, int y) {
    if (draggedGrip == nullptr) return;
    const Point2d point = CursorToWorld(x, y);
    StopHoverThread();
    hover = HoverResult{};
    const POINT p = WorldToScreen(draggedGrip->position);
    Grip grip = *draggedGrip;
    draggedGrip = nullptr;
    if (std::abs(p.x - x) > tolerance || std::abs(p.y - y) > tolerance)
        grip.owner->MoveGrip(grip.data, point - grip.position, nullptr, 0, this);
    grips.clear();
    GetGrip(nullptr);
}

void QuickDraw::ApplyGripText(const wchar_t* text, int length) {
    if (draggedGrip == nullptr || window == nullptr) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(window, &cursor);
    const Point2d point = CursorToWorld(cursor.x, cursor.y);
    StopHoverThread();
    hover = HoverResult{};
    Grip grip = *draggedGrip;
    draggedGrip = nullptr;
    grip.owner->MoveGrip(grip.data, point - grip.position, text, length, this);
    grips.clear();
    GetGrip(nullptr);
    UpdateCursor();
}

// ---- in-place text ----

bool QuickDraw::BeginTextEdit(int x, int y) {
    if (renderer == nullptr) return false;
    StopHoverThread();
    EndTextEdit(true);
    quick::PickRecord record{x - 5, y - 5, x + 5, y + 5, 3};
    auto* pick = reinterpret_cast<IRender*>(renderer->Command(6, &record));
    if (pick == nullptr) return false;
    for (auto it = shapes.rbegin(); it != shapes.rend() && textBox == nullptr; ++it) {
        ShapeEntry* entry = it->get();
        if ((entry->flags & (kHidden | kRemoved)) != 0) continue;
        entry->shape->Draw(pick, (entry->flags & kSelected) != 0);
        textBox = reinterpret_cast<ITextBox*>(pick->Command(1, entry->shape));
    }
    renderer->Command(7, pick);
    if (textBox == nullptr) return false;
    ClearSelection();
    return true;
}

void QuickDraw::EndTextEdit(bool commit) {
    if (textBox == nullptr) return;
    if (commit) textBox->Command(3, 0, reinterpret_cast<std::intptr_t>(this));
    if (renderer != nullptr) renderer->Command(9, textBox);
    textBox = nullptr;
}

} // namespace sys
