// Starts the host's application in the test process as the program starts it (the frame,
// its ribbon and panes, the view), on the null driver, with a private profile and app-data
// folder, a plug-in folder of the test's choice and message boxes answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/shell/application.h"

namespace hostframetest {

// Dispatches what is queued, at most a few hundred messages.
void Pump();

// The answers message boxes get, and what they said.
struct MessageBoxes {
    int answer = IDOK;
    std::vector<std::wstring> texts;
    std::vector<std::wstring> captions;
};

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the application; the frame must exist afterwards.
    void Start();
    // Closes the frame as the user does and ends the application.
    void Stop();
    void Restart() {
        Stop();
        Start();
    }

    CMainFrame* Frame() const { return app_ ? app_->Frame() : nullptr; }
    CWinAppEx& App() { return *app_; }
    // A profile value written before the application starts.
    void WriteProfileInt(const wchar_t* section, const wchar_t* entry, int value);
    int ReadProfileInt(const wchar_t* section, const wchar_t* entry, int fallback);

    std::filesystem::path root_;    // private folder of the test
    std::filesystem::path plugins_; // where the frame looks for plug-ins
    MessageBoxes boxes_;
    std::unique_ptr<Application> app_;
};

} // namespace hostframetest
