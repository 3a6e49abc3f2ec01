// DwgViewControl: box picking of the current sheet's objects, and the pick of a name text.
#include <algorithm>
#include <cstring>

#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/pick_sinks.h"
#include "tolvek/sys/document/view_state_transform.h"
#include "tolvek/sys/dwgview/dwg_view_control.h"

namespace {

// At most this many type names are read from a list.
constexpr int kMaxTypeNames = 256;

bool TagListed(const char* tag, const char* const* names) {
    for (int i = 0; i < kMaxTypeNames && names[i] != nullptr; ++i)
        if (std::strcmp(tag, names[i]) == 0) return true;
    return false;
}

} // namespace

int DwgViewControl::Pick(POINT pixel, const RECT& rectangle, int mode, bool firstOnly,
                         const char* const* typeNames) {
    return PickObjects(pixel, rectangle, mode, firstOnly, typeNames, nullptr);
}

int DwgViewControl::PickObjects(POINT pixel, const RECT& rectangle, int mode, bool firstOnly,
                                const char* const* typeNames, sys::CadEntry** firstHit) {
    if (firstHit != nullptr) *firstHit = nullptr;
    if (current_ == nullptr || !gl_) return 0;
    const SIZE size = ClientSize();
    sys::ViewState record;
    sys::StoreViewTransform(current_->view, record);
    sys::ViewProjection view;
    if (!view.Make(record, size.cx, size.cy)) return 0;
    sys::InWorldPoint sink = sys::MakeBoxSink(view, 0, pixel.x, pixel.y, rectangle, mode);
    int count = 0;
    for (sys::CadEntry& entry : current_->objects) {
        if (!entry.entity || entry.flags != 0) continue;
        if (typeNames != nullptr && !TagListed(entry.entity->TypeTag(), typeNames)) continue;
        entry.entity->Draw(&sink);
        if (!sink.TakeResult()) continue;
        entry.flags = 1;
        if (count == 0 && firstHit != nullptr) *firstHit = &entry;
        ++count;
        if (firstOnly) break;
    }
    Paint();
    return count;
}

void DwgViewControl::PickName(int x, int y, wchar_t* buffer) {
    std::fill(buffer, buffer + kNameBufferSize, L'\0');
    static const char* const kTexts[] = {"text", nullptr};
    sys::CadEntry* found = nullptr;
    PickObjects(POINT{x, y}, RECT{x - 10, y - 10, x + 10, y + 10}, kPickCrossing, true, kTexts, &found);
    if (found == nullptr) return;
    // Only "text" objects are picked here. An imported text holds up to 256 characters,
    // one more than the buffer has room for beside its NUL.
    const std::wstring& text = static_cast<const sys::CadText*>(found->entity.get())->Text();
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(kNameBufferSize - 1));
    std::copy_n(text.begin(), n, buffer);
    found->flags = 0;
}
