// The project operations of the 3D view: create, open and save a project, and the dialogs
// that lead to them.
//
// A project is a folder P named after the project N:
//   P\N.zaz              the header (project_header.h)
//   P\楼层\N.raro         the model of all buildings and floors (with Partition.data)
//   P\楼层\料表.lb         the manual rebar rows
//   P\图纸\Sheet.xml      where each floor's drawing sheet lies (project_sheet_xml.h)
// A folder text that begins with "IP:" lies on the network store: its files are downloaded
// and uploaded whole, and no local folder is made for it.
//
//   no document --CreateProject / OpenProject--> one document
//               <--open fails after the old one went (model missing or damaged)--
//   one document --OpenProject / CreateProject--> (save question) another document
//
// What these operations do beyond the plain order of steps, and why:
// - Opening checks that the model file is there before the open project is let go, and a
//   model that exists but cannot be read is not opened at all: the empty document that
//   would take its place would be saved over the damaged file at the next save.
// - A model that is missing or cannot be read is named with its path (and why), as the
//   header the user chose is there: the user must learn which file kept the project shut.
// - A rebar list that could be read only in part is kept (its rows that were dropped may be
//   recovered from it by hand): the saves leave it until the user lets edited rows replace
//   it.
// - Saving goes on past a file that cannot be written, so that the others are written
//   still, and says once at the end which files were not written and why, the model's and
//   the modules' with the host's (ProjectSaveReport): on a full disk that is every file.
// - The project being let go is not drawn again: its panes, layer and rebar view are reset
//   before it goes, and each reset would draw the whole floor once more (FramesHeld).
// - The project opened is drawn once, when the open is done: its document holds its frames
//   from the start, through the read of the model, the floor pane and the sheets, and
//   measures what each member of its floor draws before that frame, which then costs what
//   its view shows.
#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "host/project/dwg_form.h"
#include "host/project/network_failure_message.h"
#include "host/project/network_history.h"
#include "host/project/network_project_steps.h"
#include "host/project/new_dialog2.h"
#include "host/project/progress_dialog.h"
#include "host/project/project_header.h"
#include "host/project/project_sheet_xml.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "host/shell/release_date.h"
#include "host/view/cad_view.h"
#include "host/view/project_save_report.h"
#include "platform/afx/document.h"
#include "platform/afx/win_app.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/windows.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/model/model_messages.h"
#include "tolvek/sys/model/model_paths.h"
#include "tolvek/sys/net/network_failure.h"
#include "tolvek/sys/net/network_file_time.h"
#include "tolvek/sys/net/network_path.h"
#include "tolvek/sys/pick/display_mode.h"
#include "tolvek/sys/rebarrows/rebar_list_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/stream/unread_file.h"

namespace {

constexpr wchar_t kFloorsFolder[] = L"\\楼层";
constexpr wchar_t kSheetsFolder[] = L"\\图纸";
constexpr wchar_t kRebarListFile[] = L"\\料表.lb";
constexpr wchar_t kOpenCaption[] = L"打开工程";
constexpr wchar_t kMainTitle[] = L"Quarnel3D模板";

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool RebarViewShown(HWND owner) {
    if (sys::DocumentA::DisplayMode() != sys::kDisplayRebar)
        return false;
    MessageBoxW(owner, L"请先关闭钢筋！", L"操作", MB_ICONWARNING | MB_OK);
    return true;
}

std::wstring ModelPath(const std::wstring& folder, const std::wstring& name) {
    return folder + kFloorsFolder + L"\\" + name + L".raro";
}

// Whether the store knows the model file (its time stamp is asked, nothing downloaded).
bool ModelOnStore(const std::wstring& modelPath) {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    const int prefix = sys::ParseNetworkPath(modelPath.c_str(), address, port);
    return prefix > 0 && sys::QueryNetworkFileTime(address, port, modelPath.c_str() + prefix) != 0;
}

// Why the file just written was not: the store's reason for a network project's, the
// system's for one on a disk.
std::wstring SaveFailureReason(bool network) {
    const sys::NetworkFailure why = network ? sys::LastNetworkFailure() : sys::NetworkFailure::kNone;
    return why != sys::NetworkFailure::kNone ? std::wstring(sys::NetworkFailureText(why))
                                             : sys::SaveErrorText(GetLastError());
}

void SetMainTitle(const std::wstring& text) {
    if (CWnd* main = AfxGetMainWnd())
        ::SetWindowTextW(main->GetSafeHwnd(), text.c_str());
}

// Folder texts compared exactly, except that "\\" and "/" are one separator: a folder typed
// into the new-project form and one chosen in the open-file dialog name it differently.
bool SameFolder(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool separators = (a[i] == L'\\' || a[i] == L'/') && (b[i] == L'\\' || b[i] == L'/');
        if (a[i] != b[i] && !separators)
            return false;
    }
    return true;
}

