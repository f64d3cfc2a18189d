/*
 * Builds, reads and applies 4x4 transforms, handing the heavier algebra to glm and writing the
 * simple cases out by hand. ToGlm and FromGlm convert at the border, so callers work with engine
 * types. Translate, Rotate and Scale go through TRS with neutral values for the parts they don't
 * set, and rotation and lossyScale read the parts back from the columns.
 */
#include "engine/math/matrix4x4.h"

#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/glm_convert.h"

namespace engine {

using detail::FromGlm;
using detail::ToGlm;

float Matrix4x4::operator()(int row, int column) const {
    // The index relies on the floats being declared column by column: (0, 3) gives 3 * 4 + 0 = 12,
    // which is m03. Neither index is range-checked.
    return (&m00)[column * 4 + row];
}

float& Matrix4x4::operator()(int row, int column) {
    return (&m00)[column * 4 + row];
}

Vector4 Matrix4x4::GetColumn(int i) const {
    return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)};
}

Vector4 Matrix4x4::GetRow(int i) const {
    return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
}

Matrix4x4 Matrix4x4::inverse() const {
    return FromGlm(glm::inverse(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::transpose() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::determinant() const {
    return glm::determinant(ToGlm(*this));
}

Quaternion Matrix4x4::rotation() const {
    // In a TRS matrix each of these columns is a rotated axis times its scale, so normalising
    // leaves the pure rotation that quat_cast needs. The columns must have non-zero length.
    glm::mat3 m(ToGlm(*this));
    m[0] = glm::normalize(m[0]);
    m[1] = glm::normalize(m[1]);
    m[2] = glm::normalize(m[2]);
    return FromGlm(glm::normalize(glm::quat_cast(m)));
}

Vector3 Matrix4x4::lossyScale() const {
    // Column lengths carry no sign, so a scale of -2 reads back as 2.
    return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
            Vector3(m02, m12, m22).magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

std::string Matrix4x4::ToString() const {
    std::string out;
    char buf[96];
    for (int r = 0; r < 4; ++r) {
        std::snprintf(buf, sizeof buf, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>((*this)(r, 0)),
                      static_cast<double>((*this)(r, 1)), static_cast<double>((*this)(r, 2)),
                      static_cast<double>((*this)(r, 3)));
        out += buf;
    }
    return out;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    glm::mat4 m = glm::mat4_cast(ToGlm(rotation));
    // Scaling the columns equals rotation * scale, so a point is scaled, then turned, then moved:
    // with scale 2, no rotation and position (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position.x, position.y, position.z, 1.0f);
    return FromGlm(m);
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    return TRS(v, Quaternion::identity, Vector3::one);
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    return TRS(Vector3::zero, q, Vector3::one);
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    return TRS(Vector3::zero, Quaternion::identity, v);
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // In the LH_NO form +z points into the view and depth runs from -1 at zNear to 1 at zFar.
    return FromGlm(glm::perspectiveLH_NO(fov * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    glm::vec4 r = ToGlm(m) * glm::vec4(v.x, v.y, v.z, v.w);
    return {r.x, r.y, r.z, r.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 4; ++i) {
        if (a.GetColumn(i) != b.GetColumn(i)) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
