/*
 * Works out a stat from its base and its modifiers. Changes to either clear the cached value, and
 * the next reading fills it again through Cached, which rounds the result. Value sorts the list
 * first, and the sorted order stays for later readings, including Value1 and Value2. Because the
 * three share one cache, the first to run after a change decides what the others return until the
 * next change.
 */
#include "gear/stats/stat.h"

#include <algorithm>
#include <cmath>

namespace {

template <class T>
T Rounded(float value) {
    if constexpr (std::is_same_v<T, int>) {
        return CeilToInt(value);
    } else {
        // A double, so that the scaling and rounding are done in double precision: 0.12345678
        // becomes 1234.5678, then 1235, then 0.1235.
        constexpr double kFourDecimals = 10000.0;
        return static_cast<float>(std::nearbyint(value * kFourDecimals) / kFourDecimals);
    }
}

}  // namespace

// The cached value is copied too, since the clones give the same result. Source is kept, so
// removal by source still works on a copy.
template <class T>
Stat<T>::Stat(const Stat& other) : baseValue(other.baseValue), value(other.value) {
    for (const Entry& entry : other.statModifiers) statModifiers.push_back({entry.modifier.Clone(), nullptr});
}

// With the same base and no reset, the cache stays valid and is kept.
template <class T>
void Stat<T>::SetBaseValue(T base, bool reset) {
    if (reset) Reset();
    if (base != baseValue) value.reset();
    baseValue = base;
}

template <class T>
void Stat<T>::Reset() {
    statModifiers.clear();
    value.reset();
}

template <class T>
T Stat<T>::Value() const {
    if (!value) {
        // The sort must be stable, so that modifiers of equal order stay in the order they were
        // added. A filled cache means that nothing has changed since, and the sort can be skipped.
        std::ranges::stable_sort(statModifiers, [](const Entry& a, const Entry& b) {
            return CompareModifierOrder(a.modifier, b.modifier) < 0;
        });
    }
    return Cached(&Stat::CalculateFinalValue);
}

template <class T>
T Stat<T>::Value1() const {
    return Cached(&Stat::CalculateFinalValue1);
}

template <class T>
T Stat<T>::Value2() const {
    return Cached(&Stat::CalculateFinalValue2);
}

template <class T>
std::vector<StatModifier> Stat<T>::StatModifiers() const {
    std::vector<StatModifier> modifiers;
    for (const Entry& entry : statModifiers) modifiers.push_back(entry.modifier);
    return modifiers;
}

// Stores a copy to calculate with and the address to recognise it by, so later edits to the
// caller's object do not reach the stat.
template <class T>
void Stat<T>::AddModifier(const StatModifier& modifier) {
    statModifiers.push_back({modifier, &modifier});
    value.reset();
}

template <class T>
bool Stat<T>::RemoveModifier(const StatModifier& modifier) {
    // An object added twice has two entries, and one call takes out the first of them.
    const auto entry = std::ranges::find(statModifiers, &modifier, &Entry::addedAs);
    if (entry == statModifiers.end()) return false;
    statModifiers.erase(entry);
    value.reset();
    return true;
}

template <class T>
bool Stat<T>::RemoveAllModifiersFromSource(const void* source) {
    const auto isFromSource = [source](const Entry& entry) { return entry.modifier.Source == source; };
    // Nothing removed means that the cache still holds.
    if (std::erase_if(statModifiers, isFromSource) == 0) return false;
    value.reset();
    return true;
}

template <class T>
int Stat<T>::CompareModifierOrder(const StatModifier& a, const StatModifier& b) {
    if (a.Order == b.Order) return 0;
    return a.Order < b.Order ? -1 : 1;
}

template <class T>
T Stat<T>::Cached(float (Stat::*calculate)() const) const {
    if (!value) value = Rounded<T>((this->*calculate)());
    return *value;
}

// Base 100 with Flat 20, two PercentAdd of 0.25 and PercentMult 0.5 gives 120, then 120 * 1.5 =
// 180, then 180 * 1.5 = 270.
template <class T>
float Stat<T>::CalculateFinalValue() const {
    auto result = static_cast<float>(baseValue);
    float percentSum = 0.0f;
    for (auto entry = statModifiers.begin(); entry != statModifiers.end(); ++entry) {
        const StatModifier& modifier = entry->modifier;
        if (modifier.Type == StatModType::Flat) {
            result += modifier.Value;
        } else if (modifier.Type == StatModType::PercentMult) {
            result *= 1.0f + modifier.Value;
        } else {
            percentSum += modifier.Value;
            const auto next = std::next(entry);
            // The sum is held back while another PercentAdd follows. A different type in between,
            // which a custom Order allows, splits the group, and each part multiplies by itself.
            if (next != statModifiers.end() && next->modifier.Type == StatModType::PercentAdd) continue;
            result *= 1.0f + percentSum;
            percentSum = 0.0f;
        }
    }
    return result;
}

// The same list as above gives 100 + 20 + 25 + 25 = 170, then 170 * 1.5 = 255. The shares come
// from the bare base, so the flat 20 does not enlarge them.
template <class T>
float Stat<T>::CalculateFinalValue1() const {
    const auto base = static_cast<float>(baseValue);
    float result = base;
    for (const auto& [modifier, addedAs] : statModifiers) {
        switch (modifier.Type) {
            case StatModType::Flat: result += modifier.Value; break;
            case StatModType::PercentAdd: result += modifier.Value * base; break;
            case StatModType::PercentMult: result *= 1.0f + modifier.Value; break;
        }
    }
    return result;
}

// Here that list gives 120 * 1.25 * 1.25 * 1.5 = 281.25, which an IntStat shows as 282.
template <class T>
float Stat<T>::CalculateFinalValue2() const {
    auto result = static_cast<float>(baseValue);
    for (const auto& [modifier, addedAs] : statModifiers) {
        result = modifier.Type == StatModType::Flat ? result + modifier.Value : result * (1.0f + modifier.Value);
    }
    return result;
}

// The member definitions are in this file, so a Stat of another type needs a line here to link.
template class Stat<int>;
template class Stat<float>;
