#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Presentation {
class CharacterGenerator;
}

namespace KVX20 {

// The menu's character presenter: a pool of two dressed rigs in front of its own camera. A
// screen takes a rig dressed as a player of a team, re-dresses it, and hands it back; while a
// rig stands the menu's flat backdrop gives way to the camera's picture of the rigs.
class CharacterCustomizationHandler : public engine::Behaviour {
public:
    enum class CamState { Overview = 1, Arm = 6 };
    static constexpr int kPoolSize = 2;

    // The scene's presenter, made on first use in the active scene (it goes with the scene).
    static CharacterCustomizationHandler* Find();

    // The first inactive rig, dressed as `playerID` in the kit of `teamIndex`, on the left or
    // the right of the view; null when both rigs are taken or the looks are missing.
    engine::GameObject* LoadCustomizationCharacter(int playerID, int teamIndex, bool left);
    void Redress(engine::GameObject* rig, int playerID, int teamIndex);
    void DeactivateCharacter(engine::GameObject* rig);
    void DeactivateAllCharacter();
    void SetCameraState(CamState state, int screenID, bool instant);
    int ActiveRigs() const;
    // The player and team a rig was dressed as last.
    struct Dressed {
        int playerID = 0;
        int teamIndex = 0;
    };
    Dressed DressedAs(const engine::GameObject* rig) const;

    void OnDestroy() override;

private:
    bool Dress(engine::GameObject* rig, int playerID, int teamIndex);
    void ShowPicture(bool on);

    struct Slot {
        engine::Ref<engine::GameObject> rig;
        Dressed dressed;
    };
    std::vector<Slot> pool_;
    engine::Ref<engine::GameObject> camera_;
    std::shared_ptr<Presentation::CharacterGenerator> generator_;
};

}  // namespace KVX20
