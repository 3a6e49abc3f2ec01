// The rebar statistics form: the tables it is made with, its tabs, the HTML table it copies
// (read back by another X client when the form runs on the X display) and the xlsx workbook
// it exports (read back with openpyxl).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "host/quantity/query_form.h"
#include "host/quantity/query_form_join_table.h"
#include "host/quantity/query_form_weight_table.h"
#include "host/quantity/tests/statistics_fixture.h"
#include "host/quantity/tests/xlsx_package.h"
#include "platform/afx/tests/afx_fixture.h"
#include "platform/dialogs/message_box.h"
#include "platform/kernel/global_memory.h"
#include "platform/module/resource_table.h"
#include "platform/user/clipboard.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/ui/control/control.h"
#include "tolvek/ui/grid/data_grid_view.h"

using namespace stattest;

namespace {

// The project behind the form. GetDatabase and Query hand out what a test sets in the two public
// fields; the other overrides do nothing or answer false, null or zero.
class FakeDocument final : public sys::Document {
public:
    sys::Database* database = nullptr;
    std::wstring folder;

    sys::Database* GetDatabase() override { return database; }
    bool Undo() override { return false; }
    bool Redo() override { return false; }
    void OnDatabaseChanged(std::uint32_t) override {}
    sys::Editor* GetEditor() override { return nullptr; }
    void RunCommand(sys::CommandFunction) override {}
    void RunCommandThen(sys::CommandFunction, sys::CompletionCallback) override {}
    void RunCommandByName(const char*) override {}
    // 6: the project folder into a buffer of 256; 10: the length settings (none).
    void Query(int code, void* out, ...) override {
        // Any other code leaves the caller's buffer untouched, so the caller goes on with the
        // values it put there beforehand.
        if (code == 6) {
            auto* text = static_cast<wchar_t*>(out);
            // At most 255 characters are copied, so the terminator still fits the buffer of 256: a
            // folder of 300 characters is cut to 255 and the zero goes to index 255. wstring::copy
            // writes no terminator itself.
            const std::size_t n = std::min<std::size_t>(folder.size(), 255);
            folder.copy(text, n);
            text[n] = 0;
        }
    }
    bool GetPartitionEdges(std::uint64_t, std::vector<sys::PartitionEdge>*) override { return false; }
    sys::PartitionTask* GetPartitions(std::uint64_t) override { return nullptr; }
    std::int64_t CurrentLayer() override { return 0; }
};

// Stands in for the host while a test runs; the fixture installs it with SetAppInstance.
// GetDocument is the override that leads to the test's data, and the ribbon, dialog and factory
// calls answer with nothing.
class FakeApplication final : public sys::Application {
public:
    sys::Document* document = nullptr;

