#pragma once
// Sends a finished exchange document through the named pipe of the program that reads rebar
// lists, and writes one to an ".elb" file. Both tell whether every byte arrived.

#include <string>

namespace host::print {

inline constexpr const wchar_t* kRebarListPipe = L"\\\\.\\pipe\\MorletB";

enum class PipeSend { Sent, NoServer, OpenFailed, WriteFailed, TimedOut };

// Waits for the pipe (which returns at once when no program serves it), writes the whole
// document, flushes and disconnects. A server that stops reading is given timeoutMs for the
// rest of the document; then the connection is ended and TimedOut answered, so that the UI
// thread never waits without end.
PipeSend SendExchangeDocument(const wchar_t* pipe, const std::string& bytes, unsigned timeoutMs);

// The tip the print form shows for a result.
const wchar_t* PipeSendTip(PipeSend result);

// Writes the document as the whole file; false when not every byte was written, and then
// the file that was there is left unchanged.
bool WriteExchangeFile(const wchar_t* path, const std::string& bytes);

} // namespace host::print
