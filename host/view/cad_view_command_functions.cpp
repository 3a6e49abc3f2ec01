// The command functions of the view's ribbon commands (command thread). Whatever changes
// the drawing sheet or the view runs on the UI thread through the editor, where the view
// draws the sheet and keeps its display list.
#include "host/view/cad_view_commands.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/frame/calc_context.h"
#include "host/view/cad_view.h"
#include "host/view/rect_draw_jig.h"
#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace {

constexpr const char* kMemberFilter[] = {"ZrRebarOwner", nullptr};

// Runs the work on the UI thread and waits for it.
void OnViewThread(sys::Editor& editor, const std::function<void()>& work) {
    editor.RunOnUiThread(
        [](LPARAM argument) -> LRESULT {
            (*reinterpret_cast<const std::function<void()>*>(argument))();
            return 0;
        },
        reinterpret_cast<LPARAM>(&work));
}

sys::FloorDrawing* CurrentDrawing(const sys::CommandContext& c) {
    sys::InBlockTable* floor = c.CurrentFloor();
    return floor ? floor->Drawing() : nullptr;
}

// UI thread, after the sheet's entries changed: the cached drawing goes, the picks that
// pointed into the entries are forgotten, and the view is drawn anew.
void RefreshDrawing(sys::DocumentA& document, sys::FloorDrawing& drawing) {
    std::int32_t list = drawing.DisplayList();
    document.DeleteEntryList(list);
    drawing.SetDisplayList(0);
    document.CadPicks().clear();
    document.Redraw();
}

// The entities of the picks, in pick order (repeats left out).
std::vector<sys::CadEntity*> PickedEntities(const sys::PromptCadEntitysResult& picked) {
    std::vector<sys::CadEntity*> out;
    for (int i = 0; i < picked.Count(); ++i) {
        sys::CadEntity* entity = picked.At(i);
        if (entity && std::find(out.begin(), out.end(), entity) == out.end())
            out.push_back(entity);
    }
    return out;
}

// Only a picked point counts at these prompts: any other answer, a typed text too, ends the
// command (or, at the origin, asks it again).
bool Picked(const sys::PromptPointResult& answer, sys::Point3d* point) {
    if (answer.Status() != 1)
        return false;
    answer.GetPoint(*point);
    return true;
}

bool SelectMembers(sys::Editor& editor, const wchar_t* prompt) {
    if (sys::Application* app = sys::AppInstance())
        app->ShowPrompt((std::wstring(L"?") + prompt).c_str());
    sys::PromptEntitysResult picked;
    editor.GetEntities(picked, prompt, kMemberFilter);
    if (picked.Status() != 1)
        return false;
    CalcMemberList = picked.Ids();
    return true;
}

} // namespace

void PositionDrawing() {
    sys::CommandContext c;
    if (!c.Valid() || !CurrentDrawing(c))
        return;
    sys::Editor& editor = c.Editor();
    for (;;) {
        const wchar_t* prompt = L"指定原点(两点定位输入2)";
        sys::PromptPointResult origin;
        editor.GetPointPlain(origin, prompt);
        // A text starting with 2 chooses the positioning by two points; any other text asks
        // the origin again; only a pick is the origin.
        sys::Point3d p;
        if (!Picked(origin, &p)) {
            if (origin.Status() != 2)
                return;
            const std::wstring typed = origin.TypedText();
            if (!typed.empty() && typed[0] == L'2')
                break;
            continue;
        }
        // The picked point of the sheet becomes the model origin; the view pans along so
        // that the sheet stays where it was on the screen.
        sys::DocumentA& document = c.Document();
        OnViewThread(editor, [&] {
            sys::FloorDrawing* drawing = CurrentDrawing(c);
            if (!drawing)
                return;
            const sys::Point3d offset = drawing->InsertionPoint();
            drawing->SetInsertionPoint(p.x + offset.x, p.y + offset.y);
            document.PanByWorld(p.x, p.y);
        });
        return;
    }
    sys::PromptPointResult onSheet;
    sys::Point3d a;
    editor.GetPointPlain(onSheet, L"指定图纸上一点");
    if (!Picked(onSheet, &a))
        return;
    sys::PromptPointResult onModel;
    sys::Point3d b;
    editor.GetPointFrom(onModel, L"指定构件上一点", &a);
    if (!Picked(onModel, &b))
        return;
    OnViewThread(editor, [&] {
        if (sys::FloorDrawing* drawing = CurrentDrawing(c)) {
            const sys::Point3d offset = drawing->InsertionPoint();
            drawing->SetInsertionPoint(offset.x + a.x - b.x, offset.y + a.y - b.y);
        }
    });
}

void KeepPickedDrawingEntities() {
    sys::CommandContext c;
    if (!c.Valid())
        return;
    sys::PromptCadEntitysResult picked;
    c.Editor().GetCadEntities(picked, L"选择图元", nullptr);
    if (picked.Status() != 1)
        return;
    sys::Application* app = sys::AppInstance();
    const HWND mainWindow = app ? app->GetMainWindow() : nullptr;
    sys::DocumentA& document = c.Document();
    OnViewThread(c.Editor(), [&] {
        if (mainWindow)
            EnableWindow(mainWindow, FALSE);
        sys::FloorDrawing* drawing = CurrentDrawing(c);
        if (!drawing)
            return;
        std::vector<std::unique_ptr<sys::CadEntity>> copies;
        for (sys::CadEntity* entity : PickedEntities(picked)) {
            if (sys::CadEntity* copy = entity->Clone(nullptr))
                copies.emplace_back(copy);
        }
        drawing->Clear();
        for (auto& copy : copies)
            drawing->Append(std::move(copy));
        RefreshDrawing(document, *drawing);
    });
}

