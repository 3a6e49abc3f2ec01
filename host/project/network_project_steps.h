// The steps of a project's open, creation and save that only a project on the network
// store takes, each telling the user itself when it cannot be made: the user id asked for,
// the store's failures named (network_failure_message.h).
#pragma once

#include <string>

#include "platform/windows.h"

// Whether the store's requests can carry the host's user id, asked of the user when there
// is none yet (EnsureHostUserId); one who gives none is told, with `failed` as the first
// line and `caption`, that nothing was asked of the store for path.
bool HasStoreUserId(HWND window, const std::wstring& path, const wchar_t* failed, const wchar_t* caption);

// Tells why a file of a network project at path did not come, as sys::LastNetworkFailure
// says: "文件不存在！" only when the store said it has no such file; an unreachable or
// failing store is named as such ("打开工程失败！"). Caption "打开工程".
void ShowNetworkOpenFailure(HWND window, const std::wstring& path);

// Makes the folder of a new network project on the store (the id asked for first); false,
// with the message ("工程已经存在！", "服务器连接失败！" or "新建工程失败！" naming the store),
// when it was not made. Caption "新建文件".
bool CreateProjectOnStore(HWND window, const std::wstring& folder);

// Whether a save of the network project can reach its store. One that cannot be reached
// would fail every file of the save in turn, each after its time-out and with a message of
// its own: it is asked once, by the time stamp of the model, and when it does not answer the
// save is not begun ("保存文件失败!" naming the store, caption "保存文件"): the project stays
// as it is here, to be saved when the store is back.
bool StoreTakesSave(HWND window, const std::wstring& folder, const std::wstring& modelPath);
