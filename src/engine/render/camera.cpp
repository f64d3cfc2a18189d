/*
 * Turns a camera's pose, lens and viewport rectangle into matrices, and carries points and rays
 * between world, viewport and screen space. Pixel size feeds the viewport, the viewport gives the
 * aspect, and the aspect shapes the projection; the pose supplies the view half. Enabled cameras
 * sit in one shared list, which serves the main-camera lookup and the headless render callback.
 * The frustum planes are read straight from the rows of the combined matrix.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

// Holds plain pointers and owns nothing, so a camera has to leave the list before it dies.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

bool drawnByBackend = false;

// Headless, work waiting for a camera's picture still goes on.
void HookHeadlessRendered() {
    // The static initialiser runs on the first call only, so enabling many cameras still registers
    // one callback.
    static const int id = Application::AddFrameCallback(FramePhase::Render, [] {
        if (drawnByBackend) {
            return;
        }
        // Walks a snapshot, because a callback may enable, disable or destroy cameras and so
        // change the list mid-loop.
        std::vector<Ref<Camera>> cameras(Enabled().begin(), Enabled().end());
        for (auto& ref : cameras) {
            if (Camera* c = ref.Get(); c && c->rendered) {
                c->rendered(c);
            }
        }
    });
    (void)id;
}

}  // namespace

void detail::SetCamerasDrawnByBackend(bool drawn) {
    drawnByBackend = drawn;
}

Camera* Camera::main() {
    // The list is in enabling order, so disabling and re-enabling a camera sends it to the back
    // and can change the result.
    for (Camera* c : Enabled()) {
        if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) {
            return c;
        }
    }
    return nullptr;
}

// This is the live list: enabling or disabling a camera while iterating over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

void Camera::OnEnable() {
    HookHeadlessRendered();
    auto& list = Enabled();
    // Keeps entries unique; a duplicate would get its callback twice a frame.
    if (std::find(list.begin(), list.end(), this) == list.end()) {
        list.push_back(this);
    }
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}
void Camera::OnDestroy() {
    std::erase(Enabled(), this);
}

float Camera::effectiveFieldOfView() const {
    // A focal length of 0 would divide by zero, so it falls back to fieldOfView. A 24 mm high
    // sensor at 12 mm gives 2 atan(1) = 90 degrees.
    if (usePhysicalProperties && focalLength > 0.0f) {
        return 2.0f * std::atan(sensorSize.y / (2.0f * focalLength)) * Mathf::Rad2Deg;
    }
    return fieldOfView;
}

Vector2 Camera::TargetSize() const {
    if (targetTexture) {
        return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const {
    Vector2 size = TargetSize();
    // Clamps the edges, not the size: x -0.25 with width 0.5 on an 800 pixel target leaves 0 to
    // 0.25, so 200 pixels.
    float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f);
    float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f);
    float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
    float y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * size.x, y0 * size.y, x1 * size.x, y1 * size.y);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::WorldToLocal() const {
    const Transform* t = transform();
    // Unit scale keeps the object's own scaling out of the view, so depths stay in world units.
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one).inverse();
}

Matrix4x4 Camera::ProjectionLH() const {
    float a = aspect();
    if (orthographic) {
        // Size 5 at aspect 2 spans 20 units across and 10 up.
        float h = orthographicSize;
        return Matrix4x4::Ortho(-h * a, h * a, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(effectiveFieldOfView(), a, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // This z flip and the one in projectionMatrix cancel in the product, which is why
    // viewProjectionMatrix has neither. Change them together.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * WorldToLocal();
}

Matrix4x4 Camera::projectionMatrix() const {
    return ProjectionLH() * Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::viewProjectionMatrix() const {
    return ProjectionLH() * WorldToLocal();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    Vector4 clip = viewProjectionMatrix() * Vector4(position.x, position.y, position.z, 1.0f);
    // Clip z is remapped between the near and far planes, so the distance is taken from camera
    // space.
    float depthAlongForward = WorldToLocal().MultiplyPoint3x4(position).z;
    // In perspective, w is 0 level with the camera, and this avoids dividing by it. Behind the
    // camera w is negative and x and y come out mirrored, so check the sign of z.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, depthAlongForward};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    Rect r = pixelRect();
    float w = r.width > 0.0f ? r.width : 1.0f;
    float h = r.height > 0.0f ? r.height : 1.0f;
    return {(position.x - r.x) / w, (position.y - r.y) / h, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    float nx = position.x * 2.0f - 1.0f;
    float ny = position.y * 2.0f - 1.0f;
    // In perspective the half height grows with depth: 90 degrees at depth 10 gives 10, so
    // viewport y 0.75 lies 5 units up. Depth 0 collapses to the camera's position.
    float halfHeight = orthographic ? orthographicSize
                                    : position.z * std::tan(effectiveFieldOfView() * 0.5f * Mathf::Deg2Rad);
    Vector3 local{nx * halfHeight * aspect(), ny * halfHeight, position.z};
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    // The caller's z is ignored; the near plane takes its place.
    Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
    if (orthographic) {
        return Ray(origin, transform()->forward());
    }
    return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.viewProjectionMatrix());
}

// A point is inside when -w <= x <= w, and likewise for y and z. So w + x >= 0 is the left plane,
// row 3 plus row 0, and w - x >= 0 the right one.
std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    auto make = [](const Vector4& v) {
        Vector3 n{v.x, v.y, v.z};
        float len = n.magnitude();
        Plane p;
        // Normal and distance are divided by the same length, so the plane stays put and distances
        // read in world units.
        p.normal = len > 0.0f ? n / len : Vector3::up;
        p.distance = len > 0.0f ? v.w / len : 0.0f;
        return p;
    };
    return {make(r3 + r0), make(r3 - r0), make(r3 + r1), make(r3 - r1), make(r3 + r2), make(r3 - r2)};
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // Picks the corner furthest along the inward normal; if even that is behind the plane, the
        // whole box is outside. A box just off a frustum corner can still pass, as no single plane
        // rejects it.
        Vector3 far = bounds.center;
        far.x += p.normal.x >= 0.0f ? bounds.extents.x : -bounds.extents.x;
        far.y += p.normal.y >= 0.0f ? bounds.extents.y : -bounds.extents.y;
        far.z += p.normal.z >= 0.0f ? bounds.extents.z : -bounds.extents.z;
        if (p.GetDistanceToPoint(far) < 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
