/*
 * Keeps stroked texts in a flat array of entries, with an open-addressed table of slots to find
 * them by hash. Get builds a key on the caller's text without copying it and looks it up with
 * Find. On a miss it has the style stroke into scratch_ through StrokeRecorder, or takes the box
 * from the source cache, and copies the result into a new entry if there is room. StartFrame
 * advances the clock that lastFrame is measured by and drops idle entries; Index must then rebuild
 * the slots, since they hold positions in the array.
 */
#include "tolvek/sys/gl/text_stroke_cache.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>

#include "tolvek/sys/shx/text_type.h"

namespace sys {

namespace {

// The style reads no more of a text than this.
constexpr std::size_t kMaxUnits = 65536;

// The strokes as the style sends them, each a strip; a stroke that never left its first point
// draws nothing as a line strip and is not kept.
class StrokeRecorder final : public ShxDraw {
public:
    explicit StrokeRecorder(TextStrokeCache::Strokes& out) : out_(out) {}
    void BeginStroke(float x, float y) override {
        // A begin may follow a stroke that got no end. The lone point must go before the new start
        // is pushed, since only the last strip is examined.
        DropLonePoint();
        out_.starts.push_back(static_cast<std::uint32_t>(out_.Points()));
        Add(x, y);
    }
    void EndStroke() override { DropLonePoint(); }
    void LineTo(float x, float y) override {
        if (!out_.starts.empty()) Add(x, y);
    }
    void Finish() { DropLonePoint(); }

private:
    void Add(float x, float y) {
        out_.points.push_back(x);
        out_.points.push_back(y);
    }
    void DropLonePoint() {
        // With starts {0, 3} and 4 points the last strip holds one point: the floats are cut to 6
        // and the start 3 goes. A second call then does nothing, as the strip now last has two
        // points or more.
        if (!out_.starts.empty() && out_.Points() - out_.starts.back() < 2) {
            out_.points.resize(2 * out_.starts.back());
            out_.starts.pop_back();
        }
    }
    TextStrokeCache::Strokes& out_;
};

} // namespace

void TextStrokeCache::StartFrame() {
    ++frame_;
    if (frame_ % kIdleFrames != 0) return;
    // The texts still asked for keep their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // An entry last asked for in frame 31 goes at frame 64 (63 < 64); one from frame 32 stays
        // until the check at frame 96.
        if (entries_[i].strokes.lastFrame + kIdleFrames < frame_) {
            keptPoints_ -= entries_[i].strokes.Points();
            continue;
        }
        // An entry is not moved onto itself, which could empty its vectors.
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        ++kept;
    }
    // With nothing dropped no entry has moved, so the slots still hold.
    if (kept == entries_.size()) return;
    entries_.resize(kept);
    Index();
}

void TextStrokeCache::Index() {
    // The table is kept less than half full, so that a free slot ends every probe: 31 entries fit
    // 64 slots, 32 need 128.
    std::size_t size = 64;
    while (size < 2 * (entries_.size() + 1)) size *= 2;
    slots_.assign(size, Slot());
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::size_t at = entries_[i].key.hash & mask;
        while (slots_[at].entry != 0) at = (at + 1) & mask;
        slots_[at] = {entries_[i].key.hash, static_cast<std::uint32_t>(i + 1)};
    }
}

TextStrokeCache::Strokes* TextStrokeCache::Find(const Probe& probe) {
    // Before the first entry there are no slots, and size() - 1 would wrap round to a mask of all
    // ones.
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = probe.hash & mask; slots_[at].entry != 0; at = (at + 1) & mask) {
        if (slots_[at].hash != probe.hash) continue;
        Entry& entry = entries_[slots_[at].entry - 1];
        // Equal hashes do not prove equal keys, so the style and the text are compared in full.
        if (entry.key.style == probe.style && std::wstring_view(entry.key.text) == probe.text) return &entry.strokes;
    }
    return nullptr;
}

void TextStrokeCache::Stroke(TextType& style, const wchar_t* text, float height, unsigned alignment,
                             float widthFactor, const float* linePitch, bool codes, Strokes& out) {
    out.points.clear();
    out.starts.clear();
    ++stroked_;
    StrokeRecorder recorder(out);
    if (linePitch != nullptr)
        style.DrawTextLines(&recorder, text, height, alignment, widthFactor, *linePitch, codes);
    else
        style.DrawText(&recorder, text, height, alignment, widthFactor, codes);
    recorder.Finish();
    out.stroked = out.Points();
    const float* p = out.points.data();
    out.low[0] = out.low[1] = out.high[0] = out.high[1] = 0.0f;
    // The box is seeded with the first point and not with 0, or the box of a text lying away from
    // the origin would reach back to it.
    if (!out.points.empty()) {
        out.low[0] = out.high[0] = p[0];
        out.low[1] = out.high[1] = p[1];
    }
    for (std::size_t k = 0; k < out.Points(); ++k) {
        out.low[0] = std::min(out.low[0], p[2 * k]);
        out.low[1] = std::min(out.low[1], p[2 * k + 1]);
        out.high[0] = std::max(out.high[0], p[2 * k]);
        out.high[1] = std::max(out.high[1], p[2 * k + 1]);
    }
}

