#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/roster/i_data_container.h"

namespace ControlLayer {

// The registry of the data layer: the first application controller. It creates the data
// containers in their fixed order, wires their listeners and announces that the data is ready.
class GameDataController : public Cricket::DataLayer::DataController {
public:
    using Container = Cricket::DataLayer::IDataContainer;
    using ContainerFactory = std::function<std::unique_ptr<Container>(Cricket::DataLayer::DataController*)>;

    // The containers of this layer in creation order: teams, players, looks, stadium slots, the
    // currency balances and the store catalogue.
    static std::vector<ContainerFactory> DefaultContainerTypes();

    // `containerTypes` are created in order by Initialize.
    explicit GameDataController(std::vector<ContainerFactory> containerTypes = DefaultContainerTypes());

    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void addIDataController(std::unique_ptr<Container> container);
    // Takes a container out of the list (its listeners removed) and gives it back.
    std::unique_ptr<Container> removeIDataController(Container* container);

    // True when every container read its content; this is the `success` of the ready event.
    bool AllLoaded() const;

    // The containers in list order; empty before Initialize.
    std::vector<Container*> Containers() const;

protected:
    Container* FindContainer(std::string_view typeName) override;

private:
    void initializeDataContainers();

    std::vector<ContainerFactory> containerTypes;
    std::optional<std::vector<std::unique_ptr<Container>>> dataContainers;
};

}  // namespace ControlLayer
