// Typing over the drawn piece and joint texts of a representative bar: lengths that the last
// piece balances against the bar and the stock length, inserted joints, joint kinds, marks.
#include <cmath>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/end_texts.h"
#include "plugins/gravik/bars/segment_edits.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/slab_texts.h"
#include "tolvek/sys/app/application.h"

namespace gravik {

namespace {

// SetTextField takes a key apart and sends the typed text to the joint or the piece editor of one
// of the two lists. The low 16 bits are the index, the next byte is the list, 1 or 2, and one bit
// above them tells a joint from a piece. The editors change the list in place, and
// RebalanceSegments then fits the last piece to the bar length, except after an inserted or
// removed joint, which keeps the covered length by itself.
constexpr int kGroup1 = 65536;
// This is bit 24, just above the list byte: 16777216 + 2 * 65536 + 3 = 16908291 is joint 3 of list
// 2.
constexpr int kZsteelSegmentEditsJointBit = 16777216;

bool Contains(const std::wstring& text, const wchar_t* part) { return text.find(part) != std::wstring::npos; }

void RemoveJoint(std::vector<ZSteelSegment>& list, int index) {
    // With one piece there is no joint between pieces to remove, so the whole split is dropped.
    if (list.size() <= 1) {
        list.clear();
        return;
    }
    if (index < 0 || index + 1 >= static_cast<int>(list.size())) return;
    // The two pieces overlap by the lap, which must count once: 9000 and 4000 with a lap of 500
    // become 12500. The later piece survives and keeps its own joint to the next one.
    list[index + 1].length += list[index].length - list[index].lapLength;
    list.erase(list.begin() + index);
}

} // namespace

int ParseJointKind(const std::wstring& text) {
    if (Contains(text, L"套")) return 1;
    if (Contains(text, L"反")) return 2;
    if (Contains(text, L"对")) return 3;
    if (Contains(text, L"单")) return 4;
    if (Contains(text, L"双")) return 5;
    if (Contains(text, L"机")) return 6;
    return 0;
}

void InsertJoint(int joint, int lap, bool marked, std::vector<ZSteelSegment>& list, int index, int cut) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    if (cut >= list[index].length) {
        if (sys::Application* app = Host()) app->ShowPrompt(L"!加接头输入的长度不能大于本段长度");
        return;
    }
    // The new piece goes in front with length cut, and the old one keeps the rest plus the lap.
    // Cutting 9000 at 4000 with a lap of 500 gives 4000 and 5500, which still cover 9000. The old
    // piece keeps its joint to the next.
    list[index].length += lap - cut;
    list.insert(list.begin() + index, ZSteelSegment{joint, lap, cut, 0, marked});
}

void RebalanceSegments(std::vector<ZSteelSegment>& list, sys::GradeDiameter bar, int total, int index, bool exact,
                       int value) {
    if (index >= 0 && index < static_cast<int>(list.size())) {
        // A typed 0 removes the piece. An exact value changes this piece alone and leaves the
        // balance to the last one; otherwise the next piece takes the difference, so 6000 and 6000
        // with 5000 typed become 5000 and 7000. An index of -1 skips all this and only balances.
        if (value == 0) {
            list.erase(list.begin() + index);
        } else if (exact) {
            list[index].length = value;
        } else {
            const int old = list[index].length;
            list[index].length = value;
            if (index + 1 < static_cast<int>(list.size())) list[index + 1].length += old - value;
        }
    }
    const std::int32_t stock = StockBarLength(bar);
    // Every pass either ends, drops a piece or appends a stock piece that the remainder then
    // shrinks; a stock length that could never cover the bar would append without end.
    for (int guard = 0; !list.empty() && guard < 100000; ++guard) {
        long long covered = 0;
        // Each lap is counted in two pieces and so taken off once; the lap of the last piece joins
        // nothing and is left out.
        for (std::size_t i = 0; i < list.size(); ++i) covered += list[i].length - (i > 0 ? list[i - 1].lapLength : 0);
        ZSteelSegment& last = list.back();
        if (last.length2 == last.length) last.length2 = 0;
        const long long grown = last.length + (static_cast<long long>(total) - covered);
        last.length = static_cast<std::int32_t>(grown > INT32_MAX ? INT32_MAX : grown < INT32_MIN ? INT32_MIN : grown);
        if (last.length >= 30) {
            // The last piece may exceed the stock length by up to 29 mm. Beyond that it is cut to
            // stock and another stock piece follows, which the next pass shrinks: with stock 9000
            // and lap 500, a last piece of 10000 becomes 9000 and 1500.
            if (last.length < static_cast<long long>(stock) + 30 || stock <= last.lapLength) return;
            last.length = stock;
            const ZSteelSegment next{last.joint, last.lapLength, stock, 0, false};
            list.push_back(next);
        } else {
            // A last piece under 30 mm is dropped, and the next pass gives its share to the one
            // before.
            list.pop_back();
        }
    }
}

