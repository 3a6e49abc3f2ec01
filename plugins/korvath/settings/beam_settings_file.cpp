// The beam settings file, 梁设置.xml in the project's folder 楼层, code page 936.
//
//   <梁设置 version="4">
//     <设置一 .../>        general beam rules (attributes only)
//     <设置二 .../>        covers, hooks and anchorages
//     <梁口吊筋 .../>      the project's hanger record
//     <原材表>...</原材表>  the raw-material table
//     <颜色/> <通断/> <接头分区/> <加腋筋/> <播报/> <型钢柱/>
//     <梁线图层><L>name</L>...</梁线图层> <引线图层/> <吊筋图层/>   each only when not empty
//     <垫铁/>
//     <腰筋表><腰筋表/></腰筋表> <LL腰筋表><腰筋表/></LL腰筋表> <箍筋表><箍筋表/></箍筋表>
//     <楼层 .../> ...      one per floor record whose floor still exists
//   </梁设置>
//
// Numbers are decimal; a number attribute is read from the number at the start of its text
// and cut to the width of its setting. Switches are words, and a reader compares the whole
// word. A missing attribute takes the reading default given with each read below, which is
// not always the record's default; a text attribute that is missing leaves its setting as
// it was (the caller reset the record). Texts are cut to the capacity of their setting.
//
// Version rules: files of version 1 and 2 keep no inner-stirrup rounding list (it is [10]);
// up to version 3 "加腋筋/加密区" held the haunch option byte as a number; version 1 gives
// the raw-material table a leading default row. The version is written as the record holds
// it and never changed by reading.
#include "plugins/korvath/settings/beam_settings_file.h"

#include "platform/dialogs/message_box.h"
#include "plugins/korvath/rules/beam_rule_host.h"
#include "plugins/korvath/rules/xml_fields.h"
#include "plugins/korvath/settings/settings_xml_path.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/plugin/settings_tree.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

using sys::XmlNode;

// Indexed directly by the record's code 0 to 2 when writing, so the order must match the numbers
// that ParseReverseThread returns.
constexpr const wchar_t* kThreeWay[] = {L"不启用", L"全部", L"仅分区"};
// The position is the stored code: 0, 1 and 2, as ParseThroughMode returns them.
constexpr const wchar_t* kThroughModes[] = {L"自动", L"连通", L"断开"};

const wchar_t* OnOff(bool on, const wchar_t* onWord, const wchar_t* offWord)
{
    return on ? onWord : offWord;
}

// True when the attribute (or, when missing, `missing`) is exactly `onWord`.
bool ReadSwitch(const XmlNode& element, const wchar_t* name, const wchar_t* missing, const wchar_t* onWord)
{
    // With the same word for `missing` and `onWord`, a missing attribute means on; with another
    // word or an empty text it means off. A present but unknown word is off in either case.
    return AttributeText(element, name, missing, 64) == onWord;
}

std::uint8_t ReadByte(const XmlNode& element, const wchar_t* name, int missing)
{
    // The cast keeps the low eight bits, so 300 in the file becomes 44; there is no range check or
    // message.
    return static_cast<std::uint8_t>(AttributeNumber(element, name, missing));
}

std::uint16_t ReadWord(const XmlNode& element, const wchar_t* name, int missing)
{
    // Keeps the low sixteen bits: 70000 in the file becomes 4464.
    return static_cast<std::uint16_t>(AttributeNumber(element, name, missing));
}

int ReadInt(const XmlNode& element, const wchar_t* name, int missing)
{
    return static_cast<int>(AttributeNumber(element, name, missing));
}

// A missing attribute gives `missing`, also cut to the capacity.
void ReadTextOr(const XmlNode& element, const wchar_t* name, const wchar_t* missing, std::size_t capacity,
                std::wstring* field)
{
    *field = AttributeText(element, name, missing, capacity);
}

const wchar_t* ThroughModeText(int code)
{
    // A code outside 0 to 2 is written as the automatic word and so comes back as 0.
    return code >= 0 && code <= 2 ? kThroughModes[code] : kThroughModes[0];
}

// An unknown word gives 0, the automatic mode, whichever bar the attribute is for.
int ParseThroughMode(const std::wstring& text)
{
    if (text == L"连通") return 1;
    if (text == L"断开") return 2;
    return 0;
}

// Two words are accepted for code 1, but the writer's table produces only "全部" for it. An unknown
// word gives 0.
int ParseReverseThread(const std::wstring& text)
{
    if (text == L"启用" || text == L"全部") return 1;
    if (text == L"仅分区") return 2;
    return 0;
}

void WriteLayerNames(XmlNode* parent, const wchar_t* name, const std::vector<std::wstring>& list)
{
    // An element without text or attributes ends its parent's children when read back, and
    // the rest of the file would be lost: an empty name is not written.
    std::vector<const std::wstring*> names;
    for (const std::wstring& layer : list) {
        if (!layer.empty()) names.push_back(&layer);
    }
    // A list with nothing but empty names writes no element at all, so reading such a file leaves
    // the reader's list as it was.
    if (names.empty()) return;
    XmlNode* element = parent->AddChild(name);
    for (const std::wstring* layer : names) element->AddChild(L"L")->SetText(layer->c_str());
}

void ReadLayerNames(const XmlNode& element, std::vector<std::wstring>* list)
{
    // Names are appended, not replaced, so the list has to be empty beforehand or the layers of an
    // earlier load would remain in front.
    for (int i = 0; i < element.ChildCount(); ++i) list->emplace_back(element.Child(i)->Text());
}

