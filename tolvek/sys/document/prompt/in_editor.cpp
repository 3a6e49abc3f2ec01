// The editor's prompt cycle (drawn in in_editor.h), the point prompts and the edge prompts.
#include "tolvek/sys/document/prompt/in_editor.h"

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/jig/cursor_line.h"
#include "tolvek/sys/document/prompt/prompt_event.h"
#include "tolvek/sys/document/tool/tool_get_entity_line.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/prompt/prompt_line_result.h"
#include "tolvek/sys/prompt/prompt_lines_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace sys {

namespace {

// The argument is the address of the caller's std::function, not a copy, so the caller must keep
// it alive until this has run.
LRESULT CallFunction(LPARAM function) {
    (*reinterpret_cast<const std::function<void()>*>(function))();
    return 1;
}

} // namespace

// The constructing thread is recorded as the UI thread, so the editor has to be built there.
InEditor::InEditor(DocumentA* document) : document_(document), uiThreadId_(GetCurrentThreadId()) {}

void InEditor::SignalPendingPrompt() {
    // The prompt may close the event between the load and the signal; handle values are
    // never reused, so a late signal reaches a closed handle and fails harmlessly.
    if (HANDLE event = PendingPointEvent()) SetEvent(event);
}

// A prompt blocks its thread until the tool in the view signals the event; on the UI thread it
// would block the very thread that has to run the tool.
bool InEditor::CanPrompt() const {
    return !IsUiThread() && !document_->IsAborting();
}

// Relies on the view call returning only after the function has run, since the function goes by
// address and the callers' lambdas capture their locals by reference.
void InEditor::OnUiThread(const std::function<void()>& function) {
    if (IsUiThread())
        function();
    else
        document_->CallOnViewThread(&CallFunction, reinterpret_cast<LPARAM>(&function));
}

// Installs the tool in the view, blocks the command's thread until the event is signalled, then
// runs read on the UI thread. The tool and the event belong to the calling prompt and must outlive
// this call.
void InEditor::RunTool(ToolBase& tool, HANDLE event, bool pointPrompt, const std::function<void()>& read) {
    // Clears the pending event and brings the default tool back however the prompt is left.
    struct Restore {
        InEditor& editor;
        bool pointPrompt;
        bool installed = false;
        ~Restore() {
            if (pointPrompt) editor.SetPendingPointEvent(nullptr);
            // Runs before the calling prompt destroys its tool, so the view is not left with a
            // pointer to a dead one.
            if (installed) editor.document_->SendViewMessage(kViewInstallTool, 1);
        }
    } restore{*this, pointPrompt};

    // Registered before the tool goes in: a signal that comes before the wait leaves the event
    // set, and the wait then returns at once.
    if (pointPrompt) SetPendingPointEvent(event);
    // A view that is gone installs nothing, and nothing would ever wake the prompt.
    restore.installed = document_->SendViewMessage(kViewInstallTool, reinterpret_cast<LPARAM>(&tool)) != 0;
    if (!restore.installed) return;
    {
        PromptWaitScope wait = document_->PromptWait();
        WaitForSingleObject(event, INFINITE);
    }
    if (pointPrompt) SetPendingPointEvent(nullptr);
    // The tool is read on the thread that runs it, while it is still installed, so its answer
    // cannot change halfway through the read.
    OnUiThread(read);
}

// ---- slots 0-2: points ----

PromptPointResult& InEditor::GetPoint(PromptPointResult& out, const wchar_t* prompt, DrawJig* jig) {
    // Reset first, so that each early return below hands back an empty answer and not the previous
    // one.
    out = PromptPointResult();
    if (!CanPrompt()) return out;
    PromptEvent event;
    if (!event.Get()) return out;
    Tool_GetPoint tool(prompt, event.Get(), jig);
    PromptPointResult result;
    RunTool(tool, event.Get(), true, [&] {
        // A status of 0 or below, say -1, leaves the default result in place.
        if (tool.Status() > 0)
            result = PromptPointResult(tool.Status(), tool.Typed(), tool.Key(), tool.ModelPoint(),
                                       tool.PixelPoint());
    });
    out = result;
    return out;
}

PromptPointResult& InEditor::GetPointFrom(PromptPointResult& out, const wchar_t* prompt,
                                          const Point3d* base) {
    if (!base) return GetPoint(out, prompt, nullptr);
    // The line can live on this stack frame because GetPoint returns only after the tool using it
    // has been replaced.
    CursorLine line(*base);
    return GetPoint(out, prompt, &line);
}

PromptPointResult& InEditor::GetPointPlain(PromptPointResult& out, const wchar_t* prompt) {
    return GetPoint(out, prompt, nullptr);
}

// ---- slots 21, 22: edges ----

PromptLineResult& InEditor::GetLine(PromptLineResult& out, const wchar_t* prompt, int withDrawing,
                                    DrawJig* jig) {
    out = PromptLineResult();
    if (!CanPrompt()) return out;
    PromptEvent event;
    if (!event.Get()) return out;
    // Declared before the tool, which keeps its address, so it is destroyed after the tool.
    std::vector<SegmentRecord> edges;
    Tool_GetEntityLine tool(true, prompt, event.Get(), withDrawing, &edges, jig);
    PromptLineResult result;
    RunTool(tool, event.Get(), false, [&] {
        if (tool.Status() <= 0) return;
        // A positive status can come without an edge; the answer then carries a default record.
        const SegmentRecord first = edges.empty() ? SegmentRecord() : edges.front();
        result = PromptLineResult(tool.Status(), tool.Key(), first.entityId, first.segment);
    });
    out = result;
    return out;
}

PromptLinesResult& InEditor::GetLines(PromptLinesResult& out, const wchar_t* prompt, int withDrawing,
                                      DrawJig* jig) {
    out = PromptLinesResult();
    if (!CanPrompt()) return out;
    PromptEvent event;
    if (!event.Get()) return out;
    std::vector<SegmentRecord> edges;
    Tool_GetEntityLine tool(false, prompt, event.Get(), withDrawing, &edges, jig);
    PromptLinesResult result;
    // Unlike GetLine, a negative status becomes 0 here and the edges are handed over whatever the
    // status: -1 with two edges gives status 0 and both edges.
    RunTool(tool, event.Get(), false,
            [&] { result = PromptLinesResult(tool.Status() < 0 ? 0 : tool.Status(), tool.Key(), edges); });
    out = std::move(result);
    return out;
}

} // namespace sys
