// Stand-ins for the project operations of the 3D view until the project code lands: they
// do the least the frame's commands and start-up need (a document in the view and in the
// host services, the plug-ins told), without the project file, the save question, the
// drawing sheets or the network store.
#include <memory>
#include <string>

#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "host/view/cad_view.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/windows.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/model/model_paths.h"

namespace {

std::wstring FolderWithoutSeparator(const std::wstring& path) {
    std::wstring folder = sys::FolderOf(path);
    if (!folder.empty())
        folder.pop_back();
    return folder;
}

// Makes the document the open one: the host services first forget the old one, which the
// view then frees.
void Install(CADView& view, std::unique_ptr<sys::DocumentA> document) {
    theAppF.document = nullptr;
    view.SetDocument(std::move(document));
    theAppF.document = view.Document();
    view.DestroyStartPage();
    view.Invalidate(TRUE);
}

} // namespace

bool CADView::OpenProject(const wchar_t* path) {
    if (!path || !*path || !GetSafeHwnd())
        return false;
    const std::wstring file = path[0] == L'&' ? path + 1 : path;
    auto document = std::make_unique<sys::DocumentA>(GetSafeHwnd());
    document->SetProjectFolder(FolderWithoutSeparator(file).c_str());
    document->SetProjectName(sys::BaseNameOf(file).c_str());
    if (!document->LoadModel(file.c_str(), nullptr, false))
        return false;
    const std::wstring folder = document->ProjectFolder();
    Install(*this, std::move(document));
    NotifyPluginsProjectOpened(&theAppF, folder.c_str());
    return true;
}

void CADView::NewProject() {
    if (!GetSafeHwnd())
        return;
    Install(*this, std::make_unique<sys::DocumentA>(GetSafeHwnd()));
    NotifyPluginsProjectOpened(&theAppF, L"");
}

void CADView::SaveProject() {
    if (document_ && document_->SaveModel())
        NotifyPluginsProjectSaved(&theAppF, document_->ProjectFolder().c_str());
}

void CADView::OpenProjectWithDialog() {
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
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    if (GetOpenFileNameW(&dialog))
        OpenProject(chosen);
}
