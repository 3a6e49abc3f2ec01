// The class module map and the class table: "MODULE:Class" names, the writer's numbering,
// the reader's index table, and hostile tables (over-long texts, truncation, bad counts).
#include "tolvek/sys/classes/class_table.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

// Two modules' classes of the same name, a library class (empty module name), a class no
// module registered, and one whose text could not be read back.
template <int N>
class TestObject : public sys::HandledObject {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new TestObject; }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};

using KorvathFoucs = TestObject<1>;
using PellimorFoucs = TestObject<2>;
using LibraryLine = TestObject<3>;
using Unregistered = TestObject<4>;
using LongName = TestObject<5>;

// A class name of 300 letters, built at compile time so that its descriptor is constant.
struct LongText {
    char text[301] = {};
    constexpr LongText() {
        for (int i = 0; i < 300; ++i)
            text[i] = 'L';
    }
};
constexpr LongText kLongName;

template <>
const sys::ClassDescriptor KorvathFoucs::ClassDesc{"ZrdFoucs", &sys::HandledObject::ClassDesc, &KorvathFoucs::Create};
template <>
const sys::ClassDescriptor PellimorFoucs::ClassDesc{"ZrdFoucs", &sys::HandledObject::ClassDesc, &PellimorFoucs::Create};
template <>
const sys::ClassDescriptor LibraryLine::ClassDesc{"ZrTestLine", &sys::HandledObject::ClassDesc, &LibraryLine::Create};
template <>
const sys::ClassDescriptor Unregistered::ClassDesc{"ZrdRaft", &sys::HandledObject::ClassDesc, &Unregistered::Create};
template <>
const sys::ClassDescriptor LongName::ClassDesc{kLongName.text, &sys::HandledObject::ClassDesc, &LongName::Create};

const sys::ClassDescriptor* const K = &KorvathFoucs::ClassDesc;
const sys::ClassDescriptor* const P = &PellimorFoucs::ClassDesc;
const sys::ClassDescriptor* const L = &LibraryLine::ClassDesc;

class ClassTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sys::RegisterClassModule(K, "KORVATH");
        sys::RegisterClassModule(P, "PELLIMOR");
        sys::RegisterClassModule(L, "");
        sys::RegisterClassModule(&LongName::ClassDesc, "KORVATH");
    }
};

// A stream of raw bytes that the reader may not run past: a heap block of exactly their
// size, so that ASan reports any read beyond it.
struct Bytes {
    std::vector<std::uint8_t> data;
    std::unique_ptr<sys::MemoryStream> stream;
    explicit Bytes(std::vector<std::uint8_t> bytes) : data(std::move(bytes)) {
        stream = std::make_unique<sys::MemoryStream>(data.empty() ? nullptr : data.data(),
                                                     static_cast<std::uint32_t>(data.size()));
    }
};

