#pragma once

// The interface of every controller: a thin adapter that owns its model, joins the bus in
// RegisterEvents (normally from Initialize; its subscriptions are a member, so joining again
// replaces them and going leaves the bus) and leaves it in UnRegisterEvents (normally from Release).
class IController {
public:
    virtual ~IController() = default;
    virtual void Initialize() = 0;
    virtual void Update() = 0;
    virtual void Release() = 0;
    virtual void RegisterEvents() = 0;
    virtual void UnRegisterEvents() = 0;
};
