/*
 * Turns user edits into changes of the footing's fields: property rows, texts typed in place on
 * the plan and dragged grips. An edit that alters the shape sets dirty, which makes WorldDraw
 * rebuild the solid at the next drawing; the bar entities are not recomputed here. GetProperties
 * and SetProperty share row names, and GetGrips and MoveGrip share grip indices, so each pair must
 * change together. A level change is reached by 0xF0 plus its 1-based place in levelChanges, both
 * as a grip and as a text field.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/foundation/bottom_cover_row.h"
#include "plugins/korvath/foundation/elevation_rows.h"
#include "plugins/korvath/foundation/member_texts.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "plugins/korvath/notation/typed_top_elevation.h"
#include "plugins/korvath/stripfooting/strip_section_row.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace korvath {

namespace {

constexpr int kGripStart = 1;
constexpr int kGripEnd = 2;
constexpr int kGripAddChange = 3;
// A dragged end stops this far short of the other end.
constexpr double kEndGap = 10.0;


} // namespace

void ZrdShapeBasic::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    const int height = params.H1 + params.H2;
    const std::wstring grades = L"默认[C" + std::to_wstring(FloorConcreteGrade(BlockId(), kFamilyFoundation)) +
                                L"]\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n";
    const std::uint16_t widths[3] = {params.W1, params.W2, params.W3};
    const std::uint16_t heights[2] = {params.H1, params.H2};
    sys::AddTextRow(list, sys::kMemberCategory, L"类型", DisplayName(), L"无法修改", nullptr);
    sys::AddTextRow(list, sys::kMemberCategory, L"编号", params.name, L"", L"");
    sys::AddTextRow(list, sys::kMemberCategory, L"顶标高(m)", TopElevationText(params.topOffset),
                    L"支持格式：3米(3000或3.0)\n距本层顶标高(实际顶标高)", nullptr);
    // The bottom is not stored: with topOffset -500 and a height of 500 this row shows the level
    // for -1000. SetProperty passes the same height along with either level row, and both end up
    // in topOffset.
    sys::AddTextRow(list, sys::kMemberCategory, L"底标高(m)", TopElevationText(params.topOffset - height),
                    L"支持格式：3米(3000或3.0)\n距本层顶标高(实际底标高)", nullptr);
    sys::AddTextRow(list, sys::kMemberCategory, L"标高标注", showLevels ? L"是" : L"否", L"下拉选择状态",
                    L"是\n否\n");
    sys::AddTextRow(list, sys::kMemberCategory, L"宽", JoinNumbers(widths, 3), L"支持格式：\n连续三个数字",
                    L"");
    // A single-tier section shows one number, "500" and not "500/0", which matches the way a
    // single typed height is read back.
    sys::AddTextRow(list, sys::kMemberCategory, L"高", JoinNumbers(heights, params.H2 != 0 ? 2 : 1),
                    L"支持格式：\n连续两个数字", L"");
    AddBottomCoverRow(list, sys::kMemberCategory, bottomCover);
    sys::AddTextRow(list, sys::kMemberCategory, L"砼强度", GradeText(), L"下拉选择", grades.c_str());
    if (InFormworkEdition()) return;
    sys::AddTextRow(list, sys::kBarsCategory, L"受力筋", params.transverseBars.SpacingTextOrEmpty(),
                    L"支持格式：\nC8@100", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"分布筋", params.longitudinalBars.SpacingTextOrEmpty(),
                    L"支持格式：\nC8@100", L"");
}

bool ZrdShapeBasic::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr || value == nullptr) return false;
    const std::wstring text = sys::TypedText(*value);
    // The lock row is handled before the lock test below, otherwise a locked footing could not be
    // unlocked through this method.
    if (sys::RowIs(name, L"锁定状态")) {
        SetLocked(text == L"锁定");
        return true;
    }
    if (IsLocked()) return false;
    std::wstring shown;
    const int height = params.H1 + params.H2;
    // An empty optional means that this is not the cover row and the chain goes on; a false inside
    // it means that the row was recognised but its text refused. The elevation rows below tell the
    // same two cases apart by kOtherRow and kRefused.
    if (const std::optional<bool> taken = ApplyBottomCoverRow(name, text, &bottomCover, &shown)) {
        if (!*taken) return false;
    } else if (sys::RowIs(name, L"编号")) {
        params.name = text.substr(0, kSectionTextCapacity);
        shown = params.name;
    } else if (const ElevationRowEdit edit = ApplyElevationRow(name, text, height, &params.topOffset, &shown);
               edit != ElevationRowEdit::kOtherRow) {
        if (edit == ElevationRowEdit::kRefused) return false;
        dirty = true;
    } else if (sys::RowIs(name, L"标高标注")) {
        // Only the first character counts; an empty text or any other beginning switches the
        // levels off.
        showLevels = !text.empty() && text[0] == L'是';
        shown = showLevels ? L"是" : L"否";
    } else if (sys::RowIs(name, L"宽") || sys::RowIs(name, L"高")) {
        const bool widths = sys::RowIs(name, L"宽");
        const StripSectionRow read = ReadStripSectionRow(widths ? L"宽" : L"高", text, widths ? 3 : 2);
        if (!read.taken) return false;
        if (!widths) {
            // The bottom, the top less the height, and its level above the floor's stay within an
            // int, as the level rows keep them.
            const double height = read.values[0] + (read.values.size() > 1 ? read.values[1] : 0.0);
            // With the floor's top at -3000 the bottom's offset may go no lower than INT_MIN +
            // 3000, because adding the floor's top must still fit an int. A floor top of zero or
            // above leaves the bound at INT_MIN. The sum is done in double so that it cannot
            // overflow itself.
            const double least = static_cast<double>(INT_MIN) + std::max(0.0, -static_cast<double>(FloorTopElevation(0)));
            if (params.topOffset - height < least) {
                const std::wstring refusal = L"高 “" + text + L"” 过高：底标高将低于所能记下的标高，请重新输入";
                sys::ShowHostPrompt(refusal.c_str());
                return false;
            }
        }
        // One loop stores both rows through these pointers. For heights only the first two are
        // redirected and the third still points to W3, so the loop relies on getting no more than
        // two heights.
        std::uint16_t* fields[3] = {&params.W1, &params.W2, &params.W3};
        if (!widths) {
            fields[0] = &params.H1;
            fields[1] = &params.H2;
            // H2 is cleared first so that a single typed height gives a single tier: "500" after
            // 300/200 leaves H1 500 and H2 0.
            params.H2 = 0;
        }
        for (std::size_t i = 0; i < read.values.size(); ++i)
            *fields[i] = read.values[i];
        shown = JoinNumbers(read.values.data(), static_cast<int>(read.values.size()));
        dirty = true;
    } else if (sys::RowIs(name, L"分布筋") || sys::RowIs(name, L"受力筋")) {
        // Main bars run across the footing and distribution bars along it, hence the two specs.
        // Neither is part of the solid, so dirty stays as it is.
        RebarSpecN& bars = sys::RowIs(name, L"分布筋") ? params.longitudinalBars : params.transverseBars;
        bars.TakeTypedSpacing(text, &shown);
    } else if (sys::RowIs(name, L"砼强度")) {
        const int lock = gradeAndLock & 0x01;
        if (!text.empty() && text[0] == L'默') {
            gradeAndLock = static_cast<std::uint8_t>(lock);
        } else {
            // The first character is skipped as the grade's letter: "C30" gives 30, stored as 60
            // with the lock bit clear. An empty text gives 0, which stands for the floor's grade.
            const int grade = text.empty() ? 0 : TruncateToInt(sys::ParseDouble(text.c_str() + 1));
            // Seven bits hold the grade: one that does not fit is refused, not stored as another.
            if (grade < 0 || grade > 127) return false;
            gradeAndLock = static_cast<std::uint8_t>(grade * 2 + lock);
        }
        shown = GradeText();
    } else {
        return false;
    }
    // The caller gets back the text in its stored form, for example a name cut to the capacity.
    // Refused edits have returned before this and leave the value untouched.
    value->AssignString(shown.c_str());
    return true;
}

void ZrdShapeBasic::SetTextField(int field, const wchar_t* text, int /*length*/) {
    const std::wstring_view typed = text != nullptr ? std::wstring_view(text) : std::wstring_view();
    if (field == 3) {
        params.name = std::wstring(typed.substr(0, kSectionTextCapacity));
        dirty = true;
        return;
    }
    if (field == 1 || field == 2) {
        // The start's text is the footing's top, the end's the end's level; both count from the
        // floor's top and are read from 0, an empty text giving 0. A text without a number gives
        // no level and changes nothing; a top whose level, or whose bottom's, leaves what an int
        // holds is refused aloud.
        int v = 0;
        if (!typed.empty()) {
            if (field == 1) {
                if (!notation::ReadTypedTopElevation(L"顶标高(m)", typed, FloorTopElevation(0), &v,
                                                     params.H1 + params.H2))
                    return;
            } else {
                notation::ParseTopElevationText(typed, &v, FloorTopElevation(0));
            }
            // INT_MAX counts as "no level read", so such a text leaves the field and dirty alone.
            if (v == INT_MAX) return;
        }
        if (field == 1)
            params.topOffset = v;
        else
            end.z = v;
        dirty = true;
        return;
    }
    if (field > 3) {
        // The low four bits give the 1-based place: 0xF1 is the first change and 0xFF the
        // fifteenth. 0xF0 gives 0 and is refused, as is a place beyond the list.
        const std::size_t index = static_cast<std::size_t>(field & 0xF);
        if (index == 0 || index > levelChanges.size()) return;
        int numbers[3] = {};
        const int n = notation::ParseMetreList(typed, numbers, 3);
        if (n <= 0) return;
        StripLevelChange& change = levelChanges[index - 1];
        change.rise = numbers[0];
        // Two numbers give a rise and a separate step; any other count makes the step equal to the
        // rise, which BottomProfile reads as no step.
        change.step = n == 2 ? numbers[1] : numbers[0];
        dirty = true;
    }
}

