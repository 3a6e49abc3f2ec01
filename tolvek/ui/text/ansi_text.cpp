// Strict conversion of wide text to the ANSI code page.
#include "tolvek/ui/text/ansi_text.h"

#include "platform/kernel/codepage.h"

namespace ui {

// Converts in two passes, the first only measuring the size, the second filling the string. A
// character that the code page can only replace with its default makes either pass fail, so no
// partly converted text is returned.
bool ConvertToAnsi(const wchar_t* text, int count, std::string& bytes) {
    bytes.clear();
    if (text == nullptr || count == 0 || count < -1) return false;
    BOOL usedDefault = FALSE;
    const int n = WideCharToMultiByte(CP_ACP, 0, text, count, nullptr, 0, nullptr, &usedDefault);
    if (n <= 0 || usedDefault) return false;
    bytes.resize(static_cast<std::size_t>(n));
    usedDefault = FALSE;
    const int written = WideCharToMultiByte(CP_ACP, 0, text, count, bytes.data(), n, nullptr, &usedDefault);
    if (written <= 0 || usedDefault) {
        bytes.clear();
        return false;
    }
    bytes.resize(static_cast<std::size_t>(written));
    return true;
}

} // namespace ui
