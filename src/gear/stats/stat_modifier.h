#pragma once

#include "engine/storage/record.h"

enum class StatModType { Flat, PercentAdd, PercentMult };
ENUM_NAMES(StatModType, Flat, PercentAdd, PercentMult)

// One bonus to a stat. In a data file it is a record, or a bare number for a flat bonus.
struct StatModifier {
    StatModifier() = default;
    StatModifier(float value, StatModType type, const void* source = nullptr)
        : StatModifier(value, type, static_cast<int>(type), source) {}
    StatModifier(float value, StatModType type, int order, const void* source = nullptr)
        : Value(value), Type(type), Order(order), Source(source) {}

    StatModifier Clone() const { return *this; }

    float Value = 0.0f;  // for the percent types a fraction: 0.1 is ten per cent
    StatModType Type = StatModType::Flat;
    int Order = 0;                 // lower is applied first
    const void* Source = nullptr;  // who added it; only ever compared
};

void Transfer(Archive& archive, StatModifier& modifier);
