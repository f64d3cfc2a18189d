/*
 * Fills a stadium's seating with spectators and advertising boards and animates both. ReadConfig
 * takes the settings and templates, Start puts the team colours among the shirts and calls
 * Populate, which casts rays down onto the seats ring by ring and then builds a figure at each
 * hit. Cheering is switched per spectator through CrowdProperties, which swings the arms itself,
 * while CrowdSystem::Update moves whole groups of boards. ReadConfig has to come before Start,
 * since the figures are built from the templates and colours held at that moment.
 */
#include "builders/stadium/crowd_system.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <utility>

#include "data/records/data_events.h"
#include "data/records/team_data.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/window.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_json.h"

namespace StadiumBuilder {

namespace {

constexpr const char* kCrowdFolder = "StadiumData/Crowd/";

// A crowd template named by the settings, read from the crowd folder: plain names only.
std::optional<PieceTemplate> LoadCrowdTemplate(const std::string& name) {
    // Without slashes or dots in the name, the joined path cannot lead out of the crowd folder.
    static const std::regex kName("^[A-Za-z0-9_]+$");
    if (name.empty() || name.size() > 64 || !std::regex_match(name, kName)) {
        return std::nullopt;
    }
    std::shared_ptr<Content::PrefabAsset> asset;
    // The callback writes to a local that is read right after this call, so the event must be
    // answered before EventAsync returns.
    Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
        "StadiumsData", kCrowdFolder + name,
        [&asset](std::shared_ptr<Content::PrefabAsset> a) { asset = std::move(a); }));
    std::string error;
    std::optional<PieceTemplate> piece = asset ? PieceTemplate::Parse(asset->text, &error) : std::nullopt;
    // An asset that did not arrive gives nullopt without a message here; only text that fails to
    // parse is logged.
    if (asset && !piece) {
        engine::Debug::LogError("CrowdSystem : crowd template " + name + " is unusable : " + error);
    }
    return piece;
}

bool ReadColours(const engine::json::Value& root, const char* key, std::vector<engine::Color>& out,
                 std::string& error) {
    // Colours are gathered in a local list first, so a bad entry leaves out as it was.
    std::vector<engine::Color> read;
    const bool ok = ContentJson::ReadEach(
        root, key, error, std::string("crowd colours \"") + key + "\" are not a list of at most 64",
        [&](const engine::json::Value& c, std::size_t) {
            engine::Vector3 rgb;
            if (!ContentJson::ToVector3(c, rgb, ContentJson::Range{0, 1})) {
                error = std::string("crowd colours \"") + key + "\" hold " + c.AsString() +
                        ", not [r, g, b] from 0 to 1";
                return false;
            }
            read.emplace_back(rgb.x, rgb.y, rgb.z, 1.0f);
            return true;
        },
        64);
    // A missing or null list keeps the present colours, whereas an empty list replaces them with
    // none.
    if (const engine::json::Value* list = root.Find(key); ok && list != nullptr && !list->IsNull()) {
        out = std::move(read);
    }
    return ok;
}

void Tint(engine::GameObject* root, std::string_view partName, const engine::Color& colour) {
    for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (r->gameObject()->name() == partName) {
            r->material()->SetColor(colour);
        }
    }
}

}  // namespace

// Shows one look and hides the other; a look that is null is passed over.
void CrowdProperties::SwitchAnimation(bool animate) {
    if (crowd1 != nullptr) {
        crowd1->SetActive(!animate);
    }
    if (crowd2 != nullptr) {
        crowd2->SetActive(animate);
    }
    // Only a cheering spectator swings, and only where it is seen: the still ones, and all of a
    // headless match's, cost the frame nothing.
    SetEnabled(animate && engine::render::windowMode() != engine::render::WindowMode::Headless);
}