// ---- 设置一 ----

void WriteSection1(const BeamSettings& s, XmlNode* root)
{
    // The attribute names are the only link to ReadSection1: a name changed on one side alone
    // makes the reader fall back to its default without notice.
    XmlNode* e = root->AddChild(L"设置一");
    SetAttributeNumber(e, L"宽", s.width);
    SetAttributeNumber(e, L"高", s.height);
    SetAttributeNumber(e, L"直锚附加", s.straightAnchorageExtra);
    SetAttributeText(e, L"变截面锚固", s.variableSectionAnchorage);
    // The code is used as an index without a check, so ReverseThreadEnds has to return 0 to 2.
    e->SetAttribute(L"端部反丝", kThreeWay[s.ReverseThreadEnds()]);
    e->SetAttribute(L"基础梁箍口5D", OnOff(s.FoundationBeamHook5D(), L"启用", L"不启用"));
    SetAttributeText(e, L"面筋连接", s.topBarConnectionZone);
    SetAttributeText(e, L"面筋连接偏", s.topBarConnectionOffset);
    SetAttributeNumber(e, L"筋角", s.barAngle);
    SetAttributeText(e, L"集中标注", s.sampleNotation);
    SetAttributeNumber(e, L"抗震等级", s.seismicGrade);
    SetAttributeNumber(e, L"混凝土强度", s.concreteGrade);
    SetAttributeNumber(e, L"各排缩进", s.rowIndent);
    SetAttributeText(e, L"搭接长度", s.lapLength);
    SetAttributeText(e, L"通长筋搭接", s.throughBarLap);
    SetAttributeText(e, L"架立筋搭接", s.erectionBarLap);
    SetAttributeNumber(e, L"甩筋长度1", s.projectingLength1);
    SetAttributeNumber(e, L"甩筋长度2", s.projectingLength2);
    SetAttributeText(e, L"构造筋搭接", s.constructionLap);
    SetAttributeText(e, L"抗扭筋搭接", s.torsionLap);
    SetAttributeNumber(e, L"腹板高", s.webHeight);
    SetAttributeNumber(e, L"板厚", s.slabThickness);
    SetAttributeNumber(e, L"腰筋间距", s.sideBarSpacing);
    SetAttributeNumber(e, L"腰筋S1", s.sideBarS1);
    SetAttributeNumber(e, L"腰筋S2", s.sideBarS2);
    // The side bar takes two attributes here, its specification and, above, its spacing, unlike
    // the page, which shows both in one text.
    SetAttributeText(e, L"腰筋配筋", s.sideBarSpec.Format());
    SetAttributeText(e, L"构造锚固", s.constructionAnchorage);
    SetAttributeText(e, L"抗扭锚固", s.torsionAnchorage);
    SetAttributeText(e, L"腰筋弯钩", s.sideBarHook);
    SetAttributeText(e, L"L135弯钩", s.l135Hook);
    e->SetAttribute(L"LLG5D", OnOff(s.LLG5D(), L"启用", L"不启用"));
    SetAttributeNumber(e, L"折梁断开角度", s.foldedBreakAngle);
    SetAttributeNumber(e, L"断开伸到对面", s.breakToFarSide);
    SetAttributeText(e, L"折梁伸进锚固", s.foldedAnchorage);
    SetAttributeText(e, L"折梁弯钩最小值", s.foldedMinimumHook);
    SetAttributeText(e, L"拉钩", s.tieBar);
    e->SetAttribute(L"肢箍", OnOff(s.LegStirrupOption(), L"拉箍筋", L"拉主筋"));
    e->SetAttribute(L"拉钩1", OnOff(s.TieOption1(), L"拉箍筋", L"拉主筋"));
    SetAttributeNumber(e, L"LL箍筋保护层", s.llStirrupCover);
    // The words run against the option: "不启用" is written when it is on.
    e->SetAttribute(L"梁为支座不加密", OnOff(s.beamSupportNoDense != 0, L"不启用", L"启用"));
    SetAttributeNumber(e, L"顶层LL箍筋间距", s.topFloorLLStirrupSpacing);
    // The whole byte goes out as one number. It carries the two switches of pictures 109 and 165
    // as well as the cantilever style in the upper four bits.
    SetAttributeNumber(e, L"标签", s.label);
    SetAttributeNumber(e, L"内箍计算", s.innerStirrupMode);
    SetAttributeNumber(e, L"内箍加宽数", s.innerStirrupWidening);
    SetAttributeText(e, L"内箍取整", FormatByteList(s.innerStirrupRounding));
}