std::vector<std::uint8_t> Entry(std::uint16_t index, const std::string& text) {
    std::vector<std::uint8_t> out{static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index >> 8)};
    std::uint32_t n = static_cast<std::uint32_t>(text.size());
    do {
        out.push_back(static_cast<std::uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
        n >>= 7;
    } while (n != 0);
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

std::string Thrown(const std::function<void()>& call) {
    try {
        call();
    } catch (const char* text) {
        return text;
    }
    return "";
}

TEST_F(ClassTableTest, TheFirstRegistrationOfADescriptorWins) {
    sys::RegisterClassModule(K, "PELLIMOR");
    sys::RegisterClassModule(nullptr, "KORVATH");
    sys::RegisterClassModule(&Unregistered::ClassDesc, nullptr);
    EXPECT_EQ(sys::GetClassModuleMap().at(K), "KORVATH");
    EXPECT_EQ(sys::GetClassModuleMap().count(&Unregistered::ClassDesc), 0u);
    EXPECT_EQ(sys::ClassText(K), "KORVATH:ZrdFoucs");
    EXPECT_EQ(sys::ClassText(L), "ZrTestLine");
    EXPECT_EQ(sys::ClassText(&Unregistered::ClassDesc), "");
}

struct MatchCase {
    std::string text;
    const sys::ClassDescriptor* expected;
};

TEST_F(ClassTableTest, ClassTextsMatchModuleAndClassExactly) {
    const MatchCase cases[] = {
        {"KORVATH:ZrdFoucs", K},
        {"PELLIMOR:ZrdFoucs", P},
        {"korvath:ZrdFoucs", nullptr},   // module names are compared with their case
        {"KORVATH:zrdfoucs", nullptr},   // and so are class names
        {"ZrdFoucs", nullptr},           // a bare name finds only library classes
        {"ZrTestLine", L},
        {":ZrTestLine", nullptr},        // a colon asks for a module
        {"KORVATH:ZrTestLine", nullptr},
        {"NOSTREL:ZrdFoucs", nullptr},   // a module that is not loaded
        {"KORVATH:", nullptr},
        {"KORVATH:ZrdFoucs:X", nullptr}, // split at the first colon only
        {std::string("ZrTestLine\0X", 12), nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sys::MatchClassText(c.text), c.expected);
    }
}

TEST_F(ClassTableTest, WriterNumbersClassesAsItMeetsThemAndReaderMapsThemBack) {
    sys::FileStream table;
    sys::ClassTableWriter writer;
    EXPECT_EQ(writer.IndexOf(K, table), 1);
    EXPECT_EQ(writer.IndexOf(&Unregistered::ClassDesc, table), 0); // never stored
    EXPECT_EQ(writer.IndexOf(nullptr, table), 0);
    EXPECT_EQ(writer.IndexOf(L, table), 2);
    EXPECT_EQ(writer.IndexOf(K, table), 1);
    EXPECT_EQ(writer.IndexOf(P, table), 3);
    EXPECT_EQ(writer.Count(), 3);

    std::vector<std::uint8_t> expected;
    for (const auto& e : {Entry(1, "KORVATH:ZrdFoucs"), Entry(2, "ZrTestLine"), Entry(3, "PELLIMOR:ZrdFoucs")})
        expected.insert(expected.end(), e.begin(), e.end());
    ASSERT_EQ(table.Size(), expected.size());
    EXPECT_EQ(std::memcmp(table.Data(), expected.data(), expected.size()), 0);

    Bytes in(expected);
    sys::ClassIndexTable indexes;
    sys::ReadClassTable(*in.stream, 3, indexes);
    EXPECT_EQ(in.stream->Tell(), in.data.size());
    ASSERT_EQ(indexes.size(), 3u);
    EXPECT_EQ(indexes.at(1), K);
    EXPECT_EQ(indexes.at(2), L);
    EXPECT_EQ(indexes.at(3), P);

    // Objects come back as the class their module registered.
    for (std::uint16_t i = 1; i <= 3; ++i) {
        auto object = sys::CreateObjectOfClass(indexes, i);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetClassDesc(), indexes.at(i));
    }
    EXPECT_EQ(sys::CreateObjectOfClass(indexes, 4), nullptr);
}

TEST_F(ClassTableTest, ClassOfAMissingModuleMapsToNothingAndCreatesNothing) {
    Bytes in(Entry(7, "NOSTREL:ZrdRaft"));
    sys::ClassIndexTable indexes;
    sys::ReadClassTable(*in.stream, 1, indexes);
    ASSERT_EQ(indexes.count(7), 1u);
    EXPECT_EQ(indexes.at(7), nullptr);
    EXPECT_EQ(sys::CreateObjectOfClass(indexes, 7), nullptr);
}

// A class named by its text alone (an object kept from a read) takes one index per text,
// the index of a registered class of that text whichever comes first, and no second entry.
TEST_F(ClassTableTest, AClassTextTakesOneIndexSharedWithTheRegisteredClassOfThatText) {
    sys::FileStream table;
    sys::ClassTableWriter writer;
    EXPECT_EQ(writer.IndexOfText("KORVATH:ZrdFoucs", table), 1);
    EXPECT_EQ(writer.IndexOf(K, table), 1);
    EXPECT_EQ(writer.IndexOfText("GRAVIK:CSlabClass", table), 2);
    EXPECT_EQ(writer.IndexOf(P, table), 3);
    EXPECT_EQ(writer.IndexOfText("PELLIMOR:ZrdFoucs", table), 3);
    EXPECT_EQ(writer.IndexOfText("GRAVIK:CSlabClass", table), 2);
    EXPECT_EQ(writer.IndexOfText("", table), 4); // what a read kept, however it was named
    EXPECT_EQ(writer.Count(), 4);
    std::vector<std::uint8_t> expected;
    for (const auto& e : {Entry(1, "KORVATH:ZrdFoucs"), Entry(2, "GRAVIK:CSlabClass"), Entry(3, "PELLIMOR:ZrdFoucs"),
                          Entry(4, "")})
        expected.insert(expected.end(), e.begin(), e.end());
    ASSERT_EQ(table.Size(), expected.size());
    EXPECT_EQ(std::memcmp(table.Data(), expected.data(), expected.size()), 0);

    EXPECT_EQ(Thrown([&] { writer.IndexOfText(std::string(256, 'T'), table); }), "err");
    EXPECT_EQ(table.Size(), expected.size());
    EXPECT_EQ(writer.IndexOfText(std::string(255, 'T'), table), 5);
}

