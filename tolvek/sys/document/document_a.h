// sys::DocumentA: the open project as the user sees and edits it: its database, editor,
// tools, selection, command thread, view messages and project design settings. The host
// builds one per open project on the UI thread; everything else reaches it through the
// sys::Document interface.
//
// Index of the implementation (tolvek/sys/document/):
//   document_a.cpp          construction, destruction, HasModel, StopThreads, the light
//                           positions, slots 0, 4 and 9-11, the layer filter
//   command_thread.cpp      slots 1-3 and 5-7: undo, redo, the change entry, starting and
//                           stopping commands, the command thread (its state machine is
//                           drawn there), the built-in and plug-in command registration
//   view_message_hook.cpp   WndProc, OnViewMessage, SendViewMessage, CallOnViewThread
//   set_tool.cpp            SetTool
//   selection.cpp           the selection, the imported-drawing picks, grips, hidden set
//   document_query.cpp      slot 8 (Query), the anchorage tables, the design settings
//   floor_outlines.cpp      the outline walks of view messages 8 and 88
//   floor_view_messages.cpp view messages 11 and 12 (drawing layers, cached drawings)
//   interim_*.cpp           members that other parts of the document fill in (rendering,
//                           picking and snapping, view input, display modes, the model
//                           file's backup); each file says what its bodies stand for.
//
// Ownership: the document owns the database, the editor, the default tool, the GL context,
// the in-view text editor, the two label bitmaps, the grip list and any current tool whose
// Cancel answers true. A tool whose Cancel answers false (a prompt's tool on the command
// thread's stack) is only forgotten.
//
// Threads: built, used by the view's handlers and destroyed on the UI thread. The command
// thread reaches the UI thread through SendViewMessage and CallOnViewThread; the fields it
// shares with the UI thread are atomic or handed over by those sends. See command_thread.cpp.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/db/view_state.h"
#include "tolvek/sys/document/design_settings.h"
#include "tolvek/sys/document/grip_list.h"
#include "tolvek/sys/document/model_lock.h"
#include "tolvek/sys/document/snap_state.h"
#include "tolvek/sys/document/view_messages.h"
#include "tolvek/sys/model/model_file.h"

namespace sys {

class DrawJig;
class Entity;
class GLContext;
class InBlockTable;
class InDatabase;
class InEditor;
class Quick_TextBox;
class ToolBase;
class Tool_Default;
class WorldDraw;
struct Matrix44;

// Host callbacks: the selection notification (count of selected objects, flag) and the
// change notification (the change bits of a database change).
using SelectionCallback = void (*)(int count, int flag);
using ChangeCallback = void (*)(int changeBits);

class DocumentA final : public Document {
public:
    using DesignSettings = sys::DesignSettings;

    // How long starting a command waits for the running one to end.
    static constexpr DWORD kStopWaitMs = 1000;

    explicit DocumentA(HWND view);
    ~DocumentA();
    DocumentA(const DocumentA&) = delete;
    DocumentA& operator=(const DocumentA&) = delete;

    // ---- sys::Document, in slot order ----
    Database* GetDatabase() override;
    bool Undo() override;
    bool Redo() override;
    void OnDatabaseChanged(std::uint32_t changeBits) override;
    Editor* GetEditor() override;
    void RunCommand(CommandFunction function) override;
    void RunCommandThen(CommandFunction function, CompletionCallback callback) override;
    void RunCommandByName(const char* name) override;
    void Query(int code, void* out, ...) override;
    bool GetPartitionEdges(std::uint64_t floorId, std::vector<PartitionEdge>* edges) override;
    PartitionTask* GetPartitions(std::uint64_t floorId) override;
    std::int64_t CurrentLayer() override;

    // ---- the document object ----
    // True whenever the document holds a database.
    bool HasModel() const { return database_ != nullptr; }
    // Frame closing: the default tool becomes current, the rubber cursor goes, and the
    // command and pick threads are stopped (a command that does not return is waited for:
    // see command_thread.cpp).
    void StopThreads();
    // Light 0 (index 0) or light 1 (any other index) of the GL context, w = 1.
    void SetLightPosition(int index, float x, float y, float z);
    void InitDesignSettings();
    InDatabase* GetInDatabase() const { return database_.get(); }
    InEditor* GetInEditor() const { return editor_.get(); }
    HWND ViewWindow() const { return view_; }
    GLContext* Context() const { return glContext_; }
    // The clipboard format "QUARNEL.EntityData" (registered by the first document).
    static UINT EntityClipboardFormat();
    // The font of the typing box and the labels (made by the first document).
    static HFONT DocumentFont();

