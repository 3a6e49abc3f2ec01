/*
 * Fills the property list of the beam-type cap and takes the edited rows back. GetProperties and
 * SetProperty are tied together by the row names alone, so a label changed in one has to be
 * changed in the other. An edit runs through a chain of branches, one of which claims the row,
 * changes the cap and usually leaves the accepted text in shown, which is handed back through
 * value. Edits that alter the solid's shape or level also set solidDirty.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/foundation/bottom_cover_row.h"
#include "plugins/korvath/foundation/elevation_rows.h"
#include "plugins/korvath/foundation/member_texts.h"
#include "plugins/korvath/foundation/raft_bar_rows.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/digit_runs.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace korvath {

namespace {

constexpr const wchar_t* kHooks = L"弯钩";

std::wstring Shown(const PileBeamSettings& p, int item) {
    // An empty note is shown as a word, so that the row does not look blank.
    const std::wstring text = p.Text(item);
    return text.empty() ? L"无" : text;
}

} // namespace

void ZrdPileBeam::GetProperties(sys::EntityPropertyList* list) {
    sys::ZrRebarOwner::GetProperties(list);
    if (list == nullptr) return;
    AddPileCapHeadRows(list, sys::kMemberCategory, params.name, L"梁式");
    AddElevationRows(list, sys::kMemberCategory, params.topOffset, params.section.height);
    sys::AddTextRow(list, sys::kMemberCategory, L"截面", params.section.Format(), L"支持格式：\n宽x高 ", L"");
    // To the nearest millimetre: a cap placed between two axis points 3000 apart measures a
    // hair under 3000 once the picks have gone through the view, and must not show 2999.
    sys::AddTextRow(list, sys::kMemberCategory, L"长度", std::to_wstring(std::llround(Length())),
                    L"支持格式：\n正整数", L"");
    sys::AddTextRow(list, sys::kMemberCategory, L"砼强度", GradeText(), L"下拉选择",
                    PileCapGradeChoices(BlockId()).c_str());
    // The rows above describe the concrete and appear in both editions; the cover and the bars are
    // left out in the formwork edition.
    if (InFormworkEdition()) return;
    AddBottomCoverRow(list, sys::kMemberCategory, cover);
    AddRaftBarRows(list, sys::kBarsCategory, params);
    sys::AddTextRow(list, sys::kBarsCategory, L"面筋", Shown(params, PileBeamSettings::kTopBars),
                    L"支持格式：\n4C25", L"");
    // The hook numbers are 1 for top, 3 for side and 2 for bottom bars, not the order of the rows;
    // the hooks table in SetProperty has to use the same ones.
    sys::AddTextRow(list, kHooks, L"面筋弯钩", params.HookText(1), L"支持格式：\n15*d、正整数", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"腰筋", Shown(params, PileBeamSettings::kSideBars),
                    L"支持格式：\nN4C10\nG6C10\nNC8@100", L"");
    sys::AddTextRow(list, kHooks, L"腰筋弯钩", params.HookText(3), L"支持格式：\n15*d、正整数", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"底筋", Shown(params, PileBeamSettings::kBottomBars),
                    L"支持格式：\n4C25", L"");
    sys::AddTextRow(list, kHooks, L"底筋弯钩", params.HookText(2), L"支持格式：\n15*d、正整数", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"箍筋", Shown(params, PileBeamSettings::kStirrups),
                    L"支持格式：\nC8@100(4)", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"拉钩", Shown(params, PileBeamSettings::kTies),
                    L"支持格式：\nLC6@100", L"");
}

bool ZrdPileBeam::SetProperty(const wchar_t* name, sys::Variant* value) {
    // The base class goes first, so a row it takes is settled before the lock is looked at; the
    // lock stops the rows handled below.
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (name == nullptr || value == nullptr || IsLocked()) return false;
    const std::wstring text = sys::TypedText(*value);
    std::wstring shown;
    const struct {
        const wchar_t* row;
        int item;
    } items[] = {{L"面筋", PileBeamSettings::kTopBars},   {L"腰筋", PileBeamSettings::kSideBars},
                 {L"底筋", PileBeamSettings::kBottomBars}, {L"箍筋", PileBeamSettings::kStirrups},
                 {L"拉钩", PileBeamSettings::kTies}};
    const struct {
        const wchar_t* row;
        int which;
    } hooks[] = {{L"面筋弯钩", 1}, {L"腰筋弯钩", 3}, {L"底筋弯钩", 2}};
    if (sys::RowIs(name, L"编号")) {
        params.name = text.substr(0, kSectionTextCapacity);
        shown = params.name;
    } else if (const std::optional<bool> taken = ApplyBottomCoverRow(name, text, &cover, &shown)) {
        // An empty optional means the row is not the cover and the chain goes on; one holding
        // false means it is the cover row but the text was refused.
        if (!*taken) return false;
    } else if (const ElevationRowEdit edit = ApplyElevationRow(name, text, params.section.height, &params.topOffset, &shown);
               edit != ElevationRowEdit::kOtherRow) {
        if (edit == ElevationRowEdit::kRefused) return false;
        // The offset moves the cap up or down, and the solid is built with absolute levels, so it
        // has to be made again.
        solidDirty = true;
    } else if (ApplyRaftBarRow(name, text, params)) {
        // Returns at once, so unlike the other accepted rows this one does not have value
        // rewritten at the end.
        return true;
    } else if (sys::RowIs(name, L"截面")) {
        // The first section that stands in the text; a text holding none keeps the section.
        notation::FindBeamSection(text, &params.section);
        // Formatted from the stored section, so a text without a section brings the old one back
        // into the row.
        shown = params.section.Format();
        solidDirty = true;
    } else if (sys::RowIs(name, L"长度")) {
        // The first run of digits of the text: none, or a cap shorter than the placement's
        // 100, is not taken.
        const std::vector<int> numbers = sys::DigitRuns(text);
        // Exactly 100 is taken and 99 is refused. A text such as 3500.7 holds the runs 3500 and 7,
        // and the first one counts.
        if (numbers.empty() || numbers[0] < ZrdPileBeam::kMinLength) return false;
        // The start stays fixed and the end slides along the present direction: from (0, 0) to
        // (3000, 0), a typed 4500 puts the end at (4500, 0).
        end = start + AxisDirection() * static_cast<double>(numbers[0]);
        shown = std::to_wstring(numbers[0]);
        solidDirty = true;
    } else if (sys::RowIs(name, L"砼强度")) {
        if (!ApplyPileCapGradeText(text, &lockAndGrade)) return false;
        // Read back after the byte has changed, so the row shows the grade now in force.
        shown = GradeText();
    } else {
        bool handled = false;
        for (const auto& item : items) {
            if (!sys::RowIs(name, item.row)) continue;
            params.SetText(text, item.item);
            // Read back from the settings rather than echoed, so the row shows what was stored, or
            // the word for none if that is empty.
            shown = Shown(params, item.item);
            handled = true;
        }
        for (const auto& hook : hooks) {
            if (!sys::RowIs(name, hook.row)) continue;
            params.SetHookText(text, hook.which);
            shown = params.HookText(hook.which);
            handled = true;
        }
        // No table knows the row either, so the caller learns that nothing was changed.
        if (!handled) return false;
    }
    // Reached on success alone; a refused edit leaves the typed value as it came.
    value->AssignString(shown.c_str());
    return true;
}

void ZrdPileBeam::SetTextField(int field, const wchar_t* text, int) {
    // Other field numbers and a null text are ignored. The name is cut to the same capacity as in
    // SetProperty, so both ways of editing keep one limit.
    if (field == 1 && text != nullptr) params.name = std::wstring(text).substr(0, kSectionTextCapacity);
}

} // namespace korvath
