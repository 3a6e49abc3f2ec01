// The project tests' program: a single-document program whose view is CADView, made by a
// document template as the host's start-up makes it, on the null driver; message boxes
// recorded and answered from a script; a folder of the test's own for projects.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/view/cad_view.h"
#include "platform/afx/afxwinappex.h"
#include "platform/windows.h"

namespace projecttest {

class ProjectTestDocument : public CDocument {
    DECLARE_DYNCREATE(ProjectTestDocument)
};

// Keeps the texts the program shows on its prompt line (the main window's WM_USER + 21).
class ProjectTestFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(ProjectTestFrame)

public:
    static std::vector<std::wstring>& Prompts();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class ProjectTestApp : public CWinAppEx {
public:
    ProjectTestApp() : CWinAppEx(TRUE) {}
    CADView* Start();
    void Close();
};

struct ShownBox {
    std::wstring text;
    std::wstring caption;
    UINT type;
};

// Runs the thread's waiting messages (at most a few hundred).
void Pump();

// Paths between the platform's wide names and std::filesystem (UTF-8 on the disk).
std::wstring Wide(const std::filesystem::path& path);
std::filesystem::path PathOf(const std::wstring& text);

// Whole files as bytes; empty when the file cannot be read.
std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

class ProjectTest : public ::testing::Test {
public:
    static std::vector<ShownBox>& Boxes();
    // Answers given to the boxes in order; IDOK once they run out.
    static std::vector<int>& Answers();

protected:
    void SetUp() override;
    void TearDown() override;

    // A project made as the new-project form's OK makes it, in the test's folder.
    sys::DocumentA& Create(const std::wstring& name);
    // The project's folder, header and model paths under the test's folder.
    std::filesystem::path Folder(const std::wstring& name) const { return root_ / PathOf(name); }
    std::filesystem::path Header(const std::wstring& name) const { return Folder(name) / PathOf(name + L".zaz"); }
    std::filesystem::path Model(const std::wstring& name) const {
        return Folder(name) / PathOf(L"楼层") / PathOf(name + L".raro");
    }
    // The texts of the boxes shown so far.
    std::vector<std::wstring> Texts() const;
    // A plug-in counts as loaded, so that saves write (its module has no entry function).
    void PretendPluginLoaded();

    ProjectTestApp app_;
    CADView* view_ = nullptr;
    std::filesystem::path root_;
};

} // namespace projecttest
