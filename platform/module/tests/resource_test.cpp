/*
 * Looks up resources built into the test program and two loaded modules, and compares their bytes
 * with the expected text or with files on disk. Bytes runs the whole chain from finding to
 * loading, locking and sizing, and turns a failed lookup into text that carries the error code.
 * Missing builds the same text, so tables of cases can hold hits and misses alike. The last test
 * uses no fixture, because it must load and fully unload a module itself.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/module/resource_table.h"
#include "platform/windows.h"

namespace {

// The bytes of a resource, or "<missing>" with the error code.
std::string Bytes(HMODULE module, LPCWSTR name, LPCWSTR type) {
    // The type comes last here, while FindResourceExW takes it before the name.
    HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) return "<missing " + std::to_string(GetLastError()) + ">";
    const void* data = LockResource(LoadResource(module, found));
    if (data == nullptr) return "<unloadable>";
    // The size sets the length, so bytes after a NUL are kept and an empty resource gives an empty
    // string.
    return std::string(static_cast<const char*>(data), SizeofResource(module, found));
}

// This must be spelled exactly as in Bytes, or every expected miss would fail to match.
std::string Missing(DWORD error) {
    return "<missing " + std::to_string(error) + ">";
}

std::string FileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Both modules stay loaded through each test, so that lookups in one of them could show up entries
// of another. The program's handle comes from GetModuleHandleW and is not freed.
class Resources : public ::testing::Test {
protected:
    void SetUp() override {
        alpha = LoadLibraryW(L"platform_module_test_alpha.so");
        beta = LoadLibraryW(L"platform_module_test_beta.so");
        ASSERT_NE(alpha, nullptr);
        ASSERT_NE(beta, nullptr);
    }
    void TearDown() override {
        FreeLibrary(alpha);
        FreeLibrary(beta);
    }
    HMODULE program = GetModuleHandleW(nullptr);
    HMODULE alpha = nullptr;
    HMODULE beta = nullptr;
};

} // namespace

TEST_F(Resources, EachModuleFindsOnlyItsOwn) {
    struct Case {
        HMODULE module;
        int id;
        std::string expected;
    };
    // Id 358 is in all three modules with different bytes, so a lookup in the wrong one shows. Ids
    // 400 and 500 are each in one module only.
    const Case cases[] = {
        {program, 358, "program"},
        {alpha, 358, "alpha"},
        {beta, 358, "beta"},
        {alpha, 400, "only in alpha"},
        {beta, 400, Missing(ERROR_RESOURCE_NAME_NOT_FOUND)},
        {program, 400, Missing(ERROR_RESOURCE_NAME_NOT_FOUND)},
        {beta, 500, "only in beta"},
        {alpha, 500, Missing(ERROR_RESOURCE_NAME_NOT_FOUND)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bytes(c.module, MAKEINTRESOURCEW(c.id), L"DATA"), c.expected) << "id " << c.id;
    // A null module is the program.
    EXPECT_EQ(Bytes(nullptr, MAKEINTRESOURCEW(358), L"DATA"), "program");
    // Equal handles show that both calls reach the same entry, not just entries with equal bytes.
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(358), L"DATA"),
              FindResourceW(program, MAKEINTRESOURCEW(358), L"DATA"));
}

TEST_F(Resources, NamesAndTypesByNumberOrByNameInAnyCase) {
    struct Case {
        LPCWSTR name;
        LPCWSTR type;
        std::string expected;
    };
    // The error tells which step failed. RT_RCDATA exists in the program but has no 358, so the
    // name is missing, while RT_BITMAP has no entry at all, so the type is. A name of # and digits
    // is the same as the number, so #358 finds id 358, but #99999 is beyond 16 bits.
    const Case cases[] = {
        {L"VODADUV", L"DATA", "named"},
        {L"vodaduv", L"data", "named"},
        {L"VoDaDuV", L"Data", "named"},
        {L"LOGO", L"PICTURE", "custom type and id by name"},
        {L"logo", L"picture", "custom type and id by name"},
        {L"#358", L"DATA", "program"},
        {MAKEINTRESOURCEW(307), RT_RIBBON, "<ribbon/>"},
        {MAKEINTRESOURCEW(307), L"#28", "<ribbon/>"},
        {MAKEINTRESOURCEW(11), L"DATA", ""},
        {L"VODADU", L"DATA", Missing(ERROR_RESOURCE_NAME_NOT_FOUND)},
        {L"#0358x", L"DATA", Missing(ERROR_RESOURCE_NAME_NOT_FOUND)},
        {L"#99999", L"DATA", Missing(ERROR_RESOURCE_NAME_NOT_FOUND)},
        {MAKEINTRESOURCEW(358), L"DAT", Missing(ERROR_RESOURCE_TYPE_NOT_FOUND)},
        {MAKEINTRESOURCEW(358), RT_RCDATA, Missing(ERROR_RESOURCE_NAME_NOT_FOUND)},
        {MAKEINTRESOURCEW(358), RT_BITMAP, Missing(ERROR_RESOURCE_TYPE_NOT_FOUND)},
    };
    for (const Case& c : cases) {
        // The code that Bytes puts in its text must come from this lookup and not from the case
        // before.
        SetLastError(0);
        EXPECT_EQ(Bytes(program, c.name, c.type), c.expected);
    }
}

TEST_F(Resources, BytesAreKeptExactly) {
    EXPECT_EQ(Bytes(program, MAKEINTRESOURCEW(7), RT_RCDATA),
              FileBytes((std::string(PLATFORM_MODULE_TEST_DIR) + "/resources/bytes.bin").c_str()));
    EXPECT_EQ(Bytes(program, MAKEINTRESOURCEW(130), L"PNG"),
              FileBytes((std::string(PLATFORM_MODULE_TEST_DIR) + "/resources/tiny.png").c_str()));
    // A GBK file stays GBK; "钢筋" is B8 D6 BD EE there.
    const std::string schematic = Bytes(program, MAKEINTRESOURCEW(112), L"TEXT");
    EXPECT_EQ(schematic, FileBytes((std::string(PLATFORM_MODULE_TEST_DIR) + "/resources/schematic_gbk.txt").c_str()));
    // Comparing with the file alone would also pass if the file itself had been saved in another
    // encoding. These four bytes settle that it is GBK.
    EXPECT_NE(schematic.find("\xB8\xD6\xBD\xEE"), std::string::npos);
    // Text written in UTF-8 with the cp936 option is stored in code page 936.
    EXPECT_EQ(Bytes(program, MAKEINTRESOURCEW(113), L"TEXT"), "\xD6\xD0\xCE\xC4");
}

TEST_F(Resources, TheNeutralLanguageComesFirstElseTheFirstListed) {
    // Id 9 has English and Chinese entries, and the plain lookup gives the first one listed. Id 10
    // has Chinese and neutral ones, and neutral wins.
    EXPECT_EQ(Bytes(program, MAKEINTRESOURCEW(9), L"DATA"), "english");
    EXPECT_EQ(Bytes(program, MAKEINTRESOURCEW(10), L"DATA"), "neutral");
    auto exact = [&](int id, WORD language) {
        HRSRC found = FindResourceExW(program, L"DATA", MAKEINTRESOURCEW(id), language);
        if (found == nullptr) return Missing(GetLastError());
        return std::string(static_cast<const char*>(LockResource(LoadResource(program, found))),
                           SizeofResource(program, found));
    };
    EXPECT_EQ(exact(9, 0x804), "chinese");
    EXPECT_EQ(exact(9, 0x409), "english");
    EXPECT_EQ(exact(10, 0x804), "chinese only");
    EXPECT_EQ(exact(10, LANG_NEUTRAL), "neutral");
    // An exact lookup does not fall back: id 9 exists in two languages, but 0x407 is neither, so
    // the error names the language.
    EXPECT_EQ(exact(9, 0x407), Missing(ERROR_RESOURCE_LANG_NOT_FOUND));
}

TEST_F(Resources, AModuleWithoutResourcesSaysSo) {
    // The platform library is already in the process, so its handle is taken without a load and
    // needs no free.
    const HMODULE platform = GetModuleHandleW(L"libplatform.so");
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(Bytes(platform, MAKEINTRESOURCEW(358), L"DATA"), Missing(ERROR_RESOURCE_DATA_NOT_FOUND));
}

TEST(ResourceHandles, AHandleThatIsNoResourceIsNeverReadThrough) {
    const HMODULE program = GetModuleHandleW(nullptr);
    // This entry has the right type and filled fields, so only its address can show that it
    // belongs to no module.
    PlatformResourceEntry forged{nullptr, nullptr, "forged", 6, 10, 1, 0};
    const auto stray = reinterpret_cast<HRSRC>(&forged);
    SetLastError(0);
    EXPECT_EQ(LoadResource(program, stray), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(SizeofResource(program, stray), 0u);
    EXPECT_EQ(LoadResource(program, nullptr), nullptr);
    // Nor is one into the middle of a real entry.
    HRSRC real = FindResourceW(program, MAKEINTRESOURCEW(358), L"DATA");
    ASSERT_NE(real, nullptr);
    // One byte further on is still inside a registered entry, so a check of the address range
    // alone would let it through.
    EXPECT_EQ(LoadResource(program, reinterpret_cast<HRSRC>(reinterpret_cast<char*>(real) + 1)), nullptr);
    // Nor one of a module that has since been unloaded.
    const HMODULE module = LoadLibraryW(L"platform_module_test_alpha.so");
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(400), L"DATA");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(LoadResource(module, found), nullptr);
    FreeLibrary(module);
    // The test must stop here if another reference keeps the module loaded, since the handle would
    // then still be good. Below, module and found serve only as stale values.
    ASSERT_EQ(GetModuleHandleW(L"platform_module_test_alpha.so"), nullptr);
    EXPECT_EQ(LoadResource(module, found), nullptr);
    EXPECT_EQ(SizeofResource(module, found), 0u);
}
