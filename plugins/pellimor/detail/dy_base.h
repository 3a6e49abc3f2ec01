// DY_Base: the items of a section detail (大样): outlines, stirrups, bar dots, polylines,
// reference lines, rectangles and annotations. Each kind has a template-file record,
// written and read here through a memory stream; the drawing frames each record
// (WriteDetailItem, ReadDetailItem). Coordinates are millimetres in the section plane.
#pragma once

#include <memory>

namespace sys {
class MemoryStream;
}

namespace pellimor {

// The type codes: each selects the list of the drawing that holds the item.
enum ItemKind {
    kOutlineItem = 0,       // BianKuang_Base
    kStirrupItem = 1,       // GuJin_Base
    kBarDotItem = 2,        // DianJin_Base
    kPolylineItem = 3,      // DDX_Base
    kReferenceLineItem = 4, // CanZhaoLine_Base
    kRectangleItem = 5,     // JvXing_Base
    kAnnotationItem = 6,    // BiaoZhu_Base
};

class DY_Base {
public:
    virtual ~DY_Base() = default;

    // Copies every field into target, which must be of the same kind ("err" otherwise).
    virtual void CloneInto(DY_Base& target) const = 0;
    // A new item of this kind with every field copied.
    virtual std::unique_ptr<DY_Base> Clone() const = 0;
    virtual int TypeCode() const = 0;
    // The template-file record. Read fills a freshly constructed item; it throws "err" for
    // a newer version, and the stream throws "err" when the record is cut short.
    virtual void Read(sys::MemoryStream& stream) = 0;
    virtual void Write(sys::MemoryStream& stream) const = 0;
    // Subtracts (dx, dy) from every coordinate of the item; bulges stay.
    virtual void ShiftOrigin(float dx, float dy) = 0;

protected:
    DY_Base() = default;
    DY_Base(const DY_Base&) = default;
    DY_Base& operator=(const DY_Base&) = default;
};

// The target of CloneInto as the kind T, or "err".
template <typename T> T& SameKind(DY_Base& target) {
    T* same = dynamic_cast<T*>(&target);
    if (same == nullptr) throw "err";
    return *same;
}

} // namespace pellimor
