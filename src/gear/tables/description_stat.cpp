/*
 * Builds the text for a stat and its value; the derived classes place the description before or
 * after the number.
 */
#include "gear/tables/description_stat.h"

#include <fmt/format.h>

namespace Gear_Data {

std::string FlatDescriptionStat::GetValueString(float value) const {
    // With a special of "s", 2.5 becomes "2.5s".
    return fmt::format("{0}{1}", value, special);
}

std::string PercentDescriptionStat::GetValueString(float value) const {
    // The value is a fraction, so 0.125 becomes "12.5%".
    return fmt::format("{0}%", value * 100.0f);
}

std::string PrefixFlatDescriptionStat::GetDescriotion(std::string_view description, float value) const {
    return fmt::format("+ {0} {1}", value, description);
}

std::string PrefixPercentDescriptionStat::GetDescriotion(std::string_view description, float value) const {
    return fmt::format("+ {0} {1}", GetValueString(value), description);
}

std::string SuffixFlatDescriptionStat::GetDescriotion(std::string_view description, float value) const {
    return fmt::format("{0} + {1}", description, GetValueString(value));
}

std::string SuffixPercentDescriptionStat::GetDescriotion(std::string_view description, float value) const {
    // A description of "Attack" and 0.125 give "Attack + 12.5%".
    return fmt::format("{0} + {1}", description, GetValueString(value));
}

}  // namespace Gear_Data