// Two kinds of text reading are mixed here on purpose of the format: ReadTextOr puts a given
// default in place of a missing attribute, ReadAttributeText leaves what the record already holds.
// Numbers and switches always get a value, so an attribute missing from the file can still change
// the record.
void ReadSection1(const XmlNode& e, int version, BeamSettings* s)
{
    using B = BeamSettings;
    s->width = ReadInt(e, L"宽", 1800);
    s->height = ReadInt(e, L"高", 1000);
    s->straightAnchorageExtra = ReadByte(e, L"直锚附加", 0);
    ReadTextOr(e, L"变截面锚固", L"Lae", B::kVariableSectionCapacity, &s->variableSectionAnchorage);
    s->SetReverseThreadEnds(ParseReverseThread(AttributeText(e, L"端部反丝", L"不启用", 64)));
    // The empty default can never equal the on word, so a missing attribute switches the option
    // off.
    s->SetFoundationBeamHook5D(ReadSwitch(e, L"基础梁箍口5D", L"", L"启用") ? 1 : 0);
    ReadAttributeText(e, L"面筋连接", B::kRuleCapacity, &s->topBarConnectionZone);
    ReadAttributeText(e, L"面筋连接偏", B::kRuleCapacity, &s->topBarConnectionOffset);
    s->barAngle = ReadByte(e, L"筋角", 15);
    ReadAttributeText(e, L"集中标注", B::kNotationCapacity, &s->sampleNotation);
    s->seismicGrade = ReadByte(e, L"抗震等级", 0);
    s->concreteGrade = ReadByte(e, L"混凝土强度", 0);
    s->rowIndent = ReadByte(e, L"各排缩进", 50);
    ReadAttributeText(e, L"搭接长度", B::kRuleCapacity, &s->lapLength);
    ReadAttributeText(e, L"通长筋搭接", B::kRuleCapacity, &s->throughBarLap);
    ReadAttributeText(e, L"架立筋搭接", B::kRuleCapacity, &s->erectionBarLap);
    s->projectingLength1 = ReadWord(e, L"甩筋长度1", 1000);
    s->projectingLength2 = ReadWord(e, L"甩筋长度2", 2000);
    ReadAttributeText(e, L"构造筋搭接", B::kRuleCapacity, &s->constructionLap);
    ReadAttributeText(e, L"抗扭筋搭接", B::kRuleCapacity, &s->torsionLap);
    s->webHeight = ReadWord(e, L"腹板高", 450);
    // A missing thickness reads as 0, whereas the page turns an entry that is too large into 200;
    // the two fallbacks are independent.
    s->slabThickness = ReadWord(e, L"板厚", 0);
    s->sideBarSpacing = ReadWord(e, L"腰筋间距", 200);
    s->sideBarS1 = ReadByte(e, L"腰筋S1", 0);
    s->sideBarS2 = ReadByte(e, L"腰筋S2", 0);
    {
        // Parsing goes into a local copy, so a text that ParseLetter rejects leaves the record's
        // bar unchanged, while a missing attribute is read as "C12".
        RebarSpec spec;
        if (RebarSpec::ParseLetter(AttributeText(e, L"腰筋配筋", L"C12", 64), &spec) != 0) s->sideBarSpec = spec;
    }
    ReadTextOr(e, L"构造锚固", L"15d", B::kRuleCapacity, &s->constructionAnchorage);
    ReadTextOr(e, L"抗扭锚固", L"lae", B::kRuleCapacity, &s->torsionAnchorage);
    ReadTextOr(e, L"腰筋弯钩", L"15d", B::kRuleCapacity, &s->sideBarHook);
    ReadAttributeText(e, L"L135弯钩", B::kShortCapacity, &s->l135Hook);
    s->SetLLG5D(ReadSwitch(e, L"LLG5D", L"", L"启用") ? 1 : 0);
    s->foldedBreakAngle = ReadByte(e, L"折梁断开角度", 150);
    // Any number other than 0 counts as on and is stored as 1, so -1 or 256 also gives 1.
    s->breakToFarSide = AttributeNumber(e, L"断开伸到对面", 0) != 0 ? 1 : 0;
    ReadTextOr(e, L"折梁伸进锚固", L"lae", B::kRuleCapacity, &s->foldedAnchorage);
    ReadTextOr(e, L"折梁弯钩最小值", L"20d", B::kRuleCapacity, &s->foldedMinimumHook);
    ReadAttributeText(e, L"拉钩", B::kTieBarCapacity, &s->tieBar);
    // ReadSwitch compares with the stirrup word; the default is the main-bar word, so a missing
    // attribute gives off for this option and the next.
    s->SetLegStirrupOption(ReadSwitch(e, L"肢箍", L"拉主筋", L"拉箍筋"));
    s->SetTieOption1(ReadSwitch(e, L"拉钩1", L"拉主筋", L"拉箍筋"));
    s->llStirrupCover = ReadByte(e, L"LL箍筋保护层", 30);
    // The sense is reversed as in the writer: "不启用" stores 1. A missing attribute also stores 1,
    // and any other word stores 0.
    s->beamSupportNoDense = ReadSwitch(e, L"梁为支座不加密", L"不启用", L"不启用") ? 1 : 0;
    s->topFloorLLStirrupSpacing = ReadByte(e, L"顶层LL箍筋间距", 100);
    // Restores the switches and the cantilever style together; a missing attribute clears all of
    // them.
    s->label = ReadByte(e, L"标签", 0);
    s->innerStirrupMode = ReadByte(e, L"内箍计算", 0);
    s->innerStirrupWidening = ReadByte(e, L"内箍加宽数", 0);
    // A missing list in a newer file is parsed from "10", giving the same result as the fixed list
    // of the older versions.
    if (version > 2) ParseByteList(&s->innerStirrupRounding, AttributeText(e, L"内箍取整", L"10", 400));
    // An empty list rounds as [10] does, and is not written: take it as the list it reads
    // back as.
    if (version <= 2 || s->innerStirrupRounding.empty()) s->innerStirrupRounding = {10};
}

// ---- 设置二 ----

