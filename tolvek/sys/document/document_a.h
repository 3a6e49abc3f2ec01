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
//   document_render.cpp     Redraw with its overlays, the GL context of the view window
//   document_floor_render.cpp, document_model_render.cpp, document_labels.cpp
//                           the floor passes; the cached 3D models, the neighbour floor and
//                           the class filter; the labels beside the cursor
//   frame_layout.cpp        the figures of a frame worked out from the view alone
//   floor_draw_boxes.cpp, screen_draw_measure.cpp
//                           the boxes of what the entries draw, kept for the frames that
//                           draw only what meets the view
//   document_floor_operations.cpp  the floor change, class and rebar-view switches of
//                           entries, the drawing's layer filter, printing a floor
//   document_display_modes.cpp  display modes, the view stack, standard views, zooms
//   prompt_filter.cpp       MatchesClassFilter (the class filter of prompts and picks)
//   pick_thread.cpp         the snap and edge searches on the pick thread
//   hit_testing.cpp         the picks of clicks and boxes, edges, parts, editing at a point
//   snapping.cpp            the shown snap, the reference points, CursorPoint
//   view_coordinates.cpp    pixels and the model, the pick ray, pans and turns of the view
//   view_input.cpp, typing_box.cpp, view_cursors.cpp
//                           mouse, wheel and keys; the typing box; the cursor shapes
//   crosshair.cpp           the crosshair handed to the GL context
//   document_text_edit.cpp  the in-view text editor: opening it on a picked text, its
//                           input-method window, closing it (the change in one transaction)
//   grips.cpp               grip drags (the grip list is in grip_list.cpp)
//   network_model_check.cpp whether the model on the network store changed since it was read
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
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/db/class_filter.h"
#include "tolvek/sys/db/floor_change_listener.h"
#include "tolvek/sys/db/view_state.h"
#include "tolvek/sys/document/design_settings.h"
#include "tolvek/sys/document/grip/grip_list.h"
#include "tolvek/sys/document/model_lock.h"
#include "tolvek/sys/document/pick_job.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/document/prompt/prompt_filter.h"
#include "tolvek/sys/document/render/floor_draw_boxes.h"
#include "tolvek/sys/document/snap_state.h"
#include "tolvek/sys/document/view_messages.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/gl/in_place_text_edit.h"
#include "tolvek/sys/gl/view_transform.h"
#include "tolvek/sys/model/model_file.h"
#include "tolvek/sys/pick/depth_vertex.h"
#include "tolvek/sys/prompt/segment_record.h"

namespace sys {

class DrawJig;
class FloorDrawing;
struct ClassDescriptor;
class Entity;
class GLContext;
class InBlockTable;
class InDatabase;
class InEditor;
class ToolBase;
class Tool_Default;
class WorldDraw;
struct Bound3d;
struct Matrix44;

// Host callbacks: the selection notification (count of selected objects, flag) and the
// change notification (the change bits of a database change).
using SelectionCallback = void (*)(int count, int flag);
using ChangeCallback = void (*)(int changeBits);

// The document follows its database's current floor as the database's floor-change listener
// (a second, narrow interface: the slot table of sys::Document is fixed for the plug-ins).
class DocumentA final : public Document, public FloorChangeListener {
public:
    using DesignSettings = sys::DesignSettings;

    // How long starting a command waits for the running one to end.
    static constexpr DWORD kStopWaitMs = 1000;

