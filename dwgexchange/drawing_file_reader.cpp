/*
 * Turns a path into a Drawing by running a separate reader process on the file's bytes.
 * ReadDrawingFile loads the file with ReadWhole, lets SniffDrawingFormat judge its first 256
 * bytes, and builds the command line for a DWG or a text DXF; the other formats end there with an
 * error. The bytes go to RunReaderProcess, and its output goes to ParseReaderStream. Each stage
 * returns early with its own message in result.error, and ok turns true only after the stream has
 * parsed.
 */
#include "dwgexchange/drawing_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "dwgexchange/reader_stream.h"

namespace exchange {
namespace {

// LibreDWG reads R13 (AC1012) to 2018 (AC1032, which every later release still writes).
constexpr const char* kOldestDwg = "AC1012";
// Both bounds are compared as strings, which orders them correctly because a version here is
// "AC10" plus two digits, six characters like the bounds.
constexpr const char* kNewestDwg = "AC1032";

// Whole megabytes, rounded down: the default limit of 256u << 20 bytes shows as "256 MB".
std::string Megabytes(std::size_t bytes) {
    return std::to_string(bytes >> 20) + " MB";
}

bool ReadWhole(const std::string& path, std::size_t limit, std::string& bytes, std::string& error) {
    // O_NONBLOCK keeps the open from hanging on a named pipe without a writer, and O_NOCTTY keeps
    // a terminal from becoming the controlling one. Both kinds are then turned away by the S_ISREG
    // test.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        error = "文件不存在或不能打开";
        return false;
    }
    struct stat s {};
    // The check runs on the open descriptor and not on the path, so it describes the very file
    // that is read below.
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
        ::close(fd);
        error = "不是一个文件";
        return false;
    }
    if (static_cast<unsigned long long>(s.st_size) > limit) {
        ::close(fd);
        error = "文件太大（超过 " + Megabytes(limit) + "）";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(s.st_size));
    std::size_t at = 0;
    // read may return fewer bytes than asked, so the loop goes on from at. A call interrupted by a
    // signal is repeated, and a return of 0 ends the loop when the file has become shorter since
    // fstat; the resize after it drops the unused tail.
    while (at < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(at);
    if (at == 0) {
        error = "文件是空的";
        return false;
    }
    return true;
}

} // namespace

// Tests run from the most specific signature to the loosest. version is filled for a DWG signature
// only and is empty for the other results. A head shorter than a signature simply fails to match.
DrawingFormat SniffDrawingFormat(const std::string& head, std::string& version) {
    version.clear();
    if (head.size() >= 6 && head.compare(0, 4, "AC10") == 0 &&
        std::isdigit(static_cast<unsigned char>(head[4])) &&
        std::isdigit(static_cast<unsigned char>(head[5]))) {
        version = head.substr(0, 6);
        return version >= kOldestDwg && version <= kNewestDwg ? DrawingFormat::kDwg : DrawingFormat::kOldDwg;
    }
    if (head.compare(0, 4, "MC0.") == 0 || head.compare(0, 4, "AC1.") == 0 ||
        head.compare(0, 4, "AC2.") == 0) {
        version = head.substr(0, 6);
        return DrawingFormat::kOldDwg;
    }
    if (head.compare(0, 18, "AutoCAD Binary DXF") == 0) return DrawingFormat::kBinaryDxf;
    // A text DXF: a byte-order mark, blanks, then a group code line "0" (SECTION) or a
    // comment "999".
    std::size_t i = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Writers often pad group codes: for "  0\r\nSECTION", i stops at 2, j at 3, the code is "0",
    // the '\r' is skipped, and k lands on 'S' at 5.
    while (i < head.size() && (head[i] == ' ' || head[i] == '\t' || head[i] == '\r' || head[i] == '\n'))
        ++i;
    std::size_t j = i;
    while (j < head.size() && std::isdigit(static_cast<unsigned char>(head[j])))
        ++j;
    const std::string code = head.substr(i, j - i);
    // The newline is left out of this skip, so the next test can prove that the code stood alone
    // on its line.
    while (j < head.size() && (head[j] == ' ' || head[j] == '\t' || head[j] == '\r'))
        ++j;
    if ((code == "0" || code == "999") && j < head.size() && head[j] == '\n') {
        if (code == "999") return DrawingFormat::kDxf;
        std::size_t k = j + 1;
        while (k < head.size() && (head[k] == ' ' || head[k] == '\t'))
            ++k;
        if (head.compare(k, 7, "SECTION") == 0) return DrawingFormat::kDxf;
    }
    return DrawingFormat::kUnknown;
}

FileRead ReadDrawingFile(const std::string& path, const ReaderSetup& setup) {
    FileRead result;
    std::string bytes;
    if (!ReadWhole(path, setup.maxFile, bytes, result.error)) return result;
    std::string version;
    std::vector<std::string> argv;
    // The format comes from the content; the file's extension plays no part.
    switch (SniffDrawingFormat(bytes.substr(0, 256), version)) {
    case DrawingFormat::kDwg: {
        const std::string node = setup.node.empty() ? FindProgramOnPath({"node", "nodejs"}) : setup.node;
        if (node.empty()) {
            result.error = "找不到 Node.js（读取DWG文件需要 Debian 的 nodejs）";
            return result;
        }
        argv = {node, "--max-old-space-size=2048", setup.dwgScript};
        break;
    }
    case DrawingFormat::kDxf:
        argv = {setup.dxfReader};
        break;
    case DrawingFormat::kOldDwg:
        result.error = "DWG版本 " + version + " 太旧，不能读取（可读 R13 至 2018 及以后的版本）";
        return result;
    case DrawingFormat::kBinaryDxf:
        result.error = "二进制DXF文件不能读取（请存为文本DXF或DWG）";
        return result;
    case DrawingFormat::kUnknown:
        result.error = "不是DWG或DXF文件";
        return result;
    }
    const ProcessOutcome run = RunReaderProcess(argv, bytes, setup.process);
    switch (run.status) {
    case ProcessOutcome::kCannotStart:
        // argv[0] is the program that was tried: Node.js for a DWG, the DXF reader for a DXF.
        result.error = "读取程序不能启动（" + argv[0] + "）";
        return result;
    case ProcessOutcome::kTimedOut:
        result.error =
            "读取超时（超过 " + std::to_string(setup.process.time.count() / 1000) + " 秒），文件可能已损坏";
        return result;
    case ProcessOutcome::kOutputTooLarge:
        result.error = "读取结果太大（超过 " + Megabytes(setup.process.maxOutput) + "）";
        return result;
    case ProcessOutcome::kKilled:
        // For a killed process exitCode is shown as the signal number, not as an exit status.
        result.error = "读取程序异常终止（信号 " + std::to_string(run.exitCode) + "），文件可能已损坏";
        return result;
    case ProcessOutcome::kFinished:
        break;
    }
    StreamResult parsed = ParseReaderStream(run.output.data(), run.output.size());
    // The exit code supplies the message only when the reader gave no output at all. With some
    // output, the parser's own error says more, so it is passed on below.
    if (!parsed.ok && run.exitCode != 0 && run.output.empty()) {
        result.error = "读取程序异常退出（退出码 " + std::to_string(run.exitCode) + "），文件可能已损坏";
        return result;
    }
    if (!parsed.ok) {
        result.error = std::move(parsed.error);
        return result;
    }
    result.ok = true;
    result.drawing = std::move(parsed.drawing);
    return result;
}

} // namespace exchange
