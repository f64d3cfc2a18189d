/*
 * Carries out scene changes asked for by LoadSceneEvent, directly or by way of the loading scene.
 * The controller passes bus events to LevelLoadManager, which runs each load as a coroutine and
 * remembers the final target in sceneToLoad. When the loading scene arrives, its progress holder
 * is kept alive, the loading UI is placed under it and the second load starts. The coroutine and
 * the new scene's SceneHandler each feed one half of the holder's total, which
 * DefaultLoadingSceneUI displays. The controller's Update polls that total and, at 100, the holder
 * is destroyed together with the UI.
 */
#include "foundation/level_load_manager.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/slider.h"
#include "foundation/bus/monobehaviour_helper.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_json.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/scene_handler.h"

namespace {

// The answer is written into a local, so this relies on the query being answered before EventAsync
// returns. No answer leaves 0, and a number that is no defined GameMode becomes None.
GameConsts::GameMode AskGameMode() {
    int value = 0;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [&value](GameEvents::GameSettingsEvent::Pairs& pairs) {
            if (!pairs.empty()) {
                value = pairs.front().val;
            }
        },
        {GameConsts::GameSettingType::GameMode}));
    return GameConsts::IsDefined<GameConsts::GameMode>(value) ? static_cast<GameConsts::GameMode>(value)
                                                              : GameConsts::GameMode::None;
}

}  // namespace

// Turns the fraction into percent: 0.5 gives 50, which adds 25 to the total. Without the jump to
// 100, a load resting at 0.9 would hold the total at 95 or less, short of what isLoadingCompleted
// waits for.
void LoadingSceneProgress::setSceneCompleteProgress(float value) {
    const float percent = value * 100.0f;
    sceneCompletePercentage = percent >= 90.0f ? 100.0f : percent;
}

void LoadingSceneProgress::SetDontDestroyOnLoad() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

namespace {

// The named object may carry the Text itself or merely contain it, so its children are searched
// second. Returns null if neither has one.
engine::ui::Text* TextAt(engine::GameObject* root, std::string_view name) {
    engine::GameObject* child = root->FindChild(name, true);
    if (child == nullptr) {
        return nullptr;
    }
    auto* text = child->GetComponent<engine::ui::Text>();
    return text != nullptr ? text : child->GetComponentInChildren<engine::ui::Text>(true);
}

}  // namespace

void DefaultLoadingSceneUI::RegisterLayoutComponent() {
    if (engine::ui::LayoutAsset::HasComponent("DefaultLoadingSceneUI")) {
        return;
    }
    engine::ui::LayoutAsset::RegisterComponent(
        "DefaultLoadingSceneUI",
        [](engine::GameObject* go, const engine::json::Value& spec,
           engine::ui::LayoutContext& context) -> engine::Component* {
            auto* screen = go->AddComponent<DefaultLoadingSceneUI>();
            // The deferred step below may run after the component is gone, so it holds a Ref and
            // tests it instead of using the raw pointer.
            engine::Ref<DefaultLoadingSceneUI> self(screen);
            for (const engine::json::Value& item : spec["playerImages"].Items()) {
                const std::string* path = item.TryString();
                if (path == nullptr) {
                    context.Error("DefaultLoadingSceneUI: a picture path is not a text");
                    continue;
                }
                // Paths are resolved in a deferred step because the named widgets need not exist
                // yet while this component is being built. The path is copied, but the context is
                // captured by reference and must outlive the deferred calls.
                context.Defer([self, &context, name = *path] {
                    engine::GameObject* target = context.Resolve(name);
                    auto* image = target != nullptr ? target->GetComponent<engine::ui::Image>() : nullptr;
                    if (image == nullptr) {
                        context.Error("DefaultLoadingSceneUI: no picture at " + name);
                    } else if (self) {
                        self->playerImages.emplace_back(image);
                    }
                });
            }
            return screen;
        });
}

void DefaultLoadingSceneUI::Awake() {
    tipsList.clear();
    loadingSceneProgress = engine::Object::FindObjectOfType<LoadingSceneProgress>();
}

