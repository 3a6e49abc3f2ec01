// Fuzz target: what the host's rebar list does with a grouped bar read from a model file.
// The record (from the version byte on) follows two bytes that choose a list edit: the
// first the column (its low bit: 1 length, else 4 grade and diameter), the second the
// item. The group is read, sketched, cut to the middle one of three floor partitions and
// edited; none of it may read or write outside its data, whatever the bars hold.
// fuzz-link: korvath_members
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

class NullSketch final : public sys::ZrRebarBase::Perform {
public:
    void FreeShape(const sys::RebarShapeVertex* v, int count, int, int) override { Touch(v, count); }
    void Polyline(const sys::RebarShapeVertex* v, int count, int, int) override { Touch(v, count); }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int*, int) override {}

private:
    // Reads every vertex handed over, so that a count beyond the array shows.
    static void Touch(const sys::RebarShapeVertex* v, int count) {
        volatile std::uint16_t sink = 0;
        for (int i = 0; i < count; ++i) sink = static_cast<std::uint16_t>(sink + v[i].flags);
    }
};

// Bands 3000 mm wide along x; the list is computed for band 2.
class Bands final : public sys::PartitionObj {
public:
    std::int32_t Selected() const override { return 2; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* vertex, const sys::Point2d* next) const override {
        const sys::Point2d mid{(vertex->point.x + next->x) / 2, (vertex->point.y + next->y) / 2};
        return IndexOfPoint(&mid);
    }
    std::int32_t IndexOfPoint(const sys::Point2d* point) const override {
        if (!(point->x >= 0 && point->x < 9000)) return 0;
        return static_cast<std::int32_t>(point->x / 3000) + 1;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3 || size > (1u << 20)) return 0;
    korvath::ZrdGroupRebar group;
    sys::FileStream stream;
    stream.Write(data + 2, static_cast<int>(size - 2));
    stream.Seek(0);
    try {
        group.Read(&stream);
    } catch (const char*) {
        return 0;
    } catch (const std::out_of_range&) {
        return 0;
    }
    NullSketch sketch;
    group.DescribeShape(&sketch, 300, 80);
    korvath::ZrdGroupRebar cut;
    if (group.CutToPartition(Bands(), cut)) cut.DescribeShape(&sketch, 300, 80);
    const int column = (data[0] & 1) != 0 ? 1 : 4;
    const int code = (column << 8) | data[1] | ((data[0] >> 1) << 16);
    group.ApplyListEdit(code, column == 1 ? L"1234" : L"C25");
    group.DescribeShape(&sketch, 300, 80);
    return 0;
}
