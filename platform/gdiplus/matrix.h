// Matrix: a 2D affine transform in GDI+'s row-vector form, x' = m11 x + m21 y + dx and
// y' = m12 x + m22 y + dy.
#pragma once

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class PLATFORM_API Matrix {
public:
    Matrix();
    Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
    Matrix(const Matrix&) = default;
    Matrix& operator=(const Matrix&) = default;

    Matrix* Clone() const;
    // m receives m11, m12, m21, m22, dx, dy.
    Status GetElements(REAL* m) const;
    Status SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
    REAL OffsetX() const;
    REAL OffsetY() const;
    Status Reset();
    // Prepend: the given transform is applied first; append: after this one.
    Status Multiply(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status Translate(REAL offsetX, REAL offsetY, MatrixOrder order = MatrixOrderPrepend);
    Status Scale(REAL scaleX, REAL scaleY, MatrixOrder order = MatrixOrderPrepend);
    // Degrees, clockwise on a y-down surface.
    Status Rotate(REAL angle, MatrixOrder order = MatrixOrderPrepend);
    Status RotateAt(REAL angle, const PointF& center, MatrixOrder order = MatrixOrderPrepend);
    Status Shear(REAL shearX, REAL shearY, MatrixOrder order = MatrixOrderPrepend);
    // InvalidParameter (and no change) for a singular matrix.
    Status Invert();
    Status TransformPoints(PointF* pts, INT count = 1) const;
    Status TransformPoints(Point* pts, INT count = 1) const;
    Status TransformVectors(PointF* pts, INT count = 1) const;
    BOOL IsIdentity() const;
    BOOL IsInvertible() const;
    BOOL Equals(const Matrix* matrix) const;
    Status GetLastStatus() const;

    // The elements in double precision, for the layer's own arithmetic.
    const double* Elements() const { return m_; }
    void SetDouble(const double m[6]);
    void Apply(double x, double y, double* ox, double* oy) const;

private:
    Status SetStatus(Status s) const;

    double m_[6];
    mutable Status lastStatus_ = Ok;
};

} // namespace Gdiplus