    const std::wstring& ProjectFolder() const { return projectFolder_; }
    const std::wstring& ProjectName() const { return projectName_; }
    void SetProjectFolder(const wchar_t* folder) { projectFolder_ = folder ? folder : L""; }
    void SetProjectName(const wchar_t* name) { projectName_ = name ? name : L""; }
    void SetSelectionCallback(SelectionCallback callback) { selectionCallback_ = callback; }
    void SetChangeCallback(ChangeCallback callback) { changeCallback_ = callback; }

    // ---- commands (library-wide table) ----
    // False while registration is locked, for a null function, or when the upper-cased name
    // is taken.
    static bool RegisterCommand(const char* name, CommandFunction function);
    static void AddDrawHook(DrawHook hook);
    // The command thread's routine; the parameter is the document.
    static DWORD WINAPI CommandThread(LPVOID document);

    // The abort byte as the calling thread must read it: set while the UI thread stops the
    // running command, and for good on a command thread that was left to finish on its own.
    // The prompts return at once while it answers true.
    bool IsAborting() const;
    // True on this document's command thread (also one left to finish on its own).
    bool IsCommandThread() const;
    // UI thread: a command thread of this document has not ended yet.
    bool IsCommandRunning() const;
    // A command that did not end when the document stopped it runs on by itself (the
    // commands started meanwhile wait for it).
    bool CommandLeftRunning() const { return abandonedThreadId_.load() != 0; }
    // The command a repeat runs; null when there is none.
    CommandFunction CurrentCommand() const { return currentCommand_.load(std::memory_order_acquire); }
    // Command thread: gives up the model lock while the prompt waits (nothing elsewhere).
    PromptWaitScope PromptWait();
    // UI thread: the lock for a change the view makes itself (undo, redo, the Delete key, a
    // grip commit); empty while a command works on the model.
    std::unique_lock<std::mutex> TryLockModelForView();
    // True when the view may change the model now: no command works on it and no
    // transaction is open. The UI thread holds the returned lock for the change.
    bool CanChangeModelFromView(std::unique_lock<std::mutex>& hold);

    // ---- view messages ----
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    int OnViewMessage(WPARAM wParam, LPARAM lParam);
    LRESULT SendViewMessage(WPARAM wParam, LPARAM lParam);
    LRESULT CallOnViewThread(ViewThreadFunction function, LPARAM argument);
    LRESULT RunOnViewThread(ViewThreadFunction function, LPARAM argument);

    // ---- tools ----
    // Installs the tool (null: the default tool); while the abort byte is set the tool is
    // activated and cancelled at once and no tool is left installed.
    void SetTool(ToolBase* tool);
    ToolBase* CurrentTool() const { return currentTool_; }
    Tool_Default* DefaultTool() const { return defaultTool_.get(); }
    DrawJig* RubberCursor() const { return rubberCursor_; }
    void SetRubberCursor(DrawJig* cursor) { rubberCursor_ = cursor; }
    void SetCopySource(void* source) { copySource_ = source; }
    void* CopySource() const { return copySource_; }

    // ---- selection ----
    void ClearSelection(bool erase);
    void SelectEntities(const std::uint64_t* handles, int count);
    void KeepLastSelected();
    const std::vector<std::uint64_t>& Selection() const { return selection_; }
    std::size_t SelectionCount() const { return selection_.size(); }
    std::uint64_t SelectedAt(int n) const;
    // The copies of the selection and of its colour taken when the running command started
    // (what the prompt "current" answers).
    std::vector<std::uint64_t>& PreSelection() { return preSelection_; }
    std::int32_t PreSelectionColor() const { return preSelectionColor_; }
    void SetPreSelectionColor(std::int32_t color) { preSelectionColor_ = color; }
    std::int32_t SelectionColor() const { return selectionColor_; }
    std::vector<CadEntry*>& CadPicks() { return cadPicks_; }
    CadEntry** TakeCadSelection(int* count, Matrix44* matrix);
    void CollectGrips();
    GripList& Grips() { return grips_; }
    bool GripsShown() const { return gripsShown_; }
    void SetGripsShown(bool shown) { gripsShown_ = shown; }
    bool IsTyping() const { return typingShown_; }
    // Shows the previously hidden entities again and hides the listed ones for the rest of
    // the command (null: none).
    void SetHiddenEntities(const std::vector<Entity*>* entities);
    const std::vector<std::uint64_t>& HiddenEntities() const { return hidden_; }

    // ---- project design settings ----
    DesignSettings& Settings() { return design_; }
    const DesignSettings& Settings() const { return design_; }
    CustomAnchorageTable& CustomAnchorages() { return customAnchorage_; }
    const CustomAnchorageTable& CustomAnchorages() const { return customAnchorage_; }
    std::uint8_t FindCustomAnchorage(std::uint8_t steelLetter, int seismicGrade, int concreteGrade,
                                     bool large) const;

    // ---- layer filter and floor ----
    void SetCurrentLayer(std::int64_t layer);
    std::uint64_t CurrentFloorId() const;
    // The current building's view record; null without a database.
    ViewState* View();