void WriteSection2(const BeamSettings& s, XmlNode* root)
{
    // Paired with ReadSection2 by attribute name; the order of the attributes follows no rule that
    // the reader depends on, since it asks for each by name.
    XmlNode* e = root->AddChild(L"设置二");
    SetAttributeNumber(e, L"箍筋上下保护层", s.stirrupCoverTopBottom);
    SetAttributeNumber(e, L"箍筋左右保护层", s.stirrupCoverSides);
    SetAttributeNumber(e, L"梁端部保护层", s.beamEndCover);
    SetAttributeNumber(e, L"梁式承台端部保护层", s.pileCapEndCover);
    SetAttributeNumber(e, L"梁式承台侧边保护层", s.pileCapSideCover);
    SetAttributeText(e, L"保护层小值", s.coverSmall);
    SetAttributeText(e, L"保护层大值", s.coverLarge);
    SetAttributeText(e, L"吊筋平直段", s.hangerStraightPart);
    SetAttributeText(e, L"吊筋高度", s.hangerHeight);
    SetAttributeText(e, L"JL锚固", s.jlAnchorage);
    SetAttributeText(e, L"JL弯钩", s.jlHook);
    SetAttributeText(e, L"JL悬挑梁弯钩", s.jlCantileverHook);
    SetAttributeText(e, L"JL伸入长度上", s.jlExtensionTop);
    SetAttributeText(e, L"JL伸入长度下", s.jlExtensionBottom);
    SetAttributeText(e, L"L中高差上弯钩", s.lStepTopHook);
    SetAttributeText(e, L"KL中上弯钩", s.klMiddleTopHook);
    SetAttributeText(e, L"KL中下弯钩", s.klMiddleBottomHook);
    SetAttributeText(e, L"KL边上弯钩", s.klEndTopHook);
    SetAttributeText(e, L"KL边下弯钩", s.klEndBottomHook);
    SetAttributeText(e, L"WKL边上弯钩", s.wklEndTopHook);
    SetAttributeText(e, L"WKL中上弯钩", s.wklMiddleTopHook);
    SetAttributeText(e, L"WKL中下弯钩", s.wklMiddleBottomHook);
    SetAttributeText(e, L"KZL上弯钩", s.kzlTopHook);
    SetAttributeText(e, L"KZL下弯钩", s.kzlBottomHook);
    SetAttributeText(e, L"悬挑梁上弯钩", s.cantileverTopHook);
    SetAttributeText(e, L"悬挑梁上锚固", s.cantileverTopAnchorage);
    SetAttributeText(e, L"悬挑梁下锚固", s.cantileverBottomAnchorage);
    SetAttributeText(e, L"悬挑梁下锚固2", s.cantileverBottomAnchorage2);
    SetAttributeText(e, L"悬挑梁长度", s.cantileverLength);
    SetAttributeNumber(e, L"悬挑梁保护层", s.cantileverCover);
    SetAttributeText(e, L"L梁下锚固", s.lBottomAnchorage);
    SetAttributeText(e, L"第一排伸入长度", s.firstRowExtension);
    SetAttributeText(e, L"第二排伸入长度", s.secondRowExtension);
    SetAttributeText(e, L"L伸入长度", s.lExtension);
    // Stored as a number but written as a yes or no word, so a value other than 0 or 1 comes back
    // as 1.
    e->SetAttribute(L"L端", YesNoText(s.lEnd != 0));
    // Only the lowest bit is saved; the other bits of the byte never reach the file.
    e->SetAttribute(L"自动引用", OnOff((s.autoReference & 0x01) != 0, L"启用", L"不启用"));
}

