// PartitionForm ("分区管理"): reorders, renames, deletes and copies the partitions of one
// floor and chooses where the partition line lies at a post-pour strip (its edge, or its
// centre with a width). The form edits copies; nothing reaches the floor before "确定".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/partition/partition_task.h"

namespace sys {
class DocumentA;
class InBlockTable;
} // namespace sys

class PartitionForm {
public:
    enum : int {
        IDD = 365,
        kTree = 1016,
        kUp = 1002,
        kDown = 1003,
        kDelete = 1005,
        kCopyAbove = 1006,
        kCopyBelow = 1007,
        kAtEdge = 1014,
        kAtCentre = 1015,
        kWidth = 1000,
    };
    static constexpr int kDefaultWidth = 800;
    static constexpr int kMaxWidth = 2000;

    // The form of a floor of the document (the open one when null).
    explicit PartitionForm(std::uint64_t floorId, sys::DocumentA* document = nullptr);
    PartitionForm(const PartitionForm&) = delete;
    PartitionForm& operator=(const PartitionForm&) = delete;
    ~PartitionForm();

    // Runs the form; IDOK after "确定".
    int DoModal(HWND parent);
    // The same form without its own loop (the caller pumps; "确定" and "取消" destroy it).
    HWND Create(HWND parent);

    // A tree label: the name, or "分区" without one, and the partition's number.
    static std::wstring Label(const std::wstring& name, int number);
    // The label after a label edit typed as text, from the old label's closing digits; the
    // partition's new name in *name (empty for "分区").
    static std::wstring EditedLabel(const std::wstring& typed, const std::wstring& oldLabel, std::wstring* name);
    // The strip width typed: the whole number its first 49 characters start with (after
    // blanks and a sign; 0 without digits), its magnitude, at most 2000 mm.
    static int ReadWidth(const std::wstring& text);

    bool changed = false;
    HWND Window() const { return window_; }

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void Fill();
    void FillTree();
    void ShowPosition(int position, int width);
    void Move(bool up);
    void CopyFrom(std::uint64_t otherFloor);
    // Writes the form's partitions and strip into the floor when anything changed.
    void Confirm();
    void OnLabelEdited(HTREEITEM item, const wchar_t* text);
    sys::InBlockTable* Floor(std::uint64_t id) const;
    void End(int result);

    std::uint64_t floorId_;
    sys::DocumentA* document_;
    std::vector<sys::PartitionTaskPath> working_;
    int position_ = 0;
    int width_ = kDefaultWidth;
    HFONT font_ = nullptr;
    HWND window_ = nullptr;
    bool modal_ = false;
};

// The frame's partition commands; each does nothing without an open document.
enum : UINT {
    ID_PARTITION_DRAW_A = 32875,
    ID_PARTITION_DRAW_B = 32876,
    ID_PARTITION_FORM = 32877,
    ID_MOLD_TABLE = 32878,
};
void OnPartitionDrawRect();
void OnPartitionDrawPolygon();
void OnPartitionForm(HWND parent);
