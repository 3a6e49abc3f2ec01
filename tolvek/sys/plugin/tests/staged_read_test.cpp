// A record read through a copy: a whole record replaces the fields, a refused one leaves them.
#include <gtest/gtest.h>

#include "tolvek/sys/plugin/staged_read.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

struct Member {
    int width = 0, height = 0;
    void Clone(Member* target) const { *target = *this; }
    // A version byte, then the two fields; a version above 1 is refused once the first field is
    // already read, so that a reader without the copy would leave a half-read member.
    void ReadRecord(sys::ReadStream& s) {
        const int version = s.ReadByte();
        width = s.ReadInt32();
        if (version > 1) throw "err";
        height = s.ReadInt32();
    }
};

void Record(sys::FileStream& s, int version, int width, int height) {
    s.WriteByte(version);
    s.WriteInt32(width);
    s.WriteInt32(height);
    s.Seek(0);
}

TEST(StagedRead, AWholeRecordReplacesTheFields) {
    Member m{10, 20};
    sys::FileStream s;
    Record(s, 1, 300, 400);
    sys::ReadStaged(m, s, &Member::ReadRecord);
    EXPECT_EQ(m.width, 300);
    EXPECT_EQ(m.height, 400);
}

TEST(StagedRead, ARefusedRecordLeavesTheMemberAsItWas) {
    Member m{10, 20};
    sys::FileStream s;
    Record(s, 2, 300, 400);
    EXPECT_THROW(sys::ReadStaged(m, s, &Member::ReadRecord), const char*);
    EXPECT_EQ(m.width, 10);
    EXPECT_EQ(m.height, 20);
}

} // namespace
