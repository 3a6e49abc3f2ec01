// The host program in this process with no user at it: makes a project and saves it, or
// opens one, saves it and closes it, with the modules of a plug-in folder. A made project
// is given what makes every file of the host and the modules appear (a new project writes
// only the files that hold defaults): a manual rebar row, a partition, formwork formulas,
// a drawing sheet's place, a cover page, the members of --member (each brought in by its
// module's class from a stored record, as a model file brings it; a raft's model is then
// built with 计算模型), and the module windows that keep a file of their own opened. Those
// windows are opened after an open too, as a user at them would, so that their files are
// read; the column-wall pane is shown among them, before the raft panel takes its place. With
// --edit the content of each file that a user of the formwork edition edits is edited after
// the open, as that user would edit it, before the save: of the host's, a partition drawn, a
// sheet attached, a rebar row, a formwork formula and the cover page; of the modules', a node
// added from a template in the shaped-node library, the raft model built again (计算模型),
// every page of 工程设置 applied (确定), and the raft panel's 板厚 typed over. Every message
// box is answered at once (OK; No to a question, or Yes to one whose text holds the --yes-to
// text) and written to the log, one record per box: "?" for a question or "!" for any other
// box, then its text, each record ended by a line "\x1e"; the record "#opened" stands where
// the edits began, "#edited" where they ended and the save began, "#saved" where the
// project's save ended. The answer code is 0 when the project was saved, 1 when it did not
// open or save, 2 for bad arguments.
//   file_fault_host --plugins <folder> --home <folder> --log <file> --create <folder> <name>
//                   [--member <class> <record file>]...
//   file_fault_host --plugins <folder> --home <folder> --log <file> --open <header .zaz>
//                   [--edit] [--yes-to <text>]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/frame/main_frame.h"
#include "host/frame/r_button.h"
#include "host/frame/ribbon_registration.h"
#include "host/print/cover_file.h"
#include "host/project/floor_pane.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "host/shell/settings_dialog.h"
#include "host/view/cad_view.h"
#include "platform/controls/commctrl.h"
#include "platform/dialogs/message_box.h"
#include "platform/kernel/codepage.h"
#include "platform/windows.h"
#include "plugins/testing/message_pump.h"
#include "plugins/testing/window_texts.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/partition/floor_partitions.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

