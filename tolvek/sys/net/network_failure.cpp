// sys::LastNetworkFailure: the reason of the last failed store call, kept per thread as the
// system keeps its last error.
#include "tolvek/sys/net/network_failure.h"

namespace sys {

namespace {

thread_local NetworkFailure t_lastFailure = NetworkFailure::kNone;

} // namespace

NetworkFailure LastNetworkFailure() {
    return t_lastFailure;
}

void SetNetworkFailure(NetworkFailure failure) {
    t_lastFailure = failure;
}

const wchar_t* NetworkFailureText(NetworkFailure failure) {
    switch (failure) {
    case NetworkFailure::kNone: return L"";
    case NetworkFailure::kNoUserId: return L"没有用户编号（须为11个字符）";
    case NetworkFailure::kBadPath: return L"网络路径为空或过长";
    case NetworkFailure::kNoConnection: return L"无法连接服务器";
    case NetworkFailure::kTimedOut: return L"服务器未在限定时间内应答";
    case NetworkFailure::kClosed: return L"服务器未答完即断开了连接";
    case NetworkFailure::kRefused: return L"服务器拒绝了请求";
    case NetworkFailure::kMissing: return L"服务器上没有此文件";
    case NetworkFailure::kTooLarge: return L"服务器回复的数据过大";
    case NetworkFailure::kBadReply: return L"服务器的回复无效";
    }
    return L"";
}

} // namespace sys
