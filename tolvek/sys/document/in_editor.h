// sys::InEditor: the document's one editor. It holds what the document and its command
// thread share with the prompts: the owning document, the event of the point prompt now
// waiting, and the id of the UI thread that built it.
//
// Interim: the prompt operations and their handshake arrive with the prompts. They follow
// this shape on the command thread (the test prompt of the document's tests does the same):
//   1. IsUiThread() or the document's IsAborting(): return status 0 at once;
//   2. an auto-reset event; the point prompt stores it with SetPendingPointEvent;
//   3. the tool on the stack; SendViewMessage(kViewInstallTool, tool);
//   4. wait on the event inside a sys::PromptWaitScope (the command gives up the model
//      lock while the user works in the view);
//   5. SetPendingPointEvent(nullptr); read the tool; SendViewMessage(kViewInstallTool, 1).
#pragma once

#include <atomic>

#include "platform/windows.h"
#include "tolvek/sys/document/editor.h"

namespace sys {

class DocumentA;

class InEditor : public Editor {
public:
    // Built on the UI thread, whose id it keeps.
    explicit InEditor(DocumentA* document);
    InEditor(const InEditor&) = delete;
    InEditor& operator=(const InEditor&) = delete;

    DocumentA* Document() const { return document_; }
    DWORD UiThreadId() const { return uiThreadId_; }
    bool IsUiThread() const { return GetCurrentThreadId() == uiThreadId_; }

    // The point prompt's event while it waits (command thread), null otherwise.
    void SetPendingPointEvent(HANDLE event) { pendingPointEvent_.store(event, std::memory_order_release); }
    HANDLE PendingPointEvent() const { return pendingPointEvent_.load(std::memory_order_acquire); }
    // Signals the pending point event when there is one, so that a prompt blocked in it
    // returns; the document calls it when it stops the running command.
    void SignalPendingPrompt();

private:
    DocumentA* document_;
    // Written by the command thread, read by the UI thread when it stops a command.
    std::atomic<HANDLE> pendingPointEvent_{nullptr};
    DWORD uiThreadId_;
};

} // namespace sys
