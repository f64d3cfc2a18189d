#include "presentation/match_view.h"

#include <cmath>
#include <cstdio>
#include <memory>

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
constexpr float kBowlingCreaseHalf = 1.32f;  // the return creases stand this far either side
constexpr float kPoppingCreaseHalf = 1.83f + 0.3f;
constexpr float kReturnCreaseBehind = 2.44f;
constexpr float kLineWidth = 0.05f;
constexpr float kBallDiameter = 0.0713f;

// Broadcast camera: 30 m behind the bowler's stumps and 10 m up, a long lens.
constexpr float kCameraBehind = 30.0f;
constexpr float kCameraHeight = 10.0f;
constexpr float kCameraFieldOfView = 12.0f;

const Color kGrass{0.20f, 0.52f, 0.18f};
const Color kGrassLight{0.26f, 0.60f, 0.22f};
const Color kSurround{0.16f, 0.36f, 0.14f};
const Color kPitch{0.80f, 0.72f, 0.52f};
const Color kChalk{0.97f, 0.97f, 0.95f};
const Color kWood{0.93f, 0.86f, 0.66f};
const Color kBall{0.78f, 0.08f, 0.07f};
const Color kSky{0.45f, 0.66f, 0.90f};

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

// A flat ring (inner radius 0 makes a disc) on the ground, facing up.
std::shared_ptr<engine::Mesh> Ring(float inner, float outer, int segments) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Ring";
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<int> t;
    for (int i = 0; i <= segments; ++i) {
        const float a = engine::Mathf::PI * 2.0f * static_cast<float>(i) / static_cast<float>(segments);
        v.push_back({inner * std::cos(a), 0, inner * std::sin(a)});
        v.push_back({outer * std::cos(a), 0, outer * std::sin(a)});
        n.push_back(Vector3::up);
        n.push_back(Vector3::up);
        if (i > 0) {
            const int k = 2 * (i - 1);
            // Clockwise seen from above (the game's front faces).
            t.insert(t.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
        }
    }
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

GameObject* Flat(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh, float y,
                 std::shared_ptr<engine::Material> material) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition({0, y, 0});
    go->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

// A white line painted on the ground from a to b (both at ground level).
void Paint(engine::Transform* parent, const Vector3& a, const Vector3& b,
           const std::shared_ptr<engine::Material>& m) {
    const Vector3 mid = (a + b) * 0.5f;
    const Vector3 d = b - a;
    const float w = Metres(kLineWidth);
    Vector3 scale = std::abs(d.x) > std::abs(d.z) ? Vector3(std::abs(d.x) + w, 0.001f, w)
                                                  : Vector3(w, 0.001f, std::abs(d.z) + w);
    Part(engine::PrimitiveType::Cube, "Crease", parent, {mid.x, 0.0035f, mid.z}, scale, m);
}

void BuildWicket(engine::Transform* parent, const char* name, float z) {
    GameObject* wicket = GameObject::Create(name);
    wicket->transform()->SetParent(parent, false);
    wicket->transform()->SetLocalPosition({0, 0, z});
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
}

// Keeps the ball's body its real size whatever scale the ball is given (it changes between the
// hand and the flight), and leaves no trail across a jump (the ball put back in the bowler's hand).
class BallDressing : public engine::Behaviour {
public:
    engine::TrailRenderer* trail = nullptr;

    void LateUpdate() override {
        engine::Transform* t = transform();
        engine::Transform* parent = t->parent();
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
        const float s = std::abs(parentScale.x) > 1e-6f ? std::abs(parentScale.x) : 1.0f;
        const float d = Metres(kBallDiameter) / s;
        t->SetLocalScale({d, d, d});
        const Vector3 at = t->position();
        // No stroke or delivery carries the ball eight metres in one frame.
        if (trail != nullptr && (at - last).magnitude() > Metres(8.0f)) {
            trail->Clear();
        }
        last = at;
    }

private:
    Vector3 last;
};

}  // namespace

