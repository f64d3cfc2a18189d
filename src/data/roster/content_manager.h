#pragma once

#include <memory>

#include "data/roster/data_content.h"
#include "data/roster/i_data_container.h"

namespace Cricket::DataLayer {

// Creates data containers and lets each read its content: from the loaded bundle under its key
// when there is one, else from the built-in content. All reading is synchronous.
class ContentManager {
public:
    template <class T>
    static std::unique_ptr<IDataContainer> Load(DataController* controller) {
        auto container = std::make_unique<T>(controller);
        Read(*container);
        return container;
    }

    static void Read(IDataContainer& container) {
        if (const auto bundle = DataContent::LoadedBundle(container.AssetBundleKey())) {
            container.ReadAssetBundle(*bundle);
        } else {
            container.ReadLocal();
        }
    }
};

}  // namespace Cricket::DataLayer
