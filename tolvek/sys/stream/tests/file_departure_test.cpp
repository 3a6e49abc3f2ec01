// A file written by a thread of its own while its stream is still filled: the file holds the
// stream as it is at the end, bytes changed after they went out included; a write that fails
// or a departure dropped leaves the old file whole and nothing beside it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "tolvek/sys/stream/file_departure.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

namespace fs = std::filesystem;
using DepartureBytes = std::vector<std::uint8_t>;
using sys::FileDeparture;
using sys::MemoryStream;

constexpr std::uint32_t kChunk = FileDeparture::kChunk;

DepartureBytes DeparturePattern(std::size_t n, unsigned seed) {
    DepartureBytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(i * 7 + i / 311 + seed);
    return b;
}

class FileDepartureTest : public testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() /
               ("quarnel-departure-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
        target_ = dir_ / "m.raro";
        Put(DeparturePattern(1000, 99)); // the old file, which only a finished save replaces
    }
    void TearDown() override {
        PlatformSetFileFault(0, 0, 0);
        PlatformSetFileFaultSteps(0, 0, 0, FALSE);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    void Put(const DepartureBytes& bytes) const {
        std::ofstream out(target_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    DepartureBytes Target() const {
        std::ifstream in(target_, std::ios::binary);
        DepartureBytes bytes(static_cast<std::size_t>(fs::file_size(target_)));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
    // The files in the folder besides the target.
    std::vector<std::string> Others() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir_))
            if (e.path() != target_) names.push_back(e.path().filename().string());
        return names;
    }
    // The stream filled in steps of `step` bytes from nothing, so that it grows and moves, each
    // step offered as it is written.
    static void Fill(MemoryStream& s, const DepartureBytes& bytes, std::uint32_t step, FileDeparture& departure) {
        for (std::uint32_t at = 0; at < bytes.size(); at += step) {
            const std::uint32_t n = std::min<std::uint32_t>(step, static_cast<std::uint32_t>(bytes.size()) - at);
            s.Write(bytes.data() + at, n);
            departure.Offer(s, s.Tell());
        }
    }

    fs::path dir_;
    fs::path target_;
};

// Around the chunk, offered in small and in large steps: the file is the stream.
TEST_F(FileDepartureTest, TheFileIsTheStreamAsItEnds) {
    struct Case {
        std::uint32_t size;
        std::uint32_t step;
    };
    for (const Case c : {Case{1, 1}, Case{kChunk - 1, 4099}, Case{kChunk, kChunk}, Case{kChunk + 1, 65536},
                         Case{5 * kChunk + 17, 333331}, Case{3 * kChunk, 3 * kChunk}}) {
        SCOPED_TRACE(testing::Message() << c.size << " by " << c.step);
        const DepartureBytes bytes = DeparturePattern(c.size, 1);
        MemoryStream s;
        FileDeparture departure;
        ASSERT_TRUE(departure.Start(target_.wstring().c_str()));
        Fill(s, bytes, c.step, departure);
        ASSERT_TRUE(departure.Finish(s));
        EXPECT_EQ(Target(), bytes);
        EXPECT_TRUE(Others().empty());
    }
}

// A count at the front written again once the bytes after it went out, as a save does when
// an object fails to write; and a stream cut back below what went out.
TEST_F(FileDepartureTest, BytesChangedAfterTheyWentOutAreInTheFile) {
    const DepartureBytes bytes = DeparturePattern(4 * kChunk + 100, 2);
    {
        MemoryStream s;
        FileDeparture departure;
        ASSERT_TRUE(departure.Start(target_.wstring().c_str()));
        Fill(s, bytes, 100000, departure);
        const std::uint32_t end = s.Tell();
        s.Seek(10);
        s.WriteInt32(0x01020304);
        s.Seek(end);
        departure.Changed(10);
        ASSERT_TRUE(departure.Finish(s));
        DepartureBytes expected = bytes;
        expected[10] = 4;
        expected[11] = 3;
        expected[12] = 2;
        expected[13] = 1;
        EXPECT_EQ(Target(), expected);
    }
    {
        MemoryStream s;
        FileDeparture departure;
        ASSERT_TRUE(departure.Start(target_.wstring().c_str()));
        Fill(s, bytes, 100000, departure);
        s.Truncate(kChunk + 5);
        ASSERT_TRUE(departure.Finish(s));
        EXPECT_EQ(Target(), DepartureBytes(bytes.begin(), bytes.begin() + kChunk + 5));
    }
    EXPECT_TRUE(Others().empty());
}

