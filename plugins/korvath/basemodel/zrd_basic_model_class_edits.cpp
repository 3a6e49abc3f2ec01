/*
 * Lists the model's editable values as text rows and takes typed values back. GetProperties and
 * SetProperty are tied together by the row names alone, so a row renamed in one must be renamed in
 * the other. Covers are stored as one byte each, where 0 means the project's cover, and
 * FormatCover turns that 0 into readable text in both directions of the exchange.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "plugins/korvath/basemodel/zrd_basic_model_class.h"
#include "plugins/korvath/common/floor_queries.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace korvath {

namespace {

// The heading of the three cover rows, and what each takes.
constexpr const wchar_t* kCoverCategory = L"保护层";
constexpr const wchar_t* kCoverHint = L"下拉选择或[0-200]数字";

// The first choice is the project's entry, which carries the project's current cover for the kind;
// the fixed values follow, one to a line.
std::wstring CoverChoices(int kind) {
    return L"&1" + ZrdBasicModelClass::FormatCover(0, kind) + L"\n20\n50\n100\n200\n";
}

} // namespace

void ZrdBasicModelClass::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::AddTextRow(list, sys::kMemberCategory, L"基础模型", L"基础模型", L"", L"");
    sys::AddTextRow(list, sys::kMemberCategory, L"锁定状态", locked ? L"锁定" : L"未锁定", L"下拉选择",
                    L"锁定\n未锁定\n");
    sys::AddTextRow(list, L"钢筋", L"坑口锚固", pitAnchorage, L"下拉选择或自定义编辑", L"&1\n300\n12d\nla\n");
    sys::AddTextRow(list, kCoverCategory, L"顶面", FormatCover(topCover, 1), kCoverHint,
                    CoverChoices(1).c_str());
    sys::AddTextRow(list, kCoverCategory, L"底面", FormatCover(bottomCover, 0), kCoverHint,
                    CoverChoices(0).c_str());
    sys::AddTextRow(list, kCoverCategory, L"侧面", FormatCover(sideCover, 0), kCoverHint,
                    CoverChoices(0).c_str());
}

bool ZrdBasicModelClass::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr || value == nullptr) return false;
    const std::wstring text = sys::TypedText(*value);
    if (sys::RowIs(name, L"锁定状态")) {
        // This row is handled before the lock test below, since a locked model could otherwise
        // never be unlocked here. Any text other than the locked word unlocks.
        SetLocked(text == L"锁定");
        return true;
    }
    if (locked) return false;
    if (sys::RowIs(name, L"坑口锚固")) {
        pitAnchorage = text;
        return true;
    }
    // Kind 1 belongs to the top cover alone; bottom and side keep kind 0, matching the kinds
    // GetProperties shows them with.
    std::uint8_t* cover = nullptr;
    int kind = 0;
    if (sys::RowIs(name, L"顶面")) {
        cover = &topCover;
        kind = 1;
    } else if (sys::RowIs(name, L"底面")) {
        cover = &bottomCover;
    } else if (sys::RowIs(name, L"侧面")) {
        cover = &sideCover;
    } else {
        return false;
    }
    // The number at the front of the text, its fraction cut off and held to 0..200, without a
    // word: the project's entry ("按工程(40)") and any text with no number read as 0, the
    // project's cover.
    const double typed = std::clamp(std::trunc(sys::ReadTypedDecimal(text)), 0.0, static_cast<double>(kMaxCover));
    *cover = static_cast<std::uint8_t>(typed);
    // The caller gets back what was really stored: 35.9 returns as the text for 35, 300 as that
    // for 200, and -5 as the project's entry.
    value->AssignString(FormatCover(*cover, kind).c_str());
    return true;
}

} // namespace korvath
