#include "tolvek/sys/gl/text_stroke_cache.h"

#include <algorithm>
#include <bit>
#include <cstdint>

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
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastFrame + kIdleFrames < frame_) {
            keptPoints_ -= it->second.Points();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextStrokeCache::Stroke(TextType& style, const wchar_t* text, float height, unsigned alignment,
                             float widthFactor, const float* linePitch, bool codes, Strokes& out) {
    out.points.clear();
    out.starts.clear();
    out.segments.clear();
    ++stroked_;
    StrokeRecorder recorder(out);
    if (linePitch != nullptr)
        style.DrawTextLines(&recorder, text, height, alignment, widthFactor, *linePitch, codes);
    else
        style.DrawText(&recorder, text, height, alignment, widthFactor, codes);
    recorder.Finish();
    const float* p = out.points.data();
    out.low[0] = out.low[1] = out.high[0] = out.high[1] = 0.0f;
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
    // Each strip of n points is n - 1 segments: 2n - 2 vertices.
    out.segments.reserve(4 * (out.Points() - out.starts.size()));
    for (std::size_t i = 0; i < out.starts.size(); ++i)
        for (std::size_t k = out.starts[i] + 1; k < out.StripEnd(i); ++k)
            out.segments.insert(out.segments.end(), {p[2 * k - 2], p[2 * k - 1], p[2 * k], p[2 * k + 1]});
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

    if (const auto it = entries_.find(probe); it != entries_.end()) {
        it->second.lastFrame = frame_;
        return it->second;
    }
    Stroke(style, text, height, alignment, widthFactor, linePitch, codes, scratch_);
    if (keptPoints_ + scratch_.Points() > kMaxPoints) return scratch_;
    keptPoints_ += scratch_.Points();
    Strokes& kept = entries_[Key{probe.style, std::wstring(probe.text), probe.hash}];
    kept.points.assign(scratch_.points.begin(), scratch_.points.end());
    kept.starts.assign(scratch_.starts.begin(), scratch_.starts.end());
    kept.segments.assign(scratch_.segments.begin(), scratch_.segments.end());
    std::copy(scratch_.low, scratch_.low + 2, kept.low);
    std::copy(scratch_.high, scratch_.high + 2, kept.high);
    kept.lastFrame = frame_;
    return kept;
}

} // namespace sys
