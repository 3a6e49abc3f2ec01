/*
 * Carries section records from the table into canvas items and back, keeps the change counter in
 * step with undo and redo, and runs the tools that place parts. A placing tool finds the section
 * zone under the cursor, writes the part straight into that item's record as a preview, and
 * empties it before the next position is tried. A part that is already filled is left alone, which
 * is how a preview avoids overwriting placed work. Placing relies on a strict order: empty the
 * preview, record the item for undo, then write the part.
 */
#include "plugins/durvane/sections/section_form_logic.h"

#include <memory>

namespace durvane {

namespace {

constexpr std::int32_t kFirstX = 1000;
constexpr std::int32_t kStride = 4000;
// Thickness already allowed for in the stride. LocateSectionTarget also uses it as the line
// between the left and right side of a section.
constexpr std::int32_t kDrawnThickness = 200;

bool TurnsInwards(const std::wstring& text) {
    return !text.empty() && text[0] == L'-';
}

void ClearCoping(QiangCopingSpec& coping) {
    coping.topBars.Clear();
    coping.bottomBars.Clear();
    coping.stirrup.Clear();
}

} // namespace

std::vector<std::int32_t> SectionItemPositions(const SectionList& list) {
    std::vector<std::int32_t> xs;
    xs.reserve(list.size());
    std::int64_t extra = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Thicknesses 300, 200 and 400 give x 1000, 5100 and 9100: the first wall's extra 100
        // shifts both later ones. The sum is formed in 64 bits and narrowed at the end.
        xs.push_back(static_cast<std::int32_t>(kFirstX + kStride * static_cast<std::int64_t>(i) + extra));
        extra += list[i].MaxThickness() - kDrawnThickness;
    }
    return xs;
}

void AddSectionItems(PouMianTu_List& canvas, const SectionList& list) {
    const std::vector<std::int32_t> xs = SectionItemPositions(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto item = std::make_unique<Q_TuYuan>();
        item->record.Assign(list[i]);
        item->x = xs[i];
        item->canvas = &canvas;
        canvas.AddShape(item.release()); // the canvas owns its shapes
    }
}

SaveOutcome SaveSectionsFrom(PouMianTu_List& canvas) {
    SectionList& list = CurrentSectionList();
    list.clear();
    // Shapes of other types on the canvas are skipped, so only section items reach the table.
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next())
        if (const auto* item = dynamic_cast<const Q_TuYuan*>(it.Shape())) list.push_back(item->record);
    return SaveSectionTable();
}

bool UndoSectionEdit(PouMianTu_List& canvas) {
    if (!canvas.Undo()) return false;
    // The count can fall below zero when edits made before it was last zero are undone. AsksToSave
    // therefore compares with zero and does not test for a positive count.
    --canvas.changeCount;
    return true;
}

bool RedoSectionEdit(PouMianTu_List& canvas) {
    if (!canvas.Redo()) return false;
    ++canvas.changeCount;
    return true;
}

SectionTarget LocateSectionTarget(PouMianTu_List& canvas, const sys::Point2d& at, SectionTool tool) {
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next()) {
        auto* item = dynamic_cast<Q_TuYuan*>(it.Shape());
        if (item == nullptr) continue;
        const double X = item->x;
        const WallSectionRecord& r = item->record;
        if (!(at.x > X - 1000 && at.x < X + 1500 && at.y > r.bottom - 500 && at.y < r.top + 200)) continue;
        for (int i = 0; i < static_cast<int>(r.levels.size()); ++i) {
            std::int32_t lo = 0, hi = 0;
            r.LevelRange(i, canvas.floors, lo, hi);
            SectionTarget t{item, i, at.x > X + kDrawnThickness};
            // The bottom zone is tested before the level itself and so wins over it. For a lowest
            // level from 0 to 3000 it runs from -500 to 1500, and above that the level is the
            // target.
            if (lo == r.bottom && at.y > lo - 500 && at.y < lo + (hi - lo) * 0.5) {
                t.level = -1;
                return t;
            }
            // The tolerance of 1 lets a strengthening bar be aimed at a level line. On a line
            // shared by two levels the lower index wins, as the loop reaches it first. Copings
            // need a point strictly between the lines.
            const bool inside = tool == SectionTool::kStrengthening ? (at.y >= lo - 1 && at.y <= hi + 1)
                                                                    : (at.y > lo && at.y < hi);
            if (inside) return t;
        }
    }
    return {};
}