void DefaultLoadingSceneUI::Start() {
    tipsText = TextAt(gameObject(), "DetailsText");
    if (engine::GameObject* slider = gameObject()->FindChild("LoadingBarSlider", true)) {
        barSlider = slider->GetComponent<engine::ui::Slider>();
    }
    barText = TextAt(gameObject(), "LoadingBarText");
    // Must be set before the tips are requested, since the callback filters on it.
    gameMode = AskGameMode();
    const GameConstsConfig& names = GameConstsConfig::Get();
    // The asset may arrive after the loading screen has been destroyed; the callback then finds an
    // empty Ref and stops.
    engine::Ref<DefaultLoadingSceneUI> self(this);
    Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
        names.bundleKeys.CommonResources, names.resourcesFilePath.LoadingTips,
        [self](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
            if (!self || asset == nullptr) {
                return;
            }
            const engine::json::Value& tips = asset->Json()["tips"];
            if (!tips.IsArray()) {
                return;  // not a tips asset: no tip is shown
            }
            self->tipsList.clear();
            for (const engine::json::Value& row : tips.Items()) {
                TipsList tip;
                std::string error;
                // A malformed row is skipped and the remaining tips are still used.
                if (!row.IsObject() || !ContentJson::ReadEnum(row, "Mode", tip.Mode, error) ||
                    !ContentJson::ReadString(row, "TIPS", tip.TIPS, error)) {
                    continue;
                }
                // Tips marked None suit every mode. If the current mode is itself None, just those
                // remain.
                if (tip.Mode == self->gameMode || tip.Mode == GameConsts::GameMode::None) {
                    self->tipsList.push_back(std::move(tip));
                }
            }
        }));
    // Ticks that come before the tips have arrived do nothing, so the first tip appears on the
    // first tick after the asset is read.
    InvokeRepeating([this] { ShowLoadingTips(); }, 0, 1.2f);
    InvokeRepeating([this] { ShowLoadingImage(); }, 0, 1.0f);
}

void DefaultLoadingSceneUI::Update() {
    // Without a progress holder the bar shows 0. With the load at 60 and initialisation at 0 the
    // total is 30, shown as "30 %"; the slider receives the same 0 to 100 scale.
    const float total = loadingSceneProgress ? loadingSceneProgress->totalLoadProgress() : 0.0f;
    loadingBarSlider = total;
    loadingBarText = std::to_string(static_cast<int>(std::lround(total))) + " %";
    if (barSlider) {
        barSlider->SetValueWithoutNotify(total);
    }
    if (barText) {
        barText->SetText(loadingBarText);
    }
}

void DefaultLoadingSceneUI::ShowLoadingTips() {
    if (!tipsList.empty() && tipsText) {
        // The list size is passed as the upper bound and the result used as an index, which relies
        // on Range excluding that bound. The same tip may come up twice running.
        loadingTipsTxt =
            tipsList[static_cast<std::size_t>(looks.Range(0, static_cast<int>(tipsList.size())))].TIPS;
        tipsText->SetText(loadingTipsTxt);
    }
}

void DefaultLoadingSceneUI::ShowLoadingImage() {
    if (playerImages.empty()) {
        return;
    }
    // Hides every picture before one is revealed, so two are not visible together. Only alpha
    // changes, which keeps each picture's tint.
    for (auto& image : playerImages) {
        if (image) {
            engine::Color c = image->color();
            c.a = 0;
            image->SetColor(c);
        }
    }
    visibleImage = looks.Range(0, static_cast<int>(playerImages.size()));
    if (auto& shown = playerImages[static_cast<std::size_t>(visibleImage)]) {
        engine::Color c = shown->color();
        c.a = 1;
        shown->SetColor(c);
    }
}

const std::string& LevelLoadManager::loadingSceneName() const {
    return GameConstsConfig::Get().consts.Loading;
}

void LevelLoadManager::LoadScene(const std::string& sceneName, bool showLoadingScene) {
    // Kept as a member because the target must survive the detour through the loading scene.
    // onSceneWasLoaded passes sceneToLoad itself, in which case this assignment changes nothing.
    sceneToLoad = sceneName;
    if (GameManager* gm = GameManager::Instance()) {
        gm->SetGameState(GameManager::GameState::Loading);
    }
    if (showLoadingScene) {
        gameMode = AskGameMode();
        StartLoad(loadingSceneName());
    } else {
        StartLoad(sceneToLoad);
    }
}

// The manager is not a behaviour, so MonobehaviourHelper hosts the coroutine. Without that host no
// load starts.
void LevelLoadManager::StartLoad(const std::string& name) {
    MonobehaviourHelper* host = MonobehaviourHelper::Instance();
    if (host == nullptr) {
        return;
    }
    // The lambda has no captures on purpose: parameters are copied into the coroutine frame, while
    // captures would vanish with the temporary lambda at the first suspension. The manager is
    // still held by raw pointer and must outlive the load.
    host->StartCoroutine([](LevelLoadManager* self, std::string scene) -> engine::Routine {
        engine::Debug::LogDebug("Loading Other Level named, " + scene);
        if (scene.empty()) {
            engine::Debug::LogError("No Level name provided to load");
            co_return;
        }
        std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(scene);
        if (op == nullptr) {
            co_return;
        }
        while (!op->isDone()) {
            if (self->loadingSceneProgress) {
                self->loadingSceneProgress->setSceneCompleteProgress(op->progress());
            }
            co_await engine::NextFrame();
        }
        // The loop ends without recording the last value. This write brings the load half to its
        // final figure, so the total is not left at the previous frame's reading.
        if (self->loadingSceneProgress) {
            self->loadingSceneProgress->setSceneCompleteProgress(op->progress());
        }
    }(this, name));
}

