/*
 * Demangles a type's name through the C++ ABI, and can cut it down to its last part.
 */
#include "core/utilities/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string FullTypeName(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          &std::free);
    return readable ? readable.get() : type.name();
}

std::string TypeName(std::type_index type) {
    const std::string full = FullTypeName(type);
    // Searching backwards from the first '<' passes over separators in template arguments:
    // "A::B<C::D>" gives "B<C::D>".
    const std::size_t separator = full.rfind("::", full.find('<'));
    return separator == std::string::npos ? full : full.substr(separator + 2);
}
