// What the section table form does to its canvas apart from the window: where the building's
// sections stand when the form opens, the change counter kept by undo and redo, and the part
// placing tools (strengthening bars, coping bars and beams) with their preview at the cursor.
//
// The previews change the part under the cursor in the canvas item's record and put it back
// as soon as the cursor leaves it; a command resets the preview once more after its prompt so
// that its undo record captures the item without it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plugins/durvane/sections/pou_mian_tu_list.h"
#include "plugins/durvane/sections/q_tu_yuan.h"
#include "plugins/durvane/sections/section_table.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_action.h"

namespace durvane {

// x of each section item: 1000 + 4000 i, pushed right by the extra thickness (above 200) of
// every earlier section.
std::vector<std::int32_t> SectionItemPositions(const SectionList& list);
// One item a record, at those positions, added outside any undo record; the canvas owns them.
void AddSectionItems(PouMianTu_List& canvas, const SectionList& list);

// 保存: the current building's list becomes the records of the canvas's live items, in canvas
// order, and the table is written and verified; a table that failed to load is not written.
// The form reports any outcome other than kSaved.
SaveOutcome SaveSectionsFrom(PouMianTu_List& canvas);

// Closing asks "保存修改？" unless it follows 保存 (result 1) or nothing is left unsaved.
inline bool AsksToSave(const PouMianTu_List& canvas, int closeResult) {
    return closeResult != 1 && canvas.changeCount != 0;
}

// Undo and redo of the canvas; the counter follows only what was really undone or redone.
bool UndoSectionEdit(PouMianTu_List& canvas);
bool RedoSectionEdit(PouMianTu_List& canvas);

// The part of a section under a point. level -1: the section's own bottom zone.
struct SectionTarget {
    Q_TuYuan* item = nullptr;
    int level = -1;
    bool right = false;
};
enum class SectionTool { kStrengthening, kCoping };
SectionTarget LocateSectionTarget(PouMianTu_List& canvas, const sys::Point2d& at, SectionTool tool);

// The strengthening-bar tool's jig and its texts for a target: bottom zone ("H/3","A",
// "Lae-A"), a middle storey ("H/3","H/3",""), the top storey ("A","H/3","Lae-A"); "Lae-A"
// becomes "-(Lae-A)" where the governing bar-end text turns inwards.
struct StrengtheningTexts {
    std::wstring upper, lower, bend;
};
StrengtheningTexts StrengtheningTextsFor(const PouMianTu_List& canvas, const SectionTarget& target);

// The placing tools' jigs: the part is written into the item under the cursor while it moves,
// and emptied again before the next position (or the click) writes it.
class SectionPartPreview : public sys::QuickDraw::DrawJig {
public:
    const sys::Point2d* BasePoint() override { return nullptr; }
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursor, const POINT& pixel) override;
    virtual void DrawAt(const sys::Point2d& cursor) = 0;
    // The previewed part emptied; it stays remembered.
    virtual void Reset() = 0;
    Q_TuYuan* Item() const { return item_; }

protected:
    explicit SectionPartPreview(PouMianTu_List* canvas) : canvas_(canvas) {}
    // After Reset, the tool's target under the cursor; no item without a canvas.
    SectionTarget TargetAt(const sys::Point2d& cursor, SectionTool tool);

    PouMianTu_List* canvas_;
    Q_TuYuan* item_ = nullptr;
};

class StrengtheningPreview final : public SectionPartPreview {
public:
    explicit StrengtheningPreview(PouMianTu_List* canvas) : SectionPartPreview(canvas) {}
    void DrawAt(const sys::Point2d& cursor) override;
    void Reset() override;

private:
    SectionStrengtheningBar* part_ = nullptr;
};

class CopingPreview final : public SectionPartPreview {
public:
    CopingPreview(PouMianTu_List* canvas, std::wstring text) : SectionPartPreview(canvas), notation(std::move(text)) {}
    void DrawAt(const sys::Point2d& cursor) override;
    void Reset() override;
    std::wstring notation;

private:
    QiangCopingSpec* coping_ = nullptr;
};

// The end of the placing commands once their prompt was answered with a click: one change and
// one undo record holding the item as it was before the part was written.
void PlaceSectionPart(PouMianTu_List& canvas, SectionPartPreview& jig, const sys::Point2d& at);

} // namespace durvane