void LevelLoadManager::onSceneWasLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (scene.name() == loadingSceneName()) {
        loadingSceneProgress = engine::Object::FindObjectOfType<LoadingSceneProgress>();
        if (loadingSceneProgress) {
            // Has to happen before the target load below, or the holder would be destroyed with
            // the loading scene.
            loadingSceneProgress->SetDontDestroyOnLoad();
            const GameConstsConfig& names = GameConstsConfig::Get();
            engine::Ref<LoadingSceneProgress> holder = loadingSceneProgress;
            Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
                names.bundleKeys.UIPrefabs, names.resourcesFilePath.DefaultLoadingUI,
                [holder](std::shared_ptr<Content::PrefabAsset> prefab) {
                    if (prefab == nullptr) {
                        engine::Debug::LogError("Level Loading UI prefab is NULL");
                        return;
                    }
                    // Parenting the UI to the holder makes it survive the scene change and
                    // disappear with the holder. If the holder has already gone, nothing is
                    // created and no error is logged.
                    if (holder && InstantiateUITemplate(*prefab, holder->transform()) == nullptr) {
                        engine::Debug::LogError("Level Loading UI prefab is not a layout");
                    }
                }));
        }
        // Passing false goes straight to the target; true would request the loading scene again,
        // without end.
        LoadScene(sceneToLoad, false);
        return;
    }
    if (scene.name() == sceneToLoad) {
        SceneHandler* root = engine::Object::FindObjectOfType<SceneHandler>();
        // A scene without a SceneHandler has no initialisation to wait for, so its half counts as
        // finished at once.
        if (root == nullptr) {
            if (loadingSceneProgress) {
                loadingSceneProgress->setSceneHandlerInitProgress(100);
            }
        } else if (loadingSceneProgress) {
            engine::Ref<LoadingSceneProgress> holder = loadingSceneProgress;
            root->AddInitProgressCallback([holder](float percent) {
                if (holder) {
                    holder->setSceneHandlerInitProgress(percent);
                }
            });
        }
    }
}

// Not a plain query: on completion it destroys the holder and clears the Ref. Having no holder
// also counts as complete, which ends the polling. Both halves must be full, since 100 and 99 give
// 99.5 and the wait goes on.
bool LevelLoadManager::isLoadingCompleted() {
    if (!loadingSceneProgress) {
        return true;
    }
    if (loadingSceneProgress->totalLoadProgress() >= 100.0f) {
        engine::Object::Destroy(loadingSceneProgress->gameObject());
        loadingSceneProgress.Reset();
        return true;
    }
    return false;
}

namespace ControlLayer {

void LevelLoadManagerController::Initialize() {
    // A repeated Initialize keeps the existing manager and with it any pending target.
    if (!levelLoadManager) {
        levelLoadManager = std::make_unique<LevelLoadManager>();
    }
    RegisterEvents();
}

void LevelLoadManagerController::RegisterEvents() {
    subscriptions = EventManager::Instance()
                        .Subscribe<&LevelLoadManagerController::OnLoadSceneEvent,
                                   &LevelLoadManagerController::OnLevelLoadedEvent>(this);
}

void LevelLoadManagerController::UnRegisterEvents() {
    subscriptions.Reset();
}

void LevelLoadManagerController::Update() {
    if (isLoadingCheckRequired) {
        isLoadingCheckRequired = !levelLoadManager->isLoadingCompleted();
    }
}

void LevelLoadManagerController::OnLoadSceneEvent(GameEvents::LoadSceneEvent& e) {
    levelLoadManager->LoadScene(e.sceneName, e.isLoadingSceneRequired);
}

void LevelLoadManagerController::OnLevelLoadedEvent(GameEvents::LevelLoadedEvent& e) {
    levelLoadManager->onSceneWasLoaded(e.scene, e.sceneMode);
    if (e.scene.name() == levelLoadManager->loadingSceneName()) {
        // The call above has already looked up the holder, so the first poll does not mistake an
        // unset Ref for a finished load.
        isLoadingCheckRequired = true;
    }
}

}  // namespace ControlLayer
