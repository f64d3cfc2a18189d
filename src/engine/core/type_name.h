#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Readable full name of a type, with namespaces ("GameLogic::GameRules").
std::string DemangledTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = DemangledTypeName(typeid(T));
    return name;
}

}  // namespace engine