void CrowdProperties::Update() {
    // Headless, SwitchAnimation never enables the sway: it is only for the eye.
    if (crowd2 == nullptr || !crowd2->activeSelf() || objects.empty()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // The timer runs up and down between 0 and 1 and may overshoot by one step before it turns.
    // With the values Populate sets (-40 to 20, speed 2.5), one sweep takes about 0.4 seconds, and
    // a timer of 0.5 gives -10 degrees.
    if (isForward) {
        timer += dt * speed;
        if (timer > 1) {
            isForward = false;
        }
    } else {
        timer -= dt * speed;
        if (timer < 0) {
            isForward = true;
        }
    }
    const float x = engine::Mathf::Lerp(min, max, timer);
    orientation.x = x;
    for (engine::Transform* part : objects) {
        part->SetLocalEulerAngles(engine::Vector3(x, orientation.y, orientation.z));
    }
}

// Settings that are absent keep their present values. The float fields are written as each number
// passes, so a false return can leave earlier ones changed; the three whole-number settings are
// written only once the entire table has passed.
bool CrowdSystem::ReadConfig(std::string_view text, std::string& error) {
    const std::optional<engine::json::Value> root = engine::json::TryParse(text, &error);
    if (!root || !root->IsObject()) {
        error = "the crowd settings are not a JSON object";
        return false;
    }
    struct Number {
        const char* key;
        float* value;
        float low, high;
    };
    // The integer settings go through float copies so that one table can check them along with the
    // rest.
    float angle = static_cast<float>(angleOffset), radius = static_cast<float>(radiusOffset);
    float variations = static_cast<float>(crowdVariations);
    const Number numbers[] = {
        {"height", &height, 0.1f, 100},      {"angleOffset", &angle, 1, 720},
        {"radiusOffset", &radius, 1, 100},   {"minRadius", &minRadius, 0, 1000},
        {"maxRadius", &maxRadius, 0, 1000},  {"boardGap", &boardGap, 1, 10000},
        {"jumpHeight", &jumpHeight, 0, 100}, {"jampMaxOffset", &jampMaxOffset, 0, 10},
        {"length", &length, 0, 10},          {"crowdVariations", &variations, 1, 64},
    };
    for (const Number& n : numbers) {
        if (const engine::json::Value* v = root->Find(n.key)) {
            const std::optional<double> d = v->TryDouble();
            // Written as a negated range test so that a value that is not a number fails too.
            if (!d || !(*d >= n.low && *d <= n.high)) {
                error = std::string("crowd setting \"") + n.key + "\" is out of range";
                return false;
            }
            *n.value = static_cast<float>(*d);
        }
    }
    // Fractions are cut off, so 7.9 becomes 7. The lower bound of 1 in the table keeps the ring
    // and angle steps positive for Populate.
    angleOffset = static_cast<int>(angle);
    radiusOffset = static_cast<int>(radius);
    crowdVariations = static_cast<int>(variations);
    if (!ReadColours(*root, "boardTextures", boardTextures, error) ||
        !ReadColours(*root, "shirtColors", shirtColors, error)) {
        return false;
    }
    auto name = [&root](const char* key) {
        const engine::json::Value* v = root->Find(key);
        return v != nullptr && v->IsString() ? v->AsString() : std::string();
    };
    // A missing or non-text name becomes an empty string, which LoadCrowdTemplate turns into
    // nullopt. An unusable template therefore does not fail the settings; Populate just leaves out
    // what it would have built.
    crowdPrefab = LoadCrowdTemplate(name("crowdPrefab"));
    crowdCheerPrefab = LoadCrowdTemplate(name("crowdCheerPrefab"));
    boardObj = LoadCrowdTemplate(name("boardObj"));
    return true;
}

void CrowdSystem::Start() {
    crowdHadlers.clear();
    // Must precede Populate, which picks each shirt from shirtColors while building the figure.
    TintForTeams();
    Populate();
}

void CrowdSystem::TintForTeams() {
    using GameConsts::GameSettingType;
    // These team numbers stand when the settings event brings no value.
    int teamA = 1;
    int teamB = 2;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [&teamA, &teamB](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                if (p.key == GameSettingType::TeamA) {
                    teamA = p.val;
                } else if (p.key == GameSettingType::TeamB) {
                    teamB = p.val;
                }
            }
        },
        {GameSettingType::TeamA, GameSettingType::TeamB}));
    using GameEvents::Data::TeamInfo::GetTeamJerseyData;
    Utils::EventAsync(GetTeamJerseyData(teamA, [this](const Cricket::DataLayer::TeamJerseyData* jersey) {
        if (jersey != nullptr) {
            tshirtTeamA = jersey->jerseyMat;
        }
    }));
    Utils::EventAsync(GetTeamJerseyData(teamB, [this](const Cricket::DataLayer::TeamJerseyData* jersey) {
        if (jersey != nullptr) {
            tShirtTeamB = jersey->jerseyMat;
        }
    }));
    // Both jersey colours must be present, shown by an alpha above zero, or neither is used. They
    // replace the first two shirt colours and leave the rest of the list, so the crowd stays
    // mixed.
    if (shirtColors.size() >= 2 && tshirtTeamA.a > 0 && tShirtTeamB.a > 0) {
        shirtColors[0] = engine::Color(tshirtTeamA.r, tshirtTeamA.g, tshirtTeamA.b, 1);
        shirtColors[1] = engine::Color(tShirtTeamB.r, tShirtTeamB.g, tShirtTeamB.b, 1);
    }
}