    // ---- model file fields (read and written by the model file's code) ----
    bool PartitionsChanged() const { return partitionsChanged_; }
    void SetPartitionsChanged(bool changed) { partitionsChanged_ = changed; }
    ViewState& SavedPlanView() { return savedPlanView_; }
    std::vector<ViewState>& ViewStack() { return viewStack_; }
    bool ChangedSinceBackup() const { return changedSinceBackup_; }
    void SetChangedSinceBackup(bool changed) { changedSinceBackup_ = changed; }
    std::uint32_t BackupTick() const { return backupTick_; }
    void SetBackupTick(std::uint32_t tick) { backupTick_ = tick; }
    std::uint64_t StoreTimeStamp() const { return storeTimeStamp_; }
    void SetStoreTimeStamp(std::uint64_t stamp) { storeTimeStamp_ = stamp; }

    // ---- rendering, labels and cursors (bodies in interim_rendering.cpp) ----
    // One frame into the GL context; nothing without a context or a current floor.
    void Redraw();
    // Renders the text into the snap label under the critical section (null clears it).
    void SetSnapLabel(const wchar_t* text);
    void SetToolLabel(const wchar_t* text);
    // Width and height of a text in the document font.
    SIZE MeasureText(const wchar_t* text);
    void SetCursorStyle(int style) { crosshairStyle_ = style; }
    int CursorStyle() const { return crosshairStyle_; }
    // Entity display lists of the rebar and floor-3D views (GL context made current).
    void DropBuildingList();
    void DeleteEntryList(std::int32_t& displayList);

    // ---- picking and snapping (bodies in interim_picking.cpp) ----
    void StopPickThread();
    void RestartPickThread();
    // View message 3: shows the snap the pick thread found.
    void ShowSnap(const SnapRecord& record);
    SnapState& Snap() { return snap_; }

    // ---- view input (bodies in interim_view_input.cpp) ----
    void UpdateCursor();
    void OnChar(wchar_t code);
    void FitTypingBox();
    void ShowTypingBox(bool show, int value);
    // Deletes the in-view text editor when one is open.
    void CloseTextEditor();
    HWND TypingBox() const { return typingBox_; }

    // ---- display modes and view control (bodies in interim_view_control.cpp) ----
    static int DisplayMode();
    void SetStandardView(int number, bool redraw);
    void ZoomToEntities(const std::uint64_t* handles, int count, double minimumScale);

    // ---- partitions of the view (body in interim_floor.cpp) ----
    void HideDrawingLayer(const wchar_t* layer);
    void DropCachedDrawing(std::uint64_t handle);

    // ---- model file (model_file.cpp of the model folder does the work) ----
    void WriteModel(FileStream& out) const { model_.WriteModel(out); }
    bool SaveModel() { return model_.SaveModel(); }
    bool LoadModel(const wchar_t* path, ModelProgress progress, bool settingsOnly) {
        return model_.LoadModel(path, progress, settingsOnly);
    }
    // Writes the backup copy when one is due.
    void AutoBackup() { model_.AutoBackup(); }
    void DailyBackup(const wchar_t* path) { model_.DailyBackup(path); }

private:
    // ---- command thread (command_thread.cpp) ----
    // Steps of a start (RunCommand, RunCommandThen): false when nothing was started or
    // queued. The callback is kept only for a command that starts.
    bool StartCommand(CommandFunction function, CompletionCallback callback);
    // A start asked for on the command thread, run on the UI thread after answering it.
    static LRESULT StartRequested(LPARAM request);
    static LRESULT ShowHiddenAgain(LPARAM document);
    static LRESULT AfterDatabaseChangeOnView(LPARAM document);
    // Waits up to kStopWaitMs for the command thread while serving only messages that
    // other threads send to this thread. True when it ended (its handle is then closed).
    bool WaitForCommandThread(DWORD timeoutMs);
    // Starts the thread for the current command function.
    void StartCommandThread();
    // A command thread that was left to finish has ended: the queued command starts.
    void OnCommandThreadEnded(DWORD threadId);
    // The change entry's display-mode work, on the UI thread.
    void AfterDatabaseChange();
    void RegisterBuiltinCommands();
    // The outline walk shared by view messages 8 and 88 (floor_outlines.cpp).
    void RegionOutlines(const RegionOutlineRequest& request);
    void DrawOutlines(const OutlineDrawRequest& request);
    // SetTool with the stopping state given: the abort byte, or for view message 2 also a
    // command left to finish on its own.
    void InstallTool(ToolBase* tool, bool stopping);
    // The typing box and its font (construction steps 8 and 9).
    void CreateTypingBox();
    // The current floor; null without a database or current floor.
    InBlockTable* CurrentFloor() const;
    // The GL context of the view window and its release (interim_rendering.cpp).
    void MakeGLContext();
    void FreeGLContext();

