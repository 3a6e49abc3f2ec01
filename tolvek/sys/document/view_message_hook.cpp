// The document's hook in the view window's procedure, and the two registered messages by
// which other threads have the UI thread work on the view.
#include <memory>

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/standard_view.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/document/tool/tool_default.h"

namespace sys {

LRESULT DocumentA::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == DocumentIvokeMessage() || message == DocumentIvoke2Message()) {
        const LRESULT result = message == DocumentIvokeMessage()
                                   ? OnViewMessage(wParam, lParam)
                                   : RunOnViewThread(reinterpret_cast<ViewThreadFunction>(wParam), lParam);
        // A command that sends lends the model meanwhile, and one that ends lets it go: a
        // frame left out while it worked is drawn now (model_lock.h).
        if (redrawOwed_)
            Redraw();
        return result;
    }
    // View input: the cursor, typed characters and the typing box. Their handlers
    // (UpdateCursor, OnChar, FitTypingBox) are filled in with view input.
    switch (message) {
    case WM_SETCURSOR:
        UpdateCursor();
        return 1;
    case WM_CHAR:
    case WM_IME_CHAR:
        if (IsTyping())
            SendMessageW(typingBox_, message, wParam, lParam);
        else
            OnChar(static_cast<wchar_t>(wParam));
        return 1;
    case WM_COMMAND:
        if (HIWORD(wParam) == 0x400) // the typing box's text changed
            FitTypingBox();
        return 1;
    case WM_TIMER:
        RestartPickThread();
        return 0;
    default:
        // Mouse, wheel, double-click and key messages reach the document's input handlers
        // through the host's view, which forwards them itself.
        return 0;
    }
}

int DocumentA::OnViewMessage(WPARAM wParam, LPARAM lParam) {
    switch (static_cast<int>(wParam & 0xFF)) {
    case kViewDatabaseChanged: {
        const auto bits = static_cast<int>(lParam);
        if (bits != 0 && changeCallback_)
            changeCallback_(bits);
        changedSinceBackup_ = true;
        Redraw();
        return 1;
    }
    case kViewInstallTool:
        if (lParam == 1) {
            // A prompt is done with its tool: back to the default tool as it is.
            rubberCursor_ = nullptr;
            currentTool_ = defaultTool_.get();
        } else {
            // A command left to finish on its own gets no tool installed any more: its
            // tool is activated and cancelled at once, as while a command is stopped.
            const bool stopping = abort_.load() || (abandonedThreadId_.load() != 0 && lParam != 0);
            InstallTool(reinterpret_cast<ToolBase*>(lParam), stopping);
            SetFocus(view_);
        }
        return 1;
    case kViewShowSnap: {
        // A record of this document's pick thread comes back from the mailbox; one of a
        // search stopped since it was posted is stale and only freed.
        std::uint64_t generation = 0;
        if (std::unique_ptr<SnapRecord> kept = snapMailbox_.Take(reinterpret_cast<void*>(lParam), &generation)) {
            if (generation == pickGeneration_)
                ShowSnap(*kept);
        } else if (auto* record = reinterpret_cast<SnapRecord*>(lParam)) {
            std::unique_ptr<SnapRecord> owned((wParam & kViewMessageOwnsRecord) ? record : nullptr);
            ShowSnap(*record);
        }
        Redraw();
        return 1;
    }
    case kViewNothing:
        return 0;
    case kViewRunCommand:
        // Sent by a command, it is answered at once: the sending command sees the abort byte
        // and unwinds, and the new command starts once it has ended.
        if (InSendMessage())
            ReplyMessage(1);
        RunCommand(reinterpret_cast<CommandFunction>(lParam));
        return 1;
    case kViewStandardView:
        // A command asks for the plan (or a fixed view) to take its points in: a view that
        // already looks so keeps its pan, where the user left the work.
        if (const ViewState* view = View(); view && TurnedAsStandardView(view->matrix, static_cast<int>(lParam))) {
            Redraw();
            return 1;
        }
        SetStandardView(static_cast<int>(lParam), true);
        return 1;
    case kViewRegionOutlines:
        if (lParam)
            RegionOutlines(*reinterpret_cast<const RegionOutlineRequest*>(lParam));
        return 1;
    case kViewClearSelection:
        ClearSelection(false);
        return 1;
    case kViewPlanAt:
        if (lParam) {
            if (ViewState* view = View()) {
                const auto* p = reinterpret_cast<const Point2d*>(lParam);
                view->matrix = Matrix44::Translation(-p->x, -p->y, 0.0);
                view->scale = 1.5;
            }
        }
        Redraw();
        return 1;
    case kViewHideDrawingLayer:
        HideDrawingLayer(reinterpret_cast<const wchar_t*>(lParam));
        return 1;
    case kViewDropCachedDrawing:
        // What it draws changed: its plan box too, hidden or not.
        drawBoxes_.Remeasure(static_cast<std::uint64_t>(lParam));
        DropCachedDrawing(static_cast<std::uint64_t>(lParam));
        return 1;
    case kViewCommandEnded:
        OnCommandThreadEnded(static_cast<DWORD>(lParam));
        return 1;
    case kViewDrawOutlines:
        if (lParam)
            DrawOutlines(*reinterpret_cast<const OutlineDrawRequest*>(lParam));
        return 1;
    default:
        // 7 and 13 are the host view's, handled before the hook; unknown codes are accepted.
        return 1;
    }
}

// A command blocked in these sends works on nothing: the view may draw the model meanwhile.
LRESULT DocumentA::SendViewMessage(WPARAM wParam, LPARAM lParam) {
    ViewLoanScope loan(modelLock_, IsCommandThread());
    return SendMessageW(view_, DocumentIvokeMessage(), wParam, lParam);
}

LRESULT DocumentA::CallOnViewThread(ViewThreadFunction function, LPARAM argument) {
    ViewLoanScope loan(modelLock_, IsCommandThread());
    return SendMessageW(view_, DocumentIvoke2Message(), reinterpret_cast<WPARAM>(function), argument);
}

LRESULT DocumentA::RunOnViewThread(ViewThreadFunction function, LPARAM argument) {
    return function ? function(argument) : 0;
}

} // namespace sys
