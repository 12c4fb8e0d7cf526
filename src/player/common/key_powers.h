#pragma once

#include <algorithm>
#include <vector>

namespace Corvane::Brakkan {

// The key number of a level that the difficulty balance does not measure against.
inline constexpr int kNoKeyUpgrade = -1;

// The power that the player is expected to have at each key upgrade, gathered from all characters or all weapons. Of
// several with one number, the one added last counts.
class KeyPowers {
public:
    void Clear() { keys.clear(); }

    // Ordinary levels are passed over.
    void Add(int keyUpgradeNumber, int power) {
        if (keyUpgradeNumber == kNoKeyUpgrade) return;
        keys.insert(std::ranges::upper_bound(keys, keyUpgradeNumber, {}, &Key::number), {keyUpgradeNumber, power});
    }

    // The power of the last key whose number is no higher, or else of the first. 0 without keys.
    int At(int keyUpgradeNumber) const {
        if (keys.empty()) return 0;
        const auto above = std::ranges::upper_bound(keys, keyUpgradeNumber, {}, &Key::number);
        return above == keys.begin() ? above->power : std::prev(above)->power;
    }

private:
    struct Key {
        int number;
        int power;
    };

    std::vector<Key> keys;  // in order of number
};

}  // namespace Corvane::Brakkan
