// Both stored records of the strip footing read damaged bytes safely: every cut and every
// changed byte of a full record either reads into a record that saves back to itself, or
// fails with the stream's error and leaves the object as it was.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/stripfooting/zrd_shape_basic.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

using Bytes = std::vector<std::uint8_t>;

template <class R> Bytes Saved(const R& r) {
    sys::FileStream s;
    r.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

template <class R> bool Load(const Bytes& b, R& r) {
    sys::FileStream s;
    s.Write(b.data(), static_cast<int>(b.size()));
    s.Seek(0);
    try {
        r.Read(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

template <class R> void CheckDamaged(const Bytes& bytes) {
    R record;
    const Bytes before = Saved(record);
    if (!Load(bytes, record)) {
        EXPECT_EQ(Saved(record), before) << "a record that does not read changed the object";
        return;
    }
    // One save settles what the record does not keep as read; the next must repeat it.
    R once;
    ASSERT_TRUE(Load(Saved(record), once));
    R twice;
    ASSERT_TRUE(Load(Saved(once), twice));
    EXPECT_EQ(Saved(twice), Saved(once));
}

template <class R> void Damage(const Bytes& whole) {
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        CheckDamaged<R>(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
    for (std::size_t i = 0; i < whole.size(); ++i)
        for (const std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x7F}, std::uint8_t{0xFF}}) {
            Bytes changed = whole;
            changed[i] = value;
            CheckDamaged<R>(changed);
        }
}

TEST(RecordDamage, StripFooting) {
    ZrdShapeBasic footing;
    footing.end = sys::Point3d(6000, 0, 300);
    footing.rebarIds = {11, 12};
    footing.levelChanges = {{0.5, 0, 500}, {0.75, 200, 200}};
    footing.bottomCover = 50;
    Damage<ZrdShapeBasic>(Saved(footing));
}

TEST(RecordDamage, StripFootingBars) {
    ZrdShapeBasicRebar bar(9);
    bar.mainBars = true;
    bar.description = L"受力筋@150";
    bar.joints = {RebarJoint(8500, 1, 420)};
    RebarSpecN spec;
    spec.Set(3, 12, 150);
    bar.AppendRow(ShapeBasicBarRow({0, -695, 0}, {1, 0, 0}, {{0, 1390, 0}}, 40, spec, kRowPlain, 5850));
    Damage<ZrdShapeBasicRebar>(Saved(bar));
}

} // namespace
} // namespace korvath
