#include "host/project/project_settings_rows.h"

#include <cwchar>
#include <optional>
#include <string>

#include "host/project/settings_typed_number.h"
#include "tolvek/sys/geometry/number_text.h"

namespace {

using Property = ui::PropertyGrid::Property;

constexpr const wchar_t* kFamilies[7] = {L"基础垫层", L"基础", L"柱", L"墙", L"梁", L"板", L"其它"};
constexpr const wchar_t* kCovers[7] = {L"基础底面", L"基础顶面", L"基础梁", L"框架柱", L"墙", L"梁", L"板"};
constexpr const wchar_t* kJoints[6] = {L"绑扎搭接", L"直螺纹", L"正反套", L"对焊", L"单面焊", L"双面焊"};
constexpr const wchar_t* kWelds[2] = {L"单面焊", L"双面焊"};

// The project record keeps a grade in a byte; 0 is no grade but the floor's "follow the project".
constexpr double kMostGrade = 255;
constexpr double kCoverLow = 0, kCoverHigh = 100;
constexpr double kWeldLow = 1, kWeldHigh = 50;
constexpr double kJoinVaryLow = 0, kJoinVaryHigh = 100;
// The bend adjustments are 32-bit floats shown with two decimals: below 131072 a float still
// holds every hundredth it is given as it is shown, and 100000 is the round bound within that.
constexpr double kMostBend = 100000;
// A rounding unit as its millimetres, in the order of the codes 1 to 4.
constexpr int kUnitMillimetres[4] = {1, 5, 10, 50};

std::wstring Format(const wchar_t* format, int a) {
    wchar_t text[64];
    std::swprintf(text, 64, format, a);
    return text;
}

// Takes a whole number that the rule reads in the field's range and that differs from the
// value.
bool TakeInteger(const ui::NumberField& field, const wchar_t* text, std::uint8_t* value) {
    const std::optional<double> number = TakeSettingsNumber(field, text ? text : L"");
    if (!number || *number == *value) return false;
    *value = static_cast<std::uint8_t>(*number);
    return true;
}

} // namespace

int SeismicGradeOfName(std::wstring_view text) {
    for (int grade = 1; grade <= 4; ++grade)
        if (text == SeismicGradeName(grade)) return grade;
    return 0;
}

const wchar_t* SeismicGradeName(int grade) {
    switch (grade) {
    case 1: return L"一级";
    case 2: return L"二级";
    case 3: return L"三级";
    default: return L"四级";
    }
}

// ---- 抗震等级 ----

int PSetting::SettingForm::_Earthquake::GetName(wchar_t* buffer) { return PutText(buffer, L"抗震等级"); }

int PSetting::SettingForm::_Earthquake::GetValue(wchar_t* buffer) {
    if (form_->AtFloorScope() && value == 0)
        return PutText(buffer, (L"按工程(" + std::wstring(SeismicGradeName(projectGrade)) + L")").c_str());
    return PutText(buffer, SeismicGradeName(value));
}

bool PSetting::SettingForm::_Earthquake::SetValue(const wchar_t* text) {
    if (!text) return false;
    // The floor's "follow the project" choice gives 0; the project has none.
    std::uint8_t grade = 0;
    if (!form_->AtFloorScope() || std::wcsncmp(text, L"按工程", 3) != 0) {
        grade = static_cast<std::uint8_t>(SeismicGradeOfName(text));
        if (grade == 0) {
            RefuseSettingsText(L"抗震等级", L"抗震等级 “" + std::wstring(text) + L"” 不是抗震等级，请选择 一级～四级");
            return false;
        }
    }
    if (grade == value) return false;
    value = grade;
    form_->RepaintTable();
    return true;
}

void PSetting::SettingForm::_Earthquake::FillList(ui::ListBox* list) {
    if (form_->AtFloorScope())
        list->AddLines((L"按工程(" + std::wstring(SeismicGradeName(projectGrade)) + L")").c_str());
    list->AddLines(L"一级\n二级\n三级\n四级");
}

// ---- 混凝土强度 ----

PSetting::SettingForm::_Concrete::_Concrete(SettingForm* form)
    : values_{{{form, 0}, {form, 1}, {form, 2}, {form, 3}, {form, 4}, {form, 5}, {form, 6}}} {}