// A write that fails in the thread (a disk that fills after a chunk and a half, a device
// that fails one write and takes the next), or at the end, the flush, the rename: false with
// the system's reason, the old file whole, nothing left beside it.
TEST_F(FileDepartureTest, AFailedWriteLeavesTheOldFileWhole) {
    const DepartureBytes old = Target();
    struct Case {
        const char* name;
        DWORD ops;
        DWORD error;
        ULONGLONG budget;
        bool oneStep = false; // only the write of step `budget` fails
    };
    const Case cases[] = {
        {"disk full in the thread", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, kChunk + kChunk / 2},
        {"second write in the thread fails", PLATFORM_FAULT_WRITE, ERROR_WRITE_FAULT, 1, true},
        {"disk full at the end", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 5 * kChunk + 10},
        {"flush fails", PLATFORM_FAULT_FLUSH, ERROR_WRITE_FAULT, 0},
        {"rename fails", PLATFORM_FAULT_MOVE, ERROR_ACCESS_DENIED, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DepartureBytes bytes = DeparturePattern(5 * kChunk + 300, 3);
        MemoryStream s;
        FileDeparture departure;
        ASSERT_TRUE(departure.Start(target_.wstring().c_str()));
        if (c.oneStep)
            PlatformSetFileFaultSteps(c.ops, c.error, ULONGLONG{1} << c.budget, FALSE);
        else
            PlatformSetFileFault(c.ops, c.error, c.budget);
        Fill(s, bytes, 200000, departure);
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(departure.Finish(s));
        EXPECT_EQ(GetLastError(), c.error);
        PlatformSetFileFault(0, 0, 0);
        EXPECT_EQ(Target(), old);
        EXPECT_TRUE(Others().empty());
    }
}

// A long file is flushed by the writer while the image is still being built: once more than
// kFlushedEvery bytes have gone out and nothing else is queued, a flush is made before the
// last one. When that flush fails, the file is not put in place, with the flush's error.
TEST_F(FileDepartureTest, ALongFileIsFlushedAsItGoesOutAndAFailedFlushFailsIt) {
    const DepartureBytes bytes = DeparturePattern(FileDeparture::kFlushedEvery + 3 * kChunk + 77, 5);
    const auto firstPart = static_cast<std::uint32_t>(FileDeparture::kFlushedEvery + kChunk);
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "the writer's flush fails" : "every flush succeeds");
        const DepartureBytes old = Target();
        MemoryStream s;
        FileDeparture departure;
        ASSERT_TRUE(departure.Start(target_.wstring().c_str()));
        PlatformSetFileFaultSteps(PLATFORM_FAULT_FLUSH, ERROR_WRITE_FAULT, fails ? 1 : 0, FALSE);
        s.Write(bytes.data(), firstPart);
        departure.Offer(s, s.Tell());
        // The writer's own flush, step 0: nothing else flushes before Finish.
        for (int waited = 0; PlatformFileFaultStepCount() == 0 && waited < 2000; ++waited)
            usleep(5000);
        ASSERT_EQ(PlatformFileFaultStepCount(), 1u);
        s.Write(bytes.data() + firstPart, static_cast<std::uint32_t>(bytes.size()) - firstPart);
        departure.Offer(s, s.Tell());
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(departure.Finish(s), !fails);
        if (fails) {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_WRITE_FAULT));
            EXPECT_EQ(Target(), old);
        } else {
            EXPECT_EQ(Target(), bytes);
        }
        PlatformSetFileFaultSteps(0, 0, 0, FALSE);
        EXPECT_TRUE(Others().empty());
    }
}

// A save that stops before its file is finished (its image could not be built, a step
// before the write failed) leaves nothing of it.
TEST_F(FileDepartureTest, ADepartureDroppedLeavesNothing) {
    const DepartureBytes old = Target();
    {
        MemoryStream s;
        FileDeparture departure;
        ASSERT_TRUE(departure.Start(target_.wstring().c_str()));
        Fill(s, DeparturePattern(3 * kChunk + 9, 4), 50000, departure);
    }
    EXPECT_EQ(Target(), old);
    EXPECT_TRUE(Others().empty());
    // A file that cannot be made: nothing starts, and the caller writes the stream itself.
    PlatformSetFileFault(PLATFORM_FAULT_CREATE, ERROR_ACCESS_DENIED, 0);
    FileDeparture refused;
    EXPECT_FALSE(refused.Start(target_.wstring().c_str()));
    EXPECT_FALSE(refused.Started());
    PlatformSetFileFault(0, 0, 0);
    EXPECT_TRUE(Others().empty());
}

} // namespace
