// A test's own code runs under the same AddressSanitizer checks as the libraries it tests (the
// test objects have them as calls into the sanitizer's runtime, cmake/Quarnel.cmake): a test
// that reads or writes past a block it made, or uses one it freed, stops there and says what
// it did. The ThreadSanitizer tree, whose checks are others, leaves the test out.
#include <memory>

#include <gtest/gtest.h>

#if !defined(__SANITIZE_THREAD__)

namespace {

int AddressChecksReadPastHeapBlock() {
    auto block = std::make_unique<int[]>(4);
    int* volatile at = block.get();
    return at[4];
}

int AddressChecksWritePastHeapBlock() {
    auto block = std::make_unique<int[]>(4);
    int* volatile at = block.get();
    at[4] = 1;
    return at[0];
}

int AddressChecksReadFreedBlock() {
    int* volatile at = nullptr;
    {
        auto block = std::make_unique<int[]>(4);
        at = block.get();
    }
    return at[0];
}

int AddressChecksReadPastStackArray() {
    int local[4] = {1, 2, 3, 4};
    int* volatile at = local;
    return at[4];
}

struct AddressChecksCase {
    const char* name;
    int (*fault)();
    const char* report;
};

const AddressChecksCase kAddressChecksCases[] = {
    {"read past a heap block", AddressChecksReadPastHeapBlock, "AddressSanitizer: heap-buffer-overflow"},
    {"write past a heap block", AddressChecksWritePastHeapBlock, "AddressSanitizer: heap-buffer-overflow"},
    {"read of a freed block", AddressChecksReadFreedBlock, "AddressSanitizer: heap-use-after-free"},
    {"read past a stack array", AddressChecksReadPastStackArray, "AddressSanitizer: stack-buffer-overflow"},
};

} // namespace

TEST(TestCodeAddressChecks, EachFaultInATestsOwnCodeStopsItWithItsReport) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const AddressChecksCase& c : kAddressChecksCases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(
            {
                volatile int value = c.fault();
                (void)value;
            },
            c.report);
    }
}

#endif