void ReadSection2(const XmlNode& e, BeamSettings* s)
{
    using B = BeamSettings;
    // The covers are read as 16-bit numbers without a limit, while the cantilever cover further
    // down is cut to a byte.
    s->stirrupCoverTopBottom = ReadWord(e, L"箍筋上下保护层", 25);
    s->stirrupCoverSides = ReadWord(e, L"箍筋左右保护层", 25);
    s->beamEndCover = ReadWord(e, L"梁端部保护层", 25);
    s->pileCapEndCover = ReadWord(e, L"梁式承台端部保护层", 50);
    s->pileCapSideCover = ReadWord(e, L"梁式承台侧边保护层", 40);
    ReadAttributeText(e, L"保护层小值", B::kCoverCapacity, &s->coverSmall);
    ReadAttributeText(e, L"保护层大值", B::kCoverCapacity, &s->coverLarge);
    ReadAttributeText(e, L"吊筋平直段", B::kShortCapacity, &s->hangerStraightPart);
    ReadAttributeText(e, L"吊筋高度", B::kShortCapacity, &s->hangerHeight);
    ReadAttributeText(e, L"JL锚固", B::kShortCapacity, &s->jlAnchorage);
    ReadAttributeText(e, L"JL弯钩", B::kShortCapacity, &s->jlHook);
    ReadAttributeText(e, L"JL悬挑梁弯钩", B::kShortCapacity, &s->jlCantileverHook);
    ReadAttributeText(e, L"JL伸入长度上", B::kRuleCapacity, &s->jlExtensionTop);
    ReadAttributeText(e, L"JL伸入长度下", B::kRuleCapacity, &s->jlExtensionBottom);
    ReadTextOr(e, L"L中高差上弯钩", L"La", B::kRuleCapacity, &s->lStepTopHook);
    ReadAttributeText(e, L"KL中上弯钩", B::kRuleCapacity, &s->klMiddleTopHook);
    ReadAttributeText(e, L"KL中下弯钩", B::kRuleCapacity, &s->klMiddleBottomHook);
    ReadAttributeText(e, L"KL边上弯钩", B::kShortCapacity, &s->klEndTopHook);
    ReadAttributeText(e, L"KL边下弯钩", B::kShortCapacity, &s->klEndBottomHook);
    ReadAttributeText(e, L"WKL边上弯钩", B::kRuleCapacity, &s->wklEndTopHook);
    ReadAttributeText(e, L"WKL中上弯钩", B::kShortCapacity, &s->wklMiddleTopHook);
    ReadAttributeText(e, L"WKL中下弯钩", B::kShortCapacity, &s->wklMiddleBottomHook);
    ReadAttributeText(e, L"KZL上弯钩", B::kShortCapacity, &s->kzlTopHook);
    ReadAttributeText(e, L"KZL下弯钩", B::kShortCapacity, &s->kzlBottomHook);
    ReadAttributeText(e, L"悬挑梁上弯钩", B::kShortCapacity, &s->cantileverTopHook);
    ReadAttributeText(e, L"悬挑梁上锚固", B::kLongCapacity, &s->cantileverTopAnchorage);
    ReadAttributeText(e, L"悬挑梁下锚固", B::kLongCapacity, &s->cantileverBottomAnchorage);
    ReadAttributeText(e, L"悬挑梁下锚固2", B::kLongCapacity, &s->cantileverBottomAnchorage2);
    ReadAttributeText(e, L"悬挑梁长度", B::kLongCapacity, &s->cantileverLength);
    // A byte of the file, though the setting is held wider.
    s->cantileverCover = ReadByte(e, L"悬挑梁保护层", 25);
    ReadTextOr(e, L"L梁下锚固", L"12d", B::kLongCapacity, &s->lBottomAnchorage);
    ReadAttributeText(e, L"第一排伸入长度", B::kLongCapacity, &s->firstRowExtension);
    ReadAttributeText(e, L"第二排伸入长度", B::kLongCapacity, &s->secondRowExtension);
    ReadTextOr(e, L"L伸入长度", L"Ln/3", B::kLongCapacity, &s->lExtension);
    // A missing attribute means on here, unlike the automatic reference below, where it means off.
    s->lEnd = ReadSwitch(e, L"L端", L"是", L"是") ? 1 : 0;
    const bool autoReference = ReadSwitch(e, L"自动引用", L"", L"启用");
    // Replaces the lowest bit alone, because the file says nothing about the others: 0x06 becomes
    // 0x07 when the word is on and stays 0x06 when it is off.
    s->autoReference = static_cast<std::uint8_t>((s->autoReference & ~0x01) | (autoReference ? 1 : 0));
}

// ---- the smaller elements ----

void WriteColours(const BeamSettings& s, XmlNode* root)
{
    // Colours are written as plain decimal numbers, and the transparency shares their element.
    XmlNode* e = root->AddChild(L"颜色");
    SetAttributeNumber(e, L"默认", s.colorDefault);
    SetAttributeNumber(e, L"计算完成", s.colorComputed);
    SetAttributeNumber(e, L"引用", s.colorReferenced);
    SetAttributeNumber(e, L"错误", s.colorError);
    SetAttributeNumber(e, L"导出", s.colorExported);
    SetAttributeNumber(e, L"透明度", s.transparency);
}

void ReadColours(const XmlNode& e, BeamSettings* s)
{
    // These fallbacks serve an element that lacks single attributes; when the whole element is
    // absent, this function does not run and the record keeps its colours.
    s->colorDefault = ReadInt(e, L"默认", 65535);
    s->colorComputed = ReadInt(e, L"计算完成", 54528);
    s->colorReferenced = ReadInt(e, L"引用", 32768);
    s->colorError = ReadInt(e, L"错误", 5713097);
    s->colorExported = ReadInt(e, L"导出", 15893742);
    s->transparency = ReadByte(e, L"透明度", 50);
}

void WriteContinuity(const BeamSettings& s, XmlNode* root)
{
    XmlNode* e = root->AddChild(L"通断");
    // The three modes share one word list, so ThroughModeText and ParseThroughMode have to stay
    // inverse to each other for codes 0 to 2.
    e->SetAttribute(L"腰筋", ThroughModeText(s.Continuity(BeamSettings::kContinuitySide)));
    e->SetAttribute(L"非L梁底筋", ThroughModeText(s.Continuity(BeamSettings::kContinuityNonLBottom)));
    e->SetAttribute(L"L梁底筋", ThroughModeText(s.Continuity(BeamSettings::kContinuityLBottom)));
}

void ReadContinuity(const XmlNode& e, BeamSettings* s)
{
    s->SetContinuity(BeamSettings::kContinuitySide, ParseThroughMode(AttributeText(e, L"腰筋", L"自动", 64)));
    s->SetContinuity(BeamSettings::kContinuityNonLBottom,
                     ParseThroughMode(AttributeText(e, L"非L梁底筋", L"自动", 64)));
    // The default differs from the two above: a missing attribute means "断开" here. An unknown word
    // still gives the automatic mode, as ParseThroughMode does not see this default.
    s->SetContinuity(BeamSettings::kContinuityLBottom, ParseThroughMode(AttributeText(e, L"L梁底筋", L"断开", 64)));
}

