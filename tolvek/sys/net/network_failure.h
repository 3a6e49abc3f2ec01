// Why the last call to the network project store on this thread failed: the calls answer
// only null, false or 0, as every caller of a file load or save expects, and the caller
// that tells the user asks here what went wrong.
#pragma once

namespace sys {

enum class NetworkFailure {
    kNone,
    // The host has no user id of exactly 11 characters: nothing was sent.
    kNoUserId,
    // The path is no network path, or its remote part is empty or too long for a request.
    kBadPath,
    // No connection to the store (refused, unreachable, or not made within the time-out).
    kNoConnection,
    // The store took the request but did not answer in time (a call's time-out, the call's
    // deadline, or a stall below the least rate).
    kTimedOut,
    // The store closed the connection before its reply was whole.
    kClosed,
    // The store answered an upload or a change with something other than "ok".
    kRefused,
    // The store has no such file (a download answered with a negative length, a time stamp
    // of 0).
    kMissing,
    // The store announced more than the largest file or listing a call takes.
    kTooLarge,
    // The store's reply is not of the form its request asks for.
    kBadReply,
};

// The failure of this thread's last store call; kNone when it succeeded.
NetworkFailure LastNetworkFailure();
void SetNetworkFailure(NetworkFailure failure);

// What the failure means, for a message to the user ("无法连接服务器" ...); empty for kNone.
const wchar_t* NetworkFailureText(NetworkFailure failure);

} // namespace sys
