// sys::XmlNode::SetAttributeF, which only the plug-ins' build carries.
#include <cstdarg>
#include <cwchar>
#include <vector>

#include "tolvek/sys/xml/xml_node.h"

namespace sys {

namespace {

constexpr std::size_t kValueLimit = 256;
// A format that does not fit is tried in larger buffers up to this size, then left unset.
constexpr std::size_t kFormatLimit = 1 << 16;

} // namespace

void XmlNode::SetAttributeF(const wchar_t* name, const wchar_t* format, ...) {
    if (format == nullptr) return;
    // swprintf reports a text too long for the buffer only as a failure, so the text is
    // formatted in full and then cut, never left half-written.
    std::vector<wchar_t> buffer(kValueLimit);
    for (;;) {
        va_list arguments;
        va_start(arguments, format);
        const int n = std::vswprintf(buffer.data(), buffer.size(), format, arguments);
        va_end(arguments);
        if (n >= 0) break;
        if (buffer.size() >= kFormatLimit) return;
        buffer.assign(buffer.size() * 4, 0);
    }
    buffer[kValueLimit - 1] = 0;
    SetAttribute(name, buffer.data());
}

} // namespace sys
