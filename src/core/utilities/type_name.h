#pragma once

#include <string>
#include <typeindex>

// A type's name as it is written in the code, for log lines: "Corvane::Pool".
std::string FullTypeName(std::type_index type);

// The same without its namespaces and outer classes: "Pool".
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}
