#include "tolvek/sys/gl/text_stroke_cache.h"

#include <cwchar>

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
    ++stroked_;
    StrokeRecorder recorder(out);
    if (linePitch != nullptr)
        style.DrawTextLines(&recorder, text, height, alignment, widthFactor, *linePitch, codes);
    else
        style.DrawText(&recorder, text, height, alignment, widthFactor, codes);
    recorder.Finish();
}

const TextStrokeCache::Strokes& TextStrokeCache::Get(TextType& style, const wchar_t* text, float height,
                                                     unsigned alignment, float widthFactor,
                                                     const float* linePitch, bool codes) {
    key_.clear();
    Append(style.PrimaryFont());
    Append(style.BigFont());
    Append(height);
    Append(alignment);
    Append(widthFactor);
    const bool lines = linePitch != nullptr;
    Append(lines);
    Append(lines ? *linePitch : 0.0f);
    Append(codes);
    if (text != nullptr) key_.append(reinterpret_cast<const char*>(text), wcsnlen(text, kMaxUnits) * sizeof(wchar_t));
    else Append('\0'); // a null text is not the empty one, though both draw nothing

    if (const auto it = entries_.find(std::string_view(key_)); it != entries_.end()) {
        it->second.lastFrame = frame_;
        return it->second;
    }
    Stroke(style, text, height, alignment, widthFactor, linePitch, codes, scratch_);
    if (keptPoints_ + scratch_.Points() > kMaxPoints) return scratch_;
    keptPoints_ += scratch_.Points();
    Strokes& kept = entries_[key_];
    kept.points.assign(scratch_.points.begin(), scratch_.points.end());
    kept.starts.assign(scratch_.starts.begin(), scratch_.starts.end());
    kept.lastFrame = frame_;
    return kept;
}

} // namespace sys