    explicit DocumentA(HWND view);
    // With the GL context another document of the view let go (TakeGLContext); one made for
    // another window, or none, is replaced by a new one.
    DocumentA(HWND view, std::unique_ptr<GLContext> context);
    // The same with its frames held from the start (HoldFrames): a host that fills the
    // document before it is first seen (an open reads the model into it) has it drawn once,
    // when it lets the frames go, and not the empty floor first.
    DocumentA(HWND view, std::unique_ptr<GLContext> context, bool framesHeld);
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
    // The view's GL context, its lists of this document deleted, handed on to the next
    // document of the view; the document draws no more.
    std::unique_ptr<GLContext> TakeGLContext();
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
    ModelHold TryLockModelForView();
    // True when the view may change the model now: no command works on it and no
    // transaction is open. The UI thread holds the returned lock for the change.
    bool CanChangeModelFromView(ModelHold& hold);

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
    // A command's drag of the grip it made (the list takes the grip over); run on the UI
    // thread, whichever thread asks (grips.cpp).
    void StartGripDrag(std::uint64_t entityId, Grip* grip);
    // The default tool's click: a grip within reach of (x, y) becomes the active one.
    bool GripHitTest(int x, int y);
    // Puts the active grip down at the point (commit) or moves its preview copy; the typed
    // value of the active grip. A change of the model is refused while a command works on it.
    void MoveGrip(const Point3d& point, bool snapped, bool commit);
    void CommitGripText(const wchar_t* text);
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
    // For a project kept on the network store: the store's time stamp of the model file is
    // later than the one kept at the last save or read, or none was kept. False for a local
    // project and when the store gives no stamp (network_model_check.cpp; it waits for the
    // store's answer up to the network time-out).
    bool IsNetworkModelChanged();

    // ---- rendering, labels and cursors (bodies in document_render.cpp, document_labels.cpp) ----
    // One frame into the GL context; nothing without a context or a current floor. A frame
    // asked for while a command works on the model is left out and owed: it is drawn when
    // the command next hands the model to the view or ends (model_lock.h).
    void Redraw();
    // The view shown again (its paint: uncovered, a menu gone from over it): the frame drawn
    // last is shown as it was, its model not drawn, while no frame has been asked for or left
    // out since and the view keeps its size; otherwise a frame is drawn as by Redraw.
    void Repaint();
    // What the view shows no longer stands for the model (a change made without a Redraw of
    // its own): the view is invalidated, and its paint draws a frame anew.
    void Invalidate();
    // While held, no frame is drawn: a Redraw asked for is noted, and drawn when the hold ends
    // (the host holds the frames of a project it is letting go: the changes its going brings
    // would each draw it once more). A paint meanwhile shows the frame kept, if any.
    void HoldFrames(bool hold);
    // The plan boxes of the current floor's entries measured now, for the next frame, which
    // draws only what meets its view (in the render mode the view asks for now): an open
    // measures its floor while it shows its progress, and its first frame costs what its
    // view shows. Nothing in a view whose frames draw every entry, or while a command works
    // on the model.
    void MeasureDrawBoxes();
    // A frame was left out since the last one drawn.
    bool RedrawOwed() const { return redrawOwed_; }
    // Renders the text into the snap label under the critical section (null clears it).
    void SetSnapLabel(const wchar_t* text);
    void SetToolLabel(const wchar_t* text);
    // Width and height of a text in the document font.
    SIZE MeasureText(const wchar_t* text);
    void SetCursorStyle(int style) { crosshairStyle_ = style; }
    int CursorStyle() const { return crosshairStyle_; }
    // Hands the crosshair at (x, y) to the GL context (crosshair.cpp); with erase the last
    // one first, when its style was positive. Nothing while the in-view text editor is open
    // or the orbit tool is current.
    void DrawCrosshair(int x, int y, bool erase);
    // The crosshair last handed to the context: style, x and y.
    POINT LastCrosshair() const { return POINT{lastCrosshair_.x, lastCrosshair_.y}; }
    int LastCrosshairStyle() const { return lastCrosshair_.style; }
    // Entity display lists of the rebar and floor-3D views (GL context made current).
    void DropBuildingList();
    // After a change in the floor-3D view: the model list is compiled again at the next
    // frame, its pieces that draw as before kept.
    void RefreshBuildingList();
    void DeleteEntryList(std::int32_t& displayList);

