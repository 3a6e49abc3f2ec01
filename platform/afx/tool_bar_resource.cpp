#include "platform/afx/tool_bar_resource.h"

namespace afx {

namespace {
constexpr std::size_t kHeaderSize = 8;
constexpr unsigned kVersion = 1;
constexpr unsigned kMaxImageSide = 256;
constexpr unsigned kMaxItems = 1024;

unsigned Word(const unsigned char* p) {
    return static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8);
}
} // namespace

std::optional<ToolBarResource> ParseToolBarResource(const void* data, std::size_t size) {
    if (!data || size < kHeaderSize) return std::nullopt;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const unsigned version = Word(bytes);
    const unsigned width = Word(bytes + 2);
    const unsigned height = Word(bytes + 4);
    const unsigned count = Word(bytes + 6);
    if (version != kVersion || width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide ||
        count > kMaxItems || size != kHeaderSize + 2 * static_cast<std::size_t>(count))
        return std::nullopt;
    ToolBarResource out;
    out.imageWidth = static_cast<int>(width);
    out.imageHeight = static_cast<int>(height);
    out.items.reserve(count);
    for (unsigned i = 0; i < count; ++i) out.items.push_back(Word(bytes + kHeaderSize + 2 * i));
    return out;
}

} // namespace afx
