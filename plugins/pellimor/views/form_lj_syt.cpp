/*
 * Lets the user edit copies of a building's connection schematics and writes the result back in
 * ApplySchematics. OnLoad fills the canvas with one shape for the default schematic and one for
 * each user schematic; the tool buttons start canvas commands, or open drop-downs that start them,
 * and applying rebuilds the building's entry from the shapes still present. changeCount, which
 * undo and redo move, decides whether closing asks about saving. The window lives in a static slot
 * shared by the functions that show, find and destroy it.
 */
#include "plugins/pellimor/views/form_lj_syt.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/commctrl_status_bar.h"
#include "platform/shell/shell_execute.h"
#include "plugins/pellimor/common/file_utilities.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/forms/clicked_tool_item.h"
#include "plugins/pellimor/views/floor_stub_property.h"
#include "plugins/pellimor/views/zhu_lj_syt.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/form_status_bar.h"
#include "tolvek/ui/plugin/window_thread_call.h"
#include "tolvek/ui/toolbar/tool_window_layout.h"

namespace pellimor {

namespace {

constexpr int kImageAndText = 1;
constexpr int kImageOnly = 0;
// The window's tool strip: nine 16 x 16 cells on white.
constexpr int kToolStrip = 181;
constexpr int kDeleteKey = 46;

std::unique_ptr<Form_LjSyt>& ModuleWindow() {
    static std::unique_ptr<Form_LjSyt> window;
    return window;
}

// Taken from the main window the first time the window loads, then kept.
std::int32_t windowWidth = -1;
std::int32_t windowHeight = -1;

// MessageBoxW has the Windows API calling convention, which on 32-bit builds does not match a
// plain function pointer; this wrapper fits MessageFunction.
int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    return MessageBoxW(owner, text, caption, type);
}

std::wstring AskPath(HWND owner, const std::wstring& defaultName) {
    return AskDwgSavePath(L"\\柱", owner, defaultName);
}

void OpenWithShell(const std::wstring& folder) {
    ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

HWND MainWindow() {
    sys::Application* app = GetHostApplication();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

std::wstring CurrentBuildingName() {
    sys::Database* database = OpenDatabase();
    sys::BuildingTable* building = database != nullptr ? database->GetBuilding(-1) : nullptr;
    // The result is empty without a database, a building or a name, and the constructor then
    // titles the window with 默认.
    const wchar_t* name = building != nullptr ? building->Name() : nullptr;
    return name != nullptr ? name : L"";
}

std::wstring CurrentFloorName() {
    sys::Database* database = OpenDatabase();
    std::wstring name;
    if (database != nullptr) GetFloorInfo(database->CurrentFloorId(), &name, nullptr, nullptr);
    return name;
}

} // namespace

SchematicChoices& StoredSchematicChoices() {
    static SchematicChoices choices;
    return choices;
}

LRESULT SchematicCanvasHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The canvas attaches to hwnd_, which therefore has to be set by the time WM_CREATE arrives. A
    // canvas that already has a window is left alone.
    if (message == WM_CREATE && canvas_.Window() == nullptr) canvas_.Attach(hwnd_, 1 | 2);
    // Work sent over by RunOnUiThread is run here and answered with 1, before the message can
    // reach the key handling or the base class.
    if (ui::RunSentWindowCall(message, kRunHere, lParam)) return 1;
    if (message == WM_KEYDOWN && wParam == kDeleteKey) {
        canvas_.RunCommand(&DeleteSelectedSchematicsCommand, false);
        return 0;
    }
    return Control::WndProc(message, wParam, lParam);
}

bool SchematicCanvasHost::RunOnUiThread(const std::function<void()>& fn) {
    if (hwnd_ == nullptr || !IsWindow(hwnd_)) return false;
    ui::RunOnWindowThread(hwnd_, kRunHere, fn);
    return true;
}

// The slot is returned by reference, so a caller can put another function in place of the message
// box; the path and folder slots below work alike.
Form_LjSyt::MessageFunction& Form_LjSyt::Messages() {
    static MessageFunction function = &ShowMessageBox;
    return function;
}

Form_LjSyt::SavePathFunction& Form_LjSyt::SavePaths() {
    static SavePathFunction function = &AskPath;
    return function;
}

Form_LjSyt::OpenFolderFunction& Form_LjSyt::OpenFolder() {
    static OpenFolderFunction function = &OpenWithShell;
    return function;
}

Form_LjSyt::Form_LjSyt() {
    std::wstring name = CurrentBuildingName();
    if (name.empty()) name = L"默认";
    SetText((name + L" 连接示意图").c_str());
    ui::SetUpToolWindowFrame(*this, toolBar);
    toolBar.AddButton(L"示意钢筋", ui::MakeEventHandler(this, &Form_LjSyt::OnSampleBarClick), 0, kImageAndText, 0);
    toolBar.AddSeparator();
    toolBar.AddButton(L"修改接头", ui::MakeEventHandler(this, &Form_LjSyt::OnModifyJointsClick), 1, kImageAndText,
                      0);
    toolBar.AddButton(L"标注", ui::MakeEventHandler(this, &Form_LjSyt::OnMeasureClick), 2, kImageAndText, 0);
    toolBar.AddSeparator();
    toolBar.AddButton(L"复制", ui::MakeEventHandler(this, &Form_LjSyt::OnCopyClick), 3, kImageAndText, 0);
    toolBar.AddButton(L"删除", ui::MakeEventHandler(this, &Form_LjSyt::OnDeleteClick), 4, kImageAndText, 0);
    // The number after the handler picks the cell of the tool strip. This button uses the ninth,
    // so the cells do not follow the order of the buttons.
    toolBar.AddButton(L"绘制到CAD", ui::MakeEventHandler(this, &Form_LjSyt::OnExportClick), 8, kImageAndText, 0);
    toolBar.AddSeparator();
    toolBar.AddButton(L"确定", ui::MakeEventHandler(this, &Form_LjSyt::OnApplyClick), 5, kImageAndText, 0);
    toolBar.AddSeparator();
    toolBar.AddButton(L"撤销", ui::MakeEventHandler(this, &Form_LjSyt::OnUndoClick), 6, kImageOnly, 0);
    toolBar.AddButton(L"重做", ui::MakeEventHandler(this, &Form_LjSyt::OnRedoClick), 7, kImageOnly, 0);
    AddChild(&toolBar);
    AddChild(&canvasHost);
    // The drop-downs store their values before they fire, so these handlers need only start the
    // command.
    sampleBarDropDown.ApplicableBarsChosen = ui::MakeEventHandler(this, &Form_LjSyt::OnSampleBarChosen);
    jointDropDown.Accepted = ui::MakeEventHandler(this, &Form_LjSyt::OnJointChosen);
}

Form_LjSyt::~Form_LjSyt() {
    for (ui::DropDownHolder* popup : {static_cast<ui::DropDownHolder*>(&sampleBarDropDown),
                                      static_cast<ui::DropDownHolder*>(&jointDropDown)})
        if (popup->Hwnd() != nullptr) DestroyWindow(popup->Hwnd());
    // The command is stopped before the canvas loses its window and its shapes, since it may be
    // using both.
    canvas.StopCommand();
    canvas.Detach();
    canvas.Clear();
}

void Form_LjSyt::OnLoad() {
    ui::TakeFirstWindowSize(MainWindow(), windowWidth, windowHeight);
    SetSize(windowWidth, windowHeight);
    toolBar.LoadImageStrip(sys::ModuleInstance(), kToolStrip, 16, 16, RGB(255, 255, 255));
    canvas.Clear();
    BuildSchematicFloorList(canvas.floors, false);
    BuildingSchematics& building = RefreshDefaultSchematic();
    auto standard = std::make_unique<Zhu_LjSyt_MoRen>();
    standard->schematic = building.defaultSchematic;
    standard->canvas = &canvas;
    // release gives up ownership: from here the shape belongs to the canvas and the unique_ptr no
    // longer deletes it.
    canvas.AddShape(standard.release());
    for (const ConnectionSchematic& user : building.userSchematics) {
        auto shape = std::make_unique<Zhu_LjSyt>();
        shape->schematic = user;
        shape->canvas = &canvas;
        canvas.AddShape(shape.release());
    }
    ArrangeUserSchematics(&canvas);
    // Set once the shapes are in place, so the loaded state counts as unchanged and an untouched
    // window closes without a question.
    canvas.changeCount = 0;
    if (statusBar == nullptr) statusBar = ui::CreateFormStatusBar(Hwnd());
    Form::OnLoad();
}

void Form_LjSyt::OnSize(int width, int height) {
    Form::OnSize(width, height);
    // SetSize in OnLoad can bring a resize before the status bar is made, so statusBar can still
    // be null here.
    ui::LayOutBetweenBars(toolBar, statusBar, canvasHost, width, height);
}

void Form_LjSyt::OnClosing(WPARAM result) {
    // A command still waiting for a point would change the shapes of a closed window.
    canvas.StopCommand();
    // Result 1 is what ApplySchematics closes with, so applying asks nothing. One change undone
    // brings the count back to 0 and asks nothing either; two changes and one undo leave 1 and do
    // ask.
    if (result != 1 && canvas.changeCount != 0 &&
        Messages()(Hwnd(), L"保存修改？", L"柱连接示意图", MB_YESNO) == IDYES)
        ApplySchematics();
    statusBar = nullptr; // a child of the window that is closing
    Form::OnClosing(result);
}

void Form_LjSyt::ApplySchematics() {
    BuildingSchematics& building = GetCurrentBuildingSchematics();
    // The list is rebuilt from the canvas, so user schematics take the order of the shapes and a
    // deleted one drops out. The default schematic is overwritten only when its shape is found.
    building.userSchematics.clear();
    for (const auto& entry : canvas.shapes) {
        // Deleted shapes stay in the canvas's list with this flag set, so each walk over the list
        // has to skip them.
        if ((entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
        // Shapes of another kind give null here and are passed over.
        auto* shape = dynamic_cast<Zhu_LjSyt*>(entry->shape);
        if (shape == nullptr) continue;
        if (shape->IsDefault() == 1)
            building.defaultSchematic = shape->schematic;
        else
            building.userSchematics.push_back(shape->schematic);
    }
    // The per-floor settings page shows the default schematic's heights.
    RepaintFloorSettingsPage();
    // The result 1 keeps OnClosing from asking about changes that have just been stored.
    if (Hwnd() != nullptr) CloseWithResult(1);
}

void Form_LjSyt::ExportSchematicsToCad() {
    sys::VectorImage image;
    for (const auto& entry : canvas.shapes) {
        if ((entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
        if (auto* shape = dynamic_cast<Zhu_LjSyt*>(entry->shape)) DrawSchematicToImage(*shape, image);
    }
    DrawBackgroundToImage(canvas, image);
    const std::wstring path = SavePaths()(Hwnd(), CurrentFloorName() + L"连接示意图");
    if (path.empty()) return;
    // A file held by another program, or one that cannot be tested, is left alone.
    const int locked = IsFileLocked(path);
    if (locked == kFileHeld || locked == kFileUntestable) {
        const std::wstring text = path + L"处于打开状态，无法写入";
        Messages()(MainWindow(), text.c_str(), L"警告", MB_ICONEXCLAMATION);
        return;
    }
    // The host answers whether it wrote the file: a drawing it could not write is told, as
    // the module's other layout exports tell it, and its folder is not opened. An empty
    // drawing (a building without floors) is not written at all, which is no failure.
    if (!image.IsEmpty() && !image.ToCadEntities(path.c_str(), 0, 0)) {
        Messages()(MainWindow(), L"导出失败，检查DWG文件是否未在使用！", L"提示", MB_OK);
        return;
    }
    // Either separator counts: D:\图\柱.dwg opens D:\图, and a path without a separator opens
    // nothing.
    const std::size_t cut = path.find_last_of(L"\\/");
    if (cut != std::wstring::npos) OpenFolder()(path.substr(0, cut));
}

void Form_LjSyt::UndoChange() {
    // The count moves only when a step was really undone. Otherwise a click with nothing to undo
    // would take it from 0 to -1, and closing would ask about changes that do not exist.
    if (canvas.Undo()) --canvas.changeCount;
    canvas.Redraw();
}

void Form_LjSyt::RedoChange() {
    // The counterpart of UndoChange: two changes and one undo leave 1, and a redo makes it 2
    // again.
    if (canvas.Redo()) ++canvas.changeCount;
    canvas.Redraw();
}

void Form_LjSyt::OnSampleBarClick(ui::Control* sender, void* args) {
    const float s = ui::UiScale();
    const POINT at = BelowClickedToolItem(sender, args);
    // The pop-up's size follows the UI scale and is cut to whole pixels: a scale of 1.5 gives 240
    // by 195.
    sampleBarDropDown.ShowAt(sender, at.x, at.y, static_cast<int>(160 * s), static_cast<int>(130 * s));
}

void Form_LjSyt::OnModifyJointsClick(ui::Control* sender, void* args) {
    const float s = ui::UiScale();
    const POINT at = BelowClickedToolItem(sender, args);
    jointDropDown.ShowAt(sender, at.x, at.y, static_cast<int>(140 * s), static_cast<int>(100 * s));
}

void Form_LjSyt::OnSampleBarChosen(ui::Control*, void*) {
    canvas.RunCommand(&AddSchematicCommand, false);
}

void Form_LjSyt::OnJointChosen(ui::Control*, void*) {
    canvas.RunCommand(&ModifyJointsCommand, false);
}

void Form_LjSyt::OnMeasureClick(ui::Control*, void*) { canvas.RunCommand(&DimensionMeasureCommand, true); }
void Form_LjSyt::OnCopyClick(ui::Control*, void*) { canvas.RunCommand(&CopySchematicCommand, true); }
void Form_LjSyt::OnDeleteClick(ui::Control*, void*) { canvas.RunCommand(&DeleteSchematicsCommand, true); }
void Form_LjSyt::OnExportClick(ui::Control*, void*) { ExportSchematicsToCad(); }
void Form_LjSyt::OnApplyClick(ui::Control*, void*) { ApplySchematics(); }
void Form_LjSyt::OnUndoClick(ui::Control*, void*) { UndoChange(); }
void Form_LjSyt::OnRedoClick(ui::Control*, void*) { RedoChange(); }

// Null before the window is first shown and again after DestroyConnectionSchematicWindow.
Form_LjSyt* ConnectionSchematicWindow() {
    return ModuleWindow().get();
}

std::unique_ptr<Form_LjSyt>& ConnectionSchematicSlot() {
    return ModuleWindow();
}

void ShowConnectionSchematicWindow() {
    std::unique_ptr<Form_LjSyt>& window = ModuleWindow();
    // A call while the window is visible leaves it, and the edits not yet applied, as they are.
    if (window != nullptr && window->Hwnd() != nullptr && IsWindowVisible(window->Hwnd())) return;
    // The old window and its form go before the new form is made. Assigning over the slot directly
    // would build the new form while the old one still existed.
    if (window != nullptr && window->Hwnd() != nullptr) DestroyWindow(window->Hwnd());
    window.reset();
    window = std::make_unique<Form_LjSyt>();
    window->ShowModeless(MainWindow());
}

void DestroyConnectionSchematicWindow() {
    std::unique_ptr<Form_LjSyt>& window = ModuleWindow();
    // The window is destroyed while its form is still there to handle the last messages, and only
    // then is the form deleted. With an empty slot both steps do nothing.
    if (window != nullptr && window->Hwnd() != nullptr) DestroyWindow(window->Hwnd());
    window.reset();
}

} // namespace pellimor
