// The program's answers for the settings dialog: the pages registered with the host-services
// object, its open document and its plug-ins.
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "host/shell/settings_dialog.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/view.h"
#include "platform/afx/win_app.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"

namespace {

class ProgramHost final : public SettingsDialogHost {
public:
    std::vector<sys::SettingClass*> Pages() override { return theAppF.settingsPages; }

    std::wstring FloorName(std::uint64_t floorHandle) override {
        sys::DocumentA* document = theAppF.document;
        sys::InDatabase* database = document ? document->GetInDatabase() : nullptr;
        auto* floor = database ? dynamic_cast<sys::InBlockTable*>(database->GetObject(floorHandle)) : nullptr;
        return floor ? floor->Name() : std::wstring();
    }

    std::wstring ProjectFolder() override {
        if (!theAppF.document) return {};
        std::wstring folder = theAppF.document->ProjectFolder();
        while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
        return folder;
    }

    bool ReadSettingsFrom(const std::wstring& modelFile) override {
        return theAppF.document && theAppF.document->LoadModel(modelFile.c_str(), nullptr, true);
    }

    void BroadcastSettingsImported(const std::wstring& projectFolder) override {
        NotifyPluginsSettingsImported(&theAppF, projectFolder.c_str());
    }

    void InvalidateActiveView() override {
        // The settings taken may change what the members draw: the paint draws the floor
        // anew, measured anew, instead of showing the frame drawn before them.
        if (theAppF.document) theAppF.document->Invalidate();
        auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
        CView* view = frame ? frame->GetActiveView() : nullptr;
        if (view && view->GetSafeHwnd()) ::InvalidateRect(view->GetSafeHwnd(), nullptr, TRUE);
    }
};

} // namespace

SettingsDialogHost& ProgramSettingsHost() {
    static ProgramHost host;
    return host;
}
