/*
 * Offers four wordings of a stat behind one interface. The middle classes settle how a number is
 * written, flat or as a percentage, and the classes below them settle where the description goes.
 */
#pragma once

#include "engine/storage/record.h"

namespace Gear_Data {

// How a stat and its value are worded.
class GetDescriptionStat {
public:
    // Virtual, so that a wording can be deleted through a pointer to the base.
    virtual ~GetDescriptionStat() = default;

    virtual std::string GetDescriotion(std::string_view description, float value) const = 0;
    virtual std::string GetValueString(float value) const = 0;
};

// Still abstract: GetDescriotion is left to the prefix and suffix classes.
class FlatDescriptionStat : public GetDescriptionStat {
public:
    std::string GetValueString(float value) const override;

    std::string special;  // a unit
    FIELDS(special)
};

// Expects a fraction, as the percent types of StatModifier hold it.
class PercentDescriptionStat : public GetDescriptionStat {
public:
    std::string GetValueString(float value) const override;

    // There is nothing to store, but the type still offers the same Fields call as its flat
    // counterpart.
    void Fields(Archive& /*archive*/) {}
};

// "+ 5 Attack"
class PrefixFlatDescriptionStat : public FlatDescriptionStat {
public:
    std::string GetDescriotion(std::string_view description, float value) const override;
};

// "+ 5% Attack"
class PrefixPercentDescriptionStat : public PercentDescriptionStat {
public:
    std::string GetDescriotion(std::string_view description, float value) const override;
};

// "Attack + 5"
class SuffixFlatDescriptionStat : public FlatDescriptionStat {
public:
    std::string GetDescriotion(std::string_view description, float value) const override;
};

// "Attack + 5%"
class SuffixPercentDescriptionStat : public PercentDescriptionStat {
public:
    std::string GetDescriotion(std::string_view description, float value) const override;
};

}  // namespace Gear_Data
