// The column's rows in the property pane and their edits. Elevations show in metres against
// the current floor; the top and bottom edits are carried to the columns standing on this one
// and under it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/pellimor/column/column_outline_geometry.h"
#include "plugins/pellimor/column/columns_of_floor.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/stirrup_spec_suffix.h"
#include "plugins/pellimor/common/typed_metres.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {

namespace {

constexpr const wchar_t* kColumnCategory = L"柱";
constexpr const wchar_t* kNumber = L"编号";
constexpr const wchar_t* kName = L"构件名";
constexpr const wchar_t* kFooting = L"基础厚度(mm)";
constexpr const wchar_t* kStirrups = L"箍筋";
constexpr const wchar_t* kStirrupCover = L"箍筋保护层";
constexpr const wchar_t* kFootingStirrups = L"基础内箍筋";
constexpr const wchar_t* kFoundationSupport = L"作为基础支座";
constexpr const wchar_t* kType = L"类型";
constexpr const wchar_t* kTop = L"顶标高(m)";
constexpr const wchar_t* kBottom = L"底标高(m)";
constexpr const wchar_t* kConcrete = L"砼强度";
constexpr const wchar_t* kSeismic = L"抗震等级";
constexpr const wchar_t* kRoofLine = L"顶受屋面线控制";

constexpr const wchar_t* kTypeNames[] = {L"无", L"构造柱(二次)", L"构造柱(一次)", L"框架柱", L"暗柱"};
constexpr const wchar_t* kGradeNames[] = {L"一级", L"二级", L"三级", L"四级"};

// 1 and 2 stand for a column on a column or on a beam, and a negative value for a thickness
// assumed where no foundation was found.
constexpr std::int32_t kStandsOnColumnMark = 1;
constexpr std::int32_t kStandsOnBeamMark = 2;
// The grade is kept in a byte; 0 is the floor's.
constexpr std::int32_t kMostGrade = 255;

bool Is(const wchar_t* text, const wchar_t* wanted) {
    return text != nullptr && std::wcscmp(text, wanted) == 0;
}

bool Holds(const wchar_t* text, const wchar_t* part) {
    return text != nullptr && std::wcsstr(text, part) != nullptr;
}

// Millimetres as metres, written as a stream writes a double by default.
std::wstring Metres(std::int64_t mm) {
    std::wostringstream out;
    out << static_cast<double>(mm) / 1000.0;
    return out.str();
}

// The grade's name; a grade outside 1 to 4 as its number.
std::wstring GradeName(std::int32_t grade) {
    if (grade >= 1 && grade <= 4) return kGradeNames[grade - 1];
    return std::to_wstring(grade);
}

struct FloorLevels {
    std::uint64_t floor = 0;
    int storey = 0;
    int bottom = 0;
};

FloorLevels CurrentFloorLevels() {
    FloorLevels levels;
    if (sys::Database* database = OpenDatabase()) levels.floor = database->CurrentFloorId();
    GetFloorInfo(levels.floor, nullptr, &levels.storey, &levels.bottom);
    return levels;
}

std::wstring TopText(const ZhuSection& section, const FloorLevels& f) {
    const std::wstring actual =
        L"(" + Metres(static_cast<std::int64_t>(section.BottomElevation(f.floor)) + section.Height(f.floor)) + L")";
    if (section.topMode == 0 && section.topOffset == 0) return L"随层" + actual;
    if (section.topMode == 1) return L"随上层屋面" + actual;
    if (section.topMode == 2) return L"随本层屋面" + actual;
    return Metres(section.topOffset) + actual;
}

std::wstring BottomText(const ZhuSection& section, const FloorLevels& f) {
    const std::wstring actual = L"(" + Metres(section.BottomElevation(f.floor)) + L")";
    return section.bottomOffset != 0 ? Metres(section.bottomOffset) + actual : L"随层" + actual;
}

// The listed columns, each opened for writing in one transaction, take the change.
template <typename Change> void ChangeColumns(const std::vector<const CZhuGouJian*>& columns, Change change) {
    if (columns.empty()) return;
    sys::Database* database = OpenDatabase();
    sys::Transaction* transaction = database != nullptr ? database->BeginTransaction() : nullptr;
    if (transaction == nullptr) return;
    for (const CZhuGouJian* column : columns)
        if (auto* copy = dynamic_cast<CZhuGouJian*>(transaction->GetObject(column->Handle(), true))) change(*copy);
    transaction->Commit();
}

} // namespace

std::wstring CZhuGouJian::FloorConcreteText() const {
    return L"按楼层(C" + std::to_wstring(FloorConcreteGrade()) + L")";
}

