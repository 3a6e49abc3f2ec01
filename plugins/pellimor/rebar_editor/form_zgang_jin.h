// Form_ZGangJin: the column rebar editor (柱编辑). The column's bars are edited as one piece per
// bar position, shown in section on the left and in elevation on the right; every edit is one
// undo step of one view or of both (the mask on undoMasks), and saving writes the pieces back
// into the column and locks it, so that later calculations keep them.
//
// Threads: the window, its views and every list here belong to the UI thread. The elevation
// commands run on that view's command thread and hand their changes over to the UI thread
// (RunOnWindowThread), so nothing here is ever touched from two threads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "plugins/pellimor/forms/drop_feng_ding.h"
#include "tolvek/ui/plugin/form_jie_tou_type.h"
#include "plugins/pellimor/rebar_editor/view_quick_left.h"
#include "plugins/pellimor/rebar_editor/view_quick_right.h"
#include "plugins/pellimor/rebar_editor/view_right.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/split/split_container.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

class CZhuGouJian;
class CZhuJin_GangJin;
class View_Left;
class View_Right;

using BarPieces = std::vector<std::unique_ptr<CZhuJin_GangJin>>;

// The child window a view draws into: it attaches the view when its window is made, runs work
// handed over from a command thread and takes the Esc key.
class EditorCanvasHost final : public ui::Control {
public:
    // wParam 0, lParam a std::function<void()>*; sent, so the function outlives the call.
    static constexpr UINT kRunHere = WM_APP + 0x16c;

    EditorCanvasHost(sys::QuickDraw& canvas, Form_ZGangJin& editor) : canvas_(canvas), editor_(editor) {}
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    sys::QuickDraw& canvas_;
    Form_ZGangJin& editor_;
};

// A panel of the window: its toolbar on top, its canvas below.
class EditorPanel final : public ui::Control {
public:
    EditorPanel(ui::ToolBar& bar, EditorCanvasHost& host) : bar_(bar), host_(host) {}
    void OnSize(int width, int height) override;

private:
    ui::ToolBar& bar_;
    EditorCanvasHost& host_;
};

// Kept while the module is loaded.
struct EditorWindowMemory {
    std::int32_t width = -1;
    std::int32_t height = -1;
    std::int32_t splitPercent = 40;
};
EditorWindowMemory& StoredEditorWindow();

// The shape whose bar both views draw highlighted; shared by the two canvases.
sys::QuickDraw::IShape*& CrossViewHighlight();

class Form_ZGangJin final : public ui::Form {
public:
    using MessageFunction = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
    static MessageFunction& Messages();
    // Asks for the connection distance of "重连" with the text shown; false when cancelled.
    using DistanceFunction = bool (*)(HWND owner, std::wstring& text);
    static DistanceFunction& AskConnectDistance();

    explicit Form_ZGangJin(CZhuGouJian* column);
    ~Form_ZGangJin() override;

    void OnLoad() override;
    void OnSize(int width, int height) override;
    void OnClosing(WPARAM result) override;
    void OnClosed() override;

    // The pieces of a column: one per bar position that stands on one of the column's section
    // bar points, continuing bars first, then dowels, then raised dowels of a construction
    // column; positions on no section point are left out.
    static BarPieces CollectPieces(const CZhuGouJian& column);

    // Both views filled from the lists (the window does it when it loads).
    void FillViews();
    void Undo();
    void Redo();
    // "重连" with the distance asked for (the project's "连通长度" shown).
    void Reconnect();
    void GoToLowerFloor();
    void GoToUpperFloor();
    // Writes the pieces back into the column and locks it; with close the window closes with 1.
    void Save(bool close);

