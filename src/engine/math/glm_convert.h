/*
 * Maps the engine's vector, quaternion and matrix types to glm and back, reordering components
 * where the two layouts differ.
 */
#pragma once

// Conversions to glm for the .cpp files of this folder; not for use outside it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::detail {

inline glm::vec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromGlm(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::quat ToGlm(const Quaternion& q) {
    // glm's constructor takes w first, whereas Quaternion lists it last.
    return glm::quat(q.w, q.x, q.y, q.z);
}
inline Quaternion FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            // glm indexes by column, then row, so the engine's m(0, 3), the x translation, lands
            // in r[3][0].
            r[c][row] = m(row, c);
        }
    }
    return r;
}
inline Matrix4x4 FromGlm(const glm::mat4& m) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            r(row, c) = m[c][row];
        }
    }
    return r;
}

}  // namespace engine::detail
