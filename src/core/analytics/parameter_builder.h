#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Halvek::Api::Analytics {

// Collects the parameters of one analytics event: ParameterBuilder::Create("level", 3).Add("result", "won").
class ParameterBuilder {
public:
    using Value = std::variant<bool, std::int64_t, float, double, std::string>;

    static ParameterBuilder Create() { return {}; }
    static ParameterBuilder Create(std::string name, Value value);

    // A name keeps its first value.
    ParameterBuilder& Add(std::string name, Value value);

    std::map<std::string, Value>& BuildDictObject() { return parameters; }
    std::map<std::string, std::string> BuildDictString() const;

private:
    std::map<std::string, Value> parameters;
};

}  // namespace Halvek::Api::Analytics
