/*
 * Builds the data containers from a list of factories, owns them, and connects and disconnects
 * their listeners. Initialize runs the factories in order; an accepted container joins the list
 * and gets its listeners at once, and then one event reports whether the content loaded. Later
 * calls find, remove or re-register containers through that same list, which does not exist until
 * the first container is added.
 */
#include "data/game_data_controller.h"

#include <algorithm>
#include <string>

#include "data/roster/content_manager.h"
#include "data/roster/player_data_container.h"
#include "data/roster/player_visual_data_container.h"
#include "data/roster/stadium_data_container.h"
#include "data/roster/team_data_container.h"
#include "data/store/store_currency_manager.h"
#include "data/store/store_data_container.h"
#include "engine/log/debug.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/utils.h"

namespace ControlLayer {

using namespace Cricket::DataLayer;

std::vector<GameDataController::ContainerFactory> GameDataController::DefaultContainerTypes() {
    return {
        &ContentManager::Load<TeamDataContainer>,
        &ContentManager::Load<PlayerDataContainer>,
        &ContentManager::Load<PlayerVisualDataContainer>,
        &ContentManager::Load<StadiumDataContainer>,
        &ContentManager::Load<StoreCurrencyManager>,
        // The asset requests are answered by the foundation's asset controller, an application
        // controller of its own, so the sixth place stays with it.
        &ContentManager::Load<StoreDataContainer>,
    };
}

GameDataController::GameDataController(std::vector<ContainerFactory> types)
    : containerTypes(std::move(types)) {}

void GameDataController::Initialize() {
    // On a first start there is no list yet, so this returns at its guard and sends no event; the
    // listeners are hooked up as the containers are added in the next call.
    RegisterEvents();
    initializeDataContainers();
}

void GameDataController::initializeDataContainers() {
    for (const ContainerFactory& make : containerTypes) {
        // Calling an empty std::function throws, hence the test. An empty factory or a null result
        // is skipped, and AllLoaded does not see it as a failure.
        std::unique_ptr<Container> container = make ? make(this) : nullptr;
        if (container) {
            addIDataController(std::move(container));
        }
    }
    Utils::EventSync(GameEvents::DataInitializationDoneEvent(AllLoaded()));
}

// Without a list the answer is false, so a start that created no container is announced as not
// loaded.
bool GameDataController::AllLoaded() const {
    if (!dataContainers) {
        return false;
    }
    return std::all_of(dataContainers->begin(), dataContainers->end(),
                       [](const auto& container) { return container->ContentLoaded(); });
}

void GameDataController::addIDataController(std::unique_ptr<Container> container) {
    if (!container) {
        return;
    }
    if (!dataContainers) {
        dataContainers.emplace();
    }
    for (const auto& held : *dataContainers) {
        // A second container with the same type name is refused and destroyed on return, its
        // listeners not registered; the one already held stays.
        if (held.get() == container.get() || held->ContainerTypeName() == container->ContainerTypeName()) {
            engine::Debug::LogDebug("DataContainer, " + std::string(container->ContainerTypeName()) +
                                    " already added !!");
            return;
        }
    }
    // The pointer is taken before the move, which leaves `container` null. Joining the list first
    // lets a lookup made during registration find the new container.
    Container* added = container.get();
    dataContainers->push_back(std::move(container));
    added->RegisterListners();
}

std::unique_ptr<GameDataController::Container> GameDataController::removeIDataController(
    Container* container) {
    auto missing = [&] {
        engine::Debug::LogDebug("GameDataController - DataContainer, " +
                                std::string(container ? container->ContainerTypeName() : "null") +
                                " is not present to remove !!");
        return nullptr;
    };
    if (!dataContainers || container == nullptr) {
        return missing();
    }
    auto it = std::find_if(dataContainers->begin(), dataContainers->end(),
                           [&](const auto& held) { return held.get() == container; });
    if (it == dataContainers->end()) {
        return missing();
    }
    // Ownership is moved out before the erase, which would otherwise destroy the container that
    // the caller is to receive.
    std::unique_ptr<Container> removed = std::move(*it);
    dataContainers->erase(it);
    removed->DeRegisterListners();
    return removed;
}

// Hooks the held containers up again after UnRegisterEvents and announces the load state anew.
void GameDataController::RegisterEvents() {
    if (!dataContainers) {
        return;
    }
    for (const auto& container : *dataContainers) {
        container->RegisterListners();
    }
    Utils::EventSync(GameEvents::DataInitializationDoneEvent(AllLoaded()));
}

void GameDataController::UnRegisterEvents() {
    if (!dataContainers) {
        return;
    }
    for (const auto& container : *dataContainers) {
        container->DeRegisterListners();
    }
}

// Only the listeners go: the containers stay in the list and can still be found.
void GameDataController::Release() {
    UnRegisterEvents();
}

std::vector<GameDataController::Container*> GameDataController::Containers() const {
    std::vector<Container*> out;
    if (dataContainers) {
        for (const auto& container : *dataContainers) {
            out.push_back(container.get());
        }
    }
    return out;
}

// addIDataController refuses a repeated type name, so the first match is the only one.
GameDataController::Container* GameDataController::FindContainer(std::string_view typeName) {
    if (dataContainers) {
        for (const auto& container : *dataContainers) {
            if (container->ContainerTypeName() == typeName) {
                return container.get();
            }
        }
    }
    engine::Debug::LogDebug("GameDataController - DataContainer, " + std::string(typeName) +
                            " is not avilable. Returning null !!");
    return nullptr;
}

}  // namespace ControlLayer
