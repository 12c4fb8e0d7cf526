/*
 * Wraps one parsed JSON object so that a caller can fetch typed, checked fields. The typed getters
 * go through Take, which notes the key as read, and a bad value ends in an exception that carries
 * the object's place in the file. Object and Objects hand out children with a longer place and
 * read keys of their own. RejectUnreadFields compares the noted keys with those present, so it has
 * to follow the last getter, on each object separately.
 */
#include "json_object.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Synth {

using nlohmann::json;

namespace {

// Lets a field hold one value or a list: 5 becomes [5], while [5, 6] stays as it is.
json AsList(const json& value) {
    return value.is_array() ? value : json::array({value});
}

// Keeps limits short in messages: 60 gives "60", where std::to_string would give "60.000000".
std::string Format(double number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

}  // namespace

// Copies `object`, so a child stays valid after its parent is gone.
JsonObject::JsonObject(const json& object, std::string location)
    : fields(std::make_shared<const json>(object)), place(std::move(location)) {
    if (!object.is_object()) {
        throw std::runtime_error(place + " expected an object");
    }
}

JsonObject JsonObject::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    try {
        return {json::parse(stream), file.string() + ": "};
    } catch (const json::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

bool JsonObject::Has(const std::string& key) const {
    return fields->contains(key);
}

std::vector<std::string> JsonObject::Keys() const {
    std::vector<std::string> keys;
    for (const auto& field : fields->items()) {
        keys.push_back(field.key());
    }
    return keys;
}

// Notes the key even if the field is missing, and returns null only in that case. A JSON null
// counts as present, so the getters reject it instead of using a fallback.
const json* JsonObject::Take(const std::string& key) {
    readKeys.insert(key);
    return Has(key) ? &fields->at(key) : nullptr;
}

bool JsonObject::Flag(const std::string& key) {
    const json* value = Take(key);
    if (value && !value->is_boolean()) {
        Fail(key, "expected true or false");
    }
    return value && value->get<bool>();
}

// Both limits are allowed values. The fallback is not checked against them.
double JsonObject::Number(const std::string& key, double fallback, double lowest, double highest) {
    const json* value = Take(key);
    if (!value) {
        return fallback;
    }
    if (!value->is_number() || value->get<double>() < lowest || value->get<double>() > highest) {
        Fail(key, "expected a number from " + Format(lowest) + " to " + Format(highest));
    }
    return value->get<double>();
}

std::vector<double> JsonObject::Numbers(const std::string& key, double highest) {
    std::vector<double> numbers;
    if (const json* value = Take(key)) {
        for (const json& item : AsList(*value)) {
            if (!item.is_number() || item.get<double>() <= 0 || item.get<double>() > highest) {
                Fail(key, "expected numbers above 0 and up to " + Format(highest));
            }
            numbers.push_back(item.get<double>());
        }
    }
    return numbers;
}

std::string JsonObject::Text(const std::string& key, const std::string& fallback) {
    const json* value = Take(key);
    if (!value) {
        return fallback;
    }
    std::string text;
    // ["C3 E3", "G3"] gives "C3 E3 G3". An empty list gives an empty text, not the fallback.
    for (const json& item : AsList(*value)) {
        if (!item.is_string()) {
            Fail(key, "expected a text");
        }
        text += (text.empty() ? "" : " ") + item.get<std::string>();
    }
    return text;
}

JsonObject JsonObject::Object(const std::string& key) {
    const json* value = Take(key);
    return {value ? *value : json::object(), place + key + "."};
}

std::vector<JsonObject> JsonObject::Objects(const std::string& key) {
    std::vector<JsonObject> objects;
    if (const json* value = Take(key)) {
        for (const json& item : AsList(*value)) {
            // The size before the insertion is the index of the item, so the first is "[0]", even
            // for a lone object.
            objects.push_back({item, place + key + "[" + std::to_string(objects.size()) + "]."});
        }
    }
    return objects;
}

void JsonObject::RejectUnreadFields() const {
    for (const std::string& key : Keys()) {
        if (!readKeys.contains(key)) {
            Fail(key, "unknown field");
        }
    }
}

void JsonObject::Fail(const std::string& key, const std::string& problem) const {
    throw std::runtime_error(place + key + ": " + problem);
}

}  // namespace Synth