std::wstring CZhuGouJian::ConcreteText() const {
    return concreteGrade != 0 ? L"C" + std::to_wstring(concreteGrade) : FloorConcreteText();
}

void CZhuGouJian::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    const FloorLevels f = CurrentFloorLevels();
    sys::AddTextRow(list, kColumnCategory, kNumber, number, nullptr, nullptr);
    sys::AddTextRow(list, kColumnCategory, kName, section.name, nullptr, nullptr);
    const sys::Variant footing = sys::Variant::FromInt(section.FootingThicknessValue());
    list->Add(kColumnCategory, kFooting, &footing, L"当没有基础时，假设基础的厚度", nullptr);
    sys::AddTextRow(list, kColumnCategory, kStirrups,
                    FormatStirrupSpecSuffix(section.stirrupSpec, section.stirrupSuffix), nullptr, nullptr);
    sys::AddTextRow(list, kColumnCategory, kStirrupCover,
                    section.stirrupCover != 0 ? std::to_wstring(section.stirrupCover)
                                              : L"按工程(" + std::to_wstring(EffectiveStirrupCover()) + L")",
                    L"", nullptr);
    std::wstring footingStirrups;
    section.FoundationStirrupText(&footingStirrups);
    sys::AddTextRow(list, kColumnCategory, kFootingStirrups, footingStirrups, nullptr, nullptr);
    sys::AddTextRow(list, kColumnCategory, kFoundationSupport, section.IsFoundationSupport() ? L"是" : L"否",
                    nullptr, L"否\n是\n");
    sys::AddTextRow(list, kColumnCategory, kType, columnType < 5 ? kTypeNames[columnType] : L"", nullptr,
                    L"无\n框架柱\n暗柱\n构造柱(二次)\n构造柱(一次)\n");
    sys::AddTextRow(list, sys::kMemberCategory, kTop, TopText(section, f),
                    L"相对于本层层顶标高,括号内为实际标高", nullptr);
    sys::AddTextRow(list, sys::kMemberCategory, kBottom, BottomText(section, f),
                    L"相对于本层地面标高,括号内为实际标高", nullptr);
    const std::wstring floorConcrete = FloorConcreteText();
    sys::AddTextRow(list, sys::kMemberCategory, kConcrete, ConcreteText(), L"",
                    (floorConcrete + L"\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n").c_str());
    const std::wstring floorSeismic = L"按楼层(" + GradeName(FloorSeismicGrade()) + L")";
    sys::AddTextRow(list, sys::kMemberCategory, kSeismic,
                    seismicGrade != 0 ? GradeName(seismicGrade) : floorSeismic, L"",
                    (floorSeismic + L"\n四级\n三级\n二级\n一级\n").c_str());
    sys::AddTextRow(list, sys::kMemberCategory, kRoofLine, topByRoofLine == 1 ? L"是" : L"否", L"",
                    L"是\n否\n");
}