void ReloadFloorPane() {
    if (HostViewLinks().reloadFloorPane)
        HostViewLinks().reloadFloorPane();
}

// The header path as the recent-file list keeps it: a project made here is named with "\\"
// after its location and the same project chosen in the open dialog with "/", and the list,
// which compares texts, would show it twice.
std::wstring RecentFilePath(std::wstring path) {
    std::replace(path.begin(), path.end(), L'\\', L'/');
    return path;
}

// The open document's frames held for the scope; unless the document goes (Going), a frame
// asked for meanwhile is drawn at its end: the project was not let go after all.
class FramesHeld {
public:
    explicit FramesHeld(sys::DocumentA* document) : document_(document) {
        if (document_) document_->HoldFrames(true);
    }
    ~FramesHeld() {
        if (document_) document_->HoldFrames(false);
    }
    FramesHeld(const FramesHeld&) = delete;
    FramesHeld& operator=(const FramesHeld&) = delete;
    // Just before the document is destroyed.
    void Going() { document_ = nullptr; }

private:
    sys::DocumentA* document_;
};

} // namespace

const wchar_t* CADView::ProjectName() const { return document_ ? document_->ProjectName().c_str() : nullptr; }

void CADView::ResetViewForFloor() {
    if (HostViewLinks().hideRebar)
        HostViewLinks().hideRebar();
    if (document_) {
        document_->SetTool(nullptr);
        document_->SetStandardView(0, true);
    }
}

void CADView::DestroyDocument() {
    if (!document_)
        return;
    // The host services forget the document before it goes, so that nothing reaches a
    // document half destroyed.
    theAppF.document = nullptr;
    document_->StopThreads();
    keptContext_ = document_->TakeGLContext();
    SetDocument(nullptr);
}

void CADView::InstallDocument(std::unique_ptr<sys::DocumentA> document) {
    SetDocument(std::move(document));
    theAppF.document = document_.get();
    // The prompt line spoke of the project before (a command's last word).
    theAppF.ShowPrompt(L"");
}

