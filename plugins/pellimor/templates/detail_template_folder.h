// The template files of one detail library kind: a folder of "*.dat" files, each one whole
// detail record. Listing reads every file into a detail of the library's kind; saving
// writes the selected detail under a typed name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sys {
class MemoryStream;
}

namespace pellimor {

class DaYang;

class DetailTemplateFolder {
public:
    struct Template {
        std::unique_ptr<DaYang> detail;
        std::wstring name;
    };
    using NewDetail = std::function<std::unique_ptr<DaYang>()>;

    // folder ends with its separator ("…\Moulds\Zhu\").
    explicit DetailTemplateFolder(std::wstring folder) : folder_(std::move(folder)) {}
    const std::wstring& Folder() const { return folder_; }

    // The folder + the name of every "*.dat" file in it; none for a missing folder.
    std::vector<std::wstring> ListTemplateFiles() const;
    // One template per file whose detail has an outline, named after the file without
    // ".dat". A missing or empty file is skipped; one that cannot be read as a detail
    // (damaged, cut short, another kind's or a newer file) is skipped and its message
    // appended to messages.
    std::vector<Template> LoadTemplates(const NewDetail& newDetail, std::vector<std::wstring>& messages) const;

    // The detail one template file's bytes hold, when it has an outline; null otherwise.
    // damaged tells that the bytes could not be read as a detail of the kind.
    static std::unique_ptr<DaYang> ReadTemplate(sys::MemoryStream& stream, const NewDetail& newDetail, bool& damaged);

    // A name a file may take in the folder: not empty, no path separator, no "..".
    static bool IsValidTemplateName(const std::wstring& name);
    // Writes the detail to the folder under the name and reads it back, up to three times
    // until the file holds exactly its bytes. False for a refused name and for a save that
    // did not come through (the old file, if any, is then unchanged).
    bool SaveTemplate(const DaYang& detail, const std::wstring& fileName) const;

private:
    std::wstring folder_;
};

} // namespace pellimor