std::wstring Wide(const std::string& utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string Utf8(const std::wstring& wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

struct BoxLog {
    std::FILE* file = nullptr;
    std::wstring yesTo; // a question whose text holds this is answered Yes
};

int RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT type) {
    const BoxLog& log = *static_cast<const BoxLog*>(context);
    const bool question = (type & 0xF) == MB_YESNO || (type & 0xF) == MB_YESNOCANCEL;
    const std::wstring shown = text ? text : L"";
    const std::string record = (question ? "?" : "!") + Utf8(shown);
    std::fwrite(record.data(), 1, record.size(), log.file);
    std::fputs("\n\x1e\n", log.file);
    std::fflush(log.file);
    if (!question) return IDOK;
    return !log.yesTo.empty() && shown.find(log.yesTo) != std::wstring::npos ? IDYES : IDNO;
}

CADView* View(Application& app) {
    CMainFrame* frame = app.Frame();
    return frame ? dynamic_cast<CADView*>(frame->GetActiveView()) : nullptr;
}

// The module windows of the formwork edition that read (and at the save write) a project
// file of their own: the shaped-node library (线条造型大样.f) and the raft panel
// (基础筏板设置.xml, written when the panel goes with the main window). Before the raft panel
// the column-wall pane is shown, which the raft panel then takes the side pane's place of: the
// wall table behind it, which this edition does not show, is no edit of 墙表.f.
constexpr const wchar_t* kFileWindows[] = {L"节点库", L"放置柱墙", L"筏板基础"};

// Clicks the module's ribbon button of that caption as the host's ribbon does; false (and
// said) when no module registered one.
bool ClickModuleButton(const wchar_t* caption) {
    for (const auto& category : theAppF.ribbonItemLists)
        for (const auto& panel : category->panels)
            for (RBElement* element : panel->elements)
                if (auto* button = dynamic_cast<RButton*>(element); button && button->GetText() == caption) {
                    button->OnClick(CPoint());
                    return true;
                }
    std::fprintf(stderr, "file_fault_host: no module button %s\n", Utf8(caption).c_str());
    return false;
}

bool OpenFileWindows() {
    bool all = true;
    for (const wchar_t* caption : kFileWindows) {
        all = ClickModuleButton(caption) && all;
        plugintest::PumpFor(100);
    }
    return all;
}

// A module's command as its ribbon button starts it, on the document's command thread, run to
// its end.
bool RunModuleCommand(sys::DocumentA& document, const wchar_t* caption) {
    if (!ClickModuleButton(caption)) return false;
    const bool ended = plugintest::PumpUntil([&] { return !document.IsCommandRunning(); });
    plugintest::PumpFor(100);
    if (!ended) std::fprintf(stderr, "file_fault_host: %s did not end\n", Utf8(caption).c_str());
    return ended;
}

// A member as a model file brings it: made by the class its module registered, read from its
// stored record and added to the current floor. False when no module registered the class or
// the record cannot be read.
bool BringMember(sys::InDatabase& database, const std::string& className, const std::string& recordFile) {
    std::ifstream in(recordFile, std::ios::binary);
    const std::vector<char> record{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const sys::ClassDescriptor* descriptor = nullptr;
    for (const auto& [registered, module] : sys::GetClassModuleMap())
        if (className == registered->name) descriptor = registered;
    if (descriptor == nullptr || descriptor->factory == nullptr || record.empty()) {
        std::fprintf(stderr, "file_fault_host: no member %s from %s\n", className.c_str(), recordFile.c_str());
        return false;
    }
    // The module's class holds its own copy of the library's types: the descriptor says that
    // it is an entity.
    std::unique_ptr<sys::HandledObject> made(descriptor->factory());
    auto* entity = static_cast<sys::Entity*>(made.get());
    sys::FileStream stream;
    stream.Write(record.data(), static_cast<int>(record.size()));
    stream.Seek(0);
    try {
        entity->Read(&stream);
    } catch (...) {
        std::fprintf(stderr, "file_fault_host: %s does not read as %s\n", recordFile.c_str(), className.c_str());
        return false;
    }
    auto* floor = static_cast<sys::InBlockTable*>(database.Lookup(database.CurrentFloorId()));
    sys::Transaction* transaction = database.BeginTransaction();
    const std::uint64_t id = transaction->AddObject(entity);
    floor->AppendEntity(entity);
    transaction->Commit();
    return id != 0;
}

// What a user adds to a new project that the host keeps in files of its own. Rows and
// formulas belong to the handle of an object the model holds; members are placed only by
// the modules' commands, so the first floor stands in for one.
void GiveHostContent(sys::DocumentA& document) {
    sys::InDatabase& database = *document.GetInDatabase();
    const std::uint64_t floor = database.DefaultBuilding().FloorIdAt(0);
    database.RebarRows().AddRebarRow(floor, L"*", sys::GradeDiameter::FromText(L"C20"), 3, nullptr);
    if (sys::PartitionTask* partitions = sys::FloorPartitions(database, floor)) {
        partitions->AddPath({{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}, L"一区");
        document.SetPartitionsChanged(true);
    }
    FloorMoldData& formulas = GetFloorMoldData(floor);
    formulas.SetAreaFormula(floor, 0, L"6*6");
    formulas.SetVolumeFormula(floor, 0, L"6*6*0.12");
    formulas.modified = true;
    // A drawing sheet placed on the second floor, as 打开图纸 attaches one: Sheet.xml keeps
    // its place, and the sheet is loaded only when that floor becomes current.
    auto* second = static_cast<sys::InBlockTable*>(database.Lookup(database.DefaultBuilding().FloorIdAt(1)));
    auto sheet = std::make_unique<sys::FloorDrawing>();
    sheet->SetName(L"二层.dwg");
    sheet->SetInsertionPoint(1250.0, -300.5);
    second->SetDrawing(sheet.get());
    database.Drawings().push_back(std::move(sheet));
}

// The cover page as the designer saves it (its folder "楼层" is there after the first save):
// the default page, or after an edit the page the designer loaded with one line more.
bool SaveCoverPage(const sys::DocumentA& document, bool edited) {
    host::print::CoverShapeList shapes;
    if (!edited) {
        host::print::AppendDefaultCoverPage(shapes);
    } else {
        host::print::LoadCoverFile(document.ProjectFolder(), shapes);
        auto line = std::make_unique<host::print::CoverLine>();
        line->startX = 60;
        line->startY = 560;
        line->endX = 360;
        line->endY = 560;
        shapes.push_back(std::move(line));
    }
    host::print::coverModified = true;
    return host::print::SaveCoverFile(document.ProjectFolder(), shapes);
}

// What a user changes in each of the host's files of an open project, so that a save that
// writes them holds something other than what the open read.
void EditHostContent(sys::DocumentA& document) {
    sys::InDatabase& database = *document.GetInDatabase();
    const std::uint64_t floor = database.DefaultBuilding().FloorIdAt(0);
    database.RebarRows().AddRebarRow(floor, L"*", sys::GradeDiameter::FromText(L"C25"), 4, nullptr);
    if (sys::PartitionTask* partitions = sys::FloorPartitions(database, floor)) {
        partitions->AddPath({{7000, 0}, {9000, 0}, {9000, 2000}, {7000, 2000}}, L"二区");
        document.SetPartitionsChanged(true);
    }
    FloorMoldData& formulas = GetFloorMoldData(floor);
    formulas.SetAreaFormula(floor, 1, L"2*2");
    formulas.modified = true;
    auto* first = static_cast<sys::InBlockTable*>(database.Lookup(floor));
    if (first->Drawing() == nullptr) {
        auto sheet = std::make_unique<sys::FloorDrawing>();
        sheet->SetName(L"一层.dwg");
        sheet->SetInsertionPoint(-40.0, 75.25);
        first->SetDrawing(sheet.get());
        database.Drawings().push_back(std::move(sheet));
    }
}

// The visible child of the window that holds the client point, or null.
HWND ChildAt(HWND parent, POINT at) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        if (IsWindowVisible(child) && at.x >= r.left && at.x < r.right && at.y >= r.top && at.y < r.bottom)
            return child;
    }
    return nullptr;
}

// The item at the top level of the tree that shows that text, or null.
HTREEITEM TreeItem(HWND tree, const wchar_t* text) {
    auto next = [tree](UINT which, HTREEITEM item) {
        return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, which, reinterpret_cast<LPARAM>(item)));
    };
    for (HTREEITEM item = next(TVGN_ROOT, nullptr); item != nullptr; item = next(TVGN_NEXT, item)) {
        wchar_t shown[64] = {};
        TVITEMW get{};
        get.mask = TVIF_TEXT;
        get.hItem = item;
        get.pszText = shown;
        get.cchTextMax = 64;
        if (SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&get)) != 0 && std::wcscmp(shown, text) == 0)
            return item;
    }
    return nullptr;
}