void ZSteel::SetTextField(int key, const wchar_t* typed, int) {
    const int group = (key >> 16) & 0xFF;
    if (group != 1 && group != 2) return;
    const std::wstring text = typed != nullptr ? typed : L"";
    if (key & kZsteelSegmentEditsJointBit) EditJointText(key & 0xFFFF, text, group);
    else EditSegmentText(key & 0xFFFF, text, group);
}

void ZSteel::EditJointText(int index, const std::wstring& text, int group) {
    std::vector<ZSteelSegment>& list = Segments(group);
    if (text.empty() || text[0] == L'-') {
        RemoveJoint(list, index);
        return;
    }
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    if (text[0] == L'f') {
        // A leading f sets the mark and a leading e clears it; the kind, lap and lengths stay as
        // they are.
        list[index].marked = true;
        return;
    }
    if (text[0] == L'e') {
        list[index].marked = false;
        return;
    }
    list[index].joint = ParseJointKind(text);
    list[index].lapLength = ParseIntegerText(text);
    RebalanceSegments(list, spec.Spec(), WholeMm((firstEnd - firstStart).Length() + 0.501), -1, false, 0);
}

void ZSteel::EditSegmentText(int index, const std::wstring& text, int group) {
    std::vector<ZSteelSegment>& list = Segments(group);
    if (text.size() < 2) return;
    // Three forms are told apart: a plain number shares its change with the next piece, a leading
    // + sets the piece exactly, and a + further in cuts the piece and may name the joint after it.
    if (text[0] != L'+' && !IsIntegerText(text)) {
        const std::size_t plus = text.find(L'+');
        // At least three characters must stand before the +, so 400+ is taken and 40+ is ignored.
        if (plus == std::wstring::npos || plus < 1 || plus > 9999 || plus <= 2) return;
        if (index < 0 || index >= static_cast<int>(list.size())) return;
        const std::vector<std::wstring> parts = SplitText(text, L'+');
        const int cut = ParseIntegerText(parts[0]);
        const std::wstring joint = parts.size() > 1 ? parts[1] : L"";
        int kind = 0, lap = 0;
        bool marked = false;
        if (!joint.empty()) {
            kind = ParseJointKind(joint);
            lap = ParseIntegerText(joint);
            marked = Contains(joint, L"f") || Contains(joint, L"F");
        } else {
            // Without a joint text the new joint copies the one before this piece, or the first
            // piece's own joint at index 0.
            const ZSteelSegment& before = list[index > 0 ? index - 1 : 0];
            kind = before.joint;
            lap = before.lapLength;
        }
        InsertJoint(kind, lap, marked, list, index, cut);
        return;
    }
    const int value = ParseIntegerText(text);
    // List 2 uses offsets 2 and 3, list 1 uses 0 and 1. The start offset is subtracted and the end
    // offset added: with -100 and 200 a bar of 10000 counts as about 10300.
    const int first = group == 2 ? 2 : 0;
    const int total =
        WholeMm((firstEnd - firstStart).Length() + 0.501 - endOffsets[first] + endOffsets[first + 1]);
    RebalanceSegments(list, spec.Spec(), total, index, text[0] == L'+', value);
}

} // namespace gravik
