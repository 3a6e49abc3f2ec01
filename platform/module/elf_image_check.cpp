// The checks of a module file before it is mapped (ELF, as the System V ABI and its x86-64
// and AArch64 supplements lay it out):
//
//   Elf64_Ehdr at 0        magic, class 64, little-endian, version 1, ET_DYN, this machine
//   program headers        e_phoff, e_phnum x 56 bytes; every segment's file bytes
//                          [p_offset, p_offset + p_filesz) inside the file
//   section headers        e_shoff, e_shnum x 64 bytes (0 with e_shoff: the count is
//                          section 0's sh_size); every section but SHT_NOBITS inside the file
//   .dynsym (SHT_DYNSYM)   24-byte symbols, names in the string table its sh_link names
//
// The loader itself follows the program headers; the section headers end the file as the
// linker writes it, so a cut anywhere shows in one of the two.
#include "platform/module/elf_image_check.h"

#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/kernel/error.h"
#include "platform/module/module.h"
#include "platform/module/module_check.h"

namespace platform::module_detail {

namespace {

#if defined(__x86_64__)
constexpr std::uint16_t kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr std::uint16_t kMachine = EM_AARCH64;
#else
#error "the machine of this build's modules is not named here"
#endif
static_assert(sizeof(void*) == 8 && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the checks expect 64-bit little-endian modules");

// Symbols read at a time while looking for the export.
constexpr std::size_t kSymbolBlock = 256;

// [offset, offset + length) lies inside a file of `size` bytes, without overflow.
bool Inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

bool IsDefinedFunction(const Elf64_Sym& symbol) {
    const unsigned bind = ELF64_ST_BIND(symbol.st_info);
    const unsigned type = ELF64_ST_TYPE(symbol.st_info);
    const unsigned visibility = ELF64_ST_VISIBILITY(symbol.st_other);
    return symbol.st_shndx != SHN_UNDEF &&
           (bind == STB_GLOBAL || bind == STB_WEAK || bind == STB_GNU_UNIQUE) &&
           (type == STT_FUNC || type == STT_GNU_IFUNC) &&
           (visibility == STV_DEFAULT || visibility == STV_PROTECTED);
}

// The export among the dynamic symbols whose section is `dynsym`.
DWORD FindExport(const ImageReader& read, const std::vector<Elf64_Shdr>& sections, const Elf64_Shdr& dynsym,
                 const char* name) {
    if (dynsym.sh_entsize != sizeof(Elf64_Sym) || dynsym.sh_link >= sections.size())
        return ERROR_FILE_CORRUPT;
    const Elf64_Shdr& strings = sections[dynsym.sh_link];
    if (strings.sh_type != SHT_STRTAB) return ERROR_FILE_CORRUPT;
    const std::size_t length = std::strlen(name) + 1; // with its terminator
    std::vector<char> candidate(length);
    const std::uint64_t count = dynsym.sh_size / sizeof(Elf64_Sym);
    std::vector<Elf64_Sym> block(kSymbolBlock);
    for (std::uint64_t first = 0; first < count; first += kSymbolBlock) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(kSymbolBlock, count - first));
        if (!read(dynsym.sh_offset + first * sizeof(Elf64_Sym), block.data(), n * sizeof(Elf64_Sym)))
            return ERROR_FILE_CORRUPT;
        for (std::size_t i = 0; i < n; ++i) {
            const Elf64_Sym& symbol = block[i];
            if (!IsDefinedFunction(symbol) || symbol.st_name >= strings.sh_size) continue;
            // A name that ends with the table is shorter than the one looked for.
            if (strings.sh_size - symbol.st_name < length) continue;
            if (!read(strings.sh_offset + symbol.st_name, candidate.data(), length))
                return ERROR_FILE_CORRUPT;
            if (std::memcmp(candidate.data(), name, length) == 0) return ERROR_SUCCESS;
        }
    }
    return ERROR_PROC_NOT_FOUND;
}

} // namespace

DWORD CheckElfImage(std::uint64_t size, const ImageReader& read, const char* requiredExport) {
    Elf64_Ehdr header;
    if (size < sizeof header || !read(0, &header, sizeof header)) return ERROR_BAD_EXE_FORMAT;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_ident[EI_VERSION] != EV_CURRENT ||
        header.e_type != ET_DYN || header.e_machine != kMachine || header.e_version != EV_CURRENT)
        return ERROR_BAD_EXE_FORMAT;

    // The program headers and every segment's bytes.
    if (header.e_ehsize < sizeof header || header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 ||
        header.e_phnum == PN_XNUM ||
        !Inside(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr), size))
        return ERROR_FILE_CORRUPT;
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!read(header.e_phoff, segments.data(), segments.size() * sizeof(Elf64_Phdr)))
        return ERROR_FILE_CORRUPT;
    for (const Elf64_Phdr& segment : segments) {
        if (!Inside(segment.p_offset, segment.p_filesz, size)) return ERROR_FILE_CORRUPT;
        if (segment.p_type == PT_LOAD && segment.p_filesz > segment.p_memsz) return ERROR_FILE_CORRUPT;
    }

    // The section headers and every section's bytes.
    std::vector<Elf64_Shdr> sections;
    if (header.e_shoff != 0) {
        if (header.e_shentsize != sizeof(Elf64_Shdr) || !Inside(header.e_shoff, sizeof(Elf64_Shdr), size))
            return ERROR_FILE_CORRUPT;
        std::uint64_t count = header.e_shnum;
        if (count == 0) {
            Elf64_Shdr first;
            if (!read(header.e_shoff, &first, sizeof first)) return ERROR_FILE_CORRUPT;
            count = first.sh_size;
        }
        if (count > (size - header.e_shoff) / sizeof(Elf64_Shdr)) return ERROR_FILE_CORRUPT;
        sections.resize(static_cast<std::size_t>(count));
        if (!sections.empty() && !read(header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr)))
            return ERROR_FILE_CORRUPT;
        for (const Elf64_Shdr& section : sections) {
            if (section.sh_type != SHT_NOBITS && !Inside(section.sh_offset, section.sh_size, size))
                return ERROR_FILE_CORRUPT;
        }
    }

    if (requiredExport == nullptr) return ERROR_SUCCESS;
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_type == SHT_DYNSYM) return FindExport(read, sections, section, requiredExport);
    }
    return ERROR_PROC_NOT_FOUND;
}

DWORD CheckElfFile(int fd, const char* requiredExport) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return ERROR_READ_FAULT;
    if (S_ISDIR(st.st_mode)) return ERROR_DIRECTORY;
    if (!S_ISREG(st.st_mode)) return ERROR_BAD_FILE_TYPE;
    // A device error is no verdict on the file's format.
    bool failed = false;
    const ImageReader read = [fd, &failed](std::uint64_t offset, void* out, std::size_t length) {
        auto* bytes = static_cast<char*>(out);
        while (length > 0) {
            const ssize_t got = ::pread(fd, bytes, length, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) failed = true;
            if (got <= 0) return false;
            bytes += got;
            offset += static_cast<std::uint64_t>(got);
            length -= static_cast<std::size_t>(got);
        }
        return true;
    };
    const DWORD verdict = CheckElfImage(static_cast<std::uint64_t>(st.st_size), read, requiredExport);
    return failed ? ERROR_READ_FAULT : verdict;
}

} // namespace platform::module_detail
