#include "host/quantity/bar_shape_key.h"

#include <algorithm>
#include <cstring>

#include "host/quantity/shape_draw2.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace {

// As BarsHaveSameShape takes its records.
constexpr int kRecordSide = 600;

// FNV-1a over 64-bit words, finished with a multiply-shift so that nearby values spread.
class Key {
public:
    void Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (value >> (8 * i)) & 0xFF;
            hash_ *= 0x100000001B3ull;
        }
    }
    // Equal floats give equal words: 0 and -0 alike (NaN equals nothing, whatever it gives).
    void Add(float value) {
        if (value == 0.0f) value = 0.0f;
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(static_cast<std::uint64_t>(bits));
    }
    std::uint64_t Value() const { return (hash_ ^ (hash_ >> 29)) * 0xBF58476D1CE4E5B9ull; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

int Mode(const sys::RebarShapeVertex& v) {
    return (v.flags >> 1) & 3;
}

// The segments (mode and length) and texts as the shape comparison takes them in one direction:
// forwards, or backwards as the other bar of a reversed match sees them.
std::uint64_t SegmentsAndTexts(const sys::RebarShapeVertex* items, int count, bool backwards) {
    Key key;
    for (int i = 0; i + 1 < count; ++i) {
        const sys::RebarShapeVertex& v = items[backwards ? count - 2 - i : i];
        key.Add(static_cast<std::uint64_t>(Mode(v)));
        key.Add(static_cast<std::uint64_t>(v.length));
    }
    for (int i = 0; i < count; ++i) {
        const sys::RebarShapeVertex& v = items[backwards ? count - 1 - i : i];
        // The text up to its first 0 unit, at most five, as it is compared.
        for (int k = 0; k < 5; ++k) {
            key.Add(static_cast<std::uint64_t>(v.text[k]));
            if (v.text[k] == 0) break;
        }
    }
    return key.Value();
}

} // namespace

std::uint64_t BarShapeKey(const sys::ZrRebarBase& bar, const sys::PartitionObj* partition, bool compareCounts) {
    ShapeDraw2 record;
    return BarShapeKey(bar, partition, compareCounts, record);
}

std::uint64_t BarShapeKey(const sys::ZrRebarBase& bar, const sys::PartitionObj* partition, bool compareCounts,
                          ShapeDraw2& record) {
    Key key;
    key.Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(bar.Kind())));
    sys::GradeDiameter spec;
    bar.GetGradeDiameter(&spec);
    key.Add(static_cast<std::uint64_t>(spec.grade));
    key.Add(static_cast<std::uint64_t>(spec.diameter));
    if (compareCounts) {
        std::uint16_t multiplier = 0;
        key.Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(bar.GetCountIn(&multiplier, partition))));
    }
    bar.DescribeShapeIn(&record, kRecordSide, kRecordSide, partition);
    key.Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(record.Form())));
    key.Add(record.ValueA());
    const int count = record.Count();
    const sys::RebarShapeVertex* items = record.Items();
    if (record.ValueA() != 0) {
        // Valued records compare their values and their ends' kinds alone.
        key.Add(record.ValueB());
        key.Add(static_cast<std::uint64_t>(count <= 0 ? static_cast<std::int64_t>(count) : 1));
        if (count > 0) {
            key.Add(static_cast<std::uint64_t>((items[0].flags >> 3) & 15));
            key.Add(static_cast<std::uint64_t>((items[count - 1].flags >> 3) & 15));
        }
        return key.Value();
    }
    // Points in order, then the rest forwards or backwards: the pair of both directions.
    key.Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(count)));
    for (int i = 0; i < count; ++i) {
        key.Add(items[i].x);
        key.Add(items[i].y);
        key.Add(items[i].bulge);
    }
    const std::uint64_t forwards = SegmentsAndTexts(items, count, false);
    const std::uint64_t backwards = SegmentsAndTexts(items, count, true);
    key.Add(std::min(forwards, backwards));
    key.Add(std::max(forwards, backwards));
    return key.Value();
}