    // The elevation bar position that shows the piece in any of its runs; null when none.
    View_Right* FindElevationShape(const CZhuJin_GangJin* piece) const;
    // The section's first dot of the piece; null when none.
    View_Left* FindSectionShape(const CZhuJin_GangJin* piece) const;
    // Takes the piece out of the current pieces and its dots out of the section (in the open
    // undo record). The window keeps the piece alive, so that an undo can bring it back.
    void RemovePiece(CZhuJin_GangJin* piece);
    // The piece becomes one of the column's current pieces, with a section dot unless it is a
    // dowel. Answers the piece, now the window's.
    CZhuJin_GangJin* AddPiece(std::unique_ptr<CZhuJin_GangJin> piece);
    // After an undo or redo: a piece an edit took out or added is current exactly while the
    // elevation shows it.
    void SyncPiecesWithViews();
    // The lower floor's bars that are no dowels.
    std::vector<CZhuJin_GangJin*> LowerBars() const;
    bool ShowsLowerFloor() const;
    bool ShowsUpperFloor() const;

    // Runs fn on the window's thread (at once when already there or without a window).
    void RunOnWindowThread(const std::function<void()>& fn);

    void OnUndoClick(ui::Control* sender, void* args);
    void OnRedoClick(ui::Control* sender, void* args);
    void OnReconnectClick(ui::Control* sender, void* args);
    void OnFloorCheck(ui::Control* sender, void* args);
    void OnLowerFloorClick(ui::Control* sender, void* args);
    void OnUpperFloorClick(ui::Control* sender, void* args);
    void OnSaveClick(ui::Control* sender, void* args);
    void OnHookClick(ui::Control* sender, void* args);
    void OnJointClick(ui::Control* sender, void* args);
    void OnJointConfirmed(ui::Control* sender, void* args);
    void OnRemoveJointsClick(ui::Control* sender, void* args);
    void OnLabelClick(ui::Control* sender, void* args);
    void OnCappingClick(ui::Control* sender, void* args);
    void OnCappingConfirmed(ui::Control* sender, void* args);
    void OnLongShortClick(ui::Control* sender, void* args);
    void OnExtendChosen(ui::Control* sender, void* args);
    void OnStubLengthClick(ui::Control* sender, void* args);
    void OnDowelLengthClick(ui::Control* sender, void* args);
    void OnNonCornerAnchorClick(ui::Control* sender, void* args);

    CZhuGouJian* column;
    BarPieces upperPieces;
    BarPieces currentPieces;
    BarPieces lowerPieces;
    std::vector<const CZhuGouJian*> upperColumns;
    std::vector<const CZhuGouJian*> lowerColumns;
    std::vector<int> undoMasks;
    // Every edit that pushes a mask empties this list: a new record drops the views' own redo
    // records, and a mask left behind would redo in views that have nothing to redo.
    std::vector<int> redoMasks;
    ElevationFloorsShown floorsShown;

    View_Quick_Left leftView;
    View_Quick_Right rightView;
    ui::ToolBar toolBar1;
    ui::ToolBar toolBar2;
    ui::ToolBar::ToolBarButton* capButton = nullptr; // "封顶", owned by the tool bar
    ui::ToolBar::ToolBarCheckBox* lowerCheck = nullptr;
    ui::ToolBar::ToolBarCheckBox* upperCheck = nullptr;
    EditorCanvasHost leftCanvas{leftView, *this};
    EditorCanvasHost rightCanvas{rightView, *this};
    EditorPanel leftPanel{toolBar1, leftCanvas};
    EditorPanel rightPanel{toolBar2, rightCanvas};
    ui::SplitContainer split;
    Drop_FengDing capDropDown;
    ui::Form_JieTouType jointDropDown;

private:
    void BuildLists();
    void FreeBars();
    void GoToFloor(const std::vector<const CZhuGouJian*>& columns);
    void Restore(std::vector<int>& from, std::vector<int>& to, bool undo);

    // Pieces taken out by an edit, kept for its undo.
    BarPieces retiredPieces_;
    // Pieces an edit added or took out: they are current exactly while the elevation shows
    // them, whichever way undo and redo go.
    std::vector<const CZhuJin_GangJin*> followingPieces_;
};

} // namespace pellimor
