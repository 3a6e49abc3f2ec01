/*
 * Carries out the print command by matching the output box's text: the pipe, a file, or else a
 * printer of that name. Pipe and file receive the same document bytes, while a printer gets the
 * rows laid out as pages. Results reach the user only through the ui object.
 */
#include "host/print/rebar_list_output.h"

#include <cwctype>

#include "host/print/exchange_pipe.h"
#include "host/print/print_row_cells.h"
#include "host/print/xml_draw.h"
#include "platform/windows.h"

namespace host::print {
namespace {

bool OnNetworkStore(const std::wstring& folder) {
    return folder.size() >= 3 && std::towupper(folder[0]) == L'I' && std::towupper(folder[1]) == L'P' &&
           folder[2] == L':';
}

// Makes one level only, so parents must come first; an existing folder just makes the call fail,
// which is ignored.
void MakeFolder(const std::wstring& path) { CreateDirectoryW(path.c_str(), nullptr); }

} // namespace

std::string BuildRebarListDocument(const RebarListOutputJob& job) {
    XmlDraw writer;
    writer.WriteHeader(job.source.positionText, job.source.projectText, job.source.title, job.source.createdAt,
                       job.floorCount);
    // Without rows the document is still made, as header and footer alone.
    if (job.source.rows) writer.WriteRows(MakeExchangeRows(*job.source.rows, job.source.partition));
    writer.WriteFooter();
    return writer.Bytes();
}

std::wstring RebarListFileFolder(const std::wstring& projectFolder, const std::wstring& projectText,
                                 const std::wstring& floorName) {
    if (projectFolder.empty() || OnNetworkStore(projectFolder)) return {};
    std::wstring folder = projectFolder;
    if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    folder += L"料表";
    MakeFolder(folder);
    // An empty part adds no level: "D:\P" with project "X" and no floor name gives "D:\P\料表\X".
    for (const std::wstring* part : {&projectText, &floorName}) {
        if (part->empty()) continue;
        folder += L'\\' + *part;
        MakeFolder(folder);
    }
    return folder;
}

int RunRebarListOutput(const RebarListOutputJob& job, RebarListOutputUi& ui) {
    if (job.outputText == kOutputToPipe) {
        ui.Tip(PipeSendTip(SendExchangeDocument(kRebarListPipe, BuildRebarListDocument(job), job.pipeTimeoutMs)));
        return 0;
    }
    if (job.outputText == kOutputToFile) {
        const std::wstring folder = RebarListFileFolder(job.projectFolder, job.source.projectText, job.floorName);
        const std::wstring path = ui.AskListFile(folder, job.source.title);
        // Cancelled, so nothing is built or written.
        if (path.empty()) return 0;
        if (!WriteExchangeFile(path.c_str(), BuildRebarListDocument(job))) ui.Message(kListFileWriteFailed);
        return 0;
    }
    const int copies = RebarListJobCopies(job.copiesText.c_str());
    // The count runs the whole layout first, so a list that cannot be printed whole is not
    // begun on paper.
    int pages = PrintRebarList(job.source, job.outputText, copies, true, 0, false);
    // The counting run's result is passed on to the printing run; a negative count skips printing
    // and falls through to the message.
    if (pages >= 0)
        pages = PrintRebarList(job.source, job.outputText, copies, false, pages, job.printCover, job.printOutputFile);
    if (pages >= 0) return pages;
    // Either run can end here, so a failure during the real printing is told as well.
    ui.Message(pages == kRowTallerThanPage ? kRowTooTall : kPrinterFailed);
    return -1;
}

} // namespace host::print