void MatchView::Build(const GroundData& ground, const Vector3& centre) {
    ground_ = ground;
    centre_ = centre;
    root_ = GameObject::Create("MatchView");
    root_->transform()->SetPosition(centre);
    engine::Transform* root = root_->transform();

    // Light: a high sun from behind the camera's left shoulder.
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetParent(root, false);
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 0.75f;
    sun->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3(0.4f, -1.0f, 0.6f).normalized()));
    engine::RenderSettings::SetAmbientLight(Color(0.5f, 0.5f, 0.52f));

    // The ground: outfield inside the rope in two shades, the surround out to the boards.
    const float rope = ground.fourRadius;
    auto grass = Lit(kGrass);
    auto grassLight = Lit(kGrassLight);
    const int bands = 8;
    for (int i = 0; i < bands; ++i) {
        const float r0 = rope * static_cast<float>(i) / bands;
        const float r1 = rope * static_cast<float>(i + 1) / bands;
        Flat("Outfield", root, Ring(r0, r1, 96), 0.0f, i % 2 ? grass : grassLight);
    }
    Flat("Surround", root, Ring(rope, ground.adBannerRadius + 6.0f, 96), 0.0f, Lit(kSurround));

    GameObject* boundary = GameObject::Create("BoundaryRope");
    boundary->transform()->SetParent(root, false);
    auto* ropeLine = boundary->AddComponent<engine::LineRenderer>();
    ropeLine->useWorldSpace = false;
    ropeLine->loop = true;
    ropeLine->startWidth = ropeLine->endWidth = Metres(0.25f);
    ropeLine->SetSharedMaterial(Unlit(kChalk));
    std::vector<Vector3> ropePoints;
    for (int i = 0; i < 128; ++i) {
        const float a = engine::Mathf::PI * 2.0f * static_cast<float>(i) / 128.0f;
        ropePoints.push_back({rope * std::cos(a), Metres(0.06f), rope * std::sin(a)});
    }
    ropeLine->SetPositions(std::move(ropePoints));

    // Boards round the ground, one long side in the pavilion's colours, so the turn between
    // ends shows.
    boards_ = GameObject::Create("Boards");
    boards_->transform()->SetParent(root, false);
    const int boards = 72;
    auto boardA = Lit(Color(0.08f, 0.20f, 0.55f));
    auto boardB = Lit(Color(0.85f, 0.85f, 0.88f));
    auto pavilion = Lit(Color(0.62f, 0.12f, 0.14f));
    for (int i = 0; i < boards; ++i) {
        const float deg = 360.0f * static_cast<float>(i) / boards;
        const float a = deg * engine::Mathf::Deg2Rad;
        const float r = ground.adBannerRadius;
        const float len = 2.0f * engine::Mathf::PI * r / boards;
        const bool behindBatsman = std::sin(a) > 0.5f;
        GameObject* b = Part(engine::PrimitiveType::Cube, "Board", boards_->transform(),
                             {r * std::cos(a), ground.adBannerHeight * 0.5f, r * std::sin(a)},
                             {len * 1.02f, ground.adBannerHeight, 0.05f},
                             behindBatsman ? pavilion : (i % 2 ? boardA : boardB));
        b->transform()->SetLocalEulerAngles({0, 90.0f - deg, 0});
    }

    // The pitch, its creases at both ends, and the wickets.
    const float half = ground.pitchLength * 0.5f;
    const float stripHalf = half + Metres(kReturnCreaseBehind) + Metres(0.6f);
    Part(engine::PrimitiveType::Cube, "Pitch", root, {0, 0.001f, 0},
         {ground.pitchWidth, 0.002f, stripHalf * 2.0f}, Lit(kPitch));
    auto chalk = Unlit(kChalk);
    for (float side : {1.0f, -1.0f}) {
        const float pz = side > 0 ? ground.batsmanSideCreaseLine : ground.bowlerSideCreaseLine;
        const float bz = side * half;
        const float ret = Metres(kBowlingCreaseHalf);
        const float pop = Metres(kPoppingCreaseHalf);
        Paint(root, {-pop, 0, pz}, {pop, 0, pz}, chalk);  // popping crease
        Paint(root, {-ret, 0, bz}, {ret, 0, bz}, chalk);  // bowling crease
        const float back = bz + side * Metres(kReturnCreaseBehind);
        Paint(root, {-ret, 0, pz}, {-ret, 0, back}, chalk);  // return creases
        Paint(root, {ret, 0, pz}, {ret, 0, back}, chalk);
        Paint(root, {ground.offWicketWideLine, 0, pz}, {ground.offWicketWideLine, 0, pz - side * 0.15f},
              chalk);
        Paint(root, {ground.legWicketWideLine, 0, pz}, {ground.legWicketWideLine, 0, pz - side * 0.15f},
              chalk);
    }
    BuildWicket(root, "BatsmanWicket", half);
    BuildWicket(root, "BowlerWicket", -half);

    // The broadcast camera, high behind the bowler's arm, looking down the pitch at the batsman.
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetParent(root, false);
    camera_ = camGo->AddComponent<engine::Camera>();
    camera_->clearFlags = engine::CameraClearFlags::SolidColor;
    camera_->backgroundColor = kSky;
    camera_->fieldOfView = kCameraFieldOfView;
    camera_->nearClipPlane = 1.0f;
    camera_->farClipPlane = 200.0f;
    camGo->transform()->SetLocalPosition({0, Metres(kCameraHeight), -half - Metres(kCameraBehind)});
    camGo->transform()->LookAt(centre + Vector3(0, Metres(1.0f), half * 0.05f));

    // The score line: light text on a dark bar at the top left.
    GameObject* canvasGo = GameObject::Create("ScoreLineCanvas");
    canvasGo->transform()->SetParent(root, false);
    canvasGo->AddComponent<engine::ui::RectTransform>();
    auto* canvas = canvasGo->AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(50);
    GameObject* bar = GameObject::Create("ScoreLine", canvasGo->transform());
    auto* barRect = bar->AddComponent<engine::ui::RectTransform>();
    barRect->SetAnchors({0, 1}, {0, 1});
    barRect->SetPivot({0, 1});
    barRect->SetSizeDelta({720, 40});
    barRect->SetAnchoredPosition({16, -16});
    auto* barImage = bar->AddComponent<engine::ui::Image>();
    barImage->SetColor(Color(0.05f, 0.07f, 0.12f, 0.85f));
    barImage->SetRaycastTarget(false);
    GameObject* label = GameObject::Create("Text", bar->transform());
    auto* labelRect = label->AddComponent<engine::ui::RectTransform>();
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({-24, 0});
    labelRect->SetAnchoredPosition({0, 0});
    score_ = label->AddComponent<engine::ui::Text>();
    score_->SetFontSize(22);
    score_->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    score_->SetColor(Color(0.96f, 0.96f, 0.92f));
    score_->SetRaycastTarget(false);
    score_->SetText("Waiting for the first ball");
}