int PSetting::SettingForm::_Concrete::GetName(wchar_t* buffer) { return PutText(buffer, L"混凝土强度"); }

Property* PSetting::SettingForm::_Concrete::GetChild(int index) {
    return index >= 0 && index < 7 ? &values_[static_cast<std::size_t>(index)] : nullptr;
}

int PSetting::SettingForm::_Concrete::ConcreteValue::GetName(wchar_t* buffer) {
    return PutText(buffer, kFamilies[index_]);
}

int PSetting::SettingForm::_Concrete::ConcreteValue::GetValue(wchar_t* buffer) {
    if (form_->AtFloorScope() && ownGrade == 0) return PutText(buffer, Format(L"按工程(C%d)", projectGrade).c_str());
    return PutText(buffer, Format(L"C%d", ownGrade).c_str());
}

bool PSetting::SettingForm::_Concrete::ConcreteValue::SetValue(const wchar_t* text) {
    if (!text) return false;
    // "C30" gives 30; at floor scope the 按工程 choice gives 0 (follow the project).
    int grade = 0;
    if (!form_->AtFloorScope() || std::wcsncmp(text, L"按工程", 3) != 0) {
        const std::optional<int> typed = TakeSettingsGrade(ui::NumberField{kFamilies[index_], 1, kMostGrade, 0}, text);
        if (!typed) return false;
        grade = *typed;
    }
    if (grade == ownGrade) return false;
    ownGrade = static_cast<std::uint8_t>(grade);
    form_->RepaintTable();
    return true;
}

void PSetting::SettingForm::_Concrete::ConcreteValue::FillList(ui::ListBox* list) {
    if (form_->AtFloorScope()) list->AddLines(Format(L"按工程(C%d)", projectGrade).c_str());
    list->AddLines(L"C15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60");
}

// ---- 自定义锚固 ----

int PSetting::SettingForm::_UseLae::GetName(wchar_t* buffer) { return PutText(buffer, L"自定义锚固"); }
int PSetting::SettingForm::_UseLae::GetValue(wchar_t* buffer) { return PutText(buffer, L"见表"); }

// ---- 保护层 ----

PSetting::SettingForm::_Protective::_Protective() : values_{{{0}, {1}, {2}, {3}, {4}, {5}, {6}}} {}

int PSetting::SettingForm::_Protective::GetName(wchar_t* buffer) { return PutText(buffer, L"保护层"); }

Property* PSetting::SettingForm::_Protective::GetChild(int index) {
    return index >= 0 && index < 7 ? &values_[static_cast<std::size_t>(index)] : nullptr;
}

int PSetting::SettingForm::_Protective::ProtectiveValue::GetName(wchar_t* buffer) {
    return PutText(buffer, kCovers[index_]);
}
int PSetting::SettingForm::_Protective::ProtectiveValue::GetValue(wchar_t* buffer) {
    return PutText(buffer, Format(L"%d", value).c_str());
}
bool PSetting::SettingForm::_Protective::ProtectiveValue::SetValue(const wchar_t* text) {
    return TakeInteger(ui::NumberField{kCovers[index_], kCoverLow, kCoverHigh, 0, L"mm"}, text, &value);
}

// ---- 长度取整 ----

namespace {
const wchar_t* UnitText(int unit) {
    switch (unit) {
    case 2: return L"5mm";
    case 3: return L"10mm";
    case 4: return L"50mm";
    default: return L"1mm";
    }
}
const wchar_t* ModeText(int mode) {
    switch (mode) {
    case 1: return L"向上";
    case 2: return L"向下";
    default: return L"四舍五入";
    }
}
} // namespace

int PSetting::SettingForm::_RoundLength::GetName(wchar_t* buffer) { return PutText(buffer, L"长度取整"); }

int PSetting::SettingForm::_RoundLength::GetValue(wchar_t* buffer) {
    return PutText(buffer, (std::wstring(UnitText(unit.value)) + L"(" + ModeText(mode.value) + L")").c_str());
}

Property* PSetting::SettingForm::_RoundLength::GetChild(int index) {
    if (index == 0) return &unit;
    if (index == 1) return &mode;
    return nullptr;
}

