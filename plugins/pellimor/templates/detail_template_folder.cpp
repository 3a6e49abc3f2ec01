/*
 * Lists, reads and writes the template files of one folder. LoadTemplates takes the paths from
 * ListTemplateFiles and passes each file's bytes to ReadTemplate, which fills a detail made by the
 * caller's factory. SaveTemplate goes the other way and turns away unsuitable names before
 * anything is written.
 */
#include "plugins/pellimor/templates/detail_template_folder.h"

#include "platform/windows.h"
#include "plugins/pellimor/common/file_utilities.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

constexpr int kDetailTemplateFolderWriteTries = 3;

} // namespace

std::vector<std::wstring> DetailTemplateFolder::ListTemplateFiles() const {
    std::vector<std::wstring> paths;
    const DWORD attributes = GetFileAttributesW(folder_.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return paths;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder_ + L"*.dat").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return paths;
    // FindFirstFileW has already delivered the first entry, so the body runs before FindNextFileW
    // is asked for another.
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            paths.push_back(folder_ + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return paths;
}

std::vector<DetailTemplateFolder::Template> DetailTemplateFolder::LoadTemplates(
    const NewDetail& newDetail, std::vector<std::wstring>& messages) const {
    std::vector<Template> templates;
    for (const std::wstring& path : ListTemplateFiles()) {
        const std::unique_ptr<sys::MemoryStream> stream = sys::MemoryStream::LoadFile(path.c_str());
        if (!stream)
            continue;
        const std::size_t slash = path.find_last_of(L"\\/");
        const std::wstring file = slash == std::wstring::npos ? path : path.substr(slash + 1);
        bool damaged = false;
        std::unique_ptr<DaYang> detail = ReadTemplate(*stream, newDetail, damaged);
        // A null detail without the damaged flag, such as one without an outline, is passed over
        // with no message.
        if (damaged)
            messages.push_back(file + L" 未能读取（已损坏或需要新版程序），未列入模板。");
        // Cuts the four characters of the extension: "KZ1.dat" is listed as "KZ1".
        if (detail)
            templates.push_back({std::move(detail), file.substr(0, file.size() - 4)});
    }
    return templates;
}

std::unique_ptr<DaYang> DetailTemplateFolder::ReadTemplate(sys::MemoryStream& stream, const NewDetail& newDetail,
                                                          bool& damaged) {
    damaged = false;
    // Calling an empty std::function would throw, so it is tested first. Having no detail to fill
    // does not count as damage.
    std::unique_ptr<DaYang> detail = newDetail ? newDetail() : nullptr;
    if (!detail)
        return nullptr;
    try {
        detail->Read(stream);
    } catch (...) {
        damaged = true;
        return nullptr;
    }
    if (detail->FirstOutline() == nullptr)
        return nullptr;
    return detail;
}

bool DetailTemplateFolder::IsValidTemplateName(const std::wstring& name) {
    if (name.empty() || name == L".dat")
        return false;
    if (name.find_first_of(L"\\/") != std::wstring::npos)
        return false;
    // Two dots are refused anywhere in the name, so "a..b.dat" fails as well.
    return name.find(L"..") == std::wstring::npos;
}

// The name is used as given. The caller supplies ".dat", without which ListTemplateFiles would not
// find the file again.
bool DetailTemplateFolder::SaveTemplate(const DaYang& detail, const std::wstring& fileName) const {
    if (!IsValidTemplateName(fileName))
        return false;
    sys::MemoryStream stream(1024);
    // A detail longer than its record's counts hold is not saved, as a file that cannot be
    // written is not.
    try {
        detail.Write(stream);
    } catch (const char*) {
        return false;
    }
    const std::wstring path = folder_ + fileName;
    for (int attempt = 0; attempt < kDetailTemplateFolderWriteTries; ++attempt) {
        if (SaveFileChecked(stream, path))
            return true;
    }
    return false;
}

} // namespace pellimor