    // ---- the passes of a frame (document_render.cpp: the frame and its overlays;
    // document_floor_render.cpp: the floor; document_model_render.cpp: the cached models,
    // the neighbour floor and the class filter; document_labels.cpp: the labels) ----
    void DrawFloor();
    // The floor's entries in list order; in plan, and turned out of it, only those whose
    // drawing meets the view (floor_draw_boxes.h).
    void DrawFloorEntities();
    // The host's stamp of the display settings that members read while they draw (the
    // component categories' switches): a frame that finds another one measures every
    // member's plan drawing again.
    using DrawSettingsStamp = std::uint64_t (*)();
    static void SetDrawSettingsStamp(DrawSettingsStamp stamp);
    // How many drawings of entries were measured for a frame that draws only what meets the
    // view (for the tests of when one is).
    std::uint64_t DrawMeasures() const { return drawBoxes_.Measures(); }
    // Every visible entity of the current floor into another sink (measuring).
    void DrawFloorInto(WorldDraw* sink);
    // The entities DrawFloorInto draws into a sink of the render mode, in its order.
    void VisitFloorEntities(int renderMode, const std::function<void(Entity&)>& visit);
    void DrawFloorDrawing(InBlockTable* floor);
    void DrawNeighbourFloor(bool above);
    void DrawLinkedFloor(WorldDraw* context, InBlockTable* current, std::uint64_t linked);
    void DrawBuildingCached(bool allBuildings);
    void DrawFloor3DCached();
    // Kind 0 the floor range of the floor-3D view, 1 the current building, 2 every building.
    void CompileModel(WorldDraw* context, int kind);
    // The drawing of CompileModel kind 0 as pieces of a few members each, every piece with
    // the matrix work around it, for ModelListChunks. Valid until the database changes.
    std::vector<std::function<void(WorldDraw*)>> Floor3DPieces();
    // The same of kinds 1 (the current building) and 2 (every building, allBuildings).
    std::vector<std::function<void(WorldDraw*)>> BuildingPieces(bool allBuildings);
    // 0 none, 1 the floor below, 2 the floor above drawn grey under the current one.
    void SetNeighbourFloor(int overlay);
    int NeighbourFloor() const { return renderState_; }
    // list: class names separated by "|".
    void ShowClasses(const char* list, bool show, bool redraw);
    static bool NameInList(const char* list, const char* name);
    // The library-wide class filter of the whole-building views.
    static ClassFilterMap& ClassFilter();
    void HighlightEntity(std::uint64_t handle);
    void DrawOrbitGizmo();
    void DrawAxisTripod();
    // The marker of the shown snap, in the frame's pixel overlay that the caller switched on.
    void DrawSnapMarker();
    // The rendered labels (the snap label's size read under the critical section).
    SIZE SnapLabelSize();
    const LabelBitmap& ToolLabel() const { return toolLabel_; }

    // ---- floor operations (document_floor_operations.cpp) ----
    // The database tells it of a change of floor or building (UI thread), before the switch
    // (after a removed building): the default tool, no selection, the plan view, the bars of
    // the current floor hidden, no neighbour floor, layer 1, no undo, and the automatic
    // backup when one is due.
    void OnFloorChanged() override;
    // Shows (clears 0x2) or hides the current floor's entries of the class or a class
    // derived from it; a hidden entry keeps only its cached flag and loses its list.
    void ShowClassEntities(const ClassDescriptor* desc, bool show);
    // Leaving the rebar view: cached or bar-showing entries go back to 0 (bars to hidden).
    void ResetRebarHidden();
    // The member's entry shows its bars in the rebar view (cached, 0x18).
    void ShowMemberBars(std::uint64_t id);
    // Mode 1 only the named layers show, -1 the named ones are hidden, anything else all show.
    void FilterDrawingLayers(const std::vector<std::wstring>& layers, int mode);
    static bool NameListHas(const std::vector<std::wstring>& layers, const CadEntry& entry);
    // Before the host reloads or replaces a floor's drawing: its list and entities go.
    void ClearFloorDrawing(FloorDrawing* drawing);
    // Prints the current floor into the device context: the box is fitted into the pixel
    // rectangle at the scale (0: the scale that fits it), in the forced colour (0: none).
    void PrintFloor(HDC dc, const Bound2d& box, int x, int y, int width, int height, double scale,
                    float lineWidth, std::uint32_t forcedColor, void* hookArgument);