void EnableMainWindowAfterCommand() {
    sys::Application* app = sys::AppInstance();
    const HWND mainWindow = app ? app->GetMainWindow() : nullptr;
    if (mainWindow)
        EnableWindow(mainWindow, TRUE);
}

void DeletePickedDrawingEntities() {
    sys::CommandContext c;
    if (!c.Valid())
        return;
    sys::PromptCadEntitysResult picked;
    c.Editor().GetCadEntities(picked, L"选择要删除的图元", nullptr);
    if (picked.Status() != 1)
        return;
    sys::DocumentA& document = c.Document();
    OnViewThread(c.Editor(), [&] {
        sys::FloorDrawing* drawing = CurrentDrawing(c);
        if (!drawing)
            return;
        const std::vector<sys::CadEntity*> gone = PickedEntities(picked);
        // The entries own their entities, and nothing else refers to them once the picks
        // are forgotten: they go with their entries.
        sys::CadEntityList& entries = drawing->Entries();
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const sys::CadEntry& entry) {
                                         return std::find(gone.begin(), gone.end(), entry.entity.get()) !=
                                                gone.end();
                                     }),
                      entries.end());
        RefreshDrawing(document, *drawing);
    });
}

void MovePickedDrawingEntities() {
    sys::CommandContext c;
    if (!c.Valid())
        return;
    sys::Editor& editor = c.Editor();
    sys::PromptCadEntitysResult picked;
    editor.GetCadEntities(picked, L"选择要移动的图元", nullptr);
    if (picked.Status() != 1)
        return;
    // The picks point into the sheet's entries; keep the entities, not the pick records.
    const std::vector<sys::CadEntity*> moved = PickedEntities(picked);
    sys::PromptPointResult from;
    sys::Point3d s;
    editor.GetPointPlain(from, L"指定起点");
    if (!Picked(from, &s))
        return;
    sys::PromptPointResult to;
    sys::Point3d e;
    editor.GetPointFrom(to, L"指定终点", &s);
    if (!Picked(to, &e))
        return;
    sys::DocumentA& document = c.Document();
    OnViewThread(editor, [&] {
        sys::FloorDrawing* drawing = CurrentDrawing(c);
        if (!drawing)
            return;
        const sys::Matrix44 move = sys::Matrix44::Translation(e.x - s.x, e.y - s.y, 0.0);
        // Only entities still on the sheet are moved (it may have changed meanwhile).
        for (sys::CadEntry& entry : drawing->Entries()) {
            if (entry.entity && std::find(moved.begin(), moved.end(), entry.entity.get()) != moved.end())
                entry.entity->TransformBy(move);
        }
        RefreshDrawing(document, *drawing);
    });
}

void SetDrawingLayersFromPick(int mode) {
    sys::CommandContext c;
    if (!c.Valid() || !CurrentDrawing(c))
        return;
    sys::PromptCadEntitysResult picked;
    c.Editor().GetCadEntities(picked, L"选择对象", nullptr);
    if (picked.Status() != 1)
        return;
    std::vector<std::wstring> layers;
    for (sys::CadEntity* entity : PickedEntities(picked)) {
        if (std::find(layers.begin(), layers.end(), entity->LayerName()) == layers.end())
            layers.push_back(entity->LayerName());
    }
    sys::DocumentA& document = c.Document();
    OnViewThread(c.Editor(), [&] {
        document.FilterDrawingLayers(layers, mode);
        document.CadPicks().clear();
    });
}

void ShowPickedDrawingLayers() { SetDrawingLayersFromPick(1); }

void HidePickedDrawingLayers() { SetDrawingLayersFromPick(-1); }

void PrintPickedMembers() {
    sys::CommandContext c;
    if (!c.Valid() || !SelectMembers(c.Editor(), L"选择要打印的构件"))
        return;
    PostMessageW(c.Document().ViewWindow(), WM_USER, kViewPrintMembers, reinterpret_cast<LPARAM>(&CalcMemberList));
}

void PrintPickedRange() {
    sys::CommandContext c;
    if (!c.Valid())
        return;
    if (sys::Application* app = sys::AppInstance())
        app->ShowPrompt(L"?选择打印范围");
    sys::Editor& editor = c.Editor();
    sys::PromptPointResult first;
    sys::Point3d c1;
    editor.GetPointPlain(first, L"选择打印范围");
    if (!Picked(first, &c1))
        return;
    sys::RectDrawJig jig(sys::Point2d(c1.x, c1.y));
    sys::PromptPointResult second;
    sys::Point3d c2;
    editor.GetPoint(second, L"选择打印范围", &jig);
    if (!Picked(second, &c2))
        return;
    sys::Bound2d range(sys::Point2d(c1.x, c1.y), sys::Point2d(c2.x, c2.y));
    SendMessageW(c.Document().ViewWindow(), WM_USER, kViewPrintDrawing, reinterpret_cast<LPARAM>(&range));
}

void QueryPickedMembers() {
    sys::CommandContext c;
    if (!c.Valid() || !SelectMembers(c.Editor(), L"选择要查询的构件"))
        return;
    PostMessageW(c.Document().ViewWindow(), WM_USER, kViewQueryMembers, reinterpret_cast<LPARAM>(&CalcMemberList));
}

void QueryAllFloors() {
    sys::CommandContext c;
    if (c.Valid())
        PostMessageW(c.Document().ViewWindow(), WM_USER, kViewQueryMembers, 0);
}

void QuerySelectedFloors() {
    sys::CommandContext c;
    if (c.Valid())
        PostMessageW(c.Document().ViewWindow(), WM_USER, kViewQuerySelectedFloors, 0);
}
