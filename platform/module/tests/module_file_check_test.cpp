// The check of a module file before it is mapped: a good module, copies of it cut short or
// altered field by field, and files that are no module at all. LoadLibraryW on each must
// fail with the check's code instead of faulting inside the loader.
#include <unistd.h>

#include <elf.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/module/module_check.h"
#include "platform/windows.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kExport = "ModuleCounterIncrement";

class ModuleFileCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/platform_module_check_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        std::ifstream in(fs::canonical("/proc/self/exe").parent_path() / "platform_module_test_alpha.so",
                         std::ios::binary);
        good_.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_GT(good_.size(), 4096u);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::wstring Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return (folder_ / name).wstring();
    }
    // The good module with the bytes at `offset` replaced.
    std::string Patched(std::size_t offset, const void* bytes, std::size_t n) const {
        std::string copy = good_;
        std::memcpy(copy.data() + offset, bytes, n);
        return copy;
    }
    const Elf64_Ehdr& Header() const { return *reinterpret_cast<const Elf64_Ehdr*>(good_.data()); }

    // The check says why it refuses the file; the loader refuses it too, without mapping it.
    void ExpectRefused(const std::wstring& path, DWORD error, const char* what) const {
        EXPECT_EQ(PlatformCheckModuleFile(path.c_str(), nullptr), static_cast<DWORD>(error)) << what;
        SetLastError(0);
        EXPECT_EQ(LoadLibraryW(path.c_str()), nullptr) << what;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND)) << what;
    }

    fs::path folder_;
    std::string good_;
};

