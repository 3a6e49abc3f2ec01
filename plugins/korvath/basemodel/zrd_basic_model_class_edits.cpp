#include <algorithm>
#include <cwchar>
#include <string>

#include "plugins/korvath/basemodel/zrd_basic_model_class.h"
#include "plugins/korvath/common/floor_queries.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/number_text.h"

namespace korvath {

namespace {

void AddRow(sys::EntityPropertyList* list, const wchar_t* category, const wchar_t* name, const std::wstring& value,
            const wchar_t* hint, const std::wstring& choices) {
    const sys::Variant v = sys::Variant::FromString(value.c_str());
    list->Add(category, name, &v, hint, choices.c_str());
}

std::wstring CoverChoices(int kind) {
    return L"&1" + ZrdBasicModelClass::FormatCover(0, kind) + L"\n20\n50\n100\n200\n";
}

} // namespace

void ZrdBasicModelClass::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    AddRow(list, L"构件", L"基础模型", L"基础模型", L"", L"");
    AddRow(list, L"构件", L"锁定状态", locked ? L"锁定" : L"未锁定", L"下拉选择", L"锁定\n未锁定\n");
    AddRow(list, L"钢筋", L"坑口锚固", pitAnchorage, L"下拉选择或自定义编辑", L"&1\n300\n12d\nla\n");
    AddRow(list, L"保护层", L"顶面", FormatCover(topCover, 1), L"下拉选择或[0-200]数字", CoverChoices(1));
    AddRow(list, L"保护层", L"底面", FormatCover(bottomCover, 0), L"下拉选择或[0-200]数字", CoverChoices(0));
    AddRow(list, L"保护层", L"侧面", FormatCover(sideCover, 0), L"下拉选择或[0-200]数字", CoverChoices(0));
}

bool ZrdBasicModelClass::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr || value == nullptr) return false;
    const wchar_t* raw = value->GetString();
    const std::wstring text = raw != nullptr ? raw : L"";
    if (std::wcscmp(name, L"锁定状态") == 0) {
        SetLocked(text == L"锁定");
        return true;
    }
    if (locked) return false;
    if (std::wcscmp(name, L"坑口锚固") == 0) {
        pitAnchorage = text;
        return true;
    }
    std::uint8_t* cover = nullptr;
    int kind = 0;
    if (std::wcscmp(name, L"顶面") == 0) {
        cover = &topCover;
        kind = 1;
    } else if (std::wcscmp(name, L"底面") == 0) {
        cover = &bottomCover;
    } else if (std::wcscmp(name, L"侧面") == 0) {
        cover = &sideCover;
    } else {
        return false;
    }
    // The project's entry ("按工程(40)") reads as no number: 0, the project's cover.
    const double typed = sys::ParseDouble(text.c_str());
    const int v = typed > kMaxCover ? kMaxCover : typed < 0 ? 0 : static_cast<int>(typed);
    *cover = static_cast<std::uint8_t>(v);
    value->AssignString(FormatCover(v, kind).c_str());
    return true;
}

} // namespace korvath
