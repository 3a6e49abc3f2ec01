// sys::TextStrokeCache: the strokes of the texts a context has drawn, by what was stroked, so
// that a view showing the same texts frame after frame runs their glyphs' shape programs once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TextType;

namespace sys {

// Strokes are kept in the text's own frame (the insertion point at the origin, unturned), so
// that the same text at another place or angle finds them too. They are keyed by everything
// the style strokes with: the text as far as the style reads it, the height, the alignment,
// the width factor, the line pitch of a text of several lines, whether %%nnn codes are
// expanded, and the style's two fonts. Strokes not asked for in kIdleFrames frames are
// dropped; past kMaxPoints points in all, a text is stroked for the one call and not kept.
// A cache may keep the texts' boxes alone (Keeps::kBoxes), for a pass that measures what is
// drawn and draws nothing: a floor's strokes are some hundred times its boxes.
class TextStrokeCache {
public:
    static constexpr std::uint64_t kIdleFrames = 32;
    static constexpr std::size_t kMaxPoints = 16u << 20;
    enum class Keeps { kStrokes, kBoxes };

    explicit TextStrokeCache(Keeps keeps = Keeps::kStrokes) : keeps_(keeps) {}

    // A cache of boxes that strokes a text it does not hold through `source` (one that keeps
    // the strokes, the screen's), so that a text first measured and then drawn is stroked
    // once; null, as it starts: it strokes them itself.
    void StrokeThrough(TextStrokeCache* source) { source_ = source; }

    // The line strips of one text: point k is (points[2k], points[2k + 1]); strip i runs from
    // point starts[i] to the point before starts[i + 1] (the last one to the end), and holds
    // two points at least. Drawn as separate segments, a strip of n points is n - 1 segments
    // of two ends each (SegmentVertices in all). low and high: the box of the points (x, y),
    // empty as (0, 0), (0, 0) when there are none; stroked: how many points there were, also
    // where the cache keeps the boxes alone (and points and starts stay empty).
    struct Strokes {
        std::vector<float> points;
        std::vector<std::uint32_t> starts;
        float low[2] = {0.0f, 0.0f};
        float high[2] = {0.0f, 0.0f};
        std::size_t stroked = 0;
        std::uint64_t lastFrame = 0;
        std::size_t Points() const { return points.size() / 2; }
        std::size_t StripEnd(std::size_t i) const { return i + 1 < starts.size() ? starts[i + 1] : Points(); }
        std::size_t SegmentVertices() const { return 2 * (Points() - starts.size()); }
    };

    // A new frame: every kIdleFrames frames the strokes not asked for as long are dropped.
    void StartFrame();
    // The text's strokes as `style` strokes it (TextType::DrawTextLines with a pitch, else
    // TextType::DrawText): the kept ones, or stroked now. Valid until the next call.
    const Strokes& Get(TextType& style, const wchar_t* text, float height, unsigned alignment, float widthFactor,
                       const float* linePitch, bool codes);

    std::size_t Size() const { return entries_.size(); }
    std::size_t KeptPoints() const { return keptPoints_; }
    // Texts stroked so far, kept or not: a text asked for again while kept adds nothing.
    std::uint64_t Stroked() const { return stroked_; }

private:
    // What the strokes are kept by besides the text.
    struct Style {
        const void* primary = nullptr;
        const void* big = nullptr;
        // The floats' bits: a key is the same only for the same bits, as the style's strokes are.
        std::uint32_t height = 0;
        unsigned alignment = 0;
        std::uint32_t widthFactor = 0;
        std::uint32_t pitch = 0;
        bool lines = false;
        bool codes = false;
        bool null = false; // a null text is not the empty one, though both draw nothing
        bool operator==(const Style&) const = default;
    };
    // A key kept, and the one a call looks for (the caller's text); the hash of both is
    // worked out once, when the call comes.
    struct Key {
        Style style;
        std::wstring text;
        std::size_t hash = 0;
    };
    struct Probe {
        Style style;
        std::wstring_view text;
        std::size_t hash = 0;
    };
    void Stroke(TextType& style, const wchar_t* text, float height, unsigned alignment, float widthFactor,
                const float* linePitch, bool codes, Strokes& out);
    // The kept text of that key; null when there is none.
    Strokes* Find(const Probe& probe);
    // The slots made anew for the entries (twice as many at least, a power of two).
    void Index();

    // The kept texts in the order they were first stroked, which is the order a frame asks for
    // them again: a frame reads them front to back. A slot names an entry (its place + 1, 0
    // none) beside its key's hash, found from the hash's low bits and the slots after it; a
    // text found takes a read of its slot and of its entry (and of its text when long), where
    // a table of nodes takes a read of its bucket, of the node before and of its own besides.
    struct Entry {
        Key key;
        Strokes strokes;
    };
    struct Slot {
        std::size_t hash = 0;
        std::uint32_t entry = 0;
    };
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    Strokes scratch_; // a text that is not kept
    std::size_t keptPoints_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t stroked_ = 0;
    Keeps keeps_;
    TextStrokeCache* source_ = nullptr;
};

} // namespace sys
