// The reasons readers give for a file they refuse, the two roads of such a file and their one
// message each.
#include "tolvek/sys/stream/damaged_file.h"

#include <algorithm>
#include <memory>

#include "platform/dialogs/message_box.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

constexpr wchar_t kCaption[] = L"Quarnel3D";

// The gate comes first, so a path already told of builds no second box; without an application
// object nothing is shown.
void TellOnce(const wchar_t* path, const std::wstring& text) {
    if (!FirstTellingOf(path)) return;
    if (Application* app = AppInstance()) app->ShowMessage(text.c_str(), kCaption, MB_OK | MB_ICONWARNING);
}

// First line of every message here; a null reason reads as an unrecognised record.
std::wstring Lead(const wchar_t* path, const wchar_t* reason) {
    return ProjectFileName(path) + L"无法读取：" + (reason != nullptr ? reason : kDamageUnknownRecord) + L"。\n";
}

} // namespace

// Rethrows the exception in flight to sort it by type, so it must run inside a catch block: with
// none active, the bare throw ends the program through std::terminate.
const wchar_t* CaughtDamageReason(const MemoryStream& stream) {
    try {
        throw;
    } catch (const FileDamage& damage) {
        return damage.reason != nullptr ? damage.reason : kDamageUnknownRecord;
    } catch (...) {
        return stream.Tell() >= stream.Size() ? kDamageCutShort : kDamageUnknownRecord;
    }
}

void CheckCountFits(const MemoryStream& stream, std::uint64_t count, std::uint32_t leastBytes) {
    // The min keeps the unsigned subtraction from wrapping when the position lies past the end;
    // nothing is left then.
    const std::uint64_t left = stream.Size() - std::min(stream.Tell(), stream.Size());
    // Divides instead of multiplying, since count * leastBytes could overflow 64 bits on a garbage
    // count. With 10 bytes left and records of at least 4, 10 / 4 = 2: a count of 2 passes, 3
    // throws.
    if (count > left / (leastBytes == 0 ? 1 : leastBytes)) throw FileDamage{kDamageCountPastEnd};
}

void CheckAtEnd(const MemoryStream& stream) {
    if (stream.Tell() < stream.Size()) throw FileDamage{kDamageTrailingBytes};
}

void KeepDamagedFile(const wchar_t* path, const wchar_t* reason) {
    if (path == nullptr || path[0] == L'\0') return;
    // Marked before the telling, so the message's promise already holds while the user reads it.
    KeepProjectFile(path);
    TellOnce(path, Lead(path, reason) + L"其中的内容未载入；保存工程时不改写该文件。\n" + path);
}

bool SetDamagedFileAside(const wchar_t* path, const wchar_t* reason) {
    if (path == nullptr || path[0] == L'\0') return false;
    // The copy is tried before anything is told, because its outcome picks both the message and
    // the road.
    if (!CopyDamagedFile(path)) {
        KeepProjectFile(path);
        TellOnce(path, Lead(path, reason) + L"其中的内容未载入；原文件无法另存为“" + ProjectFileName(path) +
                           L".damaged”，保存工程时不改写该文件。\n" + path);
        return false;
    }
    TellOnce(path, Lead(path, reason) + L"其中的内容未载入；原文件已另存为“" + ProjectFileName(path) +
                       L".damaged”。\n" + path);
    return true;
}

std::wstring DamagedCopyPath(const wchar_t* path) {
    return std::wstring(path != nullptr ? path : L"") + L".damaged";
}

bool CopyDamagedFile(const wchar_t* path) {
    if (path == nullptr || path[0] == L'\0') return false;
    // The bytes are all in memory before the copy is written, so a failed read leaves an older
    // copy untouched.
    const std::unique_ptr<MemoryStream> bytes = MemoryStream::LoadFile(path);
    return bytes != nullptr && bytes->SaveFile(DamagedCopyPath(path).c_str());
}

} // namespace sys
