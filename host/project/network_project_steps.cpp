/*
 * Guards the open, creation and save of a network project, turning store failures into one message
 * box each. Creation and save first make sure of a user id and send nothing to the store without
 * one. The reason for a failure comes from sys::LastNetworkFailure, so it must be read directly
 * after the request it belongs to.
 */
#include "host/project/network_project_steps.h"

#include <cstdint>

#include "host/project/network_failure_message.h"
#include "host/project/network_store.h"
#include "host/shell/user_id.h"
#include "tolvek/sys/net/network_failure.h"
#include "tolvek/sys/net/network_file_time.h"
#include "tolvek/sys/net/network_path.h"

bool HasStoreUserId(HWND window, const std::wstring& path, const wchar_t* failed, const wchar_t* caption) {
    if (EnsureHostUserId(window)) return true;
    // No request was made, so the reason is given outright instead of being read from the last
    // failure.
    MessageBoxW(window, NetworkFailureMessage(failed, path, sys::NetworkFailure::kNoUserId).c_str(), caption,
                MB_ICONWARNING | MB_OK);
    return false;
}

void ShowNetworkOpenFailure(HWND window, const std::wstring& path) {
    const sys::NetworkFailure why = sys::LastNetworkFailure();
    if (why == sys::NetworkFailure::kMissing)
        MessageBoxW(window, NetworkFailureMessage(L"文件不存在！", path, why).c_str(), L"打开工程",
                    MB_ICONQUESTION | MB_OK);
    else
        MessageBoxW(window, NetworkFailureMessage(L"打开工程失败！", path, why).c_str(), L"打开工程",
                    MB_ICONWARNING | MB_OK);
}

bool CreateProjectOnStore(HWND window, const std::wstring& folder) {
    if (!HasStoreUserId(window, folder, L"新建工程失败！", L"新建文件")) return false;
    const int created = NetStoreCreateProject(folder.c_str());
    // Read before any message box opens, since a box runs a message loop in which other requests
    // could replace it.
    const sys::NetworkFailure why = sys::LastNetworkFailure();
    if (created == kNetStoreExists)
        MessageBoxW(window, L"工程已经存在！", L"新建文件", MB_OK);
    else if (created != kNetStoreCreated)
        MessageBoxW(window,
                    NetworkFailureMessage(IsConnectionFailure(why) ? L"服务器连接失败！" : L"新建工程失败！", folder, why)
                        .c_str(),
                    L"新建文件", MB_OK);
    return created == kNetStoreCreated;
}

bool StoreTakesSave(HWND window, const std::wstring& folder, const std::wstring& modelPath) {
    if (!HasStoreUserId(window, folder, L"保存文件失败!", L"保存文件")) return false;
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    const int prefix = sys::ParseNetworkPath(modelPath.c_str(), address, port);
    // The time stamp itself is ignored; the query is made only for the failure state it leaves
    // behind.
    if (prefix > 0) sys::QueryNetworkFileTime(address, port, modelPath.c_str() + prefix);
    // A store that answers, with a stamp or without one (a model not saved yet), takes it.
    const sys::NetworkFailure why = prefix > 0 ? sys::LastNetworkFailure() : sys::NetworkFailure::kNoConnection;
    if (!IsConnectionFailure(why)) return true;
    MessageBoxW(window, NetworkFailureMessage(L"保存文件失败!", folder, why).c_str(), L"保存文件",
                MB_ICONWARNING | MB_OK);
    return false;
}
