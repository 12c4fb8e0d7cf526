#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

namespace Synth {

// One object of a JSON file, read field by field. It knows where it stands in its file, so every
// complaint names the file and the field, and it notices fields that nobody asked for.
class JsonObject {
public:
    static JsonObject Load(const std::filesystem::path& file);

    bool Has(const std::string& key) const;
    std::vector<std::string> Keys() const;

    bool Flag(const std::string& key);
    double Number(const std::string& key, double fallback, double lowest, double highest);
    // One number or a list of them, all above 0 and at most `highest`. Empty when the field is missing.
    std::vector<double> Numbers(const std::string& key, double highest);
    // One text, or a list of texts joined by spaces.
    std::string Text(const std::string& key, const std::string& fallback = "");
    JsonObject Object(const std::string& key);
    std::vector<JsonObject> Objects(const std::string& key);

    // Call after reading: a field left over is most likely misspelt.
    void RejectUnreadFields() const;
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;

private:
    JsonObject(const nlohmann::json& object, std::string location);
    const nlohmann::json* Take(const std::string& key);

    std::shared_ptr<const nlohmann::json> fields;
    std::string place;  // "file: tracks[2]."
    std::set<std::string> readKeys;
};

}  // namespace Synth