void ZrdShapeBasic::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr || IsLocked()) return;
    const sys::Point2d u = Direction();
    const double length = PlanLength();
    grips->Add(start, kGripStart);
    grips->Add(end, kGripEnd);
    grips->Add(sys::Point3d(start.x + u.x * 50, start.y + u.y * 50, 0.0), kGripAddChange);
    // The cap keeps the highest index at 0xFF, the last one whose low four bits still name its
    // change.
    const std::size_t n = std::min<std::size_t>(levelChanges.size(), kMaxLevelChanges);
    for (std::size_t i = 0; i < n; ++i) {
        const double at = length * levelChanges[i].ratio;
        grips->Add(sys::Point3d(start.x + u.x * at, start.y + u.y * at, 0.0),
                   static_cast<int>(kLevelKeyBase + i + 1));
    }
}

void ZrdShapeBasic::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool /*snapped*/, bool commit) {
    if (grip == nullptr) return;
    sys::Point3d at;
    grip->Position(at);
    sys::Point2d q(at.x + drag.offset.x, at.y + drag.offset.y);
    const sys::Point2d u = Direction();
    const double length = PlanLength();
    const sys::Point2d s(start.x, start.y);
    const sys::Point2d e(end.x, end.y);
    const int index = grip->Index();
    if (index == kGripStart) {
        // The end may not land on the other one, as the axis would lose its direction. With the
        // far end at (6000, 0) and the start at (0, 0), a drag to (5996, 3) is within 10 in both x
        // and y and is put at (5990, 0), along the axis as it was before the drag.
        if (std::abs(q.x - e.x) < kEndGap && std::abs(q.y - e.y) < kEndGap) q = e - u * kEndGap;
        start.x = q.x;
        start.y = q.y;
    } else if (index == kGripEnd) {
        if (std::abs(q.x - s.x) < kEndGap && std::abs(q.y - s.y) < kEndGap) q = s + u * kEndGap;
        // Only x and y follow the drag, because end.z holds the rise of the end and not a drawn
        // height.
        end.x = q.x;
        end.y = q.y;
    } else if (index == kGripAddChange) {
        // Only as many changes as can be addressed in place.
        if (length <= 0.0 || levelChanges.size() >= static_cast<std::size_t>(kMaxLevelChanges)) return;
        // The drop point is projected on the axis. On a 6000 footing a point 200 before the start
        // goes to 10, and one at 7000 goes to 5990.
        double f = u.Dot(q - s);
        if (f < 0) f = kEndGap;
        StripLevelChange change;
        change.ratio = length < f ? (length - kEndGap) / length : f / length;
        levelChanges.push_back(change);
        // Sorting waits for the commit, since a grip index is a place in the list and reordering
        // during a drag could make it mean another change. BottomProfile walks the list as it
        // stands, so the order by position has to be restored at the end.
        if (commit) SortLevelChanges();
    } else if (index > static_cast<int>(kLevelKeyBase)) {
        const std::size_t n = static_cast<std::size_t>(index) - kLevelKeyBase;
        if (n > levelChanges.size() || length <= 0.0) return;
        const double h = std::max(0.0, u.Dot(q - s));
        const double ratio = std::min(length, h) / length;
        // The clamping above yields exactly 0 or 1 for a grip dragged to an end or past it, so the
        // exact comparison holds, and dragging a change off the footing deletes it.
        if (ratio == 0.0 || ratio == 1.0)
            levelChanges.erase(levelChanges.begin() + static_cast<std::ptrdiff_t>(n - 1));
        else
            levelChanges[n - 1].ratio = ratio;
        if (commit) SortLevelChanges();
    } else {
        return;
    }
    dirty = true;
}

} // namespace korvath
