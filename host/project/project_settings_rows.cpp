#include "host/project/project_settings_rows.h"

#include <cfloat>
#include <cmath>
#include <cwchar>
#include <optional>
#include <string>

#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace {

using Property = ui::PropertyGrid::Property;

constexpr const wchar_t* kFamilies[7] = {L"基础垫层", L"基础", L"柱", L"墙", L"梁", L"板", L"其它"};
constexpr const wchar_t* kCovers[7] = {L"基础底面", L"基础顶面", L"基础梁", L"框架柱", L"墙", L"梁", L"板"};
constexpr const wchar_t* kJoints[6] = {L"绑扎搭接", L"直螺纹", L"正反套", L"对焊", L"单面焊", L"双面焊"};
constexpr const wchar_t* kWelds[2] = {L"单面焊", L"双面焊"};

// The grades, the covers, the count rule and the lengths are kept in bytes: a number beyond
// one would wrap to another value, and is not accepted.
constexpr std::int64_t kMostByte = 255;
constexpr std::int64_t kCoverLow = 0, kCoverHigh = 100;
constexpr std::int64_t kWeldLow = 1, kWeldHigh = 50;
constexpr std::int64_t kJoinVaryLow = 0, kJoinVaryHigh = 100;
// A rounding unit as its millimetres, in the order of the codes 1 to 4.
constexpr double kUnitMillimetres[4] = {1, 5, 10, 50};

std::wstring Format(const wchar_t* format, int a) {
    wchar_t text[64];
    std::swprintf(text, 64, format, a);
    return text;
}

// The whole number at the start of the text, taken when it lies in low..high.
bool TakeInteger(const wchar_t* text, std::int64_t low, std::int64_t high, std::uint8_t* value) {
    const std::int64_t number = sys::ReadTypedLeadingInteger(text ? text : L"");
    if (number < low || number > high) return false;
    *value = static_cast<std::uint8_t>(number);
    return true;
}

} // namespace

int SeismicGradeOfText(std::wstring_view text) {
    if (text.empty()) return 0;
    switch (text.front()) {
    case L'一': return 1;
    case L'二': return 2;
    case L'三': return 3;
    case L'四': return 4;
    default: return 0;
    }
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
    // The floor's "follow the project" choice, or any other text, gives 0.
    const auto grade = static_cast<std::uint8_t>(SeismicGradeOfText(text));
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
    if (!text || !*text) return false;
    // The number after the first character: "C30" gives 30, the 按工程 choice 0 (follow the
    // project). The project itself follows nothing: a grade of 0 there would give its bars no
    // anchorage at all, and is not accepted.
    const double grade = std::trunc(sys::ReadTypedDecimal(text + 1));
    const double least = form_->AtFloorScope() ? 0 : 1;
    if (grade < least || grade > kMostByte || grade == ownGrade) return false;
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
    // A cover different from the current one.
    std::uint8_t cover = value;
    if (!TakeInteger(text, kCoverLow, kCoverHigh, &cover) || cover == value) return false;
    value = cover;
    return true;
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
    // The number at the start of the text: 1, 5, 10 or 50 (millimetres).
    const double millimetres = sys::ReadTypedDecimal(text ? text : L"");
    std::uint8_t unit = 0;
    for (std::uint8_t code = 1; code <= 4; ++code)
        if (millimetres == kUnitMillimetres[code - 1]) unit = code;
    if (unit == 0 || unit == value) return false;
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
        // The number at the start of the text and one: "4舍5入" gives 5.
        const std::int64_t k = sys::ReadTypedLeadingInteger(text);
        if (k < 0 || k >= kMostByte) return false;
        rule = static_cast<std::uint8_t>(k + 1);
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
    return TakeInteger(text, kWeldLow, kWeldHigh, &value);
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
    return TakeInteger(text, kJoinVaryLow, kJoinVaryHigh, &value);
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
    // Any decimal number (0 for none); one beyond the float it is kept in would be another
    // value.
    const double number = sys::ReadTypedDecimal(text ? text : L"");
    if (!(number >= -FLT_MAX && number <= FLT_MAX) || static_cast<float>(number) == value) return false;
    value = static_cast<float>(number);
    return true;
}