// A tree of a shown top-level window other than `besides` that lists the item, and the item.
std::pair<HWND, HTREEITEM> ShownTreeItem(HWND besides, const wchar_t* text) {
    struct Search {
        HWND besides;
        const wchar_t* text;
        std::pair<HWND, HTREEITEM> found{nullptr, nullptr};
    } search{besides, text};
    EnumWindows(
        [](HWND top, LPARAM argument) -> BOOL {
            auto* s = reinterpret_cast<Search*>(argument);
            if (top == s->besides || !IsWindowVisible(top)) return TRUE;
            for (HWND tree : plugintest::ChildrenOfClass(top, L"SysTreeView32"))
                if (HTREEITEM item = TreeItem(tree, s->text)) {
                    s->found = {tree, item};
                    return FALSE;
                }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A node added to the shaped-node library from a template, as its user adds one: the picture
// at the left of the tool bar over the node tree opens the template pop-up, and a click on the
// template in its tree adds a node of it to the building's library.
bool AddNodeFromTemplate(const wchar_t* name) {
    HWND library = FindWindowW(nullptr, L"节点库");
    const std::vector<HWND> trees = library != nullptr ? plugintest::ChildrenOfClass(library, L"SysTreeView32")
                                                       : std::vector<HWND>();
    // The tool bar lays its first item out 9 pixels from its left and 1 from its top, a box
    // at least 22 pixels square.
    constexpr POINT kTemplateButton{15, 12};
    HWND bar = trees.empty() ? nullptr : ChildAt(GetParent(trees.front()), kTemplateButton);
    if (bar == nullptr || bar == trees.front()) {
        std::fprintf(stderr, "file_fault_host: no tool bar over the node tree\n");
        return false;
    }
    const LPARAM at = MAKELPARAM(kTemplateButton.x, kTemplateButton.y);
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(bar, WM_LBUTTONUP, 0, at);
    // The pop-up's tree is filled as its window is made. It closes once another window is
    // activated: the choice follows before anything else is dispatched.
    const auto [popupTree, item] = ShownTreeItem(library, name);
    if (item == nullptr) {
        std::fprintf(stderr, "file_fault_host: no template %s in a pop-up\n", Utf8(name).c_str());
        return false;
    }
    SendMessageW(popupTree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    plugintest::PumpFor(100);
    return TreeItem(trees.front(), name) != nullptr;
}

// 工程设置 while its modal loop runs, on timer ticks: every tab picked as a click on it picks
// it (each page shown is applied at 确定), then 确定.
struct SettingsRun {
    int ticks = 0;
    int tabs = 0;
    bool confirmed = false;
};
SettingsRun* g_settings = nullptr;

void CALLBACK DriveSettings(HWND, UINT, UINT_PTR, DWORD) {
    SettingsRun* run = g_settings;
    HWND dialog = FindWindowW(nullptr, L"工程设置");
    if (run == nullptr || run->confirmed || dialog == nullptr) return;
    if (++run->ticks > 200) { // a bound: never hang
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return;
    }
    HWND tabs = GetDlgItem(dialog, SettingDialog::kTabs);
    if (tabs == nullptr) return;
    run->tabs = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < run->tabs; ++i) {
        SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(i), 0);
        NMHDR header{tabs, static_cast<UINT_PTR>(SettingDialog::kTabs), static_cast<UINT>(TCN_SELCHANGE)};
        SendMessageW(dialog, WM_NOTIFY, SettingDialog::kTabs, reinterpret_cast<LPARAM>(&header));
    }
    run->confirmed = true;
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

// The project's 工程设置 from the floor pane's button, every page looked at and applied.
bool ApplyProjectSettings(CMainFrame& frame) {
    FloorPane* pane = frame.GetFloorPane();
    if (pane == nullptr || pane->GetSafeHwnd() == nullptr) return false;
    SettingsRun run;
    g_settings = &run;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &DriveSettings);
    pane->SendMessage(WM_COMMAND, kCmdProjectSettings, 0);
    KillTimer(nullptr, timer);
    g_settings = nullptr;
    plugintest::PumpFor(100);
    if (!run.confirmed || run.tabs == 0) std::fprintf(stderr, "file_fault_host: 工程设置 not applied\n");
    return run.confirmed && run.tabs > 0;
}

// The raft panel's 板厚 typed over: the box on the label's row.
bool TypeRaftThickness(HWND main, const wchar_t* text) {
    HWND label = plugintest::FindVisibleText(main, L"板厚");
    if (label != nullptr) {
        RECT l{};
        GetWindowRect(label, &l);
        for (HWND box : plugintest::ChildrenOfClass(GetParent(label), L"EDIT")) {
            RECT b{};
            GetWindowRect(box, &b);
            if (IsWindowVisible(box) && b.left >= l.left && b.top < l.bottom && l.top < b.bottom) {
                SetWindowTextW(box, text);
                return true;
            }
        }
    }
    std::fprintf(stderr, "file_fault_host: no box 板厚 in the raft panel\n");
    return false;
}

// What a user of the formwork edition changes in each module file that edition edits.
bool EditModuleContent(sys::DocumentA& document, CMainFrame& frame) {
    bool all = AddNodeFromTemplate(L"矩形");
    all = RunModuleCommand(document, L"计算模型") && all;
    all = ApplyProjectSettings(frame) && all;
    return TypeRaftThickness(frame.GetSafeHwnd(), L"650") && all;
}

struct Arguments {
    std::string plugins, home, log, create, name, open, yesTo;
    std::vector<std::pair<std::string, std::string>> members; // class, record file
    bool edit = false;
};

bool Parse(int argc, char** argv, Arguments* a) {
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        const bool more = i + 1 < argc;
        if (key == "--plugins" && more) a->plugins = argv[++i];
        else if (key == "--home" && more) a->home = argv[++i];
        else if (key == "--log" && more) a->log = argv[++i];
        else if (key == "--open" && more) a->open = argv[++i];
        else if (key == "--yes-to" && more) a->yesTo = argv[++i];
        else if (key == "--edit") a->edit = true;
        else if (key == "--member" && i + 2 < argc) {
            a->members.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
        }
        else if (key == "--create" && i + 2 < argc) {
            a->create = argv[++i];
            a->name = argv[++i];
        } else return false;
    }
    return !a->plugins.empty() && !a->home.empty() && !a->log.empty() && (a->create.empty() != a->open.empty());
}

} // namespace