void WriteJointZones(const BeamSettings& s, XmlNode* root)
{
    XmlNode* e = root->AddChild(L"接头分区");
    e->SetAttribute(L"面筋", OnOff(s.TopBarJointZoned(), L"分区", L"不分区"));
    e->SetAttribute(L"底筋", OnOff(s.BottomBarJointZoned(), L"分区", L"不分区"));
}

void ReadJointZones(const XmlNode& e, BeamSettings* s)
{
    // Both zones are on when their attributes are missing, and off for any word other than "分区".
    s->SetTopBarJointZoned(ReadSwitch(e, L"面筋", L"分区", L"分区"));
    s->SetBottomBarJointZoned(ReadSwitch(e, L"底筋", L"分区", L"分区"));
}

void WriteHaunch(const BeamSettings& s, XmlNode* root)
{
    XmlNode* e = root->AddChild(L"加腋筋");
    SetAttributeText(e, L"加密区", s.haunchDenseZone);
    e->SetAttribute(L"中间锚固方式", OnOff(s.HaunchMiddleThrough(), L"连通", L"不连通"));
    // The condition is negated, so "支座" is written while the option is off; ReadHaunch negates it
    // again.
    e->SetAttribute(L"底筋锚入方式", OnOff(!s.HaunchBottomIntoHaunch(), L"支座", L"加腋"));
}

void ReadHaunch(const XmlNode& e, int version, BeamSettings* s)
{
    // The words are read before the version is looked at, as both branches use them. Missing words
    // mean that the middle bars run through and that the bottom bars go into the haunch.
    const bool through = ReadSwitch(e, L"中间锚固方式", L"连通", L"连通");
    const bool intoSupport = ReadSwitch(e, L"底筋锚入方式", L"加腋", L"支座");
    if (version <= 3) {
        // The number held the option byte; the words can then only add to it. Only the two
        // switches of the byte are kept: nothing else of it is shown or saved again.
        const std::int64_t number = AttributeNumber(e, L"加密区", 0);
        // Masking drops every bit outside the two switches, so an odd number in the file cannot
        // set a flag that nothing shows.
        s->haunchFlags = static_cast<std::uint8_t>(number & (BeamSettings::kHaunchThrough | BeamSettings::kHaunchIntoSupport));
        // The same number also becomes the dense-zone text: an attribute of "3" gives the text "3"
        // besides supplying the flags.
        s->haunchDenseZone = CutText(std::to_wstring(number), BeamSettings::kRuleCapacity);
        // Set only when the word says so: a flag that came from the number is not cleared by the
        // opposite word. The next line treats the support word alike.
        if (through) s->SetHaunchMiddleThrough(true);
        if (intoSupport) s->SetHaunchBottomIntoHaunch(false);
        return;
    }
    // In newer files the attribute is free text, and the two words alone decide the switches, so
    // both are assigned whether on or off.
    ReadTextOr(e, L"加密区", L"0", BeamSettings::kRuleCapacity, &s->haunchDenseZone);
    s->SetHaunchMiddleThrough(through);
    s->SetHaunchBottomIntoHaunch(!intoSupport);
}

void WriteAnnounce(const BeamSettings& s, XmlNode* root)
{
    XmlNode* e = root->AddChild(L"播报");
    e->SetAttribute(L"工具", OnOff(s.AnnounceTools(), L"开", L"关"));
    e->SetAttribute(L"操作", OnOff(s.AnnounceOperations(), L"开", L"关"));
}

void ReadAnnounce(const XmlNode& e, BeamSettings* s)
{
    s->SetAnnounceTools(ReadSwitch(e, L"工具", L"开", L"开"));
    // Unlike the tool announcements, these are off when the attribute is missing.
    s->SetAnnounceOperations(ReadSwitch(e, L"操作", L"关", L"开"));
}

// Position 0 to 2 stands for parts 1 to 3 of the connection methods. IDs 7 to 9 of picture 220 use
// the same order, so reordering this list would attach the words to other bars.
constexpr const wchar_t* kSteelParts[3] = {L"面筋", L"底筋", L"腰筋"};

void WriteSteelColumn(const BeamSettings& s, XmlNode* root)
{
    XmlNode* e = root->AddChild(L"型钢柱");
    SetAttributeNumber(e, L"距离", s.steelColumnDistance);
    SetAttributeNumber(e, L"类型", s.SteelColumnType());
    SetAttributeText(e, L"弯钩", s.steelColumnHook);
    for (int part = 1; part <= 3; ++part)
        e->SetAttribute(kSteelParts[part - 1], OnOff(s.SteelColumnConnection(part), L"连接", L"断开"));
}

void ReadSteelColumn(const XmlNode& e, BeamSettings* s)
{
    s->steelColumnDistance = ReadByte(e, L"距离", 10);
    // The mask keeps the lowest three bits and makes a negative or large number harmless to them:
    // 9 becomes 1.
    s->SetSteelColumnType(static_cast<int>(AttributeNumber(e, L"类型", 0) & 0x07));
    ReadAttributeText(e, L"弯钩", BeamSettings::kLongCapacity, &s->steelColumnHook);
    // Older files named the type in the hook text.
    if (!s->steelColumnHook.empty() && (s->steelColumnHook[0] == L'套' || s->steelColumnHook[0] == L'机')) {
        // Overrides the type just read from the number, so it has to come after it. "套" gives type
        // 3 and "机" type 2.
        s->SetSteelColumnType(s->steelColumnHook[0] == L'套' ? 3 : 2);
        // The text named a type and is no length, so the hook gets a usable rule in its place.
        s->steelColumnHook = L"15d";
    }
    for (int part = 1; part <= 3; ++part) {
        const bool connected = ReadSwitch(e, kSteelParts[part - 1], L"断开", L"连接");
        // The record offers a toggle here, so it is flipped only where its state differs from the
        // file. Toggling without the comparison would turn a connection that is already right into
        // its opposite.
        if (connected != s->SteelColumnConnection(part)) s->ToggleSteelColumnConnection(part);
    }
}