    // ---- pick threads (pick_thread.cpp) ----
    // Stops the running pick thread (waiting for it) and forgets the shown snap; redraws
    // when a thread was stopped.
    void StopPickThread();
    // WM_TIMER: the search again at the stored cursor with the stored reference points.
    void RestartPickThread();
    // The routines of the two kinds of pick thread; the parameter is the document.
    static DWORD WINAPI SnapThread(LPVOID document);
    static DWORD WINAPI EdgeThread(LPVOID document);
    // The library-wide snap switch (the host's snap button): while it is off no snap thread
    // starts; the edge tool still finds edges.
    static bool SnapSwitch();
    static void SetSnapSwitch(bool on);
    // A pick thread of this document is still searching.
    bool IsPickThreadRunning() const;

    // ---- snapping (snapping.cpp) ----
    // View message 3: shows the snap the pick thread found.
    void ShowSnap(const SnapRecord& record);
    SnapState& Snap() { return snap_; }
    // The label shown beside the cursor for a snap kind.
    static const wchar_t* SnapLabelText(int kind);

    // ---- view input (view_input.cpp, typing_box.cpp, view_cursors.cpp) ----
    // The host's view hands its mouse and key messages here (flags: 1 left, 2 right, 0x10
    // middle; window pixels, y downwards).
    void OnMouseDown(int flags, int x, int y);
    void OnMouseUp(int flags, int x, int y);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseWheel(int flags, int delta, int x, int y);
    void OnDoubleClick(int flags, int x, int y);
    void OnKeyDown(int key);
    void UpdateCursor();
    void OnChar(wchar_t code);
    void FitTypingBox();
    void ShowTypingBox(bool show, int value);
    // The input-method window at the in-view text editor's caret (nothing without one).
    void PlaceImeWindow();
    // A 128 x 128 cursor of white strokes that invert the screen, hot spot in the middle:
    // kind 0 a cross with a gap of half-size h, 1 a box of half-size h, 2 a full cross.
    static HCURSOR MakeCrossCursor(int kind, int halfSize);
    // Closes the in-view text editor when one is open: a changed text is written to its
    // entity in one transaction, unless a command may be working on the model (then the
    // typing is dropped), and the entity is drawn by the view again.
    void CloseTextEditor();
    // The open in-view text editor, or null.
    InPlaceTextEdit* TextEditor() const { return textEditor_.get(); }
    HWND TypingBox() const { return typingBox_; }
    // Ctrl+C: the selection (or the copy source) to the clipboard; Ctrl+V starts the paste
    // command (entity_clipboard.cpp).
    void CopyToClipboard();
    static void PasteEntity();

    // ---- display modes and view control (bodies in document_display_modes.cpp) ----
    static int DisplayMode();
    void SetStandardView(int number, bool redraw);
    void ZoomToEntities(const std::uint64_t* handles, int count, double minimumScale);
    // Display-mode requests (document_display_modes.cpp): 0 close the special mode, 1 the
    // orbit tool, 2 the rebar view, 3 the whole building, 4 the floor in 3D, 5 every building.
    void SetDisplayMode(int request);
    // The view stack around the special modes; the first push also keeps the plan view.
    void PushView();
    void PopView();
    // A plan view fitted to what the current mode shows (no redraw).
    void ZoomExtents();

    // ---- partitions of the view (bodies in document_a.cpp) ----
    void HideDrawingLayer(const wchar_t* layer);
    void DropCachedDrawing(std::uint64_t handle);

