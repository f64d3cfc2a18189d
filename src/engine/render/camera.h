#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/render_texture.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view of the scene from its object's pose: looking along the object's forward (+z), y up,
// left-handed like the rest of the game. All of its maths works headless; the window backend
// draws what the enabled cameras see, by ascending depth.
//
// Point conventions: screen points are pixels with the origin at the lower left of the screen;
// viewport points are 0..1 across the camera's own rectangle; in both, z is the distance in
// front of the camera along its forward axis.
class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Normalised viewport rectangle on the screen (or the target texture).
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    float depth = 0.0f;
    int cullingMask = -1;
    // How much of the picture behind its viewport the view covers: below 1 it draws no background
    // and what it draws lets that share of the picture behind show through.
    float opacity = 1.0f;
    // With physical properties the vertical field of view comes from the lens:
    // 2 atan(sensorSize.y / (2 focalLength)).
    bool usePhysicalProperties = false;
    float focalLength = 50.0f;         // mm
    Vector2 sensorSize{36.0f, 24.0f};  // mm
    // Drawn into this instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;
    // Called after the camera has been drawn (each frame it is drawn; headless too, so that
    // work waiting on it goes on).
    std::function<void(Camera*)> rendered;

    // The first enabled camera tagged "MainCamera"; null when none.
    static Camera* main();
    // Enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // The field of view in use (the lens's when usePhysicalProperties).
    float effectiveFieldOfView() const;
    // The viewport in pixels, clamped to the screen (or target texture).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the viewport (1 when empty).
    float aspect() const;

    // In the classic graphics convention (camera space looks down -z, right-handed), so that
    // projectionMatrix * worldToCameraMatrix is the usual view-projection.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // Maps world points to clip space (-1..1, left-handed: +z into the screen).
    Matrix4x4 viewProjectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane through the point, into the scene.
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Pixels of whatever the camera draws into.
    Vector2 TargetSize() const;
    // World to the camera's own left-handed space.
    Matrix4x4 WorldToLocal() const;
    Matrix4x4 ProjectionLH() const;
};

namespace detail {
// Set by the window backend while it draws the cameras (and calls their `rendered`); while it
// does not, the render phase only calls `rendered`.
void SetCamerasDrawnByBackend(bool drawn);
}  // namespace detail

// Frustum planes (normals pointing inward) and the visibility test.
class GeometryUtility {
public:
    // Left, right, bottom, top, near, far.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToClip);
    // True when the box is inside or crosses the frustum.
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace engine
