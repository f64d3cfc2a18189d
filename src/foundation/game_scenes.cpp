/*
 * Binds each scene name from the configuration to a callback that builds the scene's root object
 * when the scene loads. The root component type and application state are chosen per scene, and a
 * few scenes get extra objects.
 */
#include "foundation/game_scenes.h"

#include <string>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/level_load_manager.h"
#include "foundation/scene_handler.h"
#include "foundation/splash_scene.h"

namespace GameScenes {
namespace {

template <class Root>
void Register(const std::string& name, GameManager::GameState state) {
    engine::SceneManager::RegisterScene(name, [name, state](engine::Scene) {
        engine::GameObject* root = engine::GameObject::Create("SceneHandler");
        root->AddComponent<Root>()->gameState = state;
        if constexpr (std::is_same_v<Root, CricketSceneHandler>) {
            // Stands in until the match cameras are built, then goes.
            engine::GameObject::Create("Main Camera", root->transform());
        }
        // The Splash and Intro scenes share the Intro state, so the name is compared too; only the
        // first gets the splash content.
        if (state == GameManager::GameState::Intro && name == GameConstsConfig::Get().consts.Splash) {
            SplashScene::Create(root);
        }
        if constexpr (std::is_same_v<Root, LoadingSceneHandler>) {
            engine::GameObject::Create("LoadingSceneProgress")->AddComponent<LoadingSceneProgress>();
        }
    });
}

}  // namespace

void RegisterAll() {
    // Components the scenes' UI templates name.
    DefaultLoadingSceneUI::RegisterLayoutComponent();
    using State = GameManager::GameState;
    const GameConstsConfig::Consts& names = GameConstsConfig::Get().consts;
    Register<SceneHandler>(names.Splash, State::Intro);
    Register<MenuSceneHandler>(names.MainMenu, State::Menu);
    Register<LoadingSceneHandler>(names.Loading, State::Loading);
    Register<CricketSceneHandler>(names.Game, State::InGame);
    Register<SceneHandler>(names.StadiumCustomization, State::Menu);
    Register<IntroSceneHandler>(names.Intro, State::Intro);
}

}  // namespace GameScenes