int PSetting::SettingForm::_RoundLength::UnitValue::GetName(wchar_t* buffer) { return PutText(buffer, L"单位"); }
int PSetting::SettingForm::_RoundLength::UnitValue::GetValue(wchar_t* buffer) {
    return PutText(buffer, UnitText(value));
}
bool PSetting::SettingForm::_RoundLength::UnitValue::SetValue(const wchar_t* text) {
    const ui::NumberField field{L"单位", kUnitMillimetres[0], kUnitMillimetres[3], 0, L"mm"};
    const std::optional<double> millimetres = TakeSettingsNumber(field, text ? text : L"");
    if (!millimetres) return false;
    std::uint8_t unit = 0;
    for (std::uint8_t code = 1; code <= 4; ++code)
        if (*millimetres == kUnitMillimetres[code - 1]) unit = code;
    if (unit == 0) {
        RefuseSettingsText(field.name, L"单位 " + ui::FieldNumberText(field, *millimetres) +
                                           L"mm 不是 1mm、5mm、10mm、50mm 之一，请重新选择");
        return false;
    }
    if (unit == value) return false;
    value = unit;
    return true;
}
void PSetting::SettingForm::_RoundLength::UnitValue::FillList(ui::ListBox* list) {
    list->AddLines(L"1mm\n5mm\n10mm\n50mm");
}

int PSetting::SettingForm::_RoundLength::ModeValue::GetName(wchar_t* buffer) { return PutText(buffer, L"方式"); }
int PSetting::SettingForm::_RoundLength::ModeValue::GetValue(wchar_t* buffer) {
    return PutText(buffer, ModeText(value));
}
bool PSetting::SettingForm::_RoundLength::ModeValue::SetValue(const wchar_t* text) {
    if (!text) return false;
    std::uint8_t mode = 0;
    if (std::wcscmp(text, L"四舍五入") == 0)
        mode = 0;
    else if (std::wcscmp(text, L"向上") == 0)
        mode = 1;
    else if (std::wcscmp(text, L"向下") == 0)
        mode = 2;
    else
        return false;
    if (mode == value) return false;
    value = mode;
    return true;
}
void PSetting::SettingForm::_RoundLength::ModeValue::FillList(ui::ListBox* list) {
    list->AddLines(L"四舍五入\n向上\n向下");
}

// ---- 数量取整 ----

namespace {
// The text of a rule k from 2 to 9: "k-1舍k入".
std::wstring RoundNumberText(int k) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%d舍%d入", k - 1, k);
    return text;
}
} // namespace

int PSetting::SettingForm::_RoundNumber::GetName(wchar_t* buffer) { return PutText(buffer, L"数量取整"); }

int PSetting::SettingForm::_RoundNumber::GetValue(wchar_t* buffer) {
    if (value == 0 || value > 10) value = 5;
    if (value == 1) return PutText(buffer, L"向下");
    if (value == 10) return PutText(buffer, L"向上");
    return PutText(buffer, RoundNumberText(value).c_str());
}

bool PSetting::SettingForm::_RoundNumber::SetValue(const wchar_t* text) {
    if (!text) return false;
    std::uint8_t rule = 0;
    if (std::wcscmp(text, L"向下") == 0) {
        rule = 1;
    } else if (std::wcscmp(text, L"向上") == 0) {
        rule = 10;
    } else {
        // A choice "k舍k+1入" gives k + 1; a number alone is the k of one.
        for (int k = 1; k <= 8 && rule == 0; ++k)
            if (RoundNumberText(k + 1) == text) rule = static_cast<std::uint8_t>(k + 1);
        if (rule == 0) {
            const std::optional<double> k = TakeSettingsNumber(ui::NumberField{L"数量取整", 1, 8, 0}, text);
            if (!k) return false;
            rule = static_cast<std::uint8_t>(*k + 1);
        }
    }
    if (rule == value) return false;
    value = rule;
    return true;
}

void PSetting::SettingForm::_RoundNumber::FillList(ui::ListBox* list) {
    list->AddLines(L"向下\n1舍2入\n2舍3入\n3舍4入\n4舍5入\n5舍6入\n6舍7入\n7舍8入\n8舍9入\n向上");
}

// ---- 单双面焊长度 ----

PSetting::SettingForm::_Weld::_Weld() : values_{{{0}, {1}}} {}

