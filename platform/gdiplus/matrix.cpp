// Matrix: composition, inversion and point transforms in double precision.
#include "platform/gdiplus/matrix.h"

#include <cmath>

namespace Gdiplus {
namespace {

// r = a then b (row vectors: p * a * b).
void Compose(const double a[6], const double b[6], double r[6]) {
    // The product goes into t first because Multiply passes m_ both as an input and as r. Writing
    // straight into r would overwrite elements that later rows still need.
    double t[6];
    t[0] = a[0] * b[0] + a[1] * b[2];
    t[1] = a[0] * b[1] + a[1] * b[3];
    t[2] = a[2] * b[0] + a[3] * b[2];
    t[3] = a[2] * b[1] + a[3] * b[3];
    t[4] = a[4] * b[0] + a[5] * b[2] + b[4];
    t[5] = a[4] * b[1] + a[5] * b[3] + b[5];
    for (int i = 0; i < 6; ++i)
        r[i] = t[i];
}

bool Finite(const double m[6]) {
    for (int i = 0; i < 6; ++i)
        if (!std::isfinite(m[i]))
            return false;
    return true;
}

} // namespace

Matrix::Matrix() : m_{1, 0, 0, 1, 0, 0} {}

Matrix::Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) : m_{m11, m12, m21, m22, dx, dy} {}

// Records failures only, so a later successful call does not hide an earlier error. lastStatus_ is
// mutable, which lets const methods such as TransformPoints report through here.
Status Matrix::SetStatus(Status s) const {
    if (s != Ok)
        lastStatus_ = s;
    return s;
}

// Reading also clears: after one failure the first call returns the error and the next returns Ok.
Status Matrix::GetLastStatus() const {
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

Matrix* Matrix::Clone() const { return new Matrix(*this); }

Status Matrix::GetElements(REAL* m) const {
    if (!m)
        return SetStatus(InvalidParameter);
    for (int i = 0; i < 6; ++i)
        m[i] = static_cast<REAL>(m_[i]);
    return Ok;
}

Status Matrix::SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
    double m[6] = {m11, m12, m21, m22, dx, dy};
    SetDouble(m);
    return Ok;
}

void Matrix::SetDouble(const double m[6]) {
    for (int i = 0; i < 6; ++i)
        m_[i] = m[i];
}

REAL Matrix::OffsetX() const { return static_cast<REAL>(m_[4]); }
REAL Matrix::OffsetY() const { return static_cast<REAL>(m_[5]); }

Status Matrix::Reset() {
    double id[6] = {1, 0, 0, 1, 0, 0};
    SetDouble(id);
    return Ok;
}

Status Matrix::Multiply(const Matrix* matrix, MatrixOrder order) {
    if (!matrix)
        return SetStatus(InvalidParameter);
    // Row vectors put the transform applied first on the left. With a matrix that scales by 2,
    // Translate(10, 0) prepended sends x = 1 to (1 + 10) * 2 = 22; appended, it gives 1 * 2 + 10 =
    // 12.
    if (order == MatrixOrderPrepend)
        Compose(matrix->m_, m_, m_);
    else
        Compose(m_, matrix->m_, m_);
    return Ok;
}

Status Matrix::Translate(REAL offsetX, REAL offsetY, MatrixOrder order) {
    Matrix t(1, 0, 0, 1, offsetX, offsetY);
    return Multiply(&t, order);
}

Status Matrix::Scale(REAL scaleX, REAL scaleY, MatrixOrder order) {
    Matrix t(scaleX, 0, 0, scaleY, 0, 0);
    return Multiply(&t, order);
}

Status Matrix::Rotate(REAL angle, MatrixOrder order) {
    double rad = static_cast<double>(angle) * M_PI / 180.0;
    double c = std::cos(rad), s = std::sin(rad);
    Matrix t;
    // Stored through SetDouble because the six-argument constructor takes REAL and would round the
    // sine and cosine.
    double m[6] = {c, s, -s, c, 0, 0};
    t.SetDouble(m);
    return Multiply(&t, order);
}