Vector3 MatchView::BatsmanStumps() const {
    return centre_ + Vector3(0, 0, ground_.pitchLength * 0.5f);
}
Vector3 MatchView::BowlerStumps() const {
    return centre_ - Vector3(0, 0, ground_.pitchLength * 0.5f);
}

engine::Transform* MatchView::boards() const {
    return boards_ ? boards_->transform() : nullptr;
}

void MatchView::SetBowlingEnd(int end) {
    end_ = end & 1;
    if (boards_) {
        boards_->transform()->SetLocalEulerAngles({0, end_ ? 180.0f : 0.0f, 0});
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

void MatchView::SetScoreLine(const std::string& text) {
    if (score_) {
        score_->SetText(text);
    }
}

std::string MatchView::scoreLine() const {
    return score_ ? score_->text() : std::string();
}

std::string ScoreLineText(const GameLogic::MatchData& data, const std::string& lastBall) {
    char overs[32];
    std::snprintf(overs, sizeof(overs), "%.1f", static_cast<double>(data.oversBowled));
    std::string line = data.battingTeamShortName + " " + std::to_string(data.battingTeamScore) + "/" +
                       std::to_string(data.battingTeamWicketsFallenCount) + "   Over " + overs;
    if (data.totalOvers > 0) {
        line += " of " + std::to_string(static_cast<int>(data.totalOvers));
    }
    if (!lastBall.empty()) {
        line += "   Last ball: " + lastBall;
    }
    return line;
}

std::string BallOutcomeText(const BallData& ball) {
    using GameConsts::BallType;
    using GameConsts::ByesType;
    using GameConsts::WicketType;
    const int bat = ball.scoreInfo.playerScored;
    const int extras = ball.scoreInfo.extrasScored;
    auto runs = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    std::string text;
    switch (ball.wicketInfo->wicketType) {
        case WicketType::Bowled:
            text = "OUT (bowled)";
            break;
        case WicketType::LBW:
            text = "OUT (lbw)";
            break;
        case WicketType::Caught:
            text = "OUT (caught)";
            break;
        case WicketType::Runout:
            text = "OUT (run out)";
            break;
        case WicketType::Stumped:
            text = "OUT (stumped)";
            break;
        case WicketType::None:
        case WicketType::NotOut:
            break;
    }
    std::string scored;
    if (ball.ballType == BallType::Wide) {
        scored = extras > 1 ? "wide, " + runs(extras - 1, "more run", "more runs") : "wide";
    } else if (GameConsts::IsNoBall(ball.ballType)) {
        scored = bat > 0 ? "no ball, " + runs(bat, "run", "runs") : "no ball";
    } else if (ball.scoreInfo.byesType == ByesType::Bye) {
        scored = runs(extras, "bye", "byes");
    } else if (ball.scoreInfo.byesType == ByesType::LegBye) {
        scored = runs(extras, "leg bye", "leg byes");
    } else if (bat == 4) {
        scored = "FOUR";
    } else if (bat == 6) {
        scored = "SIX";
    } else if (bat > 0) {
        scored = runs(bat, "run", "runs");
    } else if (text.empty()) {
        scored = "dot ball";
    }
    if (text.empty()) {
        return scored;
    }
    return scored.empty() || scored == "dot ball" ? text : text + ", " + scored;
}

}  // namespace Presentation