    // ---- model file (model_file.cpp of the model folder does the work) ----
    void WriteModel(FileStream& out) const { model_.WriteModel(out); }
    bool SaveModel(SaveFailure* failed = nullptr) { return model_.SaveModel(failed); }
    // A full read replaces the database: the document then follows the new one's floors and
    // starts on its current floor as after any floor change.
    bool LoadModel(const wchar_t* path, ModelProgress progress, bool settingsOnly);
    // Writes the backup copy when one is due.
    void AutoBackup() { model_.AutoBackup(); }
    void DailyBackup(const wchar_t* path) { model_.DailyBackup(path); }

    // ---- what the tools and the prompts use of the view ----
    // The host's selection notification (count, flag), when one is set.
    void NotifySelection(int count, int flag) {
        if (selectionCallback_)
            selectionCallback_(count, flag);
    }
    // The part that the parts tool hovers ({entity id, part word}; {0, 0} none); the floor
    // drawing draws it red.
    const DepthHit& HighlightedPart() const { return highlightedPart_; }
    void SetHighlightedPart(const DepthHit& part) { highlightedPart_ = part; }

    // View input: coordinate conversions and turns of the view record (UI thread; bodies in
    // view_coordinates.cpp). They work from the view record and the client size, the same
    // transform that the GL context loads for every frame (view_projection.h).
    // The model point under the window point at a depth from 0 (near) to 1 (far); false
    // without a view record or with an empty window.
    bool ScreenToWorld(float x, float y, float depth, Point3d* out);
    // The window point (x, y counted from the top when topDown is not 0) and depth of a
    // model point; out unchanged when there is no view.
    void WorldToScreen(const Point3d& world, Point3d* out, int topDown);
    // The 2D box spanned by the model points under the four corners of the client
    // rectangle at depth 0.
    bool VisibleBounds(Bound2d* out);
    // The line from the model point at depth 0 to the one at depth 1 under (x, y) (origin
    // and unit direction); planar turns both by the view's plan rotation (the frame of the
    // turned sinks).
    void PickRay(Line3d* out, int x, int y, bool planar);
    // The view record's 4 x 4 matrix.
    void ViewMatrix(Matrix44* out);
    void PanByWorld(double dx, double dy);
    void SetPlanRotation(double angle);
    void OrbitView(float a, float b);
    void RollView(float angle);
    // The view transform of the window now; false without a view record or window area.
    bool MakeViewProjection(ViewProjection* out);

    // Picking (UI thread; bodies in pick_thread.cpp and hit_testing.cpp). Modes: 0 the
    // front-most hit, 10 the same added to the selection, 11 the same replacing it, 1
    // everything the box touches, 2 what lies wholly inside it.
    void StartPickThread(const Point3d* reference1, const Point3d* reference2, int x, int y);
    bool SelectAt(const POINT* point, const RECT* box, int mode, bool grips, PromptFilter filter);
    // Any thread.
    static bool MatchesClassFilter(PromptFilter filter, Entity* entity);
    bool SelectCadEntities(const POINT* point, const RECT* box, int mode, CadEntityFilter test);
    bool PickCadSegments(const POINT* point, const RECT* box, int mode, bool withDrawing,
                         std::vector<SegmentRecord>* list);
    bool PickEntitiesAt(const POINT* point, const RECT* box, std::vector<DepthHit>* parts);
    int HitTestEntity(EntityDrawFunction draw, Entity* object, const Bound3d& area, std::vector<DepthHit>* hits);
    bool EditSelectedAt(int x, int y);
    // Opens the in-view text editor on the text of the entity under (x, y) (null entity: the
    // nearest text of any entity of the current floor there); true when one was opened.
    bool EditTextAt(int x, int y, Entity* entity);
    // Appends the record unless one with the same handle and an equal segment is listed.
    static bool AddUniqueSegment(std::vector<SegmentRecord>* list, const SegmentRecord& record);
    // The render mode the frame hands its entities now (the sinks of a pick draw for it).
    int PickRenderMode();

