// The beam's rows in the property pane and the edits the pane sends back.
#include <cstdio>
#include <cwchar>
#include <string>
#include <string_view>

#include "plugins/korvath/beam/beam_kind_text.h"
#include "plugins/korvath/beam/counted_bar_spec.h"
#include "plugins/korvath/beam/stirrup_cover_defaults.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/common/leading_number.h"
#include "plugins/korvath/common/range_refusal.h"
#include "plugins/korvath/notation/bar_list.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "plugins/korvath/notation/typed_top_elevation.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/specs/side_bar_spec.h"
#include "plugins/korvath/specs/stirrup_spec.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"

namespace korvath {

namespace {

// The heading of the beam's own rows.
constexpr const wchar_t* kBeamCategory = L"梁";

constexpr int kMinCover = 10;
constexpr int kMaxCover = 250;
// The bar texts are edited in the 30-character fields of the older pane.
constexpr std::size_t kBarTextCapacity = 29;
constexpr std::size_t kSpanCountCapacity = 19;
// The record keeps the layer and the grade in a byte each: a number beyond it would be stored
// as another layer or grade, so it is refused on the prompt line and the beam keeps its own.
constexpr ui::NumberField kLayerField{L"图层", 0.0, 255.0, 0, nullptr};
constexpr ui::NumberField kGradeField{L"砼强度", 0.0, 255.0, 0, nullptr};

void AddRow(sys::EntityPropertyList* list, const wchar_t* category, const wchar_t* name, const std::wstring& value,
            const wchar_t* description, const wchar_t* choices)
{
    const sys::Variant v = sys::Variant::FromString(value.c_str());
    list->Add(category, name, &v, description, choices);
}

std::wstring Printf(const wchar_t* format, int value)
{
    wchar_t buffer[64];
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], format, value);
    return buffer;
}

bool Is(const wchar_t* name, const wchar_t* expected) { return std::wcscmp(name, expected) == 0; }

// The number that follows the first `skipped` characters ("图层3" after two, "C35" after one),
// read as its leading integer: a text without one gives 0.
int NumberAfter(std::wstring_view text, std::size_t skipped)
{
    return LeadingInt(text.size() > skipped ? text.substr(skipped) : std::wstring_view());
}

} // namespace

std::wstring ZrdFoucs::KindText() const
{
    std::wstring text;
    BeamKindText(notation.Kind, &text);
    return text;
}

std::wstring ZrdFoucs::SpanCountText() const
{
    unsigned ordinary = 0;
    int cantilevers = 0;
    for (const BeamSpanModel& span : spans) span.CountKinds(ordinary, cantilevers);
    std::wstring text = std::to_wstring(ordinary);
    if (cantilevers != 0) text += static_cast<wchar_t>(L'A' + cantilevers - 1);
    if (cantilevers > 2 || (ordinary == 0 && cantilevers == 0)) text += L"错误";
    return text.substr(0, kSpanCountCapacity);
}

std::wstring ZrdFoucs::ConcreteGradeText() const
{
    if (concreteGrade != 0) return Printf(L"C%d", concreteGrade);
    const int family = IsFoundationBeam() ? kFamilyFoundation : kFamilyBeam;
    return Printf(L"默认[C%d]", FloorConcreteGrade(0, family));
}

std::wstring ZrdFoucs::CoverText(int which) const
{
    int own = 0;
    switch (which) {
    case 1: own = coverTop; break;
    case 2: own = coverBottom; break;
    case 3: own = coverSides; break;
    default: return {};
    }
    if (own != 0) return Printf(L"%d", own);
    return Printf(L"默认[%d]", DefaultStirrupCover(which));
}

void ZrdFoucs::GetProperties(sys::EntityPropertyList* list)
{
    sys::ZrRebarOwner::GetProperties(list);
    if (list == nullptr) return;

    AddRow(list, kBeamCategory, L"编号", number, L"梁编号", nullptr);
    AddRow(list, kBeamCategory, L"名称", notation.Name(), L"梁名称", L"");
    std::wstring choices;
    BeamKindChoices(&choices, ParseBeamKind(notation.Name().c_str(), static_cast<int>(notation.Name().size())));
    AddRow(list, kBeamCategory, L"类型", KindText(), L"梁类型", choices.c_str());
    AddRow(list, kBeamCategory, L"跨数", SpanCountText(), L"无法修改", nullptr);

    std::wstring elevation;
    FormatTopElevationText(TopElevationOffset(), &elevation);
    AddRow(list, sys::kMemberCategory, L"顶标高(m)", elevation,
           L"支持格式：3米(3000或3.0)\n距本层顶标高(实际顶标高)", nullptr);
    const std::wstring grades =
        Printf(L"默认[C%d]\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n", FloorConcreteGrade(0, kFamilyBeam));
    AddRow(list, sys::kMemberCategory, L"砼强度", ConcreteGradeText(), L"下拉选择", grades.c_str());

    if (InFormworkEdition() || !IsFoundationBeam()) return;
    static constexpr const wchar_t* kCoverHelp = L"支持格式：[10-250]\n0:使用默认";
    AddRow(list, L"箍筋保护层", L"上", CoverText(1), kCoverHelp, L"");
    AddRow(list, L"箍筋保护层", L"下", CoverText(2), kCoverHelp, L"");
    AddRow(list, L"箍筋保护层", L"两侧", CoverText(3), kCoverHelp, L"");
}

