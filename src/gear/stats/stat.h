#pragma once

#include "gear/stats/stat_modifier.h"

// A base value with a list of modifiers. The final value is worked out when it is asked for, and kept until something
// changes. An IntStat is rounded up, a FloatStat to four decimals.
template <class T>
class Stat {
public:
    explicit Stat(T base = {}) : baseValue(base) {}
    // The copy's modifiers are clones, so removing an original from it does nothing.
    Stat(const Stat& other);
    Stat& operator=(Stat&&) noexcept = default;

    T GetBaseValue() const { return baseValue; }
    void SetBaseValue(T base, bool reset);
    // Drops all modifiers.
    void Reset();

    // Applies the modifiers by their order; neighbouring PercentAdd ones are summed and applied once.
    T Value() const;
    // Two other readings, in list order and without summing, which share the cache of Value. In the first a
    // PercentAdd is a share of the base; in the second it multiplies.
    T Value1() const;
    T Value2() const;

    std::vector<StatModifier> StatModifiers() const;
    void AddModifier(const StatModifier& modifier);
    // Removes what was added as this very object, once. An equal one does not count.
    bool RemoveModifier(const StatModifier& modifier);
    bool RemoveAllModifiersFromSource(const void* source);

    static int CompareModifierOrder(const StatModifier& a, const StatModifier& b);

private:
    struct Entry {
        StatModifier modifier;
        const StatModifier* addedAs;  // only ever compared
    };

    T Cached(float (Stat::*calculate)() const) const;
    float CalculateFinalValue() const;
    float CalculateFinalValue1() const;
    float CalculateFinalValue2() const;

    T baseValue;
    mutable std::vector<Entry> statModifiers;
    mutable std::optional<T> value;  // empty after a change
};

using IntStat = Stat<int>;
using FloatStat = Stat<float>;