// The reader keeps every entry's text as stored, matched or not.
TEST_F(ClassTableTest, TheReaderKeepsTheTextOfEveryEntry) {
    std::vector<std::uint8_t> bytes;
    for (const auto& e : {Entry(1, "KORVATH:ZrdFoucs"), Entry(4, "GRAVIK:CSlabClass"), Entry(5, std::string("A\0B", 3))})
        bytes.insert(bytes.end(), e.begin(), e.end());
    Bytes in(bytes);
    sys::ClassIndexTable indexes;
    sys::ClassTextTable texts;
    for (int i = 0; i < 3; ++i)
        sys::ReadClassTableEntry(*in.stream, indexes, &texts);
    EXPECT_EQ(indexes.at(1), K);
    EXPECT_EQ(indexes.at(4), nullptr);
    const sys::ClassTextTable expected{{1, "KORVATH:ZrdFoucs"}, {4, "GRAVIK:CSlabClass"}, {5, std::string("A\0B", 3)}};
    EXPECT_EQ(texts, expected);
}

TEST_F(ClassTableTest, AModuleIsLoadedWhileAClassIsFiledUnderIt) {
    EXPECT_TRUE(sys::HasClassModule("KORVATH"));
    EXPECT_FALSE(sys::HasClassModule("korvath"));
    EXPECT_FALSE(sys::HasClassModule("GRAVIK"));
    EXPECT_FALSE(sys::HasClassModule("")); // the library's own classes have no module
}

TEST_F(ClassTableTest, ClassTextsUpTo255BytesAreReadAndLongerOnesRefused) {
    struct Case {
        std::size_t length;
        std::string thrown;
    };
    for (const Case& c : {Case{255, ""}, Case{256, "err"}, Case{300, "err"}, Case{100000, "err"}}) {
        SCOPED_TRACE(c.length);
        Bytes in(Entry(1, std::string(c.length, 'Z')));
        sys::ClassIndexTable indexes;
        EXPECT_EQ(Thrown([&] { sys::ReadClassTableEntry(*in.stream, indexes); }), c.thrown);
    }
}

TEST_F(ClassTableTest, WriterRefusesAClassTextTheReaderCouldNotRead) {
    sys::FileStream table;
    sys::ClassTableWriter writer;
    EXPECT_EQ(Thrown([&] { writer.IndexOf(&LongName::ClassDesc, table); }), "err");
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(writer.Count(), 0);
}

TEST_F(ClassTableTest, TruncatedTableNeverReadsPastItsEnd) {
    std::vector<std::uint8_t> whole;
    for (const auto& e : {Entry(1, "KORVATH:ZrdFoucs"), Entry(2, "ZrTestLine")})
        whole.insert(whole.end(), e.begin(), e.end());
    for (std::size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        Bytes in(std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n)));
        sys::ClassIndexTable indexes;
        EXPECT_EQ(Thrown([&] { sys::ReadClassTable(*in.stream, 2, indexes); }), "err");
    }
}

TEST_F(ClassTableTest, CountsTheBytesCannotHoldAreRefused) {
    const auto entry = Entry(1, "ZrTestLine");
    for (std::int32_t count : {-1, 2, 1000000, 0x7FFFFFFF}) {
        SCOPED_TRACE(count);
        Bytes in(entry);
        sys::ClassIndexTable indexes;
        EXPECT_EQ(Thrown([&] { sys::ReadClassTable(*in.stream, count, indexes); }), "err");
    }
    Bytes empty({});
    sys::ClassIndexTable indexes;
    EXPECT_EQ(Thrown([&] { sys::ReadClassTable(*empty.stream, 0, indexes); }), "");
    EXPECT_TRUE(indexes.empty());
}

// A module's classes go when it is unloaded (their descriptors lived in it); the other
// modules' and the library's own stay, and an empty name takes nothing.
TEST_F(ClassTableTest, AModulesClassesAreForgottenAlone) {
    sys::RegisterClassModule(&Unregistered::ClassDesc, "NOSTREL");
    ASSERT_EQ(sys::ClassText(&Unregistered::ClassDesc), "NOSTREL:ZrdRaft");
    sys::ForgetClassModule("");
    sys::ForgetClassModule(nullptr);
    EXPECT_EQ(sys::ClassText(L), "ZrTestLine");
    sys::ForgetClassModule("NOSTREL");
    EXPECT_EQ(sys::GetClassModuleMap().count(&Unregistered::ClassDesc), 0u);
    EXPECT_EQ(sys::MatchClassText("NOSTREL:ZrdRaft"), nullptr);
    EXPECT_EQ(sys::ClassText(K), "KORVATH:ZrdFoucs");
    EXPECT_EQ(sys::ClassText(P), "PELLIMOR:ZrdFoucs");
}

} // namespace
