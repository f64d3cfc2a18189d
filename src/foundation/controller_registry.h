#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/bus/i_controller.h"

// The closed set of controllers a screen root may create by class name. Only classes registered
// here in code can be made this way, so content naming a class can create nothing else.
class ControllerRegistry {
public:
    using Factory = std::function<std::unique_ptr<IController>()>;

    // `fullName` with its namespace ("ControlLayer::StoreController"); it also resolves by the plain
    // class name.
    static void Register(std::string fullName, Factory factory);
    // Resolved by the full name first, then by the plain name; null when nothing matches.
    static std::unique_ptr<IController> Create(std::string_view name);
    static bool Contains(std::string_view name);

private:
    static const Factory* Find(std::string_view name);
    static std::map<std::string, Factory, std::less<>>& Table();
};
