#include "plugins/gravik/forms/ban_setting_rows.h"

#include <cstdint>
#include <cwchar>

#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/ui/widgets/list_box.h"

namespace gravik {

namespace {

using Kind = ProjectRowSpec::Kind;
using S = SlabProjectSettings;
// Names and numbers take at most 20 characters.
constexpr std::size_t kShortText = 20;
constexpr std::int32_t kNoLow = 1, kNoHigh = 0;

constexpr ProjectRowSpec Integer(const wchar_t* caption, std::int32_t S::*number, std::int32_t low = kNoLow,
                                 std::int32_t high = kNoHigh, std::int32_t fallback = 0) {
    return {caption, Kind::Integer, nullptr, number, nullptr, nullptr, low, high, fallback, false};
}
constexpr ProjectRowSpec BanSettingRowsText(const wchar_t* caption, std::wstring S::*text, bool repaints = false) {
    return {caption, Kind::Text, text, nullptr, nullptr, nullptr, kNoLow, kNoHigh, 0, repaints};
}
constexpr ProjectRowSpec Switch(const wchar_t* caption, bool S::*flag) {
    return {caption, Kind::Switch, nullptr, nullptr, flag, L"是\n否", kNoLow, kNoHigh, 0, false};
}
constexpr ProjectRowSpec List(const wchar_t* caption, std::wstring S::*text, const wchar_t* choices) {
    return {caption, Kind::List, text, nullptr, nullptr, choices, kNoLow, kNoHigh, 0, true};
}

int PutShort(wchar_t* buffer, const wchar_t* text) {
    std::wstring cut(text);
    if (cut.size() > kShortText) cut.resize(kShortText);
    return ui::PropertyGrid::Property::PutText(buffer, cut.c_str());
}

} // namespace

const ProjectRowSpec kGongChengRows[7] = {
    Integer(L"字高", &S::TextHeight),
    BanSettingRowsText(L"起步距", &S::StartDistance),
    Switch(L"面筋接头分区", &S::TopBarJointZoning),
    BanSettingRowsText(L"搭接长度", &S::BottomBarLap),
    BanSettingRowsText(L"分区甩筋长度1", &S::PartitionStub1),
    BanSettingRowsText(L"分区甩筋长度2", &S::PartitionStub2),
    Switch(L"编号按板块显示", &S::NumberBySlab),
};

const ProjectRowSpec kDiJinRows[5] = {
    List(L"锚固", &S::Anchorage, L"Max(w/2,5*d)\nw/2\n5*d"),
    Integer(L"保护层", &S::BottomCover),
    Integer(L"忽略角长度", &S::IgnoreColumnCorner, 0, 1400, 500),
    Integer(L"底筋长度取整", &S::BottomBarRounding, 5, 100, 50),
    BanSettingRowsText(L"加强筋锚固", &S::StrengtheningAnchorage, true),
};

const ProjectRowSpec kGaiJinRows[7] = {
    List(L"边部标注", &S::EdgeDimension, L"到支座中\n到支座边\n钢筋长"),
    List(L"中部标注", &S::MiddleDimension, L"到支座中\n到支座边"),
    List(L"支座弯钩", &S::SupportHook, L"Max(0.6*labe,15*d)\n0.6*labe\n15*d"),
    List(L"板中弯钩", &S::MidSlabHook, L"70\nH-30"),
    Integer(L"端支座扣减", &S::EndSupportDeduction),
    Integer(L"未标注长度", &S::UnlabelledLength),
    Integer(L"盖筋长度取整", &S::SupportTopBarRounding, 5, 250, 100),
};

const ProjectRowSpec kFenBuJinRows[2] = {
    BanSettingRowsText(L"搭接长度", &S::DistributionBarLap),
    Integer(L"分布筋长度取整", &S::DistributionBarRounding),
};

const ProjectRowSpec kWenDuJinRows[3] = {
    BanSettingRowsText(L"搭接长度", &S::TemperatureBarLap),
    Integer(L"起布长度", &S::TemperatureBarFrom),
    Integer(L"温度筋长度取整", &S::TemperatureBarRounding),
};

int ProjectValueRow::GetName(wchar_t* buffer) {
    return PutShort(buffer, spec_->caption);
}

int ProjectValueRow::GetValue(wchar_t* buffer) {
    const SlabProjectSettings& s = *working_;
    switch (spec_->kind) {
    case Kind::Integer: return PutShort(buffer, std::to_wstring(s.*(spec_->number)).c_str());
    case Kind::Switch: return PutText(buffer, s.*(spec_->flag) ? L"是" : L"否");
    case Kind::Text:
    case Kind::List: break;
    }
    // The two anchorage rows repaint the sketch even when they are only read for display.
    if (spec_->text == &S::Anchorage || spec_->text == &S::StrengtheningAnchorage) {
        if (form_ != nullptr) form_->RepaintSketch();
    }
    return PutText(buffer, (s.*(spec_->text)).c_str());
}

bool ProjectValueRow::SetValue(const wchar_t* text) {
    SlabProjectSettings& s = *working_;
    const wchar_t* typed = text != nullptr ? text : L"";
    switch (spec_->kind) {
    case Kind::Integer: {
        // The leading whole number (0 for a text without digits); outside the row's range its
        // fallback, without a word.
        const std::int32_t v = sys::ReadImeLeadingInt32(typed);
        const bool ranged = spec_->low <= spec_->high;
        s.*(spec_->number) = ranged && (v < spec_->low || v > spec_->high) ? spec_->fallback : v;
        break;
    }
    case Kind::Switch: s.*(spec_->flag) = std::wcsncmp(typed, L"是", 1) == 0; break;
    case Kind::Text:
    case Kind::List: s.*(spec_->text) = typed; break;
    }
    if (spec_->repaints && form_ != nullptr) form_->RepaintSketch();
    return true;
}

int ProjectValueRow::GetEditFlags() {
    return spec_->kind == Kind::Integer || spec_->kind == Kind::Text ? 1 : 2;
}

void ProjectValueRow::FillList(ui::ListBox* list) {
    if (list != nullptr && spec_->choices != nullptr) list->AddLines(spec_->choices);
}

} // namespace gravik
