// sys::Matrix44: builders, product and inversion.
#include "tolvek/sys/geometry/matrix44.h"

#include <cmath>
#include <utility>

#include "tolvek/sys/geometry/scalar.h"

namespace sys {

Matrix44::Matrix44(double a, double b, double c, double d, double e, double f, double g, double h, double i,
                   double j, double k, double l)
    : m{{a, e, i, 0.0}, {b, f, j, 0.0}, {c, g, k, 0.0}, {d, h, l, 1.0}} {}

Matrix44 Matrix44::Translation(double dx, double dy, double dz) {
    Matrix44 t;
    t.m[3][0] = dx;
    t.m[3][1] = dy;
    t.m[3][2] = dz;
    return t;
}

Matrix44 Matrix44::Scaling(double sx, double sy, double sz) {
    Matrix44 s;
    s.m[0][0] = sx;
    s.m[1][1] = sy;
    s.m[2][2] = sz;
    return s;
}

Matrix44 Matrix44::Rotation(double ax, double ay, double az, double angle) {
    const double len = std::sqrt(ax * ax + ay * ay + az * az);
    if (len != 0.0) {
        ax /= len;
        ay /= len;
        az /= len;
    }
    const double c = std::cos(angle), s = std::sin(angle), h = 1.0 - c;
    Matrix44 r;
    r.m[0][0] = ax * ax * h + c;
    r.m[0][1] = ax * ay * h + az * s;
    r.m[0][2] = ax * az * h - ay * s;
    r.m[1][0] = ax * ay * h - az * s;
    r.m[1][1] = ay * ay * h + c;
    r.m[1][2] = ay * az * h + ax * s;
    r.m[2][0] = ax * az * h + ay * s;
    r.m[2][1] = ay * az * h - ax * s;
    r.m[2][2] = az * az * h + c;
    return r;
}

Matrix44 Matrix44::Multiply(const Matrix44& a, const Matrix44& b) {
    Matrix44 p;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a.m[i][k] * b.m[k][j];
            p.m[i][j] = sum;
        }
    }
    return p;
}

// Gauss-Jordan on a copy, with this matrix growing from the identity into the inverse.
// The pivot row is the last lower row whose entry exceeds the diagonal entry in size (rows
// below are not compared with one another); only an exactly zero pivot counts as singular.
bool Matrix44::Invert() {
    double a[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            a[r][c] = m[r][c];
    SetIdentity();
    for (int i = 0; i < 4; ++i) {
        int r = i;
        for (int j = i + 1; j < 4; ++j) {
            if (AbsValue(a[j][i]) > AbsValue(a[i][i])) r = j;
        }
        if (r != i) {
            std::swap(a[i], a[r]);
            std::swap(m[i], m[r]);
        }
        const double pivot = a[i][i];
        if (pivot == 0.0) return false;
        for (int c = 0; c < 4; ++c) {
            a[i][c] /= pivot;
            m[i][c] /= pivot;
        }
        for (int j = 0; j < 4; ++j) {
            if (j == i) continue;
            const double f = a[j][i];
            for (int c = 0; c < 4; ++c) {
                a[j][c] -= f * a[i][c];
                m[j][c] -= f * m[i][c];
            }
        }
    }
    return true;
}

} // namespace sys
