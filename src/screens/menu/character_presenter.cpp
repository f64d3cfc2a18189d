#include "screens/menu/character_presenter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "builders/character_base_rig.h"
#include "builders/character_generator.h"
#include "data/records/character_preset.h"
#include "data/records/data_events.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/graphic.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"

namespace KVX20 {

namespace PV = GameEvents::Data::PlayerVisualInfo;

namespace {

// Where the two captains stand before the presenter's camera, turned a little to each other.
const engine::Vector3 kLeftSpot{-1.15f, 0.0f, 0.0f};
const engine::Vector3 kRightSpot{1.15f, 0.0f, 0.0f};
const engine::Vector3 kCameraSpot{0.0f, 1.2f, -6.2f};
const char* kBackdrop = "MenuUI";

// The presenter's lens for a window of this width over height. The menu's panels scale with the
// width of a window narrower than 16:9, so the view keeps a 16:9 window's width there and the
// captains keep their places between the panels' arrows.
float PresenterFieldOfView(float aspect) {
    constexpr float kFieldOfView = 40.0f;
    constexpr float kWide = 16.0f / 9.0f;
    if (!(aspect > 0.0f) || aspect >= kWide) {
        return kFieldOfView;
    }
    const float halfHeight = std::tan(kFieldOfView * 0.5f * engine::Mathf::Deg2Rad) * kWide / aspect;
    return 2.0f * std::atan(halfHeight) * engine::Mathf::Rad2Deg;
}

// A captain in the menu shows his hair: no helmet, cap, sunglasses, hand band or bat.
void DressForTheMenu(engine::GameObject* rig) {
    auto* parts = rig != nullptr ? rig->GetComponent<Presentation::CharacterBaseRig>() : nullptr;
    if (parts == nullptr) {
        return;
    }
    using Cricket::DataLayer::CharacterPartType;
    for (const auto& [type, shown] :
         {std::pair{CharacterPartType::HairStyle, true}, std::pair{CharacterPartType::Helmet, false},
          std::pair{CharacterPartType::Cap, false}, std::pair{CharacterPartType::Sunglasses, false},
          std::pair{CharacterPartType::HandBand, false}, std::pair{CharacterPartType::BatPattern, false}}) {
        if (engine::Transform* parent = parts->GetPartParentForPartType(type)) {
            parent->gameObject()->SetActive(shown);
        }
    }
}

}  // namespace

CharacterCustomizationHandler* CharacterCustomizationHandler::Find() {
    if (auto* found = engine::Object::FindObjectOfType<CharacterCustomizationHandler>()) {
        return found;
    }
    engine::GameObject* go = engine::GameObject::Create("CharacterCustomizationHandler");
    return go->AddComponent<CharacterCustomizationHandler>();
}

engine::GameObject* CharacterCustomizationHandler::LoadCustomizationCharacter(int playerID, int teamIndex,
                                                                              bool left) {
    if (generator_ == nullptr) {
        generator_ = std::make_shared<Presentation::CharacterGenerator>();
    }
    if (pool_.empty()) {
        pool_.resize(kPoolSize);
    }
    for (Slot& slot : pool_) {
        engine::GameObject* rig = slot.rig.Get();
        if (rig != nullptr && rig->activeSelf()) {
            continue;
        }
        if (rig == nullptr) {
            Cricket::DataLayer::CharacterPreset look;
            Cricket::DataLayer::TeamPreset kit;
            Utils::EventAsync(PV::GetPlayerVisualData(playerID, [&look](const auto* d) {
                if (d != nullptr) {
                    look = d->visualPreset;
                }
            }));
            Utils::EventAsync(PV::GetTeamVisualData(teamIndex, [&kit](const auto* d) {
                if (d != nullptr) {
                    kit = d->visualPreset;
                }
            }));
            rig = generator_->GenerateCharacter(look, &kit, GameManager::GameState::Menu);
            if (rig == nullptr) {
                engine::Debug::LogWarning("CharacterCustomizationHandler : no rig for player " +
                                          std::to_string(playerID));
                return nullptr;
            }
            rig->transform()->SetParent(transform(), false);
            slot.rig = rig;
        } else if (!Dress(rig, playerID, teamIndex)) {
            return nullptr;
        }
        slot.dressed = {playerID, teamIndex};
        DressForTheMenu(rig);
        rig->transform()->SetLocalPosition(left ? kLeftSpot : kRightSpot);
        rig->transform()->SetLocalEulerAngles({0.0f, left ? 15.0f : -15.0f, 0.0f});
        rig->transform()->SetLocalScale({1, 1, 1});
        rig->SetActive(true);
        ShowPicture(true);
        return rig;
    }
    return nullptr;
}

bool CharacterCustomizationHandler::Dress(engine::GameObject* rig, int playerID, int teamIndex) {
    std::optional<Cricket::DataLayer::CharacterPreset> look;
    std::optional<Cricket::DataLayer::TeamPreset> kit;
    Utils::EventAsync(PV::GetPlayerVisualData(playerID, [&look](const auto* d) {
        if (d != nullptr) {
            look = d->visualPreset;
        }
    }));
    Utils::EventAsync(PV::GetTeamVisualData(teamIndex, [&kit](const auto* d) {
        if (d != nullptr) {
            kit = d->visualPreset;
        }
    }));
    if (!look || !kit || generator_ == nullptr) {
        engine::Debug::LogWarning("CharacterCustomizationHandler : no look for player " +
                                  std::to_string(playerID) + " of team " + std::to_string(teamIndex));
        return false;
    }
    generator_->EditCharacter(rig, *look, &*kit, GameManager::GameState::Menu, true, playerID);
    DressForTheMenu(rig);
    return true;
}

void CharacterCustomizationHandler::Redress(engine::GameObject* rig, int playerID, int teamIndex) {
    for (Slot& slot : pool_) {
        if (slot.rig.Get() == rig && rig != nullptr && Dress(rig, playerID, teamIndex)) {
            slot.dressed = {playerID, teamIndex};
        }
    }
}

CharacterCustomizationHandler::Dressed CharacterCustomizationHandler::DressedAs(
    const engine::GameObject* rig) const {
    for (const Slot& slot : pool_) {
        if (slot.rig.Get() == rig) {
            return slot.dressed;
        }
    }
    return {};
}

void CharacterCustomizationHandler::DeactivateCharacter(engine::GameObject* rig) {
    if (rig != nullptr) {
        rig->SetActive(false);
    }
    if (ActiveRigs() == 0) {
        ShowPicture(false);
    }
}

void CharacterCustomizationHandler::DeactivateAllCharacter() {
    for (Slot& slot : pool_) {
        DeactivateCharacter(slot.rig.Get());
    }
}

int CharacterCustomizationHandler::ActiveRigs() const {
    int n = 0;
    for (const Slot& slot : pool_) {
        n += slot.rig.Get() != nullptr && slot.rig.Get()->activeSelf() ? 1 : 0;
    }
    return n;
}

void CharacterCustomizationHandler::SetCameraState(CamState state, int screenID, bool instant) {
    (void)state;
    (void)screenID;
    (void)instant;
    if (camera_.Get() == nullptr) {
        engine::GameObject* cam = engine::GameObject::Create("CharacterCustomizationCamera", transform());
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0x12 / 255.0f, 0x32 / 255.0f, 0x4A / 255.0f, 1.0f);
        camera->fieldOfView = PresenterFieldOfView(static_cast<float>(engine::Screen::width()) /
                                                   static_cast<float>(std::max(1, engine::Screen::height())));
        cam->transform()->SetLocalPosition(kCameraSpot);
        cam->transform()->SetLocalEulerAngles({3.0f, 0.0f, 0.0f});
        engine::GameObject* sun = engine::GameObject::Create("CharacterCustomizationLight", transform());
        sun->AddComponent<engine::Light>()->intensity = 1.1f;
        sun->transform()->SetLocalEulerAngles({40.0f, 20.0f, 0.0f});
        cam->SetActive(ActiveRigs() > 0);
        camera_ = cam;
    }
}

void CharacterCustomizationHandler::ShowPicture(bool on) {
    SetCameraState(CamState::Overview, 0, true);
    if (engine::GameObject* cam = camera_.Get()) {
        cam->SetActive(on);
    }
    // The flat backdrop of the menu would cover the rigs.
    if (engine::GameObject* backdrop = engine::GameObject::Find(kBackdrop)) {
        if (auto* image = backdrop->GetComponent<engine::ui::Image>()) {
            image->SetEnabled(!on);
        }
    }
}

void CharacterCustomizationHandler::OnDestroy() {
    pool_.clear();
}

}  // namespace KVX20
