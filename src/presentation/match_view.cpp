#include "presentation/match_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "ball/records/ball_data.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "match/scoring/statistics_records.h"

namespace Presentation {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// The Laws' sizes of the wicket and the creases, in metres.
constexpr float kStumpHeight = 0.711f;
constexpr float kStumpDiameter = 0.035f;
constexpr float kWicketWidth = 0.2286f;
constexpr float kBailLength = 0.1095f;
constexpr float kBailDiameter = 0.015f;
constexpr float kBallDiameter = 0.0713f;

// Broadcast camera: in the stand behind the bowler's stumps, high, a long lens on the striker.
constexpr float kCameraBehind = 60.0f;
constexpr float kCameraHeight = 8.0f;
constexpr float kCameraAimHeight = 0.5f;
constexpr float kCameraFieldOfView = 11.5f;

const Color kWood{0.93f, 0.86f, 0.66f};
const Color kBall{0.78f, 0.08f, 0.07f};
const Color kSky{0.5f, 0.7f, 0.95f};

std::shared_ptr<engine::Material> Lit(const Color& c) {
    auto m = std::make_shared<engine::Material>();
    m->SetColor(c);
    return m;
}
std::shared_ptr<engine::Material> Unlit(const Color& c) {
    auto m = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
    m->SetColor(c);
    return m;
}

GameObject* Part(engine::PrimitiveType type, const char* name, engine::Transform* parent, const Vector3& at,
                 const Vector3& scale, std::shared_ptr<engine::Material> material) {
    GameObject* go = engine::CreatePrimitive(type, name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    go->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

// Three stumps and two bails standing on `parent`'s origin (the ball's stumps, whose boxes the
// ball meets), so they stand, fall and blink with them.
GameObject* BuildWicket(engine::Transform* parent, const char* name) {
    GameObject* wicket = GameObject::Create(name);
    wicket->transform()->SetParent(parent, false);
    wicket->transform()->SetLocalPosition(Vector3::zero);
    wicket->transform()->SetLocalRotation(engine::Quaternion::identity);
    // The ball's stumps may carry a scale of their own: the wicket keeps its real size.
    const Vector3 s = parent->lossyScale();
    wicket->transform()->SetLocalScale({1.0f / std::max(std::abs(s.x), 1e-6f),
                                        1.0f / std::max(std::abs(s.y), 1e-6f),
                                        1.0f / std::max(std::abs(s.z), 1e-6f)});
    auto wood = Lit(kWood);
    const float h = Metres(kStumpHeight);
    const float d = Metres(kStumpDiameter);
    const float gap = (Metres(kWicketWidth) - d) * 0.5f;
    const char* stumps[] = {"OffStump", "MiddleStump", "LegStump"};
    for (int i = 0; i < 3; ++i) {
        // The cylinder primitive is 2 m tall and 1 m across.
        Part(engine::PrimitiveType::Cylinder, stumps[i], wicket->transform(),
             {gap * static_cast<float>(i - 1), h * 0.5f, 0}, {d, h * 0.5f, d}, wood);
    }
    const float bl = Metres(kBailLength);
    const float bd = Metres(kBailDiameter);
    for (int i = 0; i < 2; ++i) {
        GameObject* bail =
            Part(engine::PrimitiveType::Cylinder, i == 0 ? "OffBail" : "LegBail", wicket->transform(),
                 {gap * (static_cast<float>(i) - 0.5f), h + bd * 0.5f, 0}, {bd, bl * 0.5f, bd}, wood);
        bail->transform()->SetLocalEulerAngles({0, 0, 90});
    }
    return wicket;
}

// Keeps the ball's body its real size whatever scale the ball is given (it changes between the
// hand and the flight), and leaves no trail across a jump (the ball put back in the bowler's hand).
// Seen from afar the real ball would cover a pixel or two and flicker out: it is drawn no smaller
// than kLeastBallPixels across, its trail as wide. Only what is drawn grows; the ball the match
// plays (its collider is the ball's own) keeps its size.
constexpr float kLeastBallPixels = 4.5f;

class BallDressing : public engine::Behaviour {
public:
    engine::TrailRenderer* trail = nullptr;

    void LateUpdate() override {
        engine::Transform* t = transform();
        engine::Transform* parent = t->parent();
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
        const float s = std::abs(parentScale.x) > 1e-6f ? std::abs(parentScale.x) : 1.0f;
        const float shown = Metres(kBallDiameter) * SeenScale(t->position());
        const float d = shown / s;
        t->SetLocalScale({d, d, d});
        if (trail != nullptr) {
            trail->startWidth = shown;
            trail->endWidth = shown * 0.3f;
        }
        const Vector3 at = t->position();
        // No stroke or delivery carries the ball eight metres in one frame.
        if (trail != nullptr && (at - last).magnitude() > Metres(8.0f)) {
            trail->Clear();
        }
        last = at;
    }

private:
    // How much larger than life the ball is drawn for the main camera to show it kLeastBallPixels
    // across: 1 when it already does.
    static float SeenScale(const Vector3& at) {
        engine::Camera* camera = engine::Camera::main();
        if (camera == nullptr) {
            return 1.0f;
        }
        const Vector3 up = camera->transform()->up() * Metres(kBallDiameter);
        const Vector3 a = camera->WorldToScreenPoint(at);
        const Vector3 b = camera->WorldToScreenPoint(at + up);
        if (a.z <= 0 || b.z <= 0) {
            return 1.0f;
        }
        const float pixels = engine::Vector2(b.x - a.x, b.y - a.y).magnitude();
        return pixels > 1e-4f && pixels < kLeastBallPixels ? kLeastBallPixels / pixels : 1.0f;
    }

    Vector3 last;
};

}  // namespace

void MatchView::Build(const GroundData& ground, const Vector3& centre) {
    ground_ = ground;
    centre_ = centre;
    root_ = GameObject::Create("MatchView");
    root_->transform()->SetPosition(centre);
    engine::Transform* root = root_->transform();
    // The ground, the pitch with its creases, the stands and the crowd are the stadium's, and the
    // sun the ground's (the match's loading adds them): the view adds what the stadium lacks.
    if (engine::RenderSettings::ambientLight().grayscale() < 0.3f) {
        engine::RenderSettings::SetAmbientLight(Color(0.5f, 0.5f, 0.52f));
    }

    const float half = ground.pitchLength * 0.5f;
    // One camera: the ground's, placed high behind the bowler's arm (a camera of its own when the
    // match's loading made none).
    camera_ = engine::Camera::main();
    // The match's cameras film the match once they are made; the view places only the stand-in.
    const bool filmed = GameObject::Find("MatchCameras") != nullptr;
    if (camera_ == nullptr && !filmed) {
        GameObject* camGo = GameObject::Create(kCameraName);
        camGo->SetTag("MainCamera");
        camGo->transform()->SetParent(root, false);
        camera_ = camGo->AddComponent<engine::Camera>();
        camera_->clearFlags = engine::CameraClearFlags::SolidColor;
        camera_->backgroundColor = kSky;
    }
    if (camera_ != nullptr && !filmed) {
        camera_->fieldOfView = kCameraFieldOfView;
        camera_->nearClipPlane = 0.5f;
        camera_->farClipPlane = 300.0f;
        camera_->transform()->SetPosition(centre +
                                          Vector3(0, Metres(kCameraHeight), -half - Metres(kCameraBehind)));
        camera_->transform()->LookAt(centre + Vector3(0, Metres(kCameraAimHeight), half * 0.75f));
    }
}

bool MatchView::PlaceWickets(bool standInsWhenMissing) {
    if (root_ == nullptr) {
        return false;
    }
    const float half = ground_.pitchLength * 0.5f;
    const struct {
        const char* stumps;
        const char* wicket;
        float z;
    } ends[] = {{"BattingSideStumps", "BatsmanWicket", half}, {"BowlingSideStumps", "BowlerWicket", -half}};
    bool all = true;
    for (int i = 0; i < 2; ++i) {
        if (wicketsPlaced_[i]) {
            continue;
        }
        GameObject* stumps = GameObject::Find(ends[i].stumps);
        if (stumps == nullptr && standInsWhenMissing) {
            // Named apart from the ball's, which the match finds by name.
            stumps = GameObject::Create(std::string(ends[i].wicket) + "Stand");
            stumps->transform()->SetParent(root_->transform(), false);
            stumps->transform()->SetLocalPosition({0, 0, ends[i].z});
        }
        if (stumps == nullptr) {
            all = false;
            continue;
        }
        wickets_[i] = BuildWicket(stumps->transform(), ends[i].wicket);
        wicketsPlaced_[i] = true;
    }
    return all;
}

bool MatchView::BreakWicket(const GameObject* stumps) {
    for (GameObject* wicket : wickets_) {
        if (wicket == nullptr || stumps == nullptr || wicket->transform()->parent() != stumps->transform()) {
            continue;
        }
        // Knocked back, away from the bowler, the outer stumps splayed; the bails off behind.
        const float lean[] = {-12.0f, 0.0f, 12.0f};
        int stump = 0;
        for (engine::Transform* part : wicket->transform()->children()) {
            const std::string& name = part->gameObject()->name();
            if (name.ends_with("Stump") && stump < 3) {
                const float h = part->localScale().y;
                part->SetLocalEulerAngles({35.0f, 0, lean[stump++]});
                // Pivoting on its foot: the centre moves with the lean.
                const Vector3 up = part->localRotation() * Vector3(0, h, 0);
                part->SetLocalPosition({part->localPosition().x, up.y, up.z});
            } else if (name.ends_with("Bail")) {
                const Vector3 at = part->localPosition();
                part->SetLocalPosition({at.x * 3.0f, Metres(0.01f), at.z + Metres(0.6f)});
            }
        }
        return true;
    }
    return false;
}

void MatchView::StandWickets() {
    for (GameObject* wicket : wickets_) {
        if (wicket == nullptr) {
            continue;
        }
        for (engine::Transform* part : wicket->transform()->children()) {
            const std::string& name = part->gameObject()->name();
            const bool stump = name.ends_with("Stump");
            if (!stump && !name.ends_with("Bail")) {
                continue;
            }
            const float h = Metres(kStumpHeight);
            const float bd = Metres(kBailDiameter);
            const Vector3 at = part->localPosition();
            // Across the wicket each piece keeps its place; the bails' x was spread by three.
            const float x = stump ? at.x : at.x / (part->localPosition().y < h * 0.5f ? 3.0f : 1.0f);
            part->SetLocalPosition(stump ? Vector3(x, h * 0.5f, 0) : Vector3(x, h + bd * 0.5f, 0));
            part->SetLocalEulerAngles(stump ? Vector3::zero : Vector3(0, 0, 90));
        }
    }
}

Vector3 MatchView::BatsmanStumps() const {
    return centre_ + Vector3(0, 0, ground_.pitchLength * 0.5f);
}
Vector3 MatchView::BowlerStumps() const {
    return centre_ - Vector3(0, 0, ground_.pitchLength * 0.5f);
}

void MatchView::SetBowlingEnd(int end) {
    if ((end & 1) == end_) {
        return;
    }
    end_ = end & 1;
    // The bowler always runs in from -z: a change of ends turns the scenery half round about the
    // ground's centre instead, so the other stand rises behind the striker. The stadium's pieces
    // carry no colliders the ball meets (only its seats, which the crowd has been placed on).
    for (const char* name : kScenery) {
        if (GameObject* go = GameObject::Find(name)) {
            engine::Transform* t = go->transform();
            const Vector3 p = t->position() - centre_;
            t->SetPosition(centre_ + Vector3(-p.x, p.y, -p.z));
            t->SetRotation(engine::Quaternion::AngleAxis(180.0f, Vector3::up) * t->rotation());
        }
    }
}

void MatchView::DressBall(engine::Transform* ball) {
    if (ball == nullptr || ball == dressedBall_) {
        return;
    }
    dressedBall_ = ball;
    GameObject* shown = ball->gameObject()->FindChild("BallMesh", true);
    engine::Transform* holder = shown ? shown->transform() : ball;
    GameObject* body = engine::CreatePrimitive(engine::PrimitiveType::Sphere, "BallView");
    body->transform()->SetParent(holder, false);
    body->transform()->SetLocalPosition(Vector3::zero);
    body->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(Lit(kBall));
    body_ = body->transform();
    // Before the trail, so that a jump clears the trail before it samples the new place.
    auto* dressing = body->AddComponent<BallDressing>();
    GameObject* trailGo = GameObject::Create("BallTrail");
    trailGo->transform()->SetParent(holder, false);
    trail_ = trailGo->AddComponent<engine::TrailRenderer>();
    trail_->time = 0.35f;
    trail_->minVertexDistance = Metres(0.2f);
    trail_->startWidth = Metres(kBallDiameter);
    trail_->endWidth = Metres(kBallDiameter) * 0.3f;
    trail_->startColor = Color(1.0f, 0.95f, 0.85f, 0.8f);
    trail_->endColor = Color(1.0f, 0.95f, 0.85f, 0.0f);
    trail_->SetSharedMaterial(Unlit(Color::white));
    dressing->trail = trail_;
    dressing->LateUpdate();
}

}  // namespace Presentation
