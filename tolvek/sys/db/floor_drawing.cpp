// An imported floor drawing: its entries, placement, drawing and layer switches.
#include "tolvek/sys/db/floor_drawing.h"

#include <algorithm>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/draw/world_draw.h"

namespace sys {

// Owns the entities of an imported drawing and decides through per-entry flags which of them are
// shown. Drawing and the Offset matrix use the same shift, which brings the insertion point to the
// origin. HideLayer and FilterLayers only change flags, so hidden entities stay in the list and
// can be shown again. Both answer whether something changed for the viewer.
FloorDrawing::~FloorDrawing() {
    Clear();
}

void FloorDrawing::Clear() {
    entries_.clear();
}

void FloorDrawing::Append(std::unique_ptr<CadEntity> entity) {
    if (entity) entries_.push_back({0, std::move(entity)});
}

std::int32_t FloorDrawing::Count() const {
    return static_cast<std::int32_t>(entries_.size());
}

// Count includes hidden entries, so a caller walking the list must expect null for an index within
// range.
CadEntity* FloorDrawing::At(std::int32_t n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= entries_.size()) return nullptr;
    const CadEntry& entry = entries_[static_cast<std::size_t>(n)];
    return entry.IsVisible() ? entry.entity.get() : nullptr;
}

Matrix44 FloorDrawing::Offset() const {
    return Matrix44::Translation(-insertion_.x, -insertion_.y, 0.0);
}

void FloorDrawing::Draw(WorldDraw* draw) const {
    draw->PushMatrix();
    draw->Translate(-insertion_.x, -insertion_.y, 0.0);
    for (const CadEntry& entry : entries_) {
        if (!entry.entity || !entry.IsVisible()) continue;
        // Red is the lowest byte: 0x0000FF gives red 255, green 0, blue 0.
        const auto color = static_cast<std::uint32_t>(entry.entity->Color());
        draw->SetColor(static_cast<std::uint8_t>(color & 0xFF),
                       static_cast<std::uint8_t>((color >> 8) & 0xFF),
                       static_cast<std::uint8_t>((color >> 16) & 0xFF));
        entry.entity->Draw(draw);
    }
    draw->PopMatrix();
}

bool FloorDrawing::HideLayer(const wchar_t* layer) {
    bool changed = false;
    for (CadEntry& entry : entries_) {
        std::int32_t flags = entry.flags;
        // A null layer switches every layer back on.
        if (!layer)
            flags &= ~kCadEntryLayerOff;
        else if (entry.entity && lstrcmpiW(entry.entity->LayerName().c_str(), layer) == 0)
            flags |= kCadEntryLayerOff;
        if (flags == entry.flags) continue;
        entry.flags = flags;
        // An entry that is also hidden by kCadEntryHidden looks the same either way, so it does
        // not count as a change.
        if ((flags & kCadEntryHidden) == 0) changed = true;
    }
    return changed;
}

bool FloorDrawing::LayerListHas(const std::vector<std::wstring>& layers, const CadEntry& entry) {
    if (!entry.entity) return false;
    // Names must match exactly here, whereas HideLayer ignores case.
    return std::find(layers.begin(), layers.end(), entry.entity->LayerName()) != layers.end();
}

// Mode 1 shows only the listed layers, -1 hides them and leaves other entries alone, and any other
// value shows everything again. Flags are assigned whole, so a layer switched off by HideLayer
// comes back when mode 1 lists it.
bool FloorDrawing::FilterLayers(const std::vector<std::wstring>& layers, int mode) {
    bool changed = false;
    for (CadEntry& entry : entries_) {
        if (mode == 1) {
            entry.flags = LayerListHas(layers, entry) ? 0 : kCadEntryHidden;
        } else if (mode == -1) {
            if (LayerListHas(layers, entry)) entry.flags = kCadEntryHidden;
        } else if ((entry.flags & (kCadEntryHidden | kCadEntryLayerOff)) != 0) {
            entry.flags = 0;
            changed = true;
        }
    }
    return mode == 1 || mode == -1 || changed;
}

std::unique_ptr<FloorDrawing> FloorDrawing::Copy() const {
    auto copy = std::make_unique<FloorDrawing>();
    copy->name_ = name_;
    copy->insertion_ = insertion_;
    for (const CadEntry& entry : entries_) {
        if (!entry.entity) continue;
        std::unique_ptr<CadEntity> entity(entry.entity->Clone(nullptr));
        // The copy keeps hidden and layer-off states but starts with nothing selected; an entity
        // whose Clone answers null is left out.
        if (entity) copy->entries_.push_back({entry.flags & ~kCadEntrySelected, std::move(entity)});
    }
    return copy;
}

} // namespace sys