    sys::Document* GetDocument() override { return document; }
    bool RegisterCommand(const char*, sys::CommandFunction) override { return false; }
    void RegisterEntityClass(const sys::ClassDescriptor*) override {}
    RButton* AddRibbonButton(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, const char*,
                             std::int32_t) override {
        return nullptr;
    }
    RCheckBox* AddRibbonCheckBox(const wchar_t*, const wchar_t*, const wchar_t*, const char*) override {
        return nullptr;
    }
    RComboBox* AddRibbonComboBox(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, std::int32_t,
                                 std::int32_t*) override {
        return nullptr;
    }
    void* AddRibbonSeparator(const wchar_t*, const wchar_t*) override { return nullptr; }
    bool ShowOpenFileDialog(const wchar_t*, const wchar_t*, wchar_t out[256]) override {
        // The buffer is terminated even on refusal, so reading it after a false answer gives an
        // empty path and not stray characters.
        out[0] = L'\0';
        return false;
    }
    std::int32_t GetEditionTag() override { return 'm'; }
    std::int32_t ShowMessage(const wchar_t*, const wchar_t*, std::int32_t) override { return 0; }
    void AddSettingsPage(sys::SettingClass*) override {}
    LRESULT ShowPrompt(const wchar_t*) override { return 0; }
    void RegisterUniqueHook(sys::DrawHook) override {}
    HWND GetMainWindow() override { return nullptr; }
    sys::PathFactory* GetPathFactory() override { return nullptr; }
    sys::SolidFactory* GetCsgFactory() override { return nullptr; }
    sys::SolidFactory2* GetCsgFactory2() override { return nullptr; }
    bool RegisterModuleData(const char*, void*) override { return false; }
    void* FindModuleData(const char*, const char*) override { return nullptr; }
    void RegisterComponentCategory(const wchar_t*, const char*, std::uint8_t*) override {}
    sys::Entity* CloneEntity(sys::Entity*, sys::Entity*) override { return nullptr; }
};

// The form's dialog template, filed under the test program as the host program has it.
class FormTemplate {
public:
    // The path is relative, so the tests must be started from a directory two levels below the one
    // that holds resources. When the file cannot be read, bytes_ stays empty and Loaded() tells
    // the test to stop.
    FormTemplate() {
        std::ifstream in("../../resources/query_form.dlg", std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The entry keeps a bare pointer into bytes_, so the vector must not be changed or resized
        // once this line has run.
        entry_ = PlatformResourceEntry{
            nullptr, nullptr, bytes_.data(), static_cast<DWORD>(bytes_.size()), 5, QueryForm::IDD, 0};
        table_ = PlatformResourceTable{&entry_, 1};
        PlatformRegisterResources(&table_);
    }
    // The destructor body runs before the members are destroyed, so the table is unregistered
    // while the bytes it points to still exist.
    ~FormTemplate() { PlatformUnregisterResources(&table_); }
    // A copy would unregister the same table a second time, and the shared entry would still point
    // to the bytes of the first object.
    FormTemplate(const FormTemplate&) = delete;
    FormTemplate& operator=(const FormTemplate&) = delete;
    bool Loaded() const { return !bytes_.empty(); }

private:
    std::vector<unsigned char> bytes_;
    // Entry and table are static, one pair for the whole program. A second FormTemplate alive at
    // the same time would overwrite them, so a test has just the one in its fixture.
    static inline PlatformResourceEntry entry_{};
    static inline PlatformResourceTable table_{};
};

// The context is the address of the fixture's counter, so each box raises it by one. Returning
// IDOK answers the box at once, with nobody there to press a button.
int CALLBACK CountBox(void* context, HWND, LPCWSTR, LPCWSTR, UINT) {
    ++*static_cast<int*>(context);
    return IDOK;
}

// What the export question is answered with; empty stands for a cancelled dialog. These are
// globals because the service is a plain function pointer with no context argument.
std::wstring g_exportPath;
std::wstring g_initialFolder;
int g_asked = 0;

bool AnswerExportPath(CWnd*, const wchar_t*, const wchar_t* initialFolder, std::wstring* path) {
    ++g_asked;
    // A null folder is recorded as an empty string, so a test that finds it empty cannot tell the
    // two apart, but it can tell both from the initial "unset".
    g_initialFolder = initialFolder ? initialFolder : L"";
    *path = g_exportPath;
    return !g_exportPath.empty();
}

std::string Utf8(const std::wstring& text) {
    // Four bytes are enough for any one wide character in UTF-8. The length is passed explicitly,
    // so no terminator is converted and n counts text bytes alone; empty or failed input gives n =
    // 0 and an empty result.
    std::string out(text.size() * 4 + 1, '\0');
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(),
                                      static_cast<int>(out.size()), nullptr, nullptr);
    out.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return out;
}

// The "HTML Format" block on the clipboard, read by this program.
std::string LocalHtmlBlock() {
    std::string block;
    if (!OpenClipboard(nullptr)) return block;
    // Registering a format name again returns the number it already has, so this finds the data
    // the form placed under the same name. The handle stays the clipboard's: it is unlocked here
    // but must not be freed.
    if (HANDLE h = GetClipboardData(RegisterClipboardFormatW(L"HTML Format"))) {
        const auto* p = static_cast<const char*>(GlobalLock(h));
        // GlobalSize may be larger than the text, so the block can end in extra bytes. The tests
        // therefore search it for a fragment and never compare it whole.
        if (p) block.assign(p, GlobalSize(h));
        GlobalUnlock(h);
    }
    CloseClipboard();
    return block;
}

// The clipboard's "text/html" as another X client reads it (Tk), while this thread serves
// the selection; empty when no such client can run.
std::string HtmlFromAnotherClient() {
    // Atomic because the reader thread sets it while this thread polls it.
    std::atomic<bool> done{false};
    std::string output;
    // The client has to be waited for on a second thread. It asks this process for the selection,
    // so if this thread blocked on the pipe nobody would answer, and the client would hang until
    // its 20 second timeout.
    std::thread reader([&] {
        // Tk hands a target it does not know as text as a list of byte values.
        FILE* pipe = popen("timeout 20 python3 -c \"import sys,tkinter;r=tkinter.Tk();r.withdraw();"
                           "d=r.clipboard_get(type='text/html');"
                           "b=bytes(int(x,16) for x in d.split()) if d.startswith('0x') else d.encode();"
                           "sys.stdout.buffer.write(b)\" 2>/dev/null",
                           "r");
        if (pipe) {
            char buffer[4096];
            std::size_t n;
            // The answer may be longer than one buffer, so it is gathered until fread returns 0 at
            // the end of the pipe.
            while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
                output.append(buffer, n);
            pclose(pipe);
        }
        // Set last, after the pipe is closed, so pumping goes on for as long as the client may
        // still ask for data.
        done = true;
    });
    // Pumping handles the client's requests for the selection; the short sleep keeps the loop from
    // taking a whole processor.
    while (!done) {
        afxtest::Pump();
        Sleep(5);
    }
    // The thread writes to output by reference, so it must have ended before output is returned.
    // Destroying a thread that was not joined would also terminate the program.
    reader.join();
    return output;
}

// Puts a fake application, document, export question and message box hook in place of the real
// ones for one test, and undoes all of it afterwards, because these are process-wide and would
// leak into the next test.
class QueryFormTest : public ::testing::Test, public StatisticsModel {
protected:
    QueryFormTest() {
        document.database = &db;
        app.document = &document;
        previous_ = sys::AppInstance();
        sys::SetAppInstance(&app);
        g_exportPath.clear();
        // A value the form would not pass by itself, so a test can tell "never asked" from "asked
        // with an empty folder".
        g_initialFolder = L"unset";
        g_asked = 0;
        // HostServices returns a reference to the live services, so they are copied before one of
        // them is replaced; the destructor assigns the copy back.
        saved_ = QueryForm::HostServices();
        QueryForm::HostServices().askExportPath = &AnswerExportPath;
        PlatformSetMessageBoxHook(&CountBox, &boxes);
        // The process number in the name keeps test programs that run at the same time out of each
        // other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("query_form_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    ~QueryFormTest() override {
        // The form goes first, and the messages its closing leaves are pumped, while the fake
        // application, the hook and the services are still in place for it to use.
        form.reset();
        afxtest::Pump();
        PlatformSetMessageBoxHook(nullptr, nullptr);
        QueryForm::HostServices() = saved_;
        sys::SetAppInstance(previous_);
        // The overload with an error code does not throw, which matters inside a destructor; a
        // folder that cannot be removed is simply left behind.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Three specifications of two families on the current floor, and joints.
    void AddMembers() {
        // By the weight formula the C12 bars weigh 0.00617 x 12 x 12 x 60 m = 53.3 kg, which the
        // export test reads back as 53. The beam has no C12, so its cell in that row shows a dash.
        members.push_back(AddMember(0, L"框架柱", {{Spec('C', 12), 10, 6000}, {Spec('B', 10), 1, 1000}}));
        members.push_back(AddMember(0, L"框架梁", {{Spec('C', 25), 4, 3000, 0, true}}));
    }

    QueryForm& Open() {
        // The form gets a pointer to the handles and their count here, so a test must fill members
        // before it calls Open.
        form = std::make_unique<QueryForm>(members.data(), static_cast<int>(members.size()));
        EXPECT_TRUE(form->Create(QueryForm::IDD));
        form->ShowWindow(SW_SHOW);
        // Creating and showing the form queue messages; they are handled here so that the caller
        // finds the windows in their final state.
        afxtest::Pump();
        return *form;
    }

    FakeDocument document;
    FakeApplication app;
    FormTemplate resources;
    std::vector<std::uint64_t> members;
    std::unique_ptr<QueryForm> form;
    // The number of message boxes shown so far; its address is the context given to the hook.
    int boxes = 0;
    std::filesystem::path folder_;

private:
    sys::Application* previous_ = nullptr;
    QueryForm::Services saved_;
};

} // namespace

TEST_F(QueryFormTest, IsMadeWithBothTablesAndShowsTheWeightsFirst) {
    ASSERT_TRUE(resources.Loaded());
    AddMembers();
    QueryForm& f = Open();
    wchar_t caption[64] = {};
    ::GetWindowTextW(f.GetSafeHwnd(), caption, 64);
    EXPECT_STREQ(caption, L"钢筋量统计  单位：Kg");
    // The title begins with names from the model, so only its last five characters are compared: a
    // space and the four of the heading.
    EXPECT_EQ(f.Weights().title.substr(f.Weights().title.size() - 5), L" 钢筋统计");
    EXPECT_EQ(f.Joints().title.substr(f.Joints().title.size() - 5), L" 接头统计");
    // These two stop the test on a null grid, since the lines below dereference both.
    ASSERT_NE(f.Grid(0), nullptr);
    ASSERT_NE(f.Grid(1), nullptr);
    EXPECT_EQ(f.Grid(0)->GetDocument(), &f.Weights());
    EXPECT_EQ(f.Grid(1)->GetDocument(), &f.Joints());
    EXPECT_EQ(f.CurrentTab(), 0);
    // Each grid lies in a parent window of its own, and changing tabs shows or hides that parent.
    // IsWindowVisible also needs every ancestor to be visible, so this holds only because Open has
    // shown the form.
    EXPECT_TRUE(::IsWindowVisible(::GetParent(f.Grid(0)->Hwnd())));
    EXPECT_FALSE(::IsWindowVisible(::GetParent(f.Grid(1)->Hwnd())));
    f.SelectTab(1);
    EXPECT_EQ(f.CurrentTab(), 1);
    EXPECT_FALSE(::IsWindowVisible(::GetParent(f.Grid(0)->Hwnd())));
    EXPECT_TRUE(::IsWindowVisible(::GetParent(f.Grid(1)->Hwnd())));
    // The toolbar's two commands come to the form: "复制表" copies the visible table.
    ::PostMessageW(f.GetSafeHwnd(), WM_COMMAND, QueryForm::kCopyTable, 0);
    // PostMessageW only queues the command; the copy takes place during this pump, before the
    // clipboard is read.
    afxtest::Pump();
    // The text "规格" in the first header cell belongs to the joint table; the weight table leaves
    // that cell empty. Finding it proves that the second tab was the one copied.
    EXPECT_NE(LocalHtmlBlock().find(Utf8(L"<td align=\"center\"><font face=\"DODI\">规格</font></td>")),
              std::string::npos);
    // The three fonts the weight table names are the grid's own.
    EXPECT_NE(f.Weights().symbolFont, 0);
    EXPECT_NE(f.Weights().boldFont, f.Weights().plainFont);
}

TEST_F(QueryFormTest, CopiesTheVisibleTableAsAnHtmlTable) {
    ASSERT_TRUE(resources.Loaded());
    // The angle brackets in the name make the copy escape them; written raw they would be read as
    // a tag.
    members.push_back(AddMember(0, L"框架<柱>", {{Spec('C', 12), 10, 6000}}));
    QueryForm& f = Open();
    ASSERT_TRUE(f.CopyTable());
    // The title goes into the expected text as it is, without escaping, which holds as long as the
    // model's building and floor names contain no markup characters.
    const std::wstring title = f.Weights().title;
    // One family and one specification: title row, header row, one weight row.
    std::wstring expected =
        L"<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\" style=\"border-collapse: collapse; border: "
        L"medium none\">\r\n"
        L"<tr>\r\n<td align=\"center\"><font face=\"DODI\">" +
        title +
        L"</font></td>\r\n"
        L"<td align=\"center\"></td>\r\n</tr>\r\n"
        L"<tr>\r\n<td align=\"center\"><font face=\"DODI\"></font></td>\r\n"
        L"<td align=\"center\">框架&lt;柱&gt;</td>\r\n</tr>\r\n"
        L"<tr>\r\n<td align=\"center\"><font face=\"DODI\">" +
        std::wstring(1, wchar_t(132)) +
        L"12</font></td>\r\n"
        L"<td align=\"center\">53</td>\r\n</tr>\r\n"
        L"</table>\r\n";
    // The merged title comes out as one filled and one empty cell, not as a column span. Cells of
    // the first column carry the font tag, the others do not, and the weight 53.3088 is written as
    // 53.
    const std::string html = Utf8(expected);
    const std::string block = LocalHtmlBlock();
    EXPECT_NE(block.find(html), std::string::npos) << block;
    // Reading through another client needs an X display, so other drivers stop at the local check
    // above. The skip comes after that check, which has therefore run in either case.
    if (std::string(PlatformDriverName()) == "x11") {
        const std::string foreign = HtmlFromAnotherClient();
        if (foreign.empty()) GTEST_SKIP() << "no other X client (python3 with tkinter) to read the clipboard";
        EXPECT_NE(foreign.find(html), std::string::npos) << foreign;
    }
}

TEST_F(QueryFormTest, EmptyWeightsCopyAndExportNothingWhileJointsStillDo) {
    ASSERT_TRUE(resources.Loaded());
    // A member without bars gives the weight table no rows at all, while the joint table keeps its
    // title and header rows.
    members.push_back(AddMember(0, L"框架柱", {}));
    QueryForm& f = Open();
    g_exportPath = (folder_ / L"joints.xlsx").wstring();
    EXPECT_FALSE(f.CopyTable());
    EXPECT_FALSE(f.ExportExcel());
    // Zero questions show that an empty table is turned down before the user is asked for a file.
    EXPECT_EQ(g_asked, 0);
    f.SelectTab(1);
    EXPECT_TRUE(f.CopyTable());
    EXPECT_NE(LocalHtmlBlock().find(Utf8(L"<td align=\"center\">数量</td>")), std::string::npos);
    EXPECT_TRUE(f.ExportExcel());
    const std::string listing = ReadWithOpenpyxl(folder_ / "joints.xlsx");
    EXPECT_NE(listing.find("merged A1:B1"), std::string::npos) << listing;
    EXPECT_NE(listing.find(Utf8(L"A2 str '规格'")), std::string::npos) << listing;
}

TEST_F(QueryFormTest, ExportsTheWeightTableWithMergedTitleNumbersAndFonts) {
    ASSERT_TRUE(resources.Loaded());
    AddMembers();
    // The form is to offer this folder as the starting place of the export question; it reaches
    // the form through Query with code 6.
    document.folder = folder_.wstring();
    QueryForm& f = Open();
    // A name without the exact ".xlsx" gets it appended.
    g_exportPath = (folder_ / L"table.XLSX").wstring();
    ASSERT_TRUE(f.ExportExcel());
    EXPECT_EQ(g_initialFolder, folder_.wstring());
    // The ending is compared with regard to case: "table.XLSX" does not count as ".xlsx", so the
    // file becomes "table.XLSX.xlsx".
    ASSERT_TRUE(std::filesystem::exists(folder_ / L"table.XLSX.xlsx"));
    const std::string listing = ReadWithOpenpyxl(folder_ / L"table.XLSX.xlsx");
    // Columns: spec, 框架柱, 框架梁, 总计; rows: title, header, B10, C12, C25, 总计.
    EXPECT_NE(listing.find("merged A1:D1"), std::string::npos) << listing;
    EXPECT_NE(listing.find(Utf8(L"B2 str '框架柱'")), std::string::npos) << listing;
    // Sheet rows count from 1, so title and header take 1 and 2, B10 is row 3 and C12 is row 4.
    // Weights are stored as whole numbers, but a missing weight is the text "-".
    EXPECT_NE(listing.find("B4 int 53"), std::string::npos) << listing;
    EXPECT_NE(listing.find("C4 str '-'"), std::string::npos) << listing;
    EXPECT_NE(listing.find(Utf8(L"A6 str '总计'")), std::string::npos) << listing;
    EXPECT_NE(listing.find(Utf8(L"A6 font 宋体 9.0 b=True")), std::string::npos) << listing;
    // The specification cells are in the symbol font.
    EXPECT_NE(PackagePart(folder_ / L"table.XLSX.xlsx", "xl/styles.xml").find("DODI"), std::string::npos);
    EXPECT_NE(listing.find("width A 16"), std::string::npos) << listing;
    EXPECT_NE(listing.find("height 3 20"), std::string::npos) << listing;
    EXPECT_NE(listing.find("B3 align center"), std::string::npos) << listing;
    // A successful export shows no message.
    EXPECT_EQ(boxes, 0);
}

TEST_F(QueryFormTest, NetworkProjectsAndFailedSavesAndCopies) {
    ASSERT_TRUE(resources.Loaded());
    AddMembers();
    // A project folder with this prefix is not offered as the starting folder; the question is
    // still asked, with an empty one.
    document.folder = L"iP:10.0.0.1/工程";
    QueryForm& f = Open();
    // Cancelled: nothing written, nothing told.
    EXPECT_FALSE(f.ExportExcel());
    EXPECT_EQ(g_initialFolder, L"");
    EXPECT_EQ(boxes, 0);
    // A folder that does not exist: the failure is told, not passed over.
    g_exportPath = (folder_ / L"missing" / L"t.xlsx").wstring();
    // The question is answered this time, so the failure comes from the save itself and brings up
    // the first box.
    EXPECT_FALSE(f.ExportExcel());
    EXPECT_EQ(boxes, 1);
    // A clipboard held elsewhere: the copy is told to have failed.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(f.CopyTable());
    CloseClipboard();
    // The clipboard was open in the test during the copy, so the form could not take it; that adds
    // the second box. The next copy, after the release, succeeds and adds none.
    EXPECT_EQ(boxes, 2);
    EXPECT_TRUE(f.CopyTable());
    EXPECT_EQ(boxes, 2);
}

namespace {

// Counts the timer ticks that found the form. It is global because a timer callback gets no
// context of its own.
int g_modalSteps = 0;

// Run inside the modal loop: copy through the toolbar command, then close the form.
void CALLBACK ModalStep(HWND, UINT, UINT_PTR timer, DWORD) {
    // DoModal does not return until the form closes, so the callback has to find the window by its
    // caption. Ticks that come before the window exists do nothing and leave the count alone.
    HWND dialog = ::FindWindowW(nullptr, L"钢筋量统计  单位：Kg");
    if (!dialog) return;
    // The first tick that finds the form posts the copy command and the second closes the form, so
    // the copy is queued well before the close. The timer is stopped first so that no further tick
    // follows.
    if (g_modalSteps++ == 0) {
        ::PostMessageW(dialog, WM_COMMAND, QueryForm::kCopyTable, 0);
        return;
    }
    ::KillTimer(nullptr, timer);
    ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

} // namespace

TEST_F(QueryFormTest, RunsModallyAsTheViewRunsIt) {
    ASSERT_TRUE(resources.Loaded());
    AddMembers();
    g_modalSteps = 0;
    {
        // The inner block destroys the form before the clipboard is read, so the check below also
        // shows that the copied data outlives it.
        QueryForm modal(members.data(), static_cast<int>(members.size()));
        // With no window given, the system chooses the timer's number and ignores the 0 passed in,
        // so the returned value must be used to stop it. The ticks are delivered by the modal
        // loop's own message handling.
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &ModalStep);
        EXPECT_EQ(modal.DoModal(), IDCANCEL);
        ::KillTimer(nullptr, timer);
    }
    // Fewer than two steps would mean that the form closed before it was told to.
    EXPECT_GE(g_modalSteps, 2);
    EXPECT_NE(LocalHtmlBlock().find(Utf8(L"<td align=\"center\">框架梁</td>")), std::string::npos);
}
