#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "engine/storage/record.h"

class Image;
class MultiAdUnlocker;

// The contents of a chest.
struct ClaimEntry {
    std::vector<int> gearIDs;
    std::vector<int> ranks;
    std::vector<Sprite> gearIMGs;  // one for each id

    FIELDS(gearIDs, ranks, gearIMGs)
    void AfterRead(const Archive& archive) const;
};

// A piece of gear as it comes out of a chest.
class GearPicture : public Component {
public:
    Ref<Image> frame;  // coloured by rarity
    Ref<Image> picture;
};

// Hands out gear and energy: the track's chests follow a fixed sequence, which repeats; a chest that videos have opened
// draws at random.
class GearClickClaimer : public Component {
public:
    // What the three unlockers of each kind ask for and give.
    struct Unlock {
        int ads;
        int amount;  // pieces of gear, or energy
    };
    static constexpr std::array<Unlock, 3> kChestUnlocks{{{2, 5}, {3, 7}, {5, 9}}};
    static constexpr std::array<Unlock, 3> kEnergyUnlocks{{{2, 10}, {3, 15}, {5, 25}}};

    static inline Ref<GearClickClaimer> Instance;  // the first one created

    std::vector<ClaimEntry> claimSequence;   // here an id goes with the rank at its own index
    std::vector<ClaimEntry> ChestClaimlist;  // only the first is used; each piece draws one of its ranks
    ObjectTemplate Gearimg;                  // carries a GearPicture
    std::array<Ref<MultiAdUnlocker>, 3> chestAdUnlockers;
    std::array<Ref<MultiAdUnlocker>, 3> EnergyAdUnlockers;

    // Shows what the next chest of the sequence holds, for `destroyDelay` seconds.
    void GenerateImg(Transform* con, float destroyDelay);
    // Grants that, and moves on.
    void ClaimNext();
    // Shows what ClaimNext granted last.
    void ShowLastClaimed(Transform* con, float destroyDelay);
    // Grants and shows that many different pieces.
    void ClaimChest(int itemCount, Transform* con);
    void OpenEnegry(int index);

    void OnCreate() override;
    void OnStart() override;

private:
    void InitUnlockers();
    const ClaimEntry* NextEntry();
    void ShowGear(Sprite picture, int rank, Transform* con, float seconds);
    void ShowEntry(const ClaimEntry& entry, Transform* con, float seconds);

    int currentIndex = 0;
    int lastClaimedIndex = -1;  // none
};
