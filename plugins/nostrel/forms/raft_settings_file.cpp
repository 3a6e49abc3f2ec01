#include "plugins/nostrel/forms/raft_settings_file.h"

#include <cstdint>
#include <cwchar>
#include <vector>

#include "platform/kernel/codepage.h"
#include "plugins/nostrel/forms/raft_panel_edit_check.h"
#include "plugins/nostrel/forms/raft_panel_settings.h"
#include "plugins/nostrel/raft/spec_pair.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/plugin/settings_tree.h"
#include "tolvek/sys/plugin/stored_spec_text.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"

namespace nostrel {

namespace {

constexpr const wchar_t* kRoot = L"设置";
constexpr const wchar_t* kRaft = L"基础筏板";
constexpr const wchar_t* kAddBars = L"加筋";
constexpr const wchar_t* kPit = L"集水坑";
constexpr const wchar_t* kPier = L"下柱墩";
constexpr const wchar_t* kChamfer = L"基础倒角";
constexpr const wchar_t* kAddBarKinds[3] = {L"面加筋", L"底加筋", L"其它钢筋"};
constexpr const wchar_t* kSlopeWidths[4] = {L"坡宽1", L"坡宽2", L"坡宽3", L"坡宽4"};

// Decimal only: a stored "0x10" is the number 0, not 16.
int DecimalText(const wchar_t* text) {
    return static_cast<int>(std::wcstol(text, nullptr, 10));
}

int IntOf(const sys::XmlNode& e, const wchar_t* name, int defaultValue) {
    return ui::GetIntAttribute(&e, name, defaultValue, DecimalText);
}

// The members' sizes are 16-bit: a stored value keeps its low 16 bits (70000 is 4464).
std::uint16_t Low16Of(const sys::XmlNode& e, const wchar_t* name, int defaultValue) {
    return static_cast<std::uint16_t>(IntOf(e, name, defaultValue));
}

std::wstring NumberText(int value) {
    wchar_t buffer[sys::kFormatNumberBufferSize] = {};
    sys::FormatNumber(value, 0, buffer);
    return buffer;
}

std::wstring TextOf(const sys::XmlNode& e, const wchar_t* name, const wchar_t* defaultText) {
    return e.GetAttribute(name, defaultText);
}

// 中筋 as the edit check leaves it ("C8@200*2") when the text carries a count, else the
// plain notation: a box that was never edited keeps its "C8@200".
std::wstring MiddleBarsRead(const wchar_t* text) {
    const bool counted = std::wcspbrk(text, L"*xX") != nullptr;
    return counted ? CheckMiddleBarsText(text) : CheckMouthBarsText(text);
}

// A bar text as its box's check leaves it: a stored text that holds no notation leaves the
// box empty, a missing one gives the default. (The writer leaves an empty box's attribute out,
// so a box emptied here reads as the default once the panel has written the file again.)
std::wstring BarsOf(const sys::XmlNode& e, const wchar_t* name, const wchar_t* defaultText,
                    std::wstring (*check)(const wchar_t*)) {
    return check(e.GetAttribute(name, defaultText));
}

void ReadRaft(const sys::XmlNode& e, RaftPanelSettings& s) {
    s.raftName = TextOf(e, L"编号", L"B1+");
    int thickness = Low16Of(e, L"板厚", 700);
    if (thickness < 50) thickness = 50;
    s.raftThickness = NumberText(thickness);
    s.raftElevation = NumberText(IntOf(e, L"底标高", 0));
    s.raftTopBars = BarsOf(e, L"面筋", L"C18/20@200", CheckBarPairText);
    s.raftMiddleBars = BarsOf(e, L"中筋", L"C8@200", MiddleBarsRead);
    s.raftBottomBars = BarsOf(e, L"底筋", L"C22@200", CheckBarPairText);
}

void ReadAddBars(const sys::XmlNode& e, RaftPanelSettings& s) {
    s.addBarName = TextOf(e, L"编号", L"BJ1+");
    s.addBarSpec = TextOf(e, L"配筋", L"C16@200");
    const std::wstring kind = TextOf(e, L"类型", kAddBarKinds[0]);
    s.addBarKind = kind == kAddBarKinds[0] ? AddBarKind::kTop
                   : kind == kAddBarKinds[1] ? AddBarKind::kBottom
                                             : AddBarKind::kOther;
    s.addBarStart = TextOf(e, L"起步距", L"");
    s.addBarCover = TextOf(e, L"保护层", L"");
}

void ReadPit(const sys::XmlNode& e, RaftPanelSettings& s) {
    s.pitName = TextOf(e, L"编号", L"JSK1+");
    int depth = Low16Of(e, L"坑深", 1500);
    if (depth < 50) depth = 50;
    s.pitDepth = NumberText(depth);
    s.pitAngle = NumberText(Low16Of(e, L"角度", 45));
    s.pitMouthBars = BarsOf(e, L"坑口筋", L"C16@200", CheckMouthBarsText);
    s.pitBottomBars = BarsOf(e, L"底筋", L"C20@200", CheckBarPairText);
}

void ReadPier(const sys::XmlNode& e, RaftPanelSettings& s) {
    ZrdZD& pier = s.pierTemplate;
    pier.number = TextOf(e, L"名称", L"柱墩-1+");
    s.recognizePierSpecs = TextOf(e, L"识别规格", L"否").rfind(L"是", 0) == 0;
    // Absent or invalid leaves the direction's bars as they are.
    pier.SetBarsFromText(TextOf(e, L"X向", L"").c_str(), 16);
    pier.SetBarsFromText(TextOf(e, L"Y向", L"").c_str(), 17);
    pier.width = Low16Of(e, L"宽", 3000);
    pier.length = Low16Of(e, L"长", 3000);
    pier.depth = Low16Of(e, L"坑深", 300);
    for (int i = 0; i < 4; ++i)
        pier.slopeWidth[static_cast<std::size_t>(i)] = Low16Of(e, kSlopeWidths[i], 300);
}

void ReadChamfer(const sys::XmlNode& e, RaftPanelSettings& s) {
    ChamferTemplate& c = s.chamfer;
    c.width = IntOf(e, L"宽", 400);
    if (c.width < ChamferTemplate::kMinWidth) c.width = ChamferTemplate::kMinWidth;
    c.slantWidth = IntOf(e, L"斜宽", 0);
    c.angle = IntOf(e, L"角度", 45);
    c.height = IntOf(e, L"高", 400);
}

void SetInt(sys::XmlNode& e, const wchar_t* name, int value) {
    e.SetAttribute(name, std::to_wstring(value).c_str());
}

// The pier's bars of one direction in letters, which survive the file's code page where the
// symbol font's characters do not.
void SetPierBars(sys::XmlNode& e, const wchar_t* name, const ZrdZD& pier, int param) {
    const sys::RebarAltSpacingSpec spec = pier.LayerSpec(param);
    if (!IsValidAltSpec(spec)) return;
    e.SetAttribute(name, sys::StoredSpecTextOfFile(spec).c_str());
}

// The file's bytes for the settings, as its save writes them.
std::vector<char> FileBytes(const RaftPanelSettings& settings) {
    sys::XmlNode root;
    WriteRaftSettings(settings, root);
    std::vector<char> bytes;
    root.Serialize(bytes, 0, CP_GBK);
    return bytes;
}

} // namespace

std::wstring RaftSettingsPath(const std::wstring& projectFolder) {
    // An empty folder would put the file at the root of the file system.
    if (projectFolder.empty()) return {};
    return projectFolder + L"\\楼层\\基础筏板设置.xml";
}

void ReadRaftSettings(const sys::XmlNode& root, RaftPanelSettings& settings) {
    // The version is read by no one: every version so far has the same form.
    const auto intoSettings = [&settings](void (*read)(const sys::XmlNode&, RaftPanelSettings&)) {
        return [&settings, read](const sys::XmlNode& e) { read(e, settings); };
    };
    sys::ReadSettingsChildren(root, {{kRaft, intoSettings(&ReadRaft)},
                                     {kAddBars, intoSettings(&ReadAddBars)},
                                     {kPit, intoSettings(&ReadPit)},
                                     {kPier, intoSettings(&ReadPier)},
                                     {kChamfer, intoSettings(&ReadChamfer)}});
}

void WriteRaftSettings(const RaftPanelSettings& s, sys::XmlNode& root) {
    root.Clear();
    root.SetName(kRoot);
    SetInt(root, L"version", 1);
    sys::XmlNode* raft = root.AddChild(kRaft);
    raft->SetAttribute(L"编号", s.raftName.c_str());
    raft->SetAttribute(L"板厚", s.raftThickness.c_str());
    raft->SetAttribute(L"底标高", s.raftElevation.c_str());
    raft->SetAttribute(L"面筋", s.raftTopBars.c_str());
    raft->SetAttribute(L"中筋", s.raftMiddleBars.c_str());
    raft->SetAttribute(L"底筋", s.raftBottomBars.c_str());

    sys::XmlNode* add = root.AddChild(kAddBars);
    add->SetAttribute(L"编号", s.addBarName.c_str());
    add->SetAttribute(L"配筋", s.addBarSpec.c_str());
    const int kind = static_cast<int>(s.addBarKind);
    if (kind >= 0 && kind <= 2) add->SetAttribute(L"类型", kAddBarKinds[kind]);
    add->SetAttribute(L"起步距", s.addBarStart.c_str());
    add->SetAttribute(L"保护层", s.addBarCover.c_str());

    sys::XmlNode* pit = root.AddChild(kPit);
    pit->SetAttribute(L"编号", s.pitName.c_str());
    pit->SetAttribute(L"坑深", s.pitDepth.c_str());
    pit->SetAttribute(L"角度", s.pitAngle.c_str());
    pit->SetAttribute(L"坑口筋", s.pitMouthBars.c_str());
    pit->SetAttribute(L"底筋", s.pitBottomBars.c_str());

    const ZrdZD& p = s.pierTemplate;
    sys::XmlNode* pier = root.AddChild(kPier);
    pier->SetAttribute(L"名称", p.number.c_str());
    pier->SetAttribute(L"识别规格", s.recognizePierSpecs ? L"是" : L"否");
    SetPierBars(*pier, L"X向", p, 16);
    SetPierBars(*pier, L"Y向", p, 17);
    SetInt(*pier, L"宽", p.width);
    SetInt(*pier, L"长", p.length);
    SetInt(*pier, L"坑深", p.depth);
    for (int i = 0; i < 4; ++i) SetInt(*pier, kSlopeWidths[i], p.slopeWidth[static_cast<std::size_t>(i)]);

    sys::XmlNode* chamfer = root.AddChild(kChamfer);
    SetInt(*chamfer, L"宽", s.chamfer.width);
    SetInt(*chamfer, L"斜宽", s.chamfer.slantWidth);
    SetInt(*chamfer, L"角度", s.chamfer.angle);
    SetInt(*chamfer, L"高", s.chamfer.height);
}

RaftSettingsLoad LoadRaftSettingsFile(const std::wstring& path, RaftPanelSettings& settings) {
    if (path.empty()) return RaftSettingsLoad::kMissing;
    sys::XmlNode root;
    // Settings take the copied road of damaged files (damaged_file.h): a damaged file goes
    // aside as "基础筏板设置.xml.damaged" at once, told with the reason, and the values stay
    // as they were. One that cannot be read is kept; what the panel holds in its place is
    // what the save would write unedited.
    switch (sys::ReadProjectSettingsFile(path, root)) {
    case sys::SettingsFileRead::kMissing:
        return RaftSettingsLoad::kMissing;
    case sys::SettingsFileRead::kDamaged:
        return RaftSettingsLoad::kDamaged;
    case sys::SettingsFileRead::kUnreadable: {
        const std::vector<char> held = FileBytes(settings);
        sys::HoldKeptContent(path.c_str(), held.data(), held.size());
        return RaftSettingsLoad::kUnreadable;
    }
    case sys::SettingsFileRead::kLoaded:
        break;
    }
    ReadRaftSettings(root, settings);
    return RaftSettingsLoad::kLoaded;
}

RaftSettingsSave SaveRaftSettingsFile(const std::wstring& path, const RaftPanelSettings& settings) {
    if (path.empty()) return RaftSettingsSave::kFailed;
    // A file not read when the panel loaded is replaced only when its values were edited and
    // the user, asked now, chooses so.
    const std::vector<char> bytes = FileBytes(settings);
    if (!sys::MayReplaceKeptFile(path.c_str(), bytes.data(), bytes.size())) return RaftSettingsSave::kKeptUnread;
    {
        sys::XmlNode stored;
        switch (sys::BeginSettingsSave(path, stored)) {
        case sys::SettingsSaveStart::kUnreadable: return RaftSettingsSave::kKeptUnread;
        case sys::SettingsSaveStart::kFailed: return RaftSettingsSave::kFailed;
        case sys::SettingsSaveStart::kWrite:
        case sys::SettingsSaveStart::kWriteDamagedKeptAside: break;
        }
    }
    sys::XmlNode root;
    WriteRaftSettings(settings, root);
    return root.SaveFile(path.c_str()) ? RaftSettingsSave::kSaved : RaftSettingsSave::kFailed;
}

} // namespace nostrel