    // ---- fields, in the order of the document's description ----
    DrawJig* rubberCursor_ = nullptr;   // active rubber cursor (not owned)
    bool partitionsChanged_ = false;
    void* copySource_ = nullptr;        // Ctrl+C copies only while it is set
    HWND view_;
    GLContext* glContext_ = nullptr;    // owned; null while none can be made for the window
    ViewState savedPlanView_;
    std::vector<ViewState> viewStack_;
    std::int32_t panX_ = 0;             // panning anchor (middle button down)
    std::int32_t panY_ = 0;
    std::unique_ptr<InDatabase> database_;
    std::int32_t renderState_ = 0;      // used by the rendering code
    bool changedSinceBackup_ = false;
    std::uint32_t backupTick_ = 0;
    std::unique_ptr<InEditor> editor_;
    // Handles of the entities hidden for the rest of the running command (flag 0x2 on their
    // entries). Handles rather than pointers: an undo may free the objects meanwhile.
    std::vector<std::uint64_t> hidden_;
    std::unique_ptr<Tool_Default> defaultTool_;
    ToolBase* currentTool_ = nullptr;
    Quick_TextBox* textEditor_ = nullptr; // in-view text editor (owned); none until text editing arrives
    Point2d renderPoint_;               // used by the rendering code
    std::wstring projectFolder_;
    std::wstring projectName_;
    std::uint64_t storeTimeStamp_ = 0;  // network store time stamp of the model file, 0 none

    // Command thread. The handle and the queued command are the UI thread's; the rest is
    // shared with the command thread.
    HANDLE commandThread_ = nullptr;
    std::atomic<bool> abort_{false};
    std::atomic<CommandFunction> currentCommand_{nullptr};
    std::atomic<CompletionCallback> completion_{nullptr};
    std::atomic<DWORD> commandThreadId_{0};   // the thread running or last run
    std::atomic<DWORD> abandonedThreadId_{0}; // a thread left to finish on its own, 0 none
    bool hasQueuedCommand_ = false;           // a command waits for an abandoned thread
    std::vector<std::uint64_t> queuedPreSelection_;
    std::int32_t queuedPreSelectionColor_ = 0;
    CompletionCallback queuedCompletion_ = nullptr;
    DWORD uiThreadId_ = 0;                    // the thread that built the document
    bool stopping_ = false;                   // the UI thread waits for the old command
    struct Restart {
        CommandFunction function = nullptr;
        CompletionCallback callback = nullptr;
        bool asked = false;
    } restart_;                               // a start asked for during that wait
    ModelLock modelLock_;

    // Pick thread and snap state.
    HANDLE pickThread_ = nullptr;
    std::atomic<std::uint32_t> pickState_{0};
    std::int32_t pickX_ = 0;
    std::int32_t pickY_ = 0;
    SnapState snap_;

    // Rendered labels: the snap label (guarded by labelLock_) and the tool label.
    LabelBitmap snapLabel_;
    LabelBitmap toolLabel_;
    CRITICAL_SECTION labelLock_;

    SelectionCallback selectionCallback_ = nullptr;
    ChangeCallback changeCallback_ = nullptr;
    bool gripsShown_ = false;

    std::vector<std::uint64_t> selection_;
    std::vector<std::uint64_t> preSelection_;
    std::vector<CadEntry*> cadPicks_;
    std::int32_t selectionColor_ = 0;         // 0: each entity's own colour
    std::int32_t preSelectionColor_ = 0;
    GripList grips_;

    std::int32_t crosshairStyle_ = 1;
    struct Crosshair {
        std::int32_t style = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
        COLORREF color1 = 0;
        COLORREF color2 = 0;
    } lastCrosshair_;

    HWND typingBox_ = nullptr;                // hidden "EDIT" child collecting typed input
    bool typingShown_ = false;
    std::int32_t typingWidth_ = 0;

    DesignSettings design_;
    CustomAnchorageTable customAnchorage_;

    // Borrows the fields above, so it is declared after all of them.
    ModelFile model_{ModelDocumentFields{
        database_, design_, customAnchorage_, savedPlanView_, viewStack_, projectFolder_, projectName_,
        storeTimeStamp_, partitionsChanged_, changedSinceBackup_, backupTick_,
        ModelMessages{[this](const wchar_t* text, const wchar_t* caption, ModelMessageKind kind) {
            const UINT type = kind == ModelMessageKind::kQuestion  ? MB_YESNO | MB_ICONQUESTION
                              : kind == ModelMessageKind::kWarning ? MB_OK | MB_ICONWARNING
                                                                   : MB_OK;
            return MessageBoxW(view_, text, caption, type) == IDYES;
        }},
        [this] { SetTool(nullptr); }}};
};

} // namespace sys