int PSetting::SettingForm::_Weld::GetName(wchar_t* buffer) { return PutText(buffer, L"单双面焊长度"); }

int PSetting::SettingForm::_Weld::GetValue(wchar_t* buffer) {
    return PutText(buffer, (Format(L"%dd", values_[0].value) + L" | " + Format(L"%dd", values_[1].value)).c_str());
}

Property* PSetting::SettingForm::_Weld::GetChild(int index) {
    return index >= 0 && index < 2 ? &values_[static_cast<std::size_t>(index)] : nullptr;
}

int PSetting::SettingForm::_Weld::WeldValue::GetName(wchar_t* buffer) { return PutText(buffer, kWelds[index_]); }
int PSetting::SettingForm::_Weld::WeldValue::GetValue(wchar_t* buffer) {
    return PutText(buffer, Format(L"%d", value).c_str());
}
bool PSetting::SettingForm::_Weld::WeldValue::SetValue(const wchar_t* text) {
    return TakeInteger(ui::NumberField{kWelds[index_], kWeldLow, kWeldHigh, 0, L"d"}, text, &value);
}

// ---- 接头长度增减 ----

PSetting::SettingForm::_JoinVary::_JoinVary() : values_{{{0}, {1}, {2}, {3}, {4}, {5}}} {}

int PSetting::SettingForm::_JoinVary::GetName(wchar_t* buffer) { return PutText(buffer, L"接头长度增减"); }

Property* PSetting::SettingForm::_JoinVary::GetChild(int index) {
    return index >= 0 && index < 6 ? &values_[static_cast<std::size_t>(index)] : nullptr;
}

int PSetting::SettingForm::_JoinVary::JoinVaryValue::GetName(wchar_t* buffer) {
    return PutText(buffer, kJoints[index_]);
}
int PSetting::SettingForm::_JoinVary::JoinVaryValue::GetValue(wchar_t* buffer) {
    return PutText(buffer, Format(L"%d", value).c_str());
}
bool PSetting::SettingForm::_JoinVary::JoinVaryValue::SetValue(const wchar_t* text) {
    return TakeInteger(ui::NumberField{kJoints[index_], kJoinVaryLow, kJoinVaryHigh, 0}, text, &value);
}

// ---- 原材料长度, 连接方式 ----

int PSetting::SettingForm::_YuanCai::GetName(wchar_t* buffer) { return PutText(buffer, L"原材料长度"); }
int PSetting::SettingForm::_YuanCai::GetValue(wchar_t* buffer) { return PutText(buffer, L"见表"); }

int PSetting::SettingForm::_JoinType::GetName(wchar_t* buffer) { return PutText(buffer, L"连接方式"); }
int PSetting::SettingForm::_JoinType::GetValue(wchar_t* buffer) { return PutText(buffer, L"未注明的按小于它的"); }

// ---- 弯曲调整值 ----

PSetting::SettingForm::_WanQu::_WanQu() : values_{{{0}, {1}, {2}, {3}, {4}, {5}, {6}}} {}

int PSetting::SettingForm::_WanQu::GetName(wchar_t* buffer) { return PutText(buffer, L"弯曲调整值"); }

Property* PSetting::SettingForm::_WanQu::GetChild(int index) {
    return index >= 0 && index < 7 ? &values_[static_cast<std::size_t>(index)] : nullptr;
}

int PSetting::SettingForm::_WanQu::WanQuValue::GetName(wchar_t* buffer) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%u度", static_cast<unsigned>(sys::DesignSettings::kBendAngles[static_cast<std::size_t>(index_)]));
    return PutText(buffer, text);
}
int PSetting::SettingForm::_WanQu::WanQuValue::GetValue(wchar_t* buffer) {
    wchar_t text[sys::kFormatNumberBufferSize];
    sys::FormatNumber(value, 2, text);
    return PutText(buffer, text);
}
bool PSetting::SettingForm::_WanQu::WanQuValue::SetValue(const wchar_t* text) {
    wchar_t name[ui::PropertyGrid::kTextCapacity] = {};
    GetName(name);
    const std::optional<double> number =
        TakeSettingsNumber(ui::NumberField{name, -kMostBend, kMostBend, 2}, text ? text : L"");
    if (!number || static_cast<float>(*number) == value) return false;
    value = static_cast<float>(*number);
    return true;
}
