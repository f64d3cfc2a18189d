#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_manager.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/i_controller.h"
#include "foundation/game_manager.h"

// The progress holder of the loading screen, in the scene "Loading": half the scene load, half
// the new scene root's initialisation.
class LoadingSceneProgress : public engine::Behaviour {
public:
    // `value` 0..1 from the asynchronous load; 0.9 and above counts as done (the load stops at
    // 0.9 until the scene activates).
    void setSceneCompleteProgress(float value);
    void setSceneHandlerInitProgress(float value) { sceneHandlerInitPercentage = value; }
    void SetDontDestroyOnLoad();
    float totalLoadProgress() const { return (sceneCompletePercentage + sceneHandlerInitPercentage) * 0.5f; }

    float sceneCompletePercentage = 0;
    float sceneHandlerInitPercentage = 0;
};

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

// The loading screen: a progress bar, a rotating tip of the current mode and a rotating picture.
// It sits on the loading-screen template and finds its widgets there by name ("DetailsText",
// "LoadingBarSlider", "LoadingBarText"); the pictures are set in the template.
class DefaultLoadingSceneUI : public engine::Behaviour {
public:
    // Makes "DefaultLoadingSceneUI" known to layouts: {"type": "DefaultLoadingSceneUI",
    // "playerImages": ["Pictures/Player1", ...]} (paths of Image widgets in the template).
    static void RegisterLayoutComponent();

    struct TipsList {
        GameConsts::GameMode Mode = GameConsts::GameMode::None;
        std::string TIPS;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void ShowLoadingTips();
    void ShowLoadingImage();

    engine::Ref<LoadingSceneProgress> loadingSceneProgress;
    std::vector<TipsList> tipsList;
    GameConsts::GameMode gameMode = GameConsts::GameMode::None;
    std::vector<engine::Ref<engine::ui::Image>> playerImages;
    // What the widgets show.
    std::string loadingTipsTxt;
    float loadingBarSlider = 0;
    std::string loadingBarText;
    int visibleImage = -1;

private:
    // Tips and pictures change with the loading's length, which a window's real-time frames vary:
    // drawn from the match's seeded stream they would make a seed play a different match.
    engine::RandomGenerator looks{0x7195u};
    engine::Ref<engine::ui::Text> tipsText;
    engine::Ref<engine::ui::Slider> barSlider;
    engine::Ref<engine::ui::Text> barText;
};

// Every scene change: straight to the target, or through "Loading" with its progress screen
// until both the load and the new scene root's initialisation are complete.
class LevelLoadManager {
public:
    void LoadScene(const std::string& sceneName, bool showLoadingScene);
    void onSceneWasLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    bool isLoadingCompleted();

    const std::string& loadingSceneName() const;

    std::string sceneToLoad;
    GameConsts::GameMode gameMode = GameConsts::GameMode::None;
    engine::Ref<LoadingSceneProgress> loadingSceneProgress;

private:
    void StartLoad(const std::string& name);
};

namespace ControlLayer {

class LevelLoadManagerController : public IController {
public:
    void Initialize() override;
    void Update() override;
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    LevelLoadManager* Manager() { return levelLoadManager.get(); }

private:
    void OnLoadSceneEvent(GameEvents::LoadSceneEvent& e);
    void OnLevelLoadedEvent(GameEvents::LevelLoadedEvent& e);

    std::unique_ptr<LevelLoadManager> levelLoadManager;
    bool isLoadingCheckRequired = false;
    EventManager::Subscriptions subscriptions;
};

}  // namespace ControlLayer
