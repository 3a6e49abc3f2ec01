// The host's application object and the document class of its single-document template.
// Start-up builds the main frame (which loads the plug-ins) through the template; exit stops
// GDI+, WinSock and OLE, detaches the plug-ins and releases the DWG exchange library.
#pragma once

#include "platform/afx/afxwinappex.h"
#include "host/frame/main_frame.h"
#include "host/shell/application_messages.h"

// The document class of the template. The project lives in the library's document that the
// 3D view owns; this one holds nothing and never asks to be saved.
class EmptyDocument : public CDocument {
    DECLARE_DYNCREATE(EmptyDocument)

public:
    BOOL OnNewDocument() override;
    // Reads nothing, so it cannot fail: the project the path names is opened by the view
    // once the main window shows, and that open tells the user why it did not.
    BOOL OnOpenDocument(LPCWSTR lpszPathName) override;
    // The standard save command saves the project through the first view, then answers
    // failure so that the framework saves nothing of its own.
    BOOL DoFileSave() override;
};

class Application : public CWinAppEx {
public:
    // Resource ids of the template and the strings of start-up.
    static constexpr UINT kTemplateResource = 128;
    static constexpr UINT kOleFailedString = 100;
    static constexpr UINT kEditMenuNameString = 306;
    static constexpr UINT kEditMenu = 119;
    static constexpr UINT kAppNameString = 57344;

    Application();

    BOOL InitInstance() override;
    int ExitInstance() override;
    void PreLoadState() override;

    // The system settings dialog hands its new voice setting here for the main frame.
    void ApplyVoiceSettings(int value);

    CMainFrame* Frame() const;

    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFilePrintSetup();
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnAppAbout();
    afx_msg void OnSystemSettings();
    afx_msg void OnNetworkOpen();
    DECLARE_MESSAGE_MAP()

private:
    bool winsockStarted_ = false;
};