const TextStrokeCache::Strokes& TextStrokeCache::Get(TextType& style, const wchar_t* text, float height,
                                                     unsigned alignment, float widthFactor,
                                                     const float* linePitch, bool codes) {
    Probe probe;
    probe.style.primary = style.PrimaryFont();
    probe.style.big = style.BigFont();
    probe.style.height = std::bit_cast<std::uint32_t>(height);
    probe.style.alignment = alignment;
    probe.style.widthFactor = std::bit_cast<std::uint32_t>(widthFactor);
    probe.style.lines = linePitch != nullptr;
    // Without a pitch the field is 0, and `lines` keeps that apart from a text of several lines
    // with a pitch of 0.
    probe.style.pitch = std::bit_cast<std::uint32_t>(probe.style.lines ? *linePitch : 0.0f);
    probe.style.codes = codes;
    probe.style.null = text == nullptr;
    // FNV-1a over the style and the text's units, the text's length found on the way.
    std::uint64_t h = 0xcbf29ce484222325ull;
    const auto mix = [&h](std::uint64_t value) { h = (h ^ value) * 0x100000001b3ull; };
    mix(reinterpret_cast<std::uintptr_t>(probe.style.primary));
    mix(reinterpret_cast<std::uintptr_t>(probe.style.big));
    mix(probe.style.height);
    mix(probe.style.alignment);
    mix(probe.style.widthFactor);
    mix(probe.style.pitch);
    mix(probe.style.lines | (probe.style.codes << 1) | (probe.style.null << 2));
    std::size_t length = 0;
    if (text != nullptr)
        for (; length < kMaxUnits && text[length] != L'\0'; ++length) mix(static_cast<std::uint32_t>(text[length]));
    probe.text = std::wstring_view(text != nullptr ? text : L"", length);
    probe.hash = static_cast<std::size_t>(h ^ (h >> 29));

    if (Strokes* found = Find(probe)) {
        found->lastFrame = frame_;
        return *found;
    }
    if (keeps_ == Keeps::kBoxes && source_ != nullptr && source_ != this) {
        const Strokes& stroked = source_->Get(style, text, height, alignment, widthFactor, linePitch, codes);
        scratch_.points.clear();
        scratch_.starts.clear();
        scratch_.stroked = stroked.stroked;
        std::copy(stroked.low, stroked.low + 2, scratch_.low);
        std::copy(stroked.high, stroked.high + 2, scratch_.high);
    } else {
        Stroke(style, text, height, alignment, widthFactor, linePitch, codes, scratch_);
    }
    // Boxes count nothing towards kMaxPoints, so a cache of boxes keeps every text it is asked
    // for.
    const std::size_t keeping = keeps_ == Keeps::kStrokes ? scratch_.Points() : 0;
    if (keptPoints_ + keeping > kMaxPoints) return scratch_;
    keptPoints_ += keeping;
    entries_.push_back(Entry{Key{probe.style, std::wstring(probe.text), probe.hash}, Strokes()});
    // The new entry is already counted here, and Index files it along with the others. The first
    // text kept comes this way too, as there are no slots yet.
    if (2 * (entries_.size() + 1) > slots_.size()) {
        Index();
    } else {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = probe.hash & mask;
        while (slots_[at].entry != 0) at = (at + 1) & mask;
        slots_[at] = {probe.hash, static_cast<std::uint32_t>(entries_.size())};
    }
    Strokes& kept = entries_.back().strokes;
    if (keeps_ == Keeps::kStrokes) {
        // Copied and not moved, so that scratch_ keeps its capacity for the next text.
        kept.points.assign(scratch_.points.begin(), scratch_.points.end());
        kept.starts.assign(scratch_.starts.begin(), scratch_.starts.end());
    }
    kept.stroked = scratch_.stroked;
    std::copy(scratch_.low, scratch_.low + 2, kept.low);
    std::copy(scratch_.high, scratch_.high + 2, kept.high);
    kept.lastFrame = frame_;
    return kept;
}

} // namespace sys
