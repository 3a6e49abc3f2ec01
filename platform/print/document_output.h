// Where a printed document's bytes go while it is written: a file that the document replaces
// only when it is complete, or a spool file printed on a queue. Internal to the layer.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/print/print_system.h"
#include "platform/types.h"

namespace platform::print {

class DocumentOutput {
public:
    virtual ~DocumentOutput() = default;
    // False once anything could not be written; later writes are then dropped.
    virtual bool Write(const void* data, std::size_t size) = 0;
    // The document is complete: put it in its place or print it. False (with the last
    // error set) when that fails; nothing is left behind then.
    virtual bool Commit(bool hasPages) = 0;
    // The document is dropped: everything written so far goes.
    virtual void Discard() = 0;
    // Why the first failed write failed (a Win32 code), 0 while none has.
    virtual DWORD Error() const = 0;
};

// A file output written beside `path` through the layer's file calls and moved over it at
// Commit. Null (with the last error set) when the file beside it cannot be made.
std::unique_ptr<DocumentOutput> OpenFileOutput(const std::wstring& path);
// A spool file in the temporary folder, sent to `queue` at Commit (only when it has pages).
std::unique_ptr<DocumentOutput> OpenQueueOutput(const std::string& queue, const std::string& title,
                                                PrintOptions options);

} // namespace platform::print