// Places the object, turns it to the stadium's vertical axis, then shifts it toward the axis by
// forwardUnits and sideways by up to 0.2. From (30, 5, 0) with 0.01 it ends at x = 29.99, with z
// moved by the random part. A null template gives null.
engine::GameObject* CrowdSystem::CreateObject(const PieceTemplate* prefab, engine::Transform* parent,
                                              const std::string& name, const engine::Vector3& position,
                                              float forwardUnits) {
    if (prefab == nullptr) {
        return nullptr;
    }
    engine::GameObject* go = prefab->Build(name, parent);
    engine::Transform* t = go->transform();
    t->SetPosition(position);
    // The target has the object's own height, so the figure turns without tilting up or down.
    t->LookAt(engine::Vector3(0, position.y, 0));
    t->SetPosition(t->position() + t->forward() * forwardUnits +
                   t->right() * engine::Random::Range(-0.2f, 0.2f));
    return go;
}

// Can be called again: it removes the previous crowd, finds spots by ray, builds figures and
// boards on them, and finally hides the seating that was hit.
void CrowdSystem::Populate() {
    for (engine::GameObject* g : group) {
        engine::Object::Destroy(g);
    }
    for (engine::GameObject* s : spectators) {
        engine::Object::Destroy(s);
    }
    spectators.clear();
    // The boards went with their groups.
    boardObjects.clear();
    crowdHadlers.clear();
    filledRings.clear();
    group.clear();
    for (int i = 0; i < crowdVariations; ++i) {
        group.push_back(engine::GameObject::Create("Group" + std::to_string(i + 1), transform()));
    }
    time.assign(group.size(), 0.0f);
    std::vector<engine::GameObject*> hitParents;
    placed = 0;
    boards = 0;
    int parity = 0;
    // A non-zero layer is used as the ray mask directly; zero falls back to the seating layer's
    // bit.
    const int mask = layer != 0 ? layer : (1 << SeatingLayer());
    // A step of zero would keep the loops below from ever advancing.
    if (angleOffset <= 0 || radiusOffset <= 0) {
        engine::Debug::LogWarning("CrowdSystem : the ring steps must be positive");
        return;
    }
    bool full = false;
    // Rays first, figures after: the figures have no colliders, so where they stand depends on the
    // seats alone, and the world the rays query stays small.
    std::vector<engine::Vector3> spots;
    // Both ends are kept one step clear: radii 20 to 40 with a step of 5 give rings at 25 and 30,
    // as 35 is not below 35.
    for (float a = minRadius + static_cast<float>(radiusOffset);
         a < maxRadius - static_cast<float>(radiusOffset) && !full; a += static_cast<float>(radiusOffset)) {
        // A step of 720, the largest ReadConfig accepts, places nobody.
        if (angleOffset >= 720) {
            continue;
        }
        bool filled = false;
        // Every second filled ring starts half a step round, so with a step of 10 the angles run
        // 0, 10, 20 and then 5, 15, 25. Parity moves only on filled rings, so empty radii do not
        // upset the stagger.
        const int start = parity % 2 == 0 ? 0 : angleOffset / 2;
        for (int theta = start; theta < 360; theta += angleOffset) {
            if (placed >= kMaxPoints) {
                full = true;
                break;
            }
            const float r = static_cast<float>(theta) * engine::Mathf::Deg2Rad;
            const engine::Vector3 from(a * std::cos(r), height, a * std::sin(r));
            engine::RaycastHit hit;
            // The ray starts at height and is one unit longer, so it reaches to one unit below
            // zero. Without a crowd template no spot is recorded, which is why the building loop
            // can dereference crowdPrefab.
            if (!engine::Physics::Raycast(from, engine::Vector3(0, -1, 0), hit, height + 1, mask) ||
                !crowdPrefab) {
                continue;
            }
            spots.push_back(hit.point);
            // Remembers the parent of the seat that was hit, once, for hiding after the rays are
            // done.
            if (hit.collider != nullptr) {
                engine::Transform* parent = hit.collider->transform()->parent();
                engine::GameObject* p = parent != nullptr ? parent->gameObject() : nullptr;
                if (p != nullptr && std::find(hitParents.begin(), hitParents.end(), p) == hitParents.end()) {
                    hitParents.push_back(p);
                }
            }
            ++placed;
            filled = true;
        }
        if (filled) {
            filledRings.push_back(a);
            ++parity;
        }
        if (full || placed > kMaxPoints) {
            engine::Debug::LogError("Reached Max Points -- " + std::to_string(placed));
            break;
        }
    }
    // placed and spots grow together, so n is a valid index into spots even when the limit cut the
    // rings short.
    for (int n = 0; n < placed; ++n) {
        engine::GameObject* spectator = CreateObject(&*crowdPrefab, transform(), std::to_string(n),
                                                     spots[static_cast<std::size_t>(n)], 0);
        if (!shirtColors.empty()) {
            const engine::Color shirt = shirtColors[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(shirtColors.size())))];
            Tint(spectator, "Shirt", shirt);
        }
        if (crowdCheerPrefab) {
            // The still look is the figure itself; the cheering look stands beside it, hidden.
            auto* props = spectator->AddComponent<CrowdProperties>();
            engine::GameObject* cheer = crowdCheerPrefab->Build("Cheer", spectator->transform());
            cheer->SetActive(false);
            props->crowd2 = cheer;
            // The sway stays off until SwitchAnimation turns it on.
            props->SetEnabled(false);
            props->min = -40;
            props->max = 20;
            props->speed = 2.5f;
            for (engine::Transform* part : cheer->GetComponentsInChildren<engine::Transform>(true)) {
                // A prefix test: "ArmL" matches, "LeftArm" does not.
                if (part->gameObject()->name().rfind("Arm", 0) == 0) {
                    props->objects.push_back(part);
                }
            }
            crowdHadlers.push_back(props);
        }
        spectators.push_back(spectator);
        // With a boardGap of 50 boards stand at spectators 3, 53, 103 and so on; a gap of 3 or
        // less never leaves a remainder of 3 and gives none. Boards go to the groups in turn, so
        // with four groups the fifth board joins the first again.
        if (std::fmod(static_cast<float>(n), boardGap) == 3 && boardObj && !group.empty()) {
            engine::GameObject* board =
                CreateObject(&*boardObj, group[static_cast<std::size_t>(boards) % group.size()]->transform(),
                             std::to_string(n), spots[static_cast<std::size_t>(n)], 0.01f);
            boardObjects.push_back(board);
            ++boards;
        }
    }
    // Hidden only now that the rays are cast: hiding seating during the ring loop could take seats
    // away from later rays.
    for (engine::GameObject* p : hitParents) {
        p->SetActive(false);
    }
    // Gives the new boards their starting picture and stops any movement left from before.
    EnableBoardAnimation(BoardType::Static);
}