int main(int argc, char** argv) {
    Arguments a;
    if (!Parse(argc, argv, &a)) {
        std::fprintf(stderr, "usage: file_fault_host --plugins D --home D --log F (--create D NAME [--member CLASS RECORD]... | "
                             "--open F [--edit] [--yes-to TEXT])\n");
        return 2;
    }
    BoxLog log{std::fopen(a.log.c_str(), "ab"), Wide(a.yesTo)};
    if (log.file == nullptr) return 2;
    setenv("XDG_CONFIG_HOME", (a.home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (a.home + "/data").c_str(), 1);
    setenv("HOME", a.home.c_str(), 1);
    PlatformSetMessageBoxHook(&RecordBox, &log);
    CMainFrame::SetPluginFolder(Wide(a.plugins));

    bool saved = false;
    {
        auto app = std::make_unique<Application>();
        if (app->InitInstance() && View(*app) != nullptr) {
            plugintest::PumpFor(100);
            CADView* view = View(*app);
            const bool made = !a.create.empty();
            const bool open = made ? view->CreateProject(Wide(a.create), Wide(a.name))
                                   : view->OpenProject((L"&" + Wide(a.open)).c_str());
            sys::DocumentA* document = open ? view->Document() : nullptr;
            bool given = true;
            if (document != nullptr && made) {
                GiveHostContent(*document);
                for (const auto& [className, record] : a.members)
                    given = BringMember(*document->GetInDatabase(), className, record) && given;
            }
            const bool windows = document != nullptr && OpenFileWindows();
            // A raft's model, which a model file does not hold.
            if (document != nullptr && made && !a.members.empty())
                given = RunModuleCommand(*document, L"计算模型") && given;
            std::fputs("#opened\n\x1e\n", log.file);
            if (document != nullptr && a.edit) {
                EditHostContent(*document);
                given = EditModuleContent(*document, *app->Frame()) && given;
            }
            std::fputs("#edited\n\x1e\n", log.file);
            saved = open && view->SaveProject() && windows && given;
            // What the boxes after this one say is no longer the save's.
            std::fputs("#saved\n\x1e\n", log.file);
            if (saved && (made || a.edit)) saved = SaveCoverPage(*document, a.edit);
            plugintest::PumpFor(100);
        }
        if (CWnd* main = app->m_pMainWnd; main && main->GetSafeHwnd()) main->SendMessage(WM_CLOSE);
        if (CWnd* main = app->m_pMainWnd; main && main->GetSafeHwnd()) main->DestroyWindow();
        plugintest::Dispatch();
        MSG quit;
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        app->ExitInstance();
    }
    PlatformSetMessageBoxHook(nullptr, nullptr);
    std::fclose(log.file);
    return saved ? 0 : 1;
}
