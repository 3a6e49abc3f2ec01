// "工程设置": the project's or a floor's settings, one tab for each settings page the host and
// the plug-ins registered. Opened for the project it also imports every setting from another
// project: the other project's rule tables are read into the open document and each plug-in
// is told to import its own settings from that project's folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/afx/dialog_ex.h"

namespace sys {
class SettingClass;
}
namespace ui {
class Form;
}

// One tab of the dialog. Pages create their form's window on first display only.
struct SettingsPageRecord {
    ui::Form* form = nullptr;
    bool shown = false; // the form's window has been created
    int tabIndex = 0;
    sys::SettingClass* page = nullptr;
    int order = 0; // sort key; always 0
};

// What the dialog needs of the running program: the registered pages, the open project and
// the plug-ins. The program's own answers are in settings_dialog_host.cpp.
class SettingsDialogHost {
public:
    virtual ~SettingsDialogHost() = default;
    // The registered pages in registration order.
    virtual std::vector<sys::SettingClass*> Pages() = 0;
    // The name of the floor with that handle (empty when there is none).
    virtual std::wstring FloorName(std::uint64_t floorHandle) = 0;
    // The open project's folder, without a trailing separator; empty without a project.
    virtual std::wstring ProjectFolder() = 0;
    // Reads the project settings and rule tables of that model file into the open document;
    // false when the file cannot be read.
    virtual bool ReadSettingsFrom(const std::wstring& modelFile) = 0;
    // Tells every plug-in, in ascending module-name order, to import from that folder.
    virtual void BroadcastSettingsImported(const std::wstring& projectFolder) = 0;
    // Asks for the open-file dialog's answer; false when the user cancelled.
    virtual bool AskImportFile(std::wstring* path);
    // Shows an information box over the dialog.
    virtual void ShowMessage(HWND owner, const wchar_t* text, const wchar_t* caption);
    // Redraws the active view after the settings changed.
    virtual void InvalidateActiveView() = 0;
};

// The program's host (pages of the host-services object, its document and plug-ins).
SettingsDialogHost& ProgramSettingsHost();

class SettingDialog : public CDialogEx {
public:
    enum : UINT { IDD = 331 };
    enum : int { kTabs = 1003, kImport = 1010 };

    explicit SettingDialog(std::uint64_t floorHandle, CWnd* pParent = nullptr);
    SettingDialog(std::uint64_t floorHandle, SettingsDialogHost& host, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void ShowPage(int tabIndex);
    const std::vector<SettingsPageRecord>& Records() const { return records_; }

protected:
    void OnOK() override;
    void OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnImport();
    DECLARE_MESSAGE_MAP()

private:
    std::uint64_t floorHandle_ = 0;
    SettingsDialogHost& host_;
    std::vector<SettingsPageRecord> records_;
};

// Runs the dialog for a floor (0: the project); after OK the active view is redrawn.
void OpenSettingsDialog(std::uint64_t floorHandle);
void OpenSettingsDialog(std::uint64_t floorHandle, SettingsDialogHost& host);
