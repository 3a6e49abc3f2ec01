// A model face's loop as the member records and the solids file store it: the bytes are the
// same through both stream kinds, and a loop reads back point for point.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "plugins/nostrel/raft/face_loop_stream.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {
namespace {

std::vector<std::uint8_t> Bytes(const sys::MemoryStream& s) { return {s.Data(), s.Data() + s.Size()}; }

TEST(FaceLoopStream, ACountThenThreeDoublesAPointThroughEitherStream) {
    const std::vector<sys::Point3d> loop = {{1, 0, 0}, {0, 0, -2}};
    sys::FileStream record; // the members' records
    WriteFaceLoop(static_cast<sys::WriteStream&>(record), loop);
    sys::MemoryStream file; // the solids file
    WriteFaceLoop(file, loop);
    // 1 byte of count 2, then 2 x 3 doubles of 8 bytes: 49 bytes. 1.0 is 0x3FF0000000000000
    // and -2.0 is 0xC000000000000000, low byte first.
    std::vector<std::uint8_t> expected(49, 0);
    expected[0] = 2;
    expected[1 + 6] = 0xF0;
    expected[1 + 7] = 0x3F;
    expected[1 + 5 * 8 + 7] = 0xC0;
    EXPECT_EQ(Bytes(record), expected);
    EXPECT_EQ(Bytes(file), expected);

    record.Seek(0);
    const std::vector<sys::Point3d> back = ReadFaceLoop(static_cast<sys::ReadStream&>(record));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].z, -2.0);
    EXPECT_EQ(back[0].x, 1.0);
}

TEST(FaceLoopStream, ACountPastTheDataIsRefused) {
    sys::MemoryStream s;
    s.WriteVarUInt(1000000);
    s.WriteDouble(1.0);
    s.Seek(0);
    EXPECT_ANY_THROW(ReadFaceLoop(s));
}

} // namespace
} // namespace nostrel
