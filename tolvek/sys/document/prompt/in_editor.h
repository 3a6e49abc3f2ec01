// sys::InEditor: the document's one editor, the implementation of sys::Editor. It holds the
// owning document, the event of the point prompt now waiting, and the id of the UI thread
// that built it.
//
// Index of the implementation:
//   in_editor.cpp           the prompt cycle, the point and edge prompts (slots 0-2, 21, 22)
//   in_editor_entities.cpp  the entity, imported-drawing and parts prompts (slots 3-7, 16)
//   in_editor_view.cpp      the services of the view (slots 8-15, 23-27)
//   in_editor_regions.cpp   the regions of the floor's outlines (slots 17-20)
//
// The prompt cycle (a prompt made on a command thread; the tool lives on that thread's
// stack, the view installs and drives it on the UI thread):
//
//        prompt called
//             │ on the UI thread, or the document's abort byte set
//             ├──────────────────────────────────────────────▶ status 0 at once
//             ▼ a PromptEvent (auto-reset, unsignalled); the point prompts publish
//        (tool built)   it as the pending point event; the tool on the stack
//             │ RunTool: SendViewMessage(2, tool): SetTool cancels the old tool,
//             │ activates this one, clears the selection (while the document stops a
//             │ command it activates and cancels it at once instead)
//             ▼
//         WAITING       the command waits on the event inside PromptWait (without the model
//             │         lock); the user clicks, types or presses keys in the view
//             │ the tool records status, key, text, points and signals: Finish on a pick,
//             │ a key, text or the right button; Cancel (status 0) when another tool is
//             │ installed or the command is stopped (the stop also signals the pending
//             │ point event)
//             ▼
//          ENDED        the pending point event is cleared; what the tool recorded (and the
//             │         view's selection or imported-drawing picks) is read on the UI thread
//             │         through CallOnViewThread, so nothing is read while the view writes it
//             │ SendViewMessage(2, 1): the default tool comes back as it is (no Activate,
//             │ no Cancel) and the rubber cursor goes
//             ▼
//         RETURNED      the event is closed, the tool destroyed, the result filled
//
// However a prompt is left, an exception included, the pending point event is cleared and
// the default tool comes back, so that a failing command never leaves its tool installed
// or its event pending.
#pragma once

#include <atomic>
#include <functional>

#include "platform/windows.h"
#include "tolvek/sys/document/prompt/editor.h"

namespace sys {

class DocumentA;
class ToolBase;

class InEditor final : public Editor {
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

    // ---- sys::Editor, in slot order ----
    PromptPointResult& GetPoint(PromptPointResult& out, const wchar_t* prompt, DrawJig* jig) override;
    PromptPointResult& GetPointFrom(PromptPointResult& out, const wchar_t* prompt,
                                    const Point3d* base) override;
    PromptPointResult& GetPointPlain(PromptPointResult& out, const wchar_t* prompt) override;
    PromptEntityResult& GetEntity(PromptEntityResult& out, const wchar_t* prompt,
                                  PromptFilter filter) override;
    PromptEntitysResult& GetEntities(PromptEntitysResult& out, const wchar_t* prompt,
                                     PromptFilter filter) override;
    PromptCadEntitysResult& GetCadEntitiesInBox(PromptCadEntitysResult& out, const Bound2d& box,
                                                CadEntityFilter filter) override;
    PromptCadEntitysResult& GetCadEntities(PromptCadEntitysResult& out, const wchar_t* prompt,
                                           CadEntityFilter filter) override;
    PromptCadEntityResult& GetCadEntity(PromptCadEntityResult& out, const wchar_t* prompt,
                                        CadEntityFilter filter) override;
    LRESULT ShowDialog(ui::Control* form) override;
    LRESULT ShowPanel(ui::Control* form) override;
    void GetViewMatrix(Matrix44& out) override;
    void SetStandardView(int number) override;
    void SetViewRotation(const Point2d& point) override;
    void MeasureDrawable(Bound2d& out, CadEntity* item) override;
    void MeasureEntity(Bound3d& out, Entity* entity) override;
    void SetHidden(const std::vector<Entity*>* entities) override;
    PromptPartsResult& GetParts(PromptPartsResult& out, const wchar_t* prompt, int flags,
                                CadEntityFilter filter) override;
    bool QueryRegions(RegionSet* regions, const Point2d& point, std::vector<Point2d>& outline) override;
    bool FindRegion(const Point2d& point, std::vector<Point2d>& outline,
                    const char* const* classNames) override;
    RegionSet* BuildRegions(const char* const* classNames) override;
    void FreeRegions(RegionSet* regions) override;
    PromptLineResult& GetLine(PromptLineResult& out, const wchar_t* prompt, int withDrawing,
                              DrawJig* jig) override;
    PromptLinesResult& GetLines(PromptLinesResult& out, const wchar_t* prompt, int withDrawing,
                                DrawJig* jig) override;
    double MeasureText(const wchar_t* text, float height, float widthFactor) override;
    LRESULT RunOnUiThread(ViewThreadFunction function, LPARAM argument) override;
    int PickInView(EntityDrawFunction draw, Entity* object, const Bound3d& area,
                   std::vector<DepthHit>& hits) override;
    void HideDrawingLayer(const wchar_t* layer) override;
    void DropCachedDrawing(Entity* entity) override;

private:
    // An interactive prompt may run: not on the UI thread, and the document is not stopping
    // the command.
    bool CanPrompt() const;
    // The prompt cycle from the installation of the tool (made by the caller with the
    // event) to the return of the default tool. `read` runs on the UI thread after the tool
    // signalled; it does not run when the tool could not be installed.
    void RunTool(ToolBase& tool, HANDLE event, bool pointPrompt, const std::function<void()>& read);
    // Runs the function on the UI thread (inline there).
    void OnUiThread(const std::function<void()>& function);

    DocumentA* document_;
    // Written by the command thread, read by the UI thread when it stops a command.
    std::atomic<HANDLE> pendingPointEvent_{nullptr};
    DWORD uiThreadId_;
};

} // namespace sys