void WritePads(const BeamSettings& s, XmlNode* root)
{
    XmlNode* e = root->AddChild(L"垫铁");
    // A spacing of 0 is written as the number 0; the word that picture 224 shows for it never
    // enters the file.
    SetAttributeNumber(e, L"面起步距", s.padTopStart);
    SetAttributeNumber(e, L"面间距", s.padTopSpacing);
    SetAttributeNumber(e, L"底起步距", s.padBottomStart);
    SetAttributeNumber(e, L"底间距", s.padBottomSpacing);
    SetAttributeText(e, L"长度", s.padLength);
    SetAttributeText(e, L"规格", s.padSpec);
    e->SetAttribute(L"计算", OnOff(s.PadCalculate(), L"计算", L"不计算"));
    e->SetAttribute(L"取整", OnOff(s.PadRoundUp(), L"向上取整", L"四舍五入"));
}

void ReadPads(const XmlNode& e, BeamSettings* s)
{
    // The 0 of a saved spacing is a real value and is kept; 1500 is used only when the attribute
    // is absent.
    s->padTopStart = ReadWord(e, L"面起步距", 300);
    s->padTopSpacing = ReadWord(e, L"面间距", 1500);
    s->padBottomStart = ReadWord(e, L"底起步距", 300);
    s->padBottomSpacing = ReadWord(e, L"底间距", 1500);
    ReadTextOr(e, L"长度", L"W-25", BeamSettings::kRuleCapacity, &s->padLength);
    ReadTextOr(e, L"规格", L"C25", BeamSettings::kShortCapacity, &s->padSpec);
    s->SetPadCalculate(ReadSwitch(e, L"计算", L"计算", L"计算"));
    s->SetPadRoundUp(ReadSwitch(e, L"取整", L"向上取整", L"向上取整"));
}

template <typename Table>
void WriteWrapped(const Table& table, const wchar_t* wrapper, XmlNode* root)
{
    // The table writes its own element inside the wrapper. The wrapper's name tells the tables
    // apart, since both side-bar tables use the same inner element.
    table.WriteXml(root->AddChild(wrapper));
}

template <typename Table>
void ReadWrapped(const XmlNode& wrapper, Table* table)
{
    // Only the first child is read, whatever its name. A wrapper without one leaves the table with
    // the rows it had.
    if (const XmlNode* inner = wrapper.Child(0)) table->ReadXml(*inner);
}

void Report(const wchar_t* text)
{
    // Without an application object the text is dropped silently, so callers must not rely on it
    // as the only sign of failure.
    if (sys::Application* app = sys::AppInstance()) app->ShowMessage(text, L"梁设置", MB_OK | MB_ICONWARNING);
}

} // namespace

// Fills an empty root with the whole file content; nothing is written to disk here. Each element
// added needs a handler of the same name in ReadBeamSettingsTree, or its settings are lost on the
// next load.
void WriteBeamSettingsTree(const BeamSettings& s, const FloorBeamSettingsStore& floors, BeamRuleHost& host,
                           XmlNode* root)
{
    root->SetName(L"梁设置");
    // The record's own version is written, and the reader chooses its rules by this number.
    SetAttributeNumber(root, L"version", s.version);
    WriteSection1(s, root);
    WriteSection2(s, root);
    s.hangerBars.Write(root);
    s.rawMaterialTable.WriteXml(root);
    WriteColours(s, root);
    WriteContinuity(s, root);
    WriteJointZones(s, root);
    WriteHaunch(s, root);
    WriteAnnounce(s, root);
    WriteSteelColumn(s, root);
    WriteLayerNames(root, L"梁线图层", s.beamLineLayers);
    WriteLayerNames(root, L"引线图层", s.leaderLineLayers);
    WriteLayerNames(root, L"吊筋图层", s.hangerMarkLayers);
    WritePads(s, root);
    WriteWrapped(s.sideBarTable, L"腰筋表", root);
    WriteWrapped(s.llSideBarTable, L"LL腰筋表", root);
    WriteWrapped(s.stirrupTable, L"箍筋表", root);
    for (const auto& [floorId, record] : floors.Records()) {
        std::wstring name;
        // A floor whose name the host cannot give is left out of the file, but its record stays in
        // the store in memory.
        if (host.FloorName(floorId, &name)) record.Write(root, floorId, name);
    }
}

