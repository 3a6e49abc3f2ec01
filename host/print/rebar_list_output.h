#pragma once
// The print command of the rebar list print form: the output box chooses the pipe of the
// program that reads rebar lists ("写入料表"), an ".elb" file ("打印到文件") or a printer. The
// form supplies what the command shows and asks through RebarListOutputUi, so the command
// runs the same under a window and in tests.

#include <ctime>
#include <string>

#include "host/print/rebar_list_print.h"

namespace host::print {

inline constexpr const wchar_t* kOutputToPipe = L"写入料表";
inline constexpr const wchar_t* kOutputToFile = L"打印到文件";
// Shown when the chosen ".elb" file could not be written whole.
inline constexpr const wchar_t* kListFileWriteFailed = L"料表文件写入失败！";
// Shown when the printer could not print the list, or not all of it.
inline constexpr const wchar_t* kPrinterFailed = L"打印机无法打开，料表未打印！";
inline constexpr const wchar_t* kRowTooTall = L"料表中有一行高于一页纸，料表未打印！";

class RebarListOutputUi {
public:
    // The tip below the output box, for the pipe's results.
    virtual void Tip(const wchar_t* text) = 0;
    // A plain message box.
    virtual void Message(const wchar_t* text) = 0;
    // The save dialog of ".elb" files; an empty answer when the user cancels.
    virtual std::wstring AskListFile(const std::wstring& initialFolder, const std::wstring& proposedName) = 0;

protected:
    ~RebarListOutputUi() = default;
};

struct RebarListOutputJob {
    RebarListPrintSource source; // rows, partition, title, project, position, creation time
    std::wstring projectFolder;  // the document's project folder ("IP:…" on the network store)
    std::wstring floorName;      // the current floor's name
    int floorCount = 0;
    std::wstring outputText;     // the output box's text
    std::wstring copiesText;     // "份数"
    bool printCover = false;
    unsigned pipeTimeoutMs = 10000;
    const wchar_t* printOutputFile = nullptr; // tests: the printed document goes here
};

// The exchange document of the rows.
std::string BuildRebarListDocument(const RebarListOutputJob& job);

// The folder the save dialog opens in: the project folder, "料表", the project text and the
// floor's name, each made when missing; empty for a project on the network store.
std::wstring RebarListFileFolder(const std::wstring& projectFolder, const std::wstring& projectText,
                                 const std::wstring& floorName);

// Runs the command; the printer branch answers the pages printed (-1, told, when the list
// could not be printed whole), the other branches 0.
int RunRebarListOutput(const RebarListOutputJob& job, RebarListOutputUi& ui);

} // namespace host::print
