#pragma once

// The interface of every controller: a thin adapter that owns its model, registers its bus
// listeners in RegisterEvents (normally from Initialize) and removes them in UnRegisterEvents
// (normally from Release).
class IController {
public:
    virtual ~IController() = default;
    virtual void Initialize() = 0;
    virtual void Update() = 0;
    virtual void Release() = 0;
    virtual void RegisterEvents() = 0;
    virtual void UnRegisterEvents() = 0;
};
