// The host program in this process with no user at it: makes a project and saves it, or
// opens one, saves it and closes it, with the modules of a plug-in folder. A made project
// is given what makes every file of the host and the modules appear (a new project writes
// only the files that hold defaults): a manual rebar row, a partition, formwork formulas,
// a drawing sheet's place, a cover page, and the module windows that keep a file of their
// own opened. Those windows are opened after an open too, as a user at them would, so that
// their files are read. With --edit the content of each of the host's files is edited after
// the open, as a user would edit it, before the save: a partition drawn, a sheet attached, a
// rebar row, a formwork formula and the cover page. Every message box is answered at once
// (OK; No to a question, or Yes to one whose text holds the --yes-to text) and written to the
// log, one record per box: "?" for a question or "!" for any other box, then its text, each
// record ended by a line "\x1e"; the record "#saved" stands where the project's save ended. The answer code is 0 when the project was saved, 1 when it
// did not open or save, 2 for bad arguments.
//   file_fault_host --plugins <folder> --home <folder> --log <file> --create <folder> <name>
//   file_fault_host --plugins <folder> --home <folder> --log <file> --open <header .zaz>
//                   [--edit] [--yes-to <text>]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/frame/main_frame.h"
#include "host/frame/r_button.h"
#include "host/frame/ribbon_registration.h"
#include "host/print/cover_file.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "host/view/cad_view.h"
#include "platform/dialogs/message_box.h"
#include "platform/kernel/codepage.h"
#include "platform/windows.h"
#include "plugins/testing/message_pump.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/partition/floor_partitions.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"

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
// (基础筏板设置.xml, written when the panel goes with the main window).
constexpr const wchar_t* kFileWindows[] = {L"节点库", L"筏板基础"};

// Clicks the module's ribbon button of that caption as the host's ribbon does; false when
// no module registered one.
bool ClickModuleButton(const wchar_t* caption) {
    for (const auto& category : theAppF.ribbonItemLists)
        for (const auto& panel : category->panels)
            for (RBElement* element : panel->elements)
                if (auto* button = dynamic_cast<RButton*>(element); button && button->GetText() == caption) {
                    button->OnClick(CPoint());
                    return true;
                }
    return false;
}

bool OpenFileWindows() {
    bool all = true;
    for (const wchar_t* caption : kFileWindows) {
        if (!ClickModuleButton(caption)) {
            std::fprintf(stderr, "file_fault_host: no module button %s\n", Utf8(caption).c_str());
            all = false;
        }
        plugintest::PumpFor(100);
    }
    return all;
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

struct Arguments {
    std::string plugins, home, log, create, name, open, yesTo;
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
        std::fprintf(stderr, "usage: file_fault_host --plugins D --home D --log F (--create D NAME | --open F)\n");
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
            if (document != nullptr && made) GiveHostContent(*document);
            const bool windows = document != nullptr && OpenFileWindows();
            if (document != nullptr && a.edit) EditHostContent(*document);
            saved = open && view->SaveProject() && windows;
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
