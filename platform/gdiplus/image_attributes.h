// ImageAttributes: the colour key with which DrawImage leaves pixels out.
#pragma once

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class PLATFORM_API ImageAttributes {
public:
    ImageAttributes();
    ImageAttributes(const ImageAttributes&) = default;
    ImageAttributes& operator=(const ImageAttributes&) = default;
    ~ImageAttributes();

    ImageAttributes* Clone() const;
    // Pixels whose red, green and blue each lie between those of low and high are not drawn.
    Status SetColorKey(const Color& colorLow, const Color& colorHigh, ColorAdjustType type = ColorAdjustTypeDefault);
    Status ClearColorKey(ColorAdjustType type = ColorAdjustTypeDefault);
    Status Reset(ColorAdjustType type = ColorAdjustTypeDefault);
    Status GetLastStatus() const;

    bool HasColorKey() const { return keyed_; }
    bool Keyed(ARGB straightPixel) const;

private:
    bool keyed_ = false;
    Color low_;
    Color high_;
    mutable Status lastStatus_ = Ok;
};

} // namespace Gdiplus