bool CADView::OpenProject(const wchar_t* path) {
    if (!path)
        return false;
    bool ask = document_ != nullptr;
    if (*path == L'&') {
        ++path;
        ask = false;
    }
    const HWND window = GetSafeHwnd();
    if (!*path || !window)
        return false;
    if (RebarViewShown(window))
        return false;

    const std::wstring headerPath = path;
    if (sys::IsNetworkPath(path) && !HasStoreUserId(window, headerPath, L"打开工程失败！", kOpenCaption))
        return false;
    SetLastError(ERROR_SUCCESS);
    std::vector<std::uint8_t> header;
    if (!ReadProjectHeaderStart(path, header)) {
        if (sys::IsNetworkPath(path)) {
            ShowNetworkOpenFailure(window, headerPath);
            return false;
        }
        // Only a header that is not there is missing; one that is there is named with the
        // system's reason.
        const DWORD error = GetLastError();
        if (sys::WhyUnread(path) == sys::UnreadFile::kMissing)
            MessageBoxW(window, (L"文件不存在！\n" + headerPath).c_str(), kOpenCaption, MB_ICONQUESTION | MB_OK);
        else
            MessageBoxW(window, sys::ModelOpenFailedText(headerPath, L"无法读取：" + sys::FileErrorText(error)).c_str(),
                        kOpenCaption, MB_ICONWARNING | MB_OK);
        return false;
    }
    if (header.empty() && !sys::IsNetworkPath(path)) {
        MessageBoxW(window, sys::ModelOpenFailedText(headerPath, L"文件为空。").c_str(), kOpenCaption,
                    MB_ICONWARNING | MB_OK);
        return false;
    }
    const ProjectHeaderCheck check = CheckProjectHeader(header.data(), header.size(), GetReleaseDate());
    if (check == ProjectHeaderCheck::kInvalid) {
        // A header on the store names the store: the bytes are what that store sent.
        MessageBoxW(window,
                    sys::IsNetworkPath(path) ? NetworkFailureMessage(L"文件无效！", headerPath, sys::NetworkFailure::kNone).c_str()
                                             : L"文件无效！",
                    kOpenCaption, MB_ICONQUESTION | MB_OK);
        return false;
    }

    const std::size_t separator = headerPath.find_last_of(L"\\/");
    const std::wstring folder = separator == std::wstring::npos ? std::wstring() : headerPath.substr(0, separator);
    const std::wstring file = separator == std::wstring::npos ? headerPath : headerPath.substr(separator + 1);
    const std::size_t dot = file.rfind(L'.');
    const std::wstring name = dot == std::wstring::npos ? file : file.substr(0, dot);
    const bool network = sys::IsNetworkPath(headerPath.c_str());
    const std::wstring modelPath = ModelPath(folder, name);

    FramesHeld held(document_.get());
    if (HostViewLinks().prepareProjectChange)
        HostViewLinks().prepareProjectChange();
    DestroySheetForm();

    if (document_ && SameFolder(folder, document_->ProjectFolder()) && name != document_->ProjectName())
        return true;
    // A header without its model would open as an empty project, which the next save would
    // make the project's model: said here, while the open project is still there.
    if (network && !ModelOnStore(modelPath)) {
        ShowNetworkOpenFailure(window, modelPath);
        return false;
    }
    if (!network && !IsFile(modelPath)) {
        MessageBoxW(window, (L"文件不存在！\n" + modelPath).c_str(), kOpenCaption, MB_ICONQUESTION | MB_OK);
        return false;
    }
    if (document_) {
        // A save asked for and failed (a store that is gone) keeps the project open: going on
        // would lose what it did not write.
        if (ask && document_->HasModel() &&
            MessageBoxW(window, L"是否保存当前工程？", L"保存工程", MB_ICONQUESTION | MB_YESNO) == IDYES &&
            !SaveProject())
            return false;
        held.Going();
        DestroyDocument();
    }

    // The previous project's formwork formulas must not survive into this one.
    ClearMoldData();
    ProgressDlg progress;
    progress.Start(0);

    // Drawn once, when the open is done: not empty first, nor for each step of the read.
    auto document = std::make_unique<sys::DocumentA>(window, std::move(keptContext_), true);
    document->SetProjectFolder(folder.c_str());
    document->SetProjectName(name.c_str());
    InstallDocument(std::move(document));
    FramesHeld opened(document_.get());
    // The host's files of the project before are no longer kept; this one's are read anew.
    sys::ForgetKeptFiles();
    rewriteHeader = check == ProjectHeaderCheck::kRewrite;
    document_->SetLightPosition(0, 19000.0f, 19000.0f, 99000.0f);
    document_->SetLightPosition(1, -9000.0f, -19000.0f, 9000.0f);

    if (!document_->LoadModel(modelPath.c_str(), &PumpMessagesCallback, false)) {
        // The model reader has said what was wrong with the file; the files stay as they
        // are and the project is not opened.
        opened.Going();
        DestroyDocument();
        progress.Finish();
        Invalidate(TRUE);
        ReloadFloorPane();
        SetMainTitle(kMainTitle);
        ShowStartPage();
        return false;
    }

    sys::InDatabase* database = document_->GetInDatabase();
    const std::wstring rebarListPath = folder + kFloorsFolder + kRebarListFile;
    if (database) {
        // A damaged list is told of by its reader and kept; the rows read before the damage
        // are what the saves compare with.
        sys::LoadRebarRows(database->RebarRows(), rebarListPath.c_str());
        sys::HoldKeptRebarRows(database->RebarRows(), *database, rebarListPath.c_str());
    }
    CheckSheetXml();
    if (document_->CurrentFloorId() != 0)
        ReadSheetXml(document_->CurrentFloorId(), &PumpMessagesCallback);

    Invalidate(TRUE);
    ReloadFloorPane();
    if (HostViewLinks().selectionChanged)
        HostViewLinks().selectionChanged(0, 0);
    if (HostViewLinks().setFloorPaneCaption)
        HostViewLinks().setFloorPaneCaption(name.c_str());
    SetMainTitle(std::wstring(kMainTitle) + L"--" + name);

    NotifyPluginsProjectOpened(&theAppF, folder.c_str());

    if (CDocument* mfcDocument = GetDocument()) {
        if (!network)
            mfcDocument->SetPathName(RecentFilePath(headerPath).c_str(), TRUE);
        mfcDocument->SetTitle(name.c_str());
    }
    // While the progress shows: the frame drawn when the open is done draws its view alone.
    document_->MeasureDrawBoxes();
    progress.Finish();

    if (network) {
        if (HostViewLinks().setSyncTimer)
            HostViewLinks().setSyncTimer(true);
        AddNetworkHistory(folder.c_str());
    }
    return true;
}

