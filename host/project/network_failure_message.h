// The message of a request to the network project store that failed: what failed, which
// store, which path and why, so that an unreachable store is never taken for a missing file.
#pragma once

#include <string>

#include "tolvek/sys/net/network_failure.h"

// first, then the lines "服务器：<server>:<port>", "路径：<remote path>" and "原因：<why>".
// The store and the path are taken from the text of the network path as it was given, so
// that one that does not resolve is named as well.
std::wstring NetworkFailureMessage(const std::wstring& first, const std::wstring& path, sys::NetworkFailure why);

// Whether the failure is the store's silence or absence rather than its answer: the cases
// in which "服务器连接失败！" is the word for it.
bool IsConnectionFailure(sys::NetworkFailure why);
