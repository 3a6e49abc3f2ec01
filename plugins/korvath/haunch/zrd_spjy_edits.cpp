/*
 * Fills the haunch's property rows and takes typed values back into its fields. Both methods call
 * the base class first and meet through the row names, so a name or choice text changed in one has
 * to change in the other. An accepted edit sets its field and then rewrites the value with the
 * text to show. Every accepted edit except a new number ends by clearing the bars, and edits that
 * alter height, top or pieces also drop the caches.
 */
#include <string>

#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/haunch/haunch_values.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace korvath {

void ZrdSPJY::GetProperties(sys::EntityPropertyList* list) {
    sys::ZrRebarOwner::GetProperties(list);
    if (list == nullptr) return;
    std::wstring top;
    FormatTopElevationText(topOffset, &top);
    // SetProperty recognises the first two choices by their first character alone, 默 and 获, so
    // these must stay distinct. With a project foundation grade of 30 the first choice reads
    // 默认(C30).
    const std::wstring grades = L"默认(C" + std::to_wstring(ProjectConcreteGrade(kFamilyFoundation)) +
                                L")\n获取支座\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n";
    sys::AddTextRow(list, L"水平腋", L"编号", number, L"", L"");
    sys::AddTextRow(list, sys::kMemberCategory, L"顶标高(m)", top,
                    L"支持格式：3米(3000或3.0)\n距本层顶标高(实际顶标高)", L"");
    sys::AddTextRow(list, sys::kMemberCategory, L"高度(mm)", std::to_wstring(height),
                    L"支持格式：数字\n范围：[100,20000]", L"");
    sys::AddTextRow(list, sys::kMemberCategory, L"砼强度", FormatConcreteGrade(), L"下拉选择",
                    grades.c_str());
    sys::AddTextRow(list, sys::kBarsCategory, L"配筋", FormatMainBars(),
                    L"支持格式：C18@100\n3C18，2C22+1C12+1C20\n双排格式：3C22/2C22+1C20", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"锚固", FormatAnchorage(),
                    L"支持格式：+300 弯钩长300 Lae：锚固Lae\n 支持数字，Lae，15d", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"分布筋", FormatDistributionBar(), L"支持格式：C18@100", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"分布方式", IsRingDistribution() ? L"箍筋" : L"直条",
                    L"下拉选择", L"箍筋\n直条\n");
}

bool ZrdSPJY::SetProperty(const wchar_t* name, sys::Variant* value) {
    // The base class runs before the lock test, so a name it accepts never reaches the checks
    // below.
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (name == nullptr || value == nullptr || IsLocked()) return false;
    const std::wstring text = sys::TypedText(*value);
    std::wstring shown;
    if (sys::RowIs(name, L"编号")) {
        number = text;
        value->AssignString(number.c_str());
        // Returning here skips the ClearRebar at the end: a new number leaves the bars in place.
        return true;
    }
    if (sys::RowIs(name, L"分布方式")) {
        // Only the first character decides: 箍筋 sets the ring bit, while 直条, an empty text or
        // anything else clears it.
        const bool ring = !text.empty() && text[0] == L'箍';
        barFlags = static_cast<std::uint8_t>(ring ? (barFlags | kRingBit) : (barFlags & ~kRingBit));
        shown = text;
    } else if (sys::RowIs(name, L"锚固")) {
        bool hook = false;
        ParseAnchorage(text, &hook, &anchorage);
        barFlags = static_cast<std::uint8_t>(hook ? (barFlags | kHookBit) : (barFlags & ~kHookBit));
        shown = FormatAnchorage();
    } else if (sys::RowIs(name, L"高度(mm)")) {
        height = TypedHaunchHeight(text);
        shown = std::to_wstring(height);
        DropCaches();
    } else if (sys::RowIs(name, L"顶标高(m)")) {
        int offset = topOffset;
        // The parse begins with the present offset, so if nothing is written to it the top stays
        // where it was.
        notation::ParseTopElevationText(text, &offset, FloorTopElevation(0));
        topOffset = offset;
        FormatTopElevationText(topOffset, &shown);
        DropCaches();
    } else if (sys::RowIs(name, L"砼强度")) {
        if (!text.empty() && text[0] == L'默') {
            state = 0;
        } else if (!text.empty() && text[0] == L'获') {
            state = 0;
            // The pieces are emptied before the search because FindSupports can return before it
            // cuts anything, and the old pieces would then survive.
            gradeSupport = 0;
            pieces.clear();
            DropCaches();
            // Without a list the supports also give top, height and distribution kind; no
            // support found leaves the pieces empty.
            FindSupports(nullptr);
            ResetSupportCache();
        } else {
            // A grade past 63 does not fit the state bits: refused aloud, never stored as
            // another grade.
            if (!SetTypedGrade(text, &state)) return false;
        }
        shown = FormatConcreteGrade();
    } else if (sys::RowIs(name, L"配筋")) {
        SetMainBarsText(text);
        shown = FormatMainBars();
    } else if (sys::RowIs(name, L"分布筋")) {
        distributionBar = sys::RebarSpacingSpec::FromText(text.c_str());
        shown = FormatDistributionBar();
    } else {
        return false;
    }
    // Reached by accepted edits only: a refused grade or an unknown row has already returned with
    // the bars untouched.
    ClearRebar(nullptr);
    value->AssignString(shown.c_str());
    return true;
}

} // namespace korvath
