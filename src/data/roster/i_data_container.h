#pragma once

#include <string>
#include <string_view>

#include "data/records/record_io.h"
#include "data/roster/data_content.h"
#include "engine/log/debug.h"
#include "foundation/bus/i_controller.h"
#include "foundation/bus/type_name.h"

// Declares a data container's own run-time type; the registry finds containers by exact type.
#define DATA_CONTAINER(ClassName)                         \
public:                                                   \
    std::string_view ContainerTypeName() const override { \
        return QualifiedTypeName<ClassName>();            \
    }                                                     \
                                                          \
private:

namespace Cricket::DataLayer {

class IDataContainer;

// The registry of data containers.
class DataController : public IController {
public:
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override {}
    void UnRegisterEvents() override {}

    // The registered container whose run-time type is exactly T, or null (logged).
    template <class T>
    T* GetIDataContainers() {
        return static_cast<T*>(FindContainer(QualifiedTypeName<T>()));
    }

protected:
    virtual IDataContainer* FindContainer(std::string_view typeName) = 0;
};

// One kind of content held by the data layer.
class IDataContainer {
public:
    explicit IDataContainer(DataController* controller) : Controller(controller) {}
    virtual ~IDataContainer() = default;
    IDataContainer(const IDataContainer&) = delete;
    IDataContainer& operator=(const IDataContainer&) = delete;

    virtual std::string_view ContainerTypeName() const = 0;

    // The key of the content bundle that may carry this container's content.
    virtual std::string AssetBundleKey() const = 0;
    virtual void ReadAssetBundle(const DataBundle& bundle) = 0;
    virtual void ReadLocal() = 0;
    virtual void RegisterListners() = 0;
    virtual void DeRegisterListners() = 0;

    // False once reading the content failed; the registry then reports that the data layer did
    // not initialise.
    bool ContentLoaded() const { return !loadFailed; }

    int assetBundleVersion = 0;
    DataController* const Controller;

protected:
    void MarkLoadFailed() { loadFailed = true; }

    // Reads the built-in asset at `path` into `out` through the checked parser; false (logged)
    // when it is missing or does not parse.
    template <class T>
    bool LoadLocalContent(std::string_view path, T& out) {
        std::string text;
        std::string error;
        if (!DataContent::ReadText(path, text, error)) {
            engine::Debug::LogError(std::string(ContainerTypeName()) + " - " + error);
            MarkLoadFailed();
            return false;
        }
        if (!ParseRecord(text, out, error)) {
            engine::Debug::LogError(std::string(ContainerTypeName()) + " - content " + std::string(path) +
                                    " is not valid : " + error);
            MarkLoadFailed();
            return false;
        }
        return true;
    }

private:
    bool loadFailed = false;
};

}  // namespace Cricket::DataLayer
