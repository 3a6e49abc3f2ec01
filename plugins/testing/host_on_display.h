// The fixture of a module's tests in the running host on the display (the X11 driver on
// $DISPLAY): the host program's Application started in the test's own process, its plug-in
// folder holding the one module, its settings and data in a folder of the test's own, and
// every message box answered OK and recorded. Without a display, or on another driver, the
// test is skipped.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/testing/temporary_folder.h"

class Application;

namespace plugintest {

// The module a fixture loads and the size of the host's main window.
struct HostModule {
    std::string name;       // lower case: names the test's folder
    std::string path;       // the built module
    std::wstring fileName;  // as it lies in the plug-in folder: "<Module>.kvx"
    int width = 1600;
    int height = 950;
};

class HostOnDisplayTest : public ::testing::Test {
protected:
    explicit HostOnDisplayTest(HostModule module);
    ~HostOnDisplayTest() override;

    // A derived SetUp calls this first and returns when the test was skipped or failed.
    void SetUp() override;
    // Closes the main window, runs the program's exit and removes the folder; a derived
    // TearDown lets go of what it holds in the host first.
    void TearDown() override;
    // Runs once the module lies in the plug-in folder, before the host starts and loads it:
    // a test may attach the module to a host-services double of its own first.
    virtual void BeforeHostStarts(const std::filesystem::path& modulePath) { (void)modulePath; }

    std::filesystem::path root_;       // the test's folder: plug-ins, settings, data, projects
    Application* app_ = nullptr;       // the running host, from SetUp to TearDown
    std::vector<std::wstring> boxes_;  // the texts of the message boxes shown, in order

private:
    HostModule module_;
    std::unique_ptr<TemporaryFolder> folder_;
    std::unique_ptr<Application> application_;
};

} // namespace plugintest
