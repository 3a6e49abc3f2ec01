#include "plugins/pellimor/layout/zhu_zjpbt.h"

#include <string>
#include <vector>

#include "plugins/pellimor/layout/czong_jin_pai_bu_tu.h"

namespace pellimor {

sys::QuickDraw::IShape* Zhu_Zjpbt::Clone(IShape* target) {
    Zhu_Zjpbt* out = target != nullptr ? dynamic_cast<Zhu_Zjpbt*>(target) : new Zhu_Zjpbt;
    if (out != nullptr) out->CopyFrom(*this);
    return out;
}

void Zhu_Zjpbt::CopyFrom(const Zhu_Zjpbt& other) {
    if (&other == this) return;
    x = other.x;
    canvas = other.canvas;
    segments = other.segments;
}

void Zhu_Zjpbt::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) { DrawBarsWithContext(renderer, highlighted); }

void Zhu_Zjpbt::SetText(std::uint64_t tag, const wchar_t* text, unsigned length, sys::QuickDraw* on) {
    const std::wstring typed(text != nullptr ? std::wstring(text, length) : std::wstring());
    auto* layout = dynamic_cast<CZongJinPaiBuTu*>(on);
    // An edit with '=' reaches every stack of the canvas; without a canvas only this one.
    std::vector<Zhu_Zjpbt*> stacks = layout != nullptr ? layout->Stacks() : std::vector<Zhu_Zjpbt*>{};
    std::size_t self = stacks.size();
    for (std::size_t i = 0; i < stacks.size(); ++i)
        if (stacks[i] == this) self = i;
    if (self == stacks.size()) {
        stacks = {this};
        self = 0;
    }
    std::vector<ZjpbtSegmentList> lists;
    lists.reserve(stacks.size());
    for (const Zhu_Zjpbt* s : stacks) lists.push_back(s->segments);
    std::vector<char> touched(stacks.size(), 0);
    if (on != nullptr) on->BeginRecord();
    if (layout != nullptr) ++layout->changeCount;
    const int field = tag > 1000000 ? -1 : static_cast<int>(tag);
    ApplyZjpbtEdit(lists, self, field, typed, [&](std::size_t i) {
        if (touched[i]) return;
        touched[i] = 1;
        if (on != nullptr) on->RecordModify(stacks[i]);
    });
    for (std::size_t i = 0; i < stacks.size(); ++i)
        if (touched[i]) stacks[i]->segments = std::move(lists[i]);
    if (on != nullptr) on->EndRecord();
}

} // namespace pellimor