    // Snapping (UI thread; bodies in snapping.cpp).
    void SetSnapReferences(const Point3d* reference1, const Point3d* reference2);
    // The point a click or a point prompt receives at the window point: the shown snap, or
    // the model point at the middle depth in whole millimetres, aligned to the reference
    // points when finishing. Finishing also ends the snapping hover. Copied to out when it
    // is not null.
    Point3d CursorPoint(Point3d* out, int x, int y, bool finish);

private:
    // ---- pick threads (pick_thread.cpp) ----
    // Ends the running pick thread and waits for it, leaving the shown snap as it is: the
    // UI thread calls it before it changes what a pick thread reads.
    void HaltPickThread();
    // Takes the job from the stored cursor and references and starts the thread for it.
    void LaunchPickThread();
    // Pick thread: posts the record to the view (kept in the mailbox until taken).
    void PostSnap(const SnapRecord& record, std::uint64_t generation);
    // The snap search of a job over the current floor, between candidates ended by a stop
    // (state 0) and, with ownQueue, by a message in the calling thread's queue; the caller
    // holds the model. True with the snap found.
    bool SearchSnap(const PickJob& job, const std::atomic<std::uint32_t>& state, bool ownQueue, SnapRecord* out);
    // UI thread, a click that finds no snap shown: the snap search at the click's pixel, shown
    // when found (false when snapping is off, the edge tool is current or the model is busy).
    bool SnapAtClick(int x, int y);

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
    // The frame draws only the floor's entries that meet the view (in plan or turned out of
    // it, no in-place editor open).
    bool FrameCulls() const;
    FloorDrawBoxes::Stamp DrawStamp(int renderMode) const;
    // The GL context of the view window and its release (document_render.cpp).
    void MakeGLContext(std::unique_ptr<GLContext> kept = nullptr);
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
    bool redrawOwed_ = false;           // UI thread: a frame was left out (see Redraw)
    bool frameKept_ = false;            // the last frame drawn is the GL context's kept one
    bool framesHeld_ = false;           // HoldFrames
    bool heldFrameAsked_ = false;       // a Redraw came while the frames were held
    bool changedSinceBackup_ = false;
    std::uint32_t backupTick_ = 0;
    std::unique_ptr<InEditor> editor_;
    // Handles of the entities hidden for the rest of the running command (flag 0x2 on their
    // entries). Handles rather than pointers: an undo may free the objects meanwhile.
    std::vector<std::uint64_t> hidden_;
    std::unique_ptr<Tool_Default> defaultTool_;
    ToolBase* currentTool_ = nullptr;
    std::unique_ptr<InPlaceTextEdit> textEditor_; // in-view text editor, null while none is open
    std::uint64_t textEditHandle_ = 0;  // the entity it edits (its entry is found anew: lists move)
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
    // Counts the database changes the document heard of (commits, undo and redo), on any
    // thread; Query code 17 answers it, so that a module can tell that what it cached of the
    // model may have changed.
    std::atomic<std::uint64_t> databaseChanges_{0};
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
    PickJob pickJob_;                 // written by the UI thread only while no pick thread runs
    std::uint64_t pickGeneration_ = 0; // counts the stops; a record of an older search is stale
    SnapMailbox snapMailbox_;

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
        std::int32_t size1 = 0; // the library-wide crosshair sizes handed to the context
        std::int32_t size2 = 0;
    } lastCrosshair_;

    HWND typingBox_ = nullptr;                // hidden "EDIT" child collecting typed input
    bool typingShown_ = false;
    std::int32_t typingWidth_ = 0;

    DesignSettings design_;
    CustomAnchorageTable customAnchorage_;

    DepthHit highlightedPart_;                // hovered by the parts tool

    ViewTransform frameView_;                 // the camera of the frame being drawn (the context borrows it)
    Bound2d frameBox_;                        // the visible box of a plan frame (the context borrows it)
    FloorDrawBoxes drawBoxes_;                // the plan boxes of the entries' drawings
    std::vector<std::uint32_t> drawnEntries_; // the entries a plan frame draws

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