// Reaches only spectators that were given a cheering look; without that template the list is empty
// and nothing happens.
void CrowdSystem::EnableCrowdAnimation(bool isEnable) {
    for (CrowdProperties* c : crowdHadlers) {
        c->SwitchAnimation(isEnable);
    }
}

void CrowdSystem::EnableBoardAnimation(BoardType type) {
    animateBoard = type != BoardType::Static;
    // The type doubles as the index into boardTextures. If the list has no entry for it, the
    // boards keep their picture, though the movement has already been switched.
    const auto index = static_cast<std::size_t>(type);
    if (index >= boardTextures.size()) {
        return;
    }
    for (engine::GameObject* board : boardObjects) {
        Tint(board, "Picture", boardTextures[index]);
    }
}

void CrowdSystem::Update() {
    if (!animateBoard || group.empty()) {
        return;
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
        const float fi = static_cast<float>(i);
        // Later groups run faster and higher. With jumpHeight 1, jampMaxOffset 0.5 and length 0.4,
        // group index 2 advances by 2 per second and swings by 0.4 + 0.5 = 0.9.
        time[i] += engine::Time::deltaTime() * (jumpHeight + jampMaxOffset * fi);
        if (time[i] > 1) {
            time[i] = 0;
        }
        engine::Transform* t = group[i]->transform();
        const engine::Vector3 p = t->position();
        // In that example the height falls from 0.45 at time 0 to 0 at 0.5 and is back at 0.45 at
        // 1, so the wrap to zero causes no visible jump. The y value is set outright and x and z
        // are kept; the boards follow as children of the group.
        t->SetPosition(
            engine::Vector3(p.x, std::fabs(0.5f - time[i]) * (length + jampMaxOffset * fi * 0.5f), p.z));
    }
}

}  // namespace StadiumBuilder
