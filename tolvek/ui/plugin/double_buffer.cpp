#include "tolvek/ui/plugin/double_buffer.h"

namespace ui {

void DoubleBuffer::Create(HDC targetDc, int w, int h) {
    target = targetDc;
    width = w;
    height = h;
    bitmap = CreateCompatibleBitmap(targetDc, w, h);
    memory = CreateCompatibleDC(targetDc);
    if (memory != nullptr && bitmap != nullptr) SelectObject(memory, bitmap);
}

void DoubleBuffer::Present() {
    if (target != nullptr && memory != nullptr) BitBlt(target, 0, 0, width, height, memory, 0, 0, SRCCOPY);
}

void DoubleBuffer::Release() {
    // The memory context goes first, so that the bitmap is no longer selected when deleted.
    if (memory != nullptr) DeleteDC(memory);
    memory = nullptr;
    if (bitmap != nullptr) DeleteObject(bitmap);
    bitmap = nullptr;
}

} // namespace ui