bool ZrdFoucs::SetProperty(const wchar_t* name, sys::Variant* value)
{
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (name == nullptr || value == nullptr || IsLocked()) return false;
    const wchar_t* raw = value->GetString();
    const std::wstring_view text = raw != nullptr ? std::wstring_view(raw) : std::wstring_view();
    std::wstring shown;

    if (Is(name, L"图层")) {
        const int layer = NumberAfter(text, 2);
        if (!FitsFieldAloud(kLayerField, layer)) return false;
        SetLayer(layer);
        shown = Printf(L"图层%d", Layer());
    } else if (Is(name, L"上") || Is(name, L"下") || Is(name, L"两侧")) {
        const int which = Is(name, L"上") ? 1 : Is(name, L"下") ? 2 : 3;
        std::uint8_t& cover = which == 1 ? coverTop : which == 2 ? coverBottom : coverSides;
        // 0 (also a text without a number, such as the default the row shows) gives the cover
        // back to the rules; any other number is held to 10～250.
        const int typed = LeadingInt(text);
        cover = static_cast<std::uint8_t>(typed == 0 ? 0 : typed < kMinCover ? kMinCover
                                                          : typed > kMaxCover ? kMaxCover : typed);
        shown = CoverText(which);
    } else if (Is(name, L"加腋筋")) {
        notation.ParseHaunchText(text, false);
        if (!notation.Haunch.IsEmpty()) shown = notation.Haunch.Format();
    } else if (Is(name, L"类型")) {
        BeamKind kind = ParseBeamKind(std::wstring(text).c_str(), static_cast<int>(text.size()));
        if (kind == kBeamKindNone && !text.empty() && text[0] == L'自')
            kind = ParseBeamKind(notation.Name().c_str(), static_cast<int>(notation.Name().size()));
        if (kind == kBeamKindNone) kind = kBeamKindKL;
        notation.SetKind(kind);
        ResetSpanCaches();
        shown = KindText();
    } else if (Is(name, L"编号")) {
        number.assign(text);
        shown = number;
    } else if (Is(name, L"名称")) {
        const std::wstring newName(text);
        notation.SetName(newName.c_str());
        shown = notation.Name();
    } else if (Is(name, L"顶标高(m)")) {
        // A text without a number leaves the top unset (随层); a top whose level leaves what an
        // int holds is refused aloud, the beam keeping its own.
        int offset = TopElevationOffset();
        if (!notation::ReadTypedTopElevation(L"顶标高(m)", text, FloorTopElevation(0), &offset)) {
            FormatTopElevationText(TopElevationOffset(), &shown);
            value->AssignString(shown.c_str());
            return false;
        }
        notation.TopElevation = offset;
        ResetSpanCaches();
        FormatTopElevationText(TopElevationOffset(), &shown);
    } else if (Is(name, L"截面")) {
        notation::BeamSection section;
        if (!notation::FindBeamSection(text, &section)) section.Clear();
        notation.Section = section;
        ResetSpanCaches();
        if (!section.IsEmpty()) shown = section.Format();
    } else if (Is(name, L"上部筋") || Is(name, L"下部筋")) {
        // The text is judged as it will be kept: a long text that holds bars only as typed
        // could be cut into a notation that no longer reads as bars.
        std::wstring bars(text.substr(0, kBarTextCapacity));
        if (notation::ScanBarList(notation::NotationWorkText(bars)) == 0) bars.clear();
        if (Is(name, L"上部筋")) notation.SetTopBars(bars);
        else notation.SetBottomBars(bars);
        shown = bars;
    } else if (Is(name, L"腰筋")) {
        SideBarSpec sideBars;
        if (!FindSideBarSpec(L"G" + std::wstring(text), &sideBars)) sideBars.Clear();
        notation.SideBars = sideBars;
        if (!sideBars.IsEmpty()) shown = sideBars.Format();
    } else if (Is(name, L"箍筋")) {
        StirrupSpec stirrups;
        if (!FindStirrupSpec(std::wstring(text) + L"(2)", &stirrups)) stirrups.Clear();
        notation.Stirrups = stirrups;
        if (!stirrups.IsEmpty()) shown = stirrups.Format();
    } else if (Is(name, L"拉钩")) {
        notation::TieBarSpec tie;
        if (notation::ParseTieBarSpec(text, &tie) == 0) tie.Clear();
        notation.Tie = tie;
        if (tie.spec.DiameterMm() != 0) shown = tie.Format();
    } else if ((Is(name, L"对角斜筋") || Is(name, L"折线筋")) && IsCouplingBeam()) {
        const bool diagonal = Is(name, L"对角斜筋");
        notation::DiagonalBarSpec bars;
        bars.Set(0, 0, 0, 0, diagonal);
        if (!ParseCountedBarSpec(text, &bars)) bars.Set(0, 0, 0, 0, diagonal);
        (diagonal ? notation.Diagonal : notation.Bent) = bars;
        if (!bars.IsEmpty()) shown = bars.Format();
    } else if (Is(name, L"砼强度")) {
        if (!text.empty() && text[0] == L'默') {
            concreteGrade = 0;
        } else {
            const int grade = NumberAfter(text, 1);
            if (!FitsFieldAloud(kGradeField, grade)) return false;
            concreteGrade = static_cast<std::uint8_t>(grade);
        }
        shown = ConcreteGradeText();
    } else {
        return false;
    }
    value->AssignString(shown.c_str());
    return true;
}

} // namespace korvath