StrengtheningTexts StrengtheningTextsFor(const PouMianTu_List& canvas, const SectionTarget& target) {
    StrengtheningTexts t{L"H/3", L"A", L"Lae-A"};
    if (target.item == nullptr) return t;
    const WallSectionRecord& r = target.item->record;
    if (target.level < 0) {
        if (TurnsInwards(target.right ? r.rightBottomText : r.leftBottomText)) t.bend = L"-(Lae-A)";
        return t;
    }
    std::int32_t lo = 0, hi = 0;
    r.LevelRange(target.level, canvas.floors, lo, hi);
    if (hi != r.top)
        t = {L"H/3", L"H/3", L""};
    else
        t = {L"A", L"H/3", L"Lae-A"};
    // A middle storey's bend is empty and must stay so, hence the test before the inward form is
    // set.
    if (!t.bend.empty() && TurnsInwards(target.right ? r.rightTopText : r.leftTopText)) t.bend = L"-(Lae-A)";
    return t;
}

void StrengtheningPreview::Reset() {
    if (part_ == nullptr) return;
    part_->upperText.clear();
    part_->lowerText.clear();
    part_->bendText.clear();
}

void SectionPartPreview::Draw(sys::QuickDraw::IRender*, const sys::Point2d& cursor, const POINT&) {
    DrawAt(cursor);
}

SectionTarget SectionPartPreview::TargetAt(const sys::Point2d& cursor, SectionTool tool) {
    // Emptying first matters: otherwise DrawAt would find its own last preview in the part and
    // take it for one already placed.
    Reset();
    return canvas_ != nullptr ? LocateSectionTarget(*canvas_, cursor, tool) : SectionTarget();
}

void StrengtheningPreview::DrawAt(const sys::Point2d& cursor) {
    const SectionTarget target = TargetAt(cursor, SectionTool::kStrengthening);
    if (target.item == nullptr) return;
    WallSectionRecord& r = target.item->record;
    const std::size_t side = target.right ? 0 : 1;
    SectionStrengtheningBar& part =
        target.level < 0 ? r.bottomParts[side] : r.levels[static_cast<std::size_t>(target.level)].topParts[side];
    if (!part.upperText.empty()) return; // a part already placed is cleared first with 删除部件
    const StrengtheningTexts texts = StrengtheningTextsFor(*canvas_, target);
    part.upperText = texts.upper;
    part.lowerText = texts.lower;
    part.bendText = texts.bend;
    // Remembered only after the tool has written the part itself, so Reset does not empty a part
    // that was found filled.
    part_ = &part;
    item_ = target.item;
}

void CopingPreview::Reset() {
    if (coping_ != nullptr) ClearCoping(*coping_);
}

void CopingPreview::DrawAt(const sys::Point2d& cursor) {
    const SectionTarget target = TargetAt(cursor, SectionTool::kCoping);
    if (target.item == nullptr) return;
    WallSectionRecord& r = target.item->record;
    QiangCopingSpec& coping =
        target.level < 0 ? r.bottomCoping : r.levels[static_cast<std::size_t>(target.level)].coping;
    // Top bars mark a coping as filled. It is then neither overwritten nor remembered for Reset.
    if (!coping.topBars.Empty()) return;
    QiangCopingSpec::Parse(coping, notation.c_str());
    coping_ = &coping;
    item_ = target.item;
}

void PlaceSectionPart(PouMianTu_List& canvas, SectionPartPreview& jig, const sys::Point2d& at) {
    // The reset must come before RecordModify, or the undo record would hold the preview as part
    // of the old state. DrawAt then writes the part at the clicked point inside the open record.
    jig.Reset();
    ++canvas.changeCount;
    canvas.BeginRecord();
    if (jig.Item() != nullptr) canvas.RecordModify(jig.Item());
    jig.DrawAt(at);
    canvas.EndRecord();
}

} // namespace durvane