void CADView::NewProject() {
    const HWND window = GetSafeHwnd();
    if (!window || RebarViewShown(window))
        return;
    NewDialog2 form;
    if (form.ShowDialog(window) != 1)
        return;
    CreateProject(form.Location(), form.ProjectName());
}

bool CADView::CreateProject(const std::wstring& location, const std::wstring& name) {
    const HWND window = GetSafeHwnd();
    if (!window || name.empty())
        return false;
    std::wstring folder = location;
    if (folder.empty() || folder.back() != L'\\')
        folder += L'\\';
    folder += name;
    const bool network = sys::IsNetworkPath(folder.c_str());

    if (network && !CreateProjectOnStore(window, folder))
        return false;

    FramesHeld held(document_.get());
    if (HostViewLinks().hideRebar)
        HostViewLinks().hideRebar();
    if (HostViewLinks().closePanels)
        HostViewLinks().closePanels(true);
    DestroySheetForm();

    if (document_) {
        if (document_->HasModel() &&
            MessageBoxW(window, L"是否保存当前文件？", L"保存文件", MB_ICONQUESTION | MB_YESNO) == IDYES &&
            !SaveProject())
            return false;
        held.Going();
        DestroyDocument();
    }
    // As at an open: the previous project's formwork formulas, saved or not, are not the new
    // project's, and its first save would write them into its own folder.
    ClearMoldData();

    if (!network && !IsFolder(folder))
        CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring headerPath = folder + L"\\" + name + L".zaz";
    const bool headerWritten = WriteProjectHeader(headerPath.c_str());
    const std::wstring headerFailure = headerWritten ? std::wstring() : SaveFailureReason(network);

    auto document = std::make_unique<sys::DocumentA>(window, std::move(keptContext_));
    document->SetProjectFolder(folder.c_str());
    document->SetProjectName(name.c_str());
    InstallDocument(std::move(document));
    // A header that could not be written now is tried again at the first save.
    rewriteHeader = !headerWritten;
    document_->SetLightPosition(0, 9000.0f, 9000.0f, 9000.0f);
    document_->SetLightPosition(1, -9000.0f, -9000.0f, 9000.0f);

    Invalidate(TRUE);
    ReloadFloorPane();
    if (HostViewLinks().selectionChanged)
        HostViewLinks().selectionChanged(0, 0);
    if (HostViewLinks().setFloorPaneCaption)
        HostViewLinks().setFloorPaneCaption(name.c_str());

    NotifyPluginsProjectOpened(&theAppF, folder.c_str());

    if (CDocument* mfcDocument = GetDocument()) {
        if (!network)
            mfcDocument->SetPathName(RecentFilePath(headerPath).c_str(), TRUE);
        mfcDocument->SetTitle(name.c_str());
    }
    SetMainTitle(std::wstring(kMainTitle) + L"--" + name);

    const bool modelWritten = document_->SaveModel();
    if (HostViewLinks().setSyncTimer)
        HostViewLinks().setSyncTimer(false);
    if (!headerWritten)
        MessageBoxW(window, sys::SaveFailedText({headerPath, headerFailure}).c_str(), L"保存文件", MB_ICONWARNING | MB_OK);
    return headerWritten && modelWritten;
}