// Works over the given objects and resets nothing itself. An element that is absent leaves its
// settings as they were and the layer lists are appended to, so the caller has to pass a freshly
// reset record.
void ReadBeamSettingsTree(const XmlNode& root, BeamSettings* s, FloorBeamSettingsStore* floors)
{
    // A missing version falls back to the record's own. The number is kept in a local and handed
    // to the handlers that depend on it; the record's version is not changed.
    const int version = static_cast<int>(AttributeNumber(root, L"version", s->version));
    sys::ReadSettingsChildren(
        root, {
                  {L"设置一", [s, version](const XmlNode& e) { ReadSection1(e, version, s); }},
                  {L"设置二", [s](const XmlNode& e) { ReadSection2(e, s); }},
                  {L"梁口吊筋", [s](const XmlNode& e) { s->hangerBars.Read(e); }},
                  {L"原材表", [s, version](const XmlNode& e) { s->rawMaterialTable.ReadXml(e, version); }},
                  {L"颜色", [s](const XmlNode& e) { ReadColours(e, s); }},
                  {L"接头分区", [s](const XmlNode& e) { ReadJointZones(e, s); }},
                  {L"播报", [s](const XmlNode& e) { ReadAnnounce(e, s); }},
                  {L"型钢柱", [s](const XmlNode& e) { ReadSteelColumn(e, s); }},
                  {L"通断", [s](const XmlNode& e) { ReadContinuity(e, s); }},
                  {L"加腋筋", [s, version](const XmlNode& e) { ReadHaunch(e, version, s); }},
                  {L"垫铁", [s](const XmlNode& e) { ReadPads(e, s); }},
                  {L"梁线图层", [s](const XmlNode& e) { ReadLayerNames(e, &s->beamLineLayers); }},
                  {L"引线图层", [s](const XmlNode& e) { ReadLayerNames(e, &s->leaderLineLayers); }},
                  {L"吊筋图层", [s](const XmlNode& e) { ReadLayerNames(e, &s->hangerMarkLayers); }},
                  {L"腰筋表", [s](const XmlNode& e) { ReadWrapped(e, &s->sideBarTable); }},
                  {L"LL腰筋表", [s](const XmlNode& e) { ReadWrapped(e, &s->llSideBarTable); }},
                  {L"箍筋表", [s](const XmlNode& e) { ReadWrapped(e, &s->stirrupTable); }},
                  {L"楼层",
                   [floors](const XmlNode& e) {
                       // Each element starts from a new record with its defaults, so nothing
                       // carries over from the floor read before it.
                       FloorBeamSettings record;
                       const std::uint64_t floorId = record.Read(e);
                       floors->Replace(floorId, record);
                   }},
              });
}

// Builds the complete tree in memory before touching the file. False means an empty path or a
// failed write; no message is shown here, which is left to the caller.
bool SaveBeamSettingsFile(const std::wstring& path, const BeamSettings& settings, const FloorBeamSettingsStore& floors,
                          BeamRuleHost& host)
{
    if (path.empty()) return false;
    XmlNode root;
    WriteBeamSettingsTree(settings, floors, host, &root);
    return root.SaveFile(path.c_str());
}

// Every result other than kLoaded returns before the tree is read, so the settings and floor
// records passed in are then unchanged.
SettingsLoad LoadBeamSettingsFile(const std::wstring& path, BeamSettings* settings, FloorBeamSettingsStore* floors)
{
    // An empty path is treated like a project that has no settings file yet.
    if (path.empty()) return SettingsLoad::kMissing;
    XmlNode root;
    // Settings take the copied road of damaged files (damaged_file.h): the next save writes the
    // settings in memory over the file, so a damaged one goes aside as "梁设置.xml.damaged" at
    // once, told with the reason; where that cannot be done it is kept from the saves.
    switch (sys::ReadProjectSettingsFile(path, root)) {
    case sys::SettingsFileRead::kMissing:
        return SettingsLoad::kMissing;
    case sys::SettingsFileRead::kUnreadable:
        return SettingsLoad::kUnreadable;
    case sys::SettingsFileRead::kDamaged:
        return SettingsLoad::kDamaged;
    case sys::SettingsFileRead::kLoaded:
        break;
    }
    // Reached only with a tree that was read completely from the file.
    ReadBeamSettingsTree(root, settings, floors);
    return SettingsLoad::kLoaded;
}

// False has two meanings: the file was held back, or the write failed. `kept` tells them apart,
// but it is only ever set to true here, so the caller has to start it at false.
bool SaveBeamSettings(bool* kept)
{
    const std::wstring path = SettingsXmlPath(L"梁设置", nullptr);
    // A file not read when the project opened (told then) is replaced only where the user
    // applied a settings page and, asked now, chose so.
    if (!path.empty() && !sys::MayReplaceKeptFile(path.c_str(), nullptr, 0)) {
        // No warning is shown on this way out, because holding the file back is not a failed
        // write.
        if (kept != nullptr) *kept = true;
        return false;
    }
    const bool saved = SaveBeamSettingsFile(path, ModuleBeamSettings(), FloorBeamSettingsOfModule(), RuleHost());
    // An empty path also ends here: it skips the question above, fails in SaveBeamSettingsFile and
    // is reported like any other failure.
    if (!saved) Report((L"梁设置保存失败，请检查工程文件夹是否可写。\n" + path).c_str());
    return saved;
}

// Reads straight into the module's settings and floor records, so both must have been reset before
// the call. The result tells the caller whether they now come from the file or still hold what
// they held before.
SettingsLoad LoadBeamSettings(const wchar_t* projectFolder)
{
    const std::wstring path = SettingsXmlPath(L"梁设置", projectFolder);
    // The settings in memory stand for the file only after a load that read it or found
    // none: this load decides anew, and until the next one an unreadable file is kept from
    // the saves.
    if (!path.empty()) sys::ReplaceKeptFile(path.c_str());
    return LoadBeamSettingsFile(path, &ModuleBeamSettings(), &FloorBeamSettingsOfModule());
}

} // namespace korvath
