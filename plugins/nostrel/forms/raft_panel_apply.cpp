/*
 * Hands the raft panel's box texts to the raft, pit or pier being drawn, and puts texts picked in
 * the drawing back into the boxes. The texts pass to the members as they stand, only cut to
 * length, so parsing is left to the members' own setters. Naming a member also changes the
 * settings, because the advanced pattern is stored back for the next one. A picked text is first
 * rewritten for its target and only then stored, so a refused pick leaves the settings untouched.
 */
#include "plugins/nostrel/forms/raft_panel_apply.h"

#include "plugins/nostrel/calc/raft_number_pattern.h"
#include "plugins/nostrel/forms/raft_panel_edit_check.h"
#include "plugins/nostrel/forms/raft_panel_settings.h"
#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace nostrel {

namespace {

constexpr std::size_t kNameText = 254;
constexpr std::size_t kBarText = 255;

// A shorter text, even an empty one, comes back whole, since substr from 0 does not throw.
std::wstring Cut(const std::wstring& text, std::size_t n) {
    return text.substr(0, n);
}

// A thickness or depth picked from the drawing: a negative number counts as 0, and 0 is refused
// with what was picked, the box keeping its own.
std::optional<std::wstring> PickedSize(const wchar_t* box, const wchar_t* text, std::wstring* said) {
    // "700.9" gives 700, while "-300" and "h=700" fail the test below and are refused.
    const int size = sys::ReadTypedWhole(text);
    if (size > 0) return std::to_wstring(size);
    if (said) *said = std::wstring(box) + L" “" + text + L"” 不是大于 0 的数，未填入";
    return std::nullopt;
}

} // namespace

void ApplyRaftSettings(RaftPanelSettings& s, ZrdRaft& raft) {
    std::wstring pattern = Cut(s.raftName, kNameText);
    // The call advances the pattern in place: "B1+" returns "B1" and leaves "B2+", which must go
    // back into the box or the next raft would repeat the name.
    const std::wstring name = ExpandAutoNumber(pattern);
    s.raftName = pattern;
    raft.SetBasicParams(name.c_str(), Cut(s.raftTopBars, kBarText).c_str(), Cut(s.raftMiddleBars, kBarText).c_str(),
                        Cut(s.raftBottomBars, kBarText).c_str(), Cut(s.raftElevation, kNameText).c_str(),
                        Cut(s.raftThickness, kNameText).c_str());
}

void ApplyRaftBand(const RaftPanelSettings& s, ZrdRaft& raft) {
    raft.SetBand(Cut(s.raftElevation, kNameText).c_str(), Cut(s.raftThickness, kNameText).c_str());
}

void ApplyPitPage(RaftPanelSettings& s, ZrdCatch& pit) {
    std::wstring pattern = Cut(s.pitName, kBarText);
    const std::wstring name = ExpandAutoNumber(pattern);
    s.pitName = pattern;
    pit.SetupFromForm(name.c_str(), Cut(s.pitMouthBars, kBarText).c_str(), Cut(s.pitBottomBars, kBarText).c_str(),
                      Cut(s.pitAngle, kBarText).c_str(), Cut(s.pitDepth, kBarText).c_str());
}

void ApplyPierTemplate(RaftPanelSettings& s, ZrdZD& pier, bool numbering) {
    // The colour goes into the template before the copy, so that cloning does not recolour the
    // pier; the template keeps this colour afterwards.
    s.pierTemplate.SetColor(pier.DisplayColor());
    // Place and axes too: the placing command keeps the pier's own around the numbered copy.
    s.pierTemplate.Clone(&pier);
    if (!numbering) return;
    // Numbering comes after the clone, which would otherwise overwrite the pier's new name.
    std::wstring pattern = Cut(s.pierTemplate.number, kBarText);
    const std::wstring name = ExpandAutoNumber(pattern);
    s.pierTemplate.number = pattern;
    pier.number = name;
}

std::optional<std::wstring> RewritePickedText(PickTarget target, const wchar_t* text, std::wstring* said) {
    if (said) said->clear();
    if (text == nullptr) return std::nullopt;
    switch (target) {
    case PickTarget::kRaftThickness:
        return PickedSize(L"板厚", text, said);
    case PickTarget::kPitDepth:
        return PickedSize(L"坑深", text, said);
    case PickTarget::kRaftElevation:
        // Zero is a valid elevation, so a text without a number is not refused: "标高" puts "0" in
        // the box.
        return std::to_wstring(sys::ReadTypedWhole(text));
    case PickTarget::kAddBarSpec: {
        const sys::RebarAltSpacingSpec spec = sys::RebarAltSpacingSpec::FromText(text);
        if (!IsValidAltSpec(spec)) return std::nullopt;
        // Equal sides are written as one notation, so "C10/8@150" stays single.
        return FormatSpecPair(spec, spec);
    }
    case PickTarget::kRaftTopBars:
    case PickTarget::kRaftMiddleBars:
    case PickTarget::kRaftBottomBars:
    case PickTarget::kPitBottomBars:
    case PickTarget::kPitMouthBars:
        // Unlike the case above, a text without a notation still gives a result: "none" empties
        // the box.
        return CheckBarPairText(text);
    case PickTarget::kNone:
        break;
    }
    return std::nullopt;
}

std::wstring ApplyPickedText(RaftPanelSettings& s, PickTarget target, const wchar_t* text) {
    std::wstring said;
    const std::optional<std::wstring> rewritten = RewritePickedText(target, text, &said);
    // Covers silent refusals too, where the returned text is empty.
    if (!rewritten) return said;
    std::wstring* box = nullptr;
    switch (target) {
    case PickTarget::kRaftThickness: box = &s.raftThickness; break;
    case PickTarget::kRaftElevation: box = &s.raftElevation; break;
    case PickTarget::kRaftTopBars: box = &s.raftTopBars; break;
    case PickTarget::kRaftMiddleBars: box = &s.raftMiddleBars; break;
    case PickTarget::kRaftBottomBars: box = &s.raftBottomBars; break;
    case PickTarget::kAddBarSpec: box = &s.addBarSpec; break;
    case PickTarget::kPitDepth: box = &s.pitDepth; break;
    case PickTarget::kPitBottomBars: box = &s.pitBottomBars; break;
    case PickTarget::kPitMouthBars: box = &s.pitMouthBars; break;
    // The rewrite has already returned nothing for this target. Each new target needs a case in
    // both switches, or box stays null here.
    case PickTarget::kNone: return said;
    }
    *box = *rewritten;
    return said;
}

} // namespace nostrel