bool CZhuGouJian::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (locked != 0 || name == nullptr || value == nullptr) return false;
    const wchar_t* given = value->GetString();
    const wchar_t* text = given != nullptr ? given : L"";
    if (Is(name, kNumber)) {
        number = text;
    } else if (Is(name, kName)) {
        section.name = text;
    } else if (Is(name, kFooting)) {
        // The value as an int: the whole number at the start of a typed text, 0 when there is
        // none. A thickness of 1 or 2 would stand the column on a column or a beam, a negative
        // one mark it as assumed: refused aloud, the row keeping its thickness.
        const std::int32_t typed = given != nullptr
                                       ? sys::ReadTypedLeadingInt32(text)
                                       : static_cast<std::int32_t>(std::clamp(std::trunc(value->ToDouble()),
                                                                              -2147483648.0, 2147483647.0));
        if (typed < 0 || typed == kStandsOnColumnMark || typed == kStandsOnBeamMark) {
            sys::ShowHostPrompt(
                (std::wstring(kFooting) + L" " + std::to_wstring(typed) + L" 不在 0、3～2147483647 之间，请重新输入").c_str());
            value->AssignInt(section.FootingThicknessValue());
            return false;
        }
        section.SetFootingThickness(typed);
        value->AssignInt(section.FootingThicknessValue());
    } else if (Is(name, kStirrups)) {
        sys::RebarAltDenseSpacingSpec notation;
        std::uint8_t suffix = 0;
        ParseStirrupSpecSuffix(text, notation, suffix);
        const sys::GradeDiameter bar = notation.Spec();
        if (bar.grade < 1 || bar.grade > 10 || bar.DiameterInt() == 0 || notation.Spacing() <= 0) return false;
        SetStirrupSpec(notation);
        section.stirrupSuffix = suffix;
    } else if (Is(name, kType)) {
        for (std::uint8_t t = 0; t < 5; ++t)
            if (Is(text, kTypeNames[t])) columnType = t;
    } else if (Is(name, kFootingStirrups)) {
        section.SetFoundationStirrupText(text);
    } else if (Is(name, kTop)) {
        const FloorLevels f = CurrentFloorLevels();
        if (std::wcschr(text, L'(') == nullptr) {
            if (Is(text, L"随层")) {
                section.SetTop(0, true);
                section.SetTop(0, false);
            } else if (Is(text, L"顶") || Is(text, L"随上层屋面")) {
                section.SetTop(1, true);
            } else if (Is(text, L"随本层屋面")) {
                section.SetTop(2, true);
            } else {
                // A set roof mode goes before the text is looked at.
                section.SetTop(0, true);
                if (given == nullptr || !ValidateColumnPropertyText(kTextElevation, text)) return false;
                section.topOffset = TypedMetresToMillimetres(sys::ReadTypedDecimal(text));
            }
        } else {
            const std::optional<std::int32_t> offset =
                TypedLevelOffset(text, section.topOffset, static_cast<std::int64_t>(f.bottom) + f.storey);
            if (!offset) return false;
            section.topOffset = *offset;
        }
        value->AssignString(TopText(section, f).c_str());
        if (IsPlainColumnName()) {
            std::vector<const CZhuGouJian*> above;
            CollectColumnsAbove(*this, above, false);
            const std::int32_t top = section.topOffset;
            ChangeColumns(above, [top](CZhuGouJian& c) { c.section.bottomOffset = top; });
        }
    } else if (Is(name, kBottom)) {
        const FloorLevels f = CurrentFloorLevels();
        if (std::wcschr(text, L'(') == nullptr) {
            if (Is(text, L"随层")) {
                section.bottomOffset = 0;
            } else {
                if (given == nullptr || !ValidateColumnPropertyText(kTextElevation, text)) return false;
                section.bottomOffset = TypedMetresToMillimetres(sys::ReadTypedDecimal(text));
            }
        } else {
            const std::optional<std::int32_t> offset = TypedLevelOffset(text, section.bottomOffset, f.bottom);
            if (!offset) return false;
            section.bottomOffset = *offset;
        }
        value->AssignString(BottomText(section, f).c_str());
        if (IsPlainColumnName()) {
            std::vector<const CZhuGouJian*> below;
            CollectColumnsBelow(*this, below, false);
            const std::int32_t bottom = section.bottomOffset;
            ChangeColumns(below, [bottom](CZhuGouJian& c) { c.section.SetTop(bottom, false); });
        }
    } else if (Is(name, kFoundationSupport)) {
        if (Is(text, L"否")) section.SetFoundationSupport(0);
        if (Is(text, L"是")) section.SetFoundationSupport(1);
    } else if (Is(name, kStirrupCover)) {
        // The whole number at the start of the text; none ("按工程(25)" among them) is 0, the
        // project's cover.
        section.stirrupCover = sys::ReadTypedLeadingInt32(text);
        if (section.stirrupCover == 0)
            value->AssignString((L"按工程(" + std::to_wstring(EffectiveStirrupCover()) + L")").c_str());
    } else if (Is(name, kConcrete)) {
        if (Holds(text, L"按楼层")) {
            concreteGrade = 0;
        } else {
            // The whole number from the second character on ("C30" is 30, "Cx" 0, the floor's):
            // a grade the byte cannot hold is refused aloud, never wrapped (C300 would be C44).
            const std::int32_t grade = text[0] != 0 ? sys::ReadTypedLeadingInt32(text + 1) : 0;
            if (grade < 0 || grade > kMostGrade) {
                sys::ShowHostPrompt(
                    (std::wstring(kConcrete) + L" " + text + L" 不在 C0～C255 之间，请重新输入").c_str());
                value->AssignString(ConcreteText().c_str());
                return false;
            }
            concreteGrade = static_cast<std::uint8_t>(grade);
        }
        value->AssignString(ConcreteText().c_str());
    } else if (Is(name, kSeismic)) {
        if (Holds(text, L"按楼层")) seismicGrade = 0;
        for (std::uint8_t g = 1; g <= 4; ++g)
            if (Is(text, kGradeNames[g - 1])) seismicGrade = g;
    } else if (Is(name, kRoofLine)) {
        if (Is(text, L"是")) topByRoofLine = 1;
        if (Is(text, L"否")) topByRoofLine = 0;
    } else {
        return false;
    }
    return true;
}

} // namespace pellimor