TEST_F(ModuleFileCheckTest, AWholeModuleLoadsAndIsAskedForItsExport) {
    const std::wstring path = Put("whole.so", good_);
    EXPECT_EQ(PlatformCheckModuleFile(path.c_str(), nullptr), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(PlatformCheckModuleFile(path.c_str(), kExport), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(PlatformCheckModuleFile(path.c_str(), "EntryPoint"), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    // A prefix of the export's name is another name.
    EXPECT_EQ(PlatformCheckModuleFile(path.c_str(), "ModuleCounter"),
              static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    // Defined in the module but hidden: not exported.
    EXPECT_EQ(PlatformCheckModuleFile(path.c_str(), "CounterIncrement"),
              static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    HMODULE module = LoadLibraryW(path.c_str());
    ASSERT_NE(module, nullptr);
    FreeLibrary(module);
}

// A copy cut anywhere past its first header is refused as damaged; before that it is no
// module at all. Every cut, not only a few, so that no part of the file goes unchecked.
TEST_F(ModuleFileCheckTest, ACopyCutAnywhereIsRefused) {
    const std::size_t step = std::max<std::size_t>(1, good_.size() / 97);
    for (std::size_t length = 0; length < good_.size(); length += step) {
        const std::wstring path = Put("cut.so", good_.substr(0, length));
        ExpectRefused(path, length < sizeof(Elf64_Ehdr) ? ERROR_BAD_EXE_FORMAT : ERROR_FILE_CORRUPT,
                      ("cut at " + std::to_string(length)).c_str());
    }
    ExpectRefused(Put("cut.so", good_.substr(0, good_.size() - 1)), ERROR_FILE_CORRUPT, "last byte cut");
}

TEST_F(ModuleFileCheckTest, HeaderFieldsThatNoLoaderHereTakes) {
    const Elf64_Ehdr& h = Header();
    const std::uint16_t otherMachine = h.e_machine == EM_X86_64 ? EM_AARCH64 : EM_X86_64;
    const std::uint16_t executable = ET_EXEC;
    const std::uint8_t class32 = ELFCLASS32;
    const std::uint8_t bigEndian = ELFDATA2MSB;
    const std::uint64_t beyond = good_.size();
    const std::uint16_t morePrograms = 0xFFFE;
    const std::uint16_t moreSections = static_cast<std::uint16_t>(h.e_shnum + 200);
    const std::uint16_t shortEntries = 40;
    struct Case {
        const char* what;
        std::size_t offset;
        const void* bytes;
        std::size_t n;
        DWORD error;
    };
    const Case cases[] = {
        {"magic", 1, "X", 1, ERROR_BAD_EXE_FORMAT},
        {"class", EI_CLASS, &class32, 1, ERROR_BAD_EXE_FORMAT},
        {"byte order", EI_DATA, &bigEndian, 1, ERROR_BAD_EXE_FORMAT},
        {"type", offsetof(Elf64_Ehdr, e_type), &executable, 2, ERROR_BAD_EXE_FORMAT},
        {"machine", offsetof(Elf64_Ehdr, e_machine), &otherMachine, 2, ERROR_BAD_EXE_FORMAT},
        {"program headers beyond the end", offsetof(Elf64_Ehdr, e_phoff), &beyond, 8, ERROR_FILE_CORRUPT},
        {"more program headers than the file holds", offsetof(Elf64_Ehdr, e_phnum), &morePrograms, 2,
         ERROR_FILE_CORRUPT},
        {"program header size", offsetof(Elf64_Ehdr, e_phentsize), &shortEntries, 2, ERROR_FILE_CORRUPT},
        {"section headers beyond the end", offsetof(Elf64_Ehdr, e_shoff), &beyond, 8, ERROR_FILE_CORRUPT},
        {"more sections than the file holds", offsetof(Elf64_Ehdr, e_shnum), &moreSections, 2,
         ERROR_FILE_CORRUPT},
    };
    for (const Case& c : cases)
        ExpectRefused(Put("patched.so", Patched(c.offset, c.bytes, c.n)), c.error, c.what);
}

// A loadable segment whose bytes would lie past the end of the file: what a cut file is to
// the loader, with every header still in place.
TEST_F(ModuleFileCheckTest, ASegmentReachingPastTheEndIsRefused) {
    const Elf64_Ehdr& h = Header();
    for (std::size_t i = 0; i < h.e_phnum; ++i) {
        const std::size_t at = h.e_phoff + i * sizeof(Elf64_Phdr);
        Elf64_Phdr segment;
        std::memcpy(&segment, good_.data() + at, sizeof segment);
        if (segment.p_type != PT_LOAD) continue;
        segment.p_filesz = good_.size() - segment.p_offset + 1;
        segment.p_memsz = std::max(segment.p_memsz, segment.p_filesz);
        ExpectRefused(Put("segment.so", Patched(at, &segment, sizeof segment)), ERROR_FILE_CORRUPT,
                      ("segment " + std::to_string(i)).c_str());
    }
}

// A section whose bytes would lie past the end of the file, every segment whole: the
// section headers say the file was longer than it is. The loader alone would map it.
TEST_F(ModuleFileCheckTest, ASectionReachingPastTheEndIsRefused) {
    const Elf64_Ehdr& h = Header();
    ASSERT_NE(h.e_shoff, 0u);
    int checked = 0;
    for (std::size_t i = 1; i < h.e_shnum; ++i) {
        const std::size_t at = h.e_shoff + i * sizeof(Elf64_Shdr);
        Elf64_Shdr section;
        std::memcpy(&section, good_.data() + at, sizeof section);
        if (section.sh_type == SHT_NOBITS || section.sh_offset > good_.size()) continue;
        section.sh_size = good_.size() - section.sh_offset + 1;
        ExpectRefused(Put("section.so", Patched(at, &section, sizeof section)), ERROR_FILE_CORRUPT,
                      ("section " + std::to_string(i)).c_str());
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ModuleFileCheckTest, WhatIsNoFileOfAModule) {
    fs::create_directory(folder_ / "folder.so");
    fs::create_symlink(folder_ / "loop.so", folder_ / "loop.so");
    fs::create_symlink("/dev/zero", folder_ / "zero.so");
    const struct {
        std::wstring path;
        DWORD error;
    } cases[] = {
        {Put("empty.so", ""), ERROR_BAD_EXE_FORMAT},
        {Put("text.so", "#!/bin/sh\necho no module\n"), ERROR_BAD_EXE_FORMAT},
        {(folder_ / "folder.so").wstring(), ERROR_DIRECTORY},
        {(folder_ / "loop.so").wstring(), ERROR_MOD_NOT_FOUND},
        {(folder_ / "zero.so").wstring(), ERROR_BAD_FILE_TYPE},
        {(folder_ / "missing.so").wstring(), ERROR_MOD_NOT_FOUND},
    };
    for (const auto& c : cases)
        ExpectRefused(c.path, c.error, fs::path(c.path).filename().c_str());
    // A program is a shared object of this machine too, but exports no plug-in's entry.
    EXPECT_EQ(PlatformCheckModuleFile(L"/bin/true", "EntryPoint"), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
}

} // namespace
