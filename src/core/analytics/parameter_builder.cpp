/*
 * One builder gathers typed event parameters and can give them back as plain text.
 */
#include "core/analytics/parameter_builder.h"

#include <fmt/format.h>

namespace Halvek::Api::Analytics {

ParameterBuilder ParameterBuilder::Create(std::string name, Value value) {
    return Create().Add(std::move(name), std::move(value));
}

ParameterBuilder& ParameterBuilder::Add(std::string name, Value value) {
    parameters.try_emplace(std::move(name), std::move(value));
    return *this;
}

std::map<std::string, std::string> ParameterBuilder::BuildDictString() const {
    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : parameters) {
        // The visitor is compiled for each type in Value, so a type added there must be one fmt
        // can format; true becomes "true" and 3 becomes "3".
        texts[name] = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    }
    return texts;
}

}  // namespace Halvek::Api::Analytics