// Composes move-to-origin, turn and move-back in a local matrix, then joins it to this one in a
// single Multiply, so the caller's order applies to the whole. With center (10, 0) and 90 degrees,
// (11, 0) goes to (1, 0), (0, 1) and finally (10, 1).
Status Matrix::RotateAt(REAL angle, const PointF& center, MatrixOrder order) {
    Matrix t;
    t.Translate(-center.X, -center.Y, MatrixOrderAppend);
    t.Rotate(angle, MatrixOrderAppend);
    t.Translate(center.X, center.Y, MatrixOrderAppend);
    return Multiply(&t, order);
}

Status Matrix::Shear(REAL shearX, REAL shearY, MatrixOrder order) {
    Matrix t(1, shearY, shearX, 1, 0, 0);
    return Multiply(&t, order);
}

Status Matrix::Invert() {
    double det = m_[0] * m_[3] - m_[1] * m_[2];
    if (det == 0 || !std::isfinite(det))
        return SetStatus(InvalidParameter);
    double r[6];
    r[0] = m_[3] / det;
    r[1] = -m_[1] / det;
    r[2] = -m_[2] / det;
    r[3] = m_[0] / det;
    // The inverse offset is the negated old offset run through the inverted linear part, so r[0]
    // to r[3] must be ready first. A scale of 2 with offset 10 gives r[0] = 0.5 and r[4] = -5,
    // which takes 22 back to 6.
    r[4] = -(m_[4] * r[0] + m_[5] * r[2]);
    r[5] = -(m_[4] * r[1] + m_[5] * r[3]);
    // A tiny determinant can pass the first test and still overflow these quotients. Testing r
    // before SetDouble keeps m_ unchanged on failure.
    if (!Finite(r))
        return SetStatus(InvalidParameter);
    SetDouble(r);
    return Ok;
}

void Matrix::Apply(double x, double y, double* ox, double* oy) const {
    *ox = m_[0] * x + m_[2] * y + m_[4];
    *oy = m_[1] * x + m_[3] * y + m_[5];
}

Status Matrix::TransformPoints(PointF* pts, INT count) const {
    if (!pts || count <= 0)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i) {
        double x, y;
        Apply(pts[i].X, pts[i].Y, &x, &y);
        pts[i] = PointF(static_cast<REAL>(x), static_cast<REAL>(y));
    }
    return Ok;
}

Status Matrix::TransformPoints(Point* pts, INT count) const {
    if (!pts || count <= 0)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i) {
        double x, y;
        Apply(pts[i].X, pts[i].Y, &x, &y);
        // The 2e9 bound lies inside the 32-bit INT range, so the rounded value fits the cast. On
        // overflow the loop stops at once, with the earlier points already replaced.
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 2e9 || std::fabs(y) > 2e9)
            return SetStatus(ValueOverflow);
        pts[i] = Point(static_cast<INT>(std::lround(x)), static_cast<INT>(std::lround(y)));
    }
    return Ok;
}

Status Matrix::TransformVectors(PointF* pts, INT count) const {
    if (!pts || count <= 0)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i) {
        // The offset is left out because a vector has direction and length but no position. Both
        // results are computed before pts[i] is overwritten.
        double x = m_[0] * pts[i].X + m_[2] * pts[i].Y;
        double y = m_[1] * pts[i].X + m_[3] * pts[i].Y;
        pts[i] = PointF(static_cast<REAL>(x), static_cast<REAL>(y));
    }
    return Ok;
}

BOOL Matrix::IsIdentity() const {
    return m_[0] == 1 && m_[1] == 0 && m_[2] == 0 && m_[3] == 1 && m_[4] == 0 && m_[5] == 0;
}

BOOL Matrix::IsInvertible() const {
    double det = m_[0] * m_[3] - m_[1] * m_[2];
    return det != 0 && std::isfinite(det);
}

BOOL Matrix::Equals(const Matrix* matrix) const {
    if (!matrix)
        return FALSE;
    // Compares the doubles exactly, so matrices whose GetElements values agree after rounding to
    // REAL can still differ here.
    for (int i = 0; i < 6; ++i)
        if (m_[i] != matrix->m_[i])
            return FALSE;
    return TRUE;
}

} // namespace Gdiplus
