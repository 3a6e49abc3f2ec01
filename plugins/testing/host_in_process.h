// The host's services object in the test's own process, without its program: an AppF
// with a project's document on a plain window, in a project folder of the test's own, that
// loads modules as the host's scan does. For tests of a module as the host runs it that need
// no main frame.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "host/shell/app_f.h"
#include "platform/windows.h"
#include "plugins/testing/temporary_folder.h"

namespace sys {
class DocumentA;
} // namespace sys

namespace plugintest {

// The ASCII text widened, as the platform reads the bytes of an ASCII path.
std::wstring Wide(const std::string& ascii);

// Loads the module into app with registration open, as the host's scan does: the loader's
// reason when it was skipped, else empty.
std::wstring LoadModule(AppF& app, const std::string& path);

class HostInProcess {
public:
    // The project folder /tmp/<prefix>XXXXXX with its 楼层 folder, and the document on it
    // the app's open one.
    explicit HostInProcess(const std::string& prefix);
    // The document goes first (its members run the module's code when they go), then the
    // modules, the window and the folder.
    ~HostInProcess();
    HostInProcess(const HostInProcess&) = delete;
    HostInProcess& operator=(const HostInProcess&) = delete;

    // As LoadModule.
    std::wstring Load(const std::string& path);
    // A fresh document in place of the open one, on the same folder; the modules and their
    // settings stay.
    void NewDocument();

    AppF& App() { return app_; }
    sys::DocumentA& Document() { return *document_; }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    TemporaryFolder folder_;
    AppF app_;
    HWND view_ = nullptr;
    std::unique_ptr<sys::DocumentA> document_;
};

} // namespace plugintest