bool CADView::SaveProject() {
    if (!document_ || theAppF.modules.empty())
        return false;
    const std::wstring folder = document_->ProjectFolder();
    const std::wstring name = document_->ProjectName();
    const bool network = sys::IsNetworkPath(folder.c_str());
    if (network && !StoreTakesSave(GetSafeHwnd(), folder, ModelPath(folder, name)))
        return false;
    ProjectSaveReport report;
    const auto failed = [&report, network](const std::wstring& path) {
        report.Failed(sys::SaveFailure{path, SaveFailureReason(network)});
    };

    if (rewriteHeader) {
        const std::wstring headerPath = folder + L"\\" + name + L".zaz";
        // Kept set when the write fails, so that the next save tries again.
        if (WriteProjectHeader(headerPath.c_str()))
            rewriteHeader = false;
        else
            failed(headerPath);
    }

    bool modified = document_->HasModel();
    const std::wstring floors = folder + kFloorsFolder;
    if (!IsFolder(floors)) {
        if (!network)
            CreateDirectoryW(floors.c_str(), nullptr);
        modified = true;
    }

    if (sys::InDatabase* database = document_->GetInDatabase()) {
        const std::wstring rebarListPath = floors + kRebarListFile;
        if (!sys::SaveRebarRows(database->RebarRows(), *database, rebarListPath.c_str()))
            failed(rebarListPath);
    }

    bool modelWritten = true;
    bool modulesWritten = true;
    if (modified) {
        // The plug-ins still save their own files when the model was not written; what
        // they could not write is held by the report.
        sys::SaveFailure modelFailure;
        modelWritten = document_->SaveModel(&modelFailure);
        if (!modelWritten && network)
            report.Failed(std::move(modelFailure));
        else if (!modelWritten)
            report.ModelFailed(std::move(modelFailure));
        modulesWritten = NotifyPluginsProjectSaved(&theAppF, folder.c_str());
    }

    const std::wstring sheets = folder + kSheetsFolder;
    if (!network && !IsFolder(sheets))
        CreateDirectoryW(sheets.c_str(), nullptr);
    const std::wstring sheetListPath = sheets + L"\\Sheet.xml";
    if (!WriteSheetXml(sheetListPath.c_str()))
        failed(sheetListPath);

    // The floors whose formwork formulas were edited since their last file.
    std::vector<sys::SaveFailure> formulas;
    if (!SaveModifiedMoldData(&formulas))
        for (sys::SaveFailure& failure : formulas)
            report.Failed(std::move(failure));

    // A module that could not write a file of its own has said which.
    const bool saved = modelWritten && modulesWritten && !report.HasFailures();
    report.Show(GetSafeHwnd());
    return saved;
}

void CADView::ShowOpenProjectDialog() {
    wchar_t chosen[MAX_PATH] = {};
    static constexpr wchar_t kFilter[] = L"工程文件\0*.zaz\0";
    std::wstring folder;
    if (document_ && !sys::IsNetworkPath(document_->ProjectFolder().c_str()))
        folder = document_->ProjectFolder();
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetSafeHwnd();
    dialog.lpstrFilter = kFilter;
    dialog.lpstrFile = chosen;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = L"打开工程";
    dialog.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER;
    if (GetOpenFileNameW(&dialog))
        OpenProject(chosen);
}
