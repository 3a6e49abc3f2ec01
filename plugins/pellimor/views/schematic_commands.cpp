// The commands of the connection schematic window. Each waits for its prompts on the canvas's
// command thread and hands every read and change of the shapes to the window's thread, which
// draws them; each change is one undo record and moves the canvas's change count.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/windows.h"
#include "plugins/pellimor/common/dimension_jig.h"
#include "plugins/pellimor/settings/joint_choice.h"
#include "plugins/pellimor/views/form_lj_syt.h"
#include "plugins/pellimor/views/zhu_lj_syt.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quickgl/quick_gl_records.h"
#include "tolvek/ui/plugin/window_thread_call.h"

namespace pellimor {

namespace {

CShiYiTu* SchematicCanvas(sys::QuickDraw* canvas) {
    return dynamic_cast<CShiYiTu*>(canvas);
}

// On the window's thread; without a window (a canvas not shown) at once.
void OnUiThread(CShiYiTu& canvas, const std::function<void()>& fn) {
    ui::RunOnWindowThread(canvas.Window(), SchematicCanvasHost::kRunHere, fn);
}

// Places the shape the jig drags: added in one record on a pick, deleted on a cancel.
void PlaceWithJig(CShiYiTu& canvas, std::unique_ptr<Zhu_LjSyt> shape, const wchar_t* prompt) {
    CShiYi_Jig jig(&canvas, shape.get());
    sys::Point2d picked;
    const int answer = canvas.GetPointWithJig(prompt, &jig, &picked, nullptr);
    OnUiThread(canvas, [&] {
        if (answer != 1) return; // the shape is deleted with its owner below, on this thread
        ++canvas.changeCount;
        shape->position = static_cast<std::int32_t>(picked.x);
        canvas.BeginRecord();
        canvas.AddShape(shape.release());
        canvas.EndRecord();
        canvas.Redraw();
    });
    // A shape the jig drew is deleted on the window's thread, which may still be painting it.
    if (shape != nullptr) OnUiThread(canvas, [&] { shape.reset(); });
}

// The floor items whose joint symbols the box hits, drawn through the shape's pick drawing.
std::vector<ConnectionFloorItem*> PickItemsInBox(CShiYiTu& canvas, Zhu_LjSyt& shape, const sys::Bound2d& box) {
    std::vector<ConnectionFloorItem*> hit;
    sys::QuickDraw::IRender* r = canvas.renderer;
    if (r == nullptr || r->Command(100, nullptr) != 1) return hit;
    sys::Point2d a = box.min;
    sys::Point2d b = box.max;
    r->Command(11, &a);
    r->Command(11, &b);
    sys::quick::PickRecord record{static_cast<int>(std::lround(std::min(a.x, b.x))),
                                  static_cast<int>(std::lround(std::min(a.y, b.y))),
                                  static_cast<int>(std::lround(std::max(a.x, b.x))),
                                  static_cast<int>(std::lround(std::max(a.y, b.y))), 4};
    // A click gives a box of no size: the pick box around the point then.
    if (record.right - record.left < 1 && record.bottom - record.top < 1) {
        record.left -= canvas.pickHalfSize;
        record.top -= canvas.pickHalfSize;
        record.right += canvas.pickHalfSize;
        record.bottom += canvas.pickHalfSize;
    }
    auto* pick = reinterpret_cast<sys::QuickDraw::IRender*>(r->Command(6, &record));
    if (pick == nullptr) return hit;
    std::vector<std::intptr_t> items;
    pick->Command(3, &items);
    shape.PickFloorItems(pick);
    r->Command(7, pick);
    for (std::intptr_t item : items) {
        if (item == 0) continue;
        // Only addresses of this shape's items count.
        for (ConnectionFloorItem& own : shape.schematic.items)
            if (reinterpret_cast<std::intptr_t>(&own) == item) {
                bool seen = false;
                for (ConnectionFloorItem* h : hit) seen = seen || h == &own;
                if (!seen) hit.push_back(&own);
            }
    }
    return hit;
}

} // namespace

bool UserSchematicFilter(sys::QuickDraw::IShape* shape) {
    auto* s = dynamic_cast<Zhu_LjSyt*>(shape);
    return s != nullptr && s->IsDefault() == 0;
}

void AddSchematicCommand(sys::QuickDraw* base) {
    CShiYiTu* canvas = SchematicCanvas(base);
    if (canvas == nullptr) return;
    std::unique_ptr<Zhu_LjSyt> shape;
    OnUiThread(*canvas, [&] {
        const SchematicChoices& c = StoredSchematicChoices();
        shape.reset(CreateUserSchematicShape(canvas, 0, c.gradeLetter, c.minDiameter, c.jointType,
                                             c.lengthText.c_str(), nullptr));
    });
    PlaceWithJig(*canvas, std::move(shape), L"选择连接示意图位置");
}

void ModifyJointsCommand(sys::QuickDraw* base) {
    CShiYiTu* canvas = SchematicCanvas(base);
    if (canvas == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> picked;
    sys::Bound2d box;
    const int answer = canvas->GetShapes(L"选择接头", &UserSchematicFilter, &picked, nullptr, &box);
    if (answer == 0) return;
    OnUiThread(*canvas, [&] {
        ++canvas->changeCount;
        canvas->BeginRecord();
        for (sys::QuickDraw::IShape* p : picked) {
            auto* shape = dynamic_cast<Zhu_LjSyt*>(p);
            if (shape == nullptr) continue;
            const std::vector<ConnectionFloorItem*> items = PickItemsInBox(*canvas, *shape, box);
            if (items.empty()) continue;
            canvas->RecordModify(shape);
            for (ConnectionFloorItem* item : items) {
                item->jointType = LapJointTypeIndex();
                item->lengthText = LapJointLength();
            }
        }
        canvas->EndRecord();
        canvas->Redraw();
    });
}

void DimensionMeasureCommand(sys::QuickDraw* canvas) {
    if (canvas == nullptr) return;
    sys::Point2d first;
    // Only picks are the points: a typed text ends the command as a cancel does.
    if (canvas->GetPoint(L"指定第1点", &first, nullptr) != 1) return;
    sys::Point2d second;
    if (canvas->GetPointWithBase(L"指定第2点", first, &second, nullptr) != 1) return;
    CBiaoZhu_Jig jig(first, second);
    sys::Point2d third;
    canvas->GetPointWithJig(L"指定第3点", &jig, &third, nullptr);
}

void CopySchematicCommand(sys::QuickDraw* base) {
    CShiYiTu* canvas = SchematicCanvas(base);
    if (canvas == nullptr) return;
    sys::QuickDraw::IShape* chosen = nullptr;
    if (canvas->GetShape(L"选择要复制的示意图", &UserSchematicFilter, &chosen, nullptr, nullptr) == 0 ||
        chosen == nullptr)
        return;
    std::unique_ptr<Zhu_LjSyt> copy;
    OnUiThread(*canvas, [&] { copy.reset(dynamic_cast<Zhu_LjSyt*>(chosen->Clone(nullptr))); });
    if (copy == nullptr) return;
    PlaceWithJig(*canvas, std::move(copy), L"选择示意图位置");
}

namespace {

void RemoveSchematics(CShiYiTu& canvas, const std::vector<sys::QuickDraw::IShape*>& shapes) {
    if (shapes.empty()) return;
    ++canvas.changeCount;
    canvas.BeginRecord();
    for (sys::QuickDraw::IShape* shape : shapes) canvas.RemoveShape(shape);
    canvas.EndRecord();
    canvas.Redraw();
}

} // namespace

void DeleteSchematicsCommand(sys::QuickDraw* base) {
    CShiYiTu* canvas = SchematicCanvas(base);
    if (canvas == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> picked;
    if (canvas->GetShapes(L"选择要删除的示意图", &UserSchematicFilter, &picked, nullptr, nullptr) == 0) return;
    OnUiThread(*canvas, [&] { RemoveSchematics(*canvas, picked); });
}

void DeleteSelectedSchematicsCommand(sys::QuickDraw* base) {
    CShiYiTu* canvas = SchematicCanvas(base);
    if (canvas == nullptr) return;
    // Without a prompt: what was selected when the command started.
    std::vector<sys::QuickDraw::IShape*> chosen;
    if (canvas->GetShapes(nullptr, &UserSchematicFilter, &chosen, nullptr, nullptr) == 0) return;
    OnUiThread(*canvas, [&] { RemoveSchematics(*canvas, chosen); });
}

} // namespace pellimor
