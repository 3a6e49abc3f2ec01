// A file read in by a thread of its own: what has come can be waited for, the whole file
// comes as LoadFrom would read it, and a file that does not read gives what LoadFrom gives.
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
#include "tolvek/sys/stream/file_arrival.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

namespace fs = std::filesystem;
using ArrivalBytes = std::vector<std::uint8_t>;
using sys::FileArrival;
using sys::MemoryStream;

// The chunk the thread reads at a time (file_arrival.cpp).
constexpr std::uint32_t kChunk = 1024 * 1024;

ArrivalBytes ArrivalPattern(std::size_t n) {
    ArrivalBytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(i * 13 + i / 509);
    return b;
}

class FileArrivalTest : public testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() /
               ("quarnel-arrival-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        PlatformSetFileFault(0, 0, 0);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    // The file's path as the library takes it (the folder is ASCII).
    std::wstring Put(const std::string& name, const ArrivalBytes& bytes) const {
        const fs::path p = dir_ / name;
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p.wstring();
    }

    fs::path dir_;
};

// Around the chunk: less than one, exactly one, one and a byte, several and a few bytes.
TEST_F(FileArrivalTest, TheWholeFileComesAndNoByteBeyondIt) {
    for (const std::uint32_t size : {1u, kChunk - 1, kChunk, kChunk + 1, 3 * kChunk + 5}) {
        SCOPED_TRACE(size);
        const ArrivalBytes bytes = ArrivalPattern(size);
        const std::wstring path = Put("f.raro", bytes);
        MemoryStream s;
        s.Write("old", 3);
        FileArrival arrival;
        ASSERT_TRUE(arrival.Start(s, path.c_str()));
        EXPECT_EQ(s.Size(), size); // the file's length from the start
        EXPECT_TRUE(arrival.Await(1));
        EXPECT_TRUE(arrival.Await(size));
        EXPECT_FALSE(arrival.Await(size + 1));
        ASSERT_TRUE(arrival.Finish());
        ASSERT_EQ(s.Size(), size);
        EXPECT_EQ(s.Tell(), 0u);
        EXPECT_TRUE(s.IsOwned() && s.IsWritable());
        EXPECT_EQ(ArrivalBytes(s.Data(), s.Data() + s.Size()), bytes);
    }
}

// Where LoadFrom answers false, so does the arrival (at its start, or at its end for a read
// that fails), with the stream empty and the system's reason as the last error. A read that
// fails after the first chunk has let the bytes before it be waited for.
TEST_F(FileArrivalTest, AFileThatDoesNotReadGivesNothingAndTheReason) {
    const std::wstring empty = Put("empty.raro", {});
    const std::wstring small = Put("small.raro", ArrivalPattern(1000));
    const std::wstring large = Put("large.raro", ArrivalPattern(3 * kChunk));
    const std::wstring missing = (dir_ / "none.raro").wstring();
    struct Case {
        const char* name;
        const std::wstring& path;
        DWORD faultOps;
        DWORD error;
        std::uint32_t budget;
        bool started;
        std::uint32_t arrived; // the bytes that can be waited for
    };
    const Case cases[] = {
        {"missing file", missing, 0, 0, 0, false, 0},
        {"empty file", empty, 0, 0, 0, false, 0},
        {"no permission", small, PLATFORM_FAULT_OPEN_READ, ERROR_ACCESS_DENIED, 0, false, 0},
        {"first read fails", small, PLATFORM_FAULT_READ, ERROR_READ_FAULT, 0, true, 0},
        {"read fails in the second chunk", large, PLATFORM_FAULT_READ, ERROR_READ_FAULT, kChunk + 100, true,
         kChunk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStream s;
        s.Write("old", 3);
        MemoryStream loaded;
        PlatformSetFileFault(c.faultOps, c.error, c.budget);
        const bool loads = loaded.LoadFrom(c.path.c_str());
        const DWORD loadError = GetLastError();
        PlatformSetFileFault(c.faultOps, c.error, c.budget);
        FileArrival arrival;
        const bool started = arrival.Start(s, c.path.c_str());
        EXPECT_FALSE(loads);
        ASSERT_EQ(started, c.started);
        if (started) {
            if (c.arrived != 0) {
                EXPECT_TRUE(arrival.Await(c.arrived));
            }
            EXPECT_FALSE(arrival.Await(c.arrived + kChunk));
            EXPECT_FALSE(arrival.Finish());
        }
        PlatformSetFileFault(0, 0, 0);
        EXPECT_EQ(GetLastError(), loadError);
        if (c.error != 0) {
            EXPECT_EQ(GetLastError(), c.error);
        }
        EXPECT_EQ(s.Size(), 0u);
        EXPECT_EQ(s.Tell(), 0u);
    }
}

} // namespace
