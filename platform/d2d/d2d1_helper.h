// The D2D1:: helpers: record builders, colours from 0xRRGGBB words and 3x2 matrices.
#pragma once

#include <cmath>

#include "platform/d2d/d2d1.h"

namespace D2D1 {

inline D2D1_POINT_2F Point2F(FLOAT x = 0.0f, FLOAT y = 0.0f) {
    return {x, y};
}
inline D2D1_SIZE_F SizeF(FLOAT width = 0.0f, FLOAT height = 0.0f) {
    return {width, height};
}
inline D2D1_SIZE_U SizeU(UINT32 width = 0, UINT32 height = 0) {
    return {width, height};
}
inline D2D1_RECT_F RectF(FLOAT left = 0.0f, FLOAT top = 0.0f, FLOAT right = 0.0f, FLOAT bottom = 0.0f) {
    return {left, top, right, bottom};
}
inline D2D1_ROUNDED_RECT RoundedRect(const D2D1_RECT_F& rect, FLOAT radiusX, FLOAT radiusY) {
    return {rect, radiusX, radiusY};
}
inline D2D1_PIXEL_FORMAT PixelFormat(DXGI_FORMAT format = DXGI_FORMAT_UNKNOWN,
                                     D2D1_ALPHA_MODE alphaMode = D2D1_ALPHA_MODE_UNKNOWN) {
    return {format, alphaMode};
}
inline D2D1_RENDER_TARGET_PROPERTIES
RenderTargetProperties(D2D1_RENDER_TARGET_TYPE type = D2D1_RENDER_TARGET_TYPE_DEFAULT,
                       const D2D1_PIXEL_FORMAT& pixelFormat = PixelFormat(), FLOAT dpiX = 0.0f,
                       FLOAT dpiY = 0.0f, D2D1_RENDER_TARGET_USAGE usage = D2D1_RENDER_TARGET_USAGE_NONE,
                       D2D1_FEATURE_LEVEL minLevel = D2D1_FEATURE_LEVEL_DEFAULT) {
    return {type, pixelFormat, dpiX, dpiY, usage, minLevel};
}
inline D2D1_HWND_RENDER_TARGET_PROPERTIES
HwndRenderTargetProperties(HWND hwnd, D2D1_SIZE_U pixelSize = SizeU(),
                           D2D1_PRESENT_OPTIONS presentOptions = D2D1_PRESENT_OPTIONS_NONE) {
    return {hwnd, pixelSize, presentOptions};
}
inline D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES LinearGradientBrushProperties(D2D1_POINT_2F startPoint,
                                                                           D2D1_POINT_2F endPoint) {
    return {startPoint, endPoint};
}

// A colour from 0xRRGGBB and an opacity, or from its parts.
class ColorF : public D2D1_COLOR_F {
public:
    enum Enum : UINT32 {
        Black = 0x000000,
        White = 0xFFFFFF,
        Red = 0xFF0000,
        Green = 0x008000,
        Blue = 0x0000FF,
    };
    ColorF(UINT32 rgb, FLOAT alpha = 1.0f) {
        r = static_cast<FLOAT>((rgb >> 16) & 0xFF) / 255.0f;
        g = static_cast<FLOAT>((rgb >> 8) & 0xFF) / 255.0f;
        b = static_cast<FLOAT>(rgb & 0xFF) / 255.0f;
        a = alpha;
    }
    ColorF(Enum known, FLOAT alpha = 1.0f) : ColorF(static_cast<UINT32>(known), alpha) {}
    ColorF(FLOAT red, FLOAT green, FLOAT blue, FLOAT alpha = 1.0f) {
        r = red;
        g = green;
        b = blue;
        a = alpha;
    }
};

// A 3x2 matrix in Direct2D's row-vector convention: a * b applies a first, then b.
class Matrix3x2F : public D2D1_MATRIX_3X2_F {
public:
    Matrix3x2F(FLOAT m11, FLOAT m12, FLOAT m21, FLOAT m22, FLOAT m31, FLOAT m32) {
        _11 = m11;
        _12 = m12;
        _21 = m21;
        _22 = m22;
        _31 = m31;
        _32 = m32;
    }
    Matrix3x2F() : Matrix3x2F(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f) {}
    Matrix3x2F(const D2D1_MATRIX_3X2_F& m) : D2D1_MATRIX_3X2_F(m) {}

    static Matrix3x2F Identity() { return Matrix3x2F(); }
    static Matrix3x2F Translation(FLOAT x, FLOAT y) { return Matrix3x2F(1.0f, 0.0f, 0.0f, 1.0f, x, y); }
    static Matrix3x2F Translation(D2D1_SIZE_F size) { return Translation(size.width, size.height); }
    // Scaling about a centre point.
    static Matrix3x2F Scale(FLOAT x, FLOAT y, D2D1_POINT_2F center = Point2F()) {
        return Matrix3x2F(x, 0.0f, 0.0f, y, center.x - x * center.x, center.y - y * center.y);
    }
    static Matrix3x2F Scale(D2D1_SIZE_F size, D2D1_POINT_2F center = Point2F()) {
        return Scale(size.width, size.height, center);
    }
    // Rotation by `angle` degrees about a centre point; positive angles turn clockwise on a
    // screen whose y axis points down.
    static Matrix3x2F Rotation(FLOAT angle, D2D1_POINT_2F center = Point2F()) {
        const double radians = static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
        const FLOAT c = static_cast<FLOAT>(std::cos(radians));
        const FLOAT s = static_cast<FLOAT>(std::sin(radians));
        return Matrix3x2F(c, s, -s, c, center.x - c * center.x + s * center.y,
                          center.y - s * center.x - c * center.y);
    }

    FLOAT Determinant() const { return _11 * _22 - _12 * _21; }
    bool IsIdentity() const {
        return _11 == 1.0f && _12 == 0.0f && _21 == 0.0f && _22 == 1.0f && _31 == 0.0f && _32 == 0.0f;
    }
    void SetProduct(const Matrix3x2F& a, const Matrix3x2F& b) {
        const Matrix3x2F p(a._11 * b._11 + a._12 * b._21, a._11 * b._12 + a._12 * b._22,
                           a._21 * b._11 + a._22 * b._21, a._21 * b._12 + a._22 * b._22,
                           a._31 * b._11 + a._32 * b._21 + b._31, a._31 * b._12 + a._32 * b._22 + b._32);
        *this = p;
    }
    Matrix3x2F operator*(const Matrix3x2F& other) const {
        Matrix3x2F product;
        product.SetProduct(*this, other);
        return product;
    }
    D2D1_POINT_2F TransformPoint(D2D1_POINT_2F point) const {
        return {point.x * _11 + point.y * _21 + _31, point.x * _12 + point.y * _22 + _32};
    }
};

inline D2D1_MATRIX_3X2_F IdentityMatrix() {
    return Matrix3x2F::Identity();
}

inline D2D1_BRUSH_PROPERTIES BrushProperties(FLOAT opacity = 1.0f,
                                             const D2D1_MATRIX_3X2_F& transform = IdentityMatrix()) {
    return {opacity, transform};
}

} // namespace D2D1
