/*
 * Keeps an AppF, a hidden window and a document together in the test's process, and replaces or
 * destroys them in an order that never leaves app_.document dangling.
 */
#include "plugins/testing/host_in_process.h"

#include "host/shell/plugin_loader.h"
#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/document/document_a.h"

namespace plugintest {

std::wstring Wide(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

std::wstring LoadModule(AppF& app, const std::string& path) {
    // Registration stays open only for the lifetime of this scope, which therefore has to enclose
    // the load.
    sys::RegistrationOpenScope open;
    return LoadPlugin(&app, Wide(path).c_str());
}

HostInProcess::HostInProcess(const std::string& prefix) : folder_(prefix) {
    if (!folder_.Path().empty()) std::filesystem::create_directories(folder_.Path() / std::filesystem::path(u8"楼层"));
    // The window must exist before NewDocument, which builds the document on it.
    view_ = CreateWindowExW(0, L"STATIC", L"view", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    NewDocument();
}

HostInProcess::~HostInProcess() {
    app_.document = nullptr;
    document_.reset();
    UnloadPlugins(&app_);
    if (view_ != nullptr) DestroyWindow(view_);
}

std::wstring HostInProcess::Load(const std::string& path) {
    return LoadModule(app_, path);
}

void HostInProcess::NewDocument() {
    app_.document = nullptr;
    // The old document is destroyed before its successor is built, so two never share the window.
    document_.reset();
    document_ = std::make_unique<sys::DocumentA>(view_);
    document_->SetProjectFolder(Wide(folder_.Path().string()).c_str());
    app_.document = document_.get();
}

} // namespace plugintest
