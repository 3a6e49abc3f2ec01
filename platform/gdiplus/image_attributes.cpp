// ImageAttributes: the colour key.
#include "platform/gdiplus/image_attributes.h"

namespace Gdiplus {

// Holds one colour range and tests pixels against it: SetColorKey stores the bounds, Keyed
// compares a pixel with them, and a refused adjust type is remembered until GetLastStatus reads
// it.
ImageAttributes::ImageAttributes() = default;
ImageAttributes::~ImageAttributes() = default;

ImageAttributes* ImageAttributes::Clone() const { return new ImageAttributes(*this); }

// A refused type leaves the key set before it in force.
Status ImageAttributes::SetColorKey(const Color& colorLow, const Color& colorHigh, ColorAdjustType type) {
    if (type != ColorAdjustTypeDefault && type != ColorAdjustTypeBitmap) {
        lastStatus_ = InvalidParameter;
        return InvalidParameter;
    }
    keyed_ = true;
    low_ = colorLow;
    high_ = colorHigh;
    return Ok;
}

Status ImageAttributes::ClearColorKey(ColorAdjustType) {
    keyed_ = false;
    return Ok;
}

Status ImageAttributes::Reset(ColorAdjustType) {
    keyed_ = false;
    return Ok;
}

// Reading the status resets it to Ok, so a second call no longer sees the error.
Status ImageAttributes::GetLastStatus() const {
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

// The bounds are inclusive and alpha plays no part. With low (0,250,0) and high (10,255,10),
// (5,252,0) is keyed but (5,240,0) is not.
bool ImageAttributes::Keyed(ARGB p) const {
    if (!keyed_)
        return false;
    Color c(p);
    return c.GetR() >= low_.GetR() && c.GetR() <= high_.GetR() && c.GetG() >= low_.GetG() &&
           c.GetG() <= high_.GetG() && c.GetB() >= low_.GetB() && c.GetB() <= high_.GetB();
}

} // namespace Gdiplus
