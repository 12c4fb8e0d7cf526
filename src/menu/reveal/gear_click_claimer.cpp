/*
 * Gives out gear and energy, and shows pictures of the gear for a while. ClaimNext walks
 * `claimSequence` in order and keeps its place in the preferences, while ClaimChest draws random
 * pieces from the first entry of `ChestClaimlist`. OnStart reads that place and sets the ad
 * unlockers up with callbacks that lead to ClaimChest and OpenEnegry. Showing and granting are
 * separate steps: GenerateImg and ShowLastClaimed only show, and ClaimNext only grants.
 */
#include "menu/reveal/gear_click_claimer.h"

#include <algorithm>

#include "economy/energy/energy_manager.h"
#include "economy/unlockers/multi_ad_unlocker.h"
#include "engine/canvas/graphics/image.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/storage/preferences.h"
#include "gear/inventory/gear_inventory.h"
#include "gear/registry/game_resources.h"
#include "gear/registry/save_load.h"
#include "gear/tables/gear_data.h"

namespace {

constexpr std::string_view kNextChestKey = "ClaimChest";
constexpr float kVideoChestShowTime = 2.0f;  // seconds

std::size_t PieceCount(const ClaimEntry& entry) {
    // A piece needs both an ID and a rank, so the longer list is cut: three IDs with two ranks
    // make two pieces.
    return std::min(entry.gearIDs.size(), entry.ranks.size());
}

void Grant(int id, int rank) {
    GameResources::Instance().GetGearInventory().Add(id, rank);
    Log::Info("Claimed Gear ID {0} with Rank {1}", id, rank);
}

// The numbers below `count`, in random order.
std::vector<std::size_t> ShuffledIndices(std::size_t count) {
    // Each index gets one random key, drawn before the sort so that comparisons stay consistent.
    // Keys of 0.7, 0.1 and 0.4 give the order 1, 2, 0.
    std::vector<float> keys;
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < count; ++i) {
        keys.push_back(Random::Value());
        indices.push_back(i);
    }
    std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return indices;
}

Sprite FrameOfRank(int rank) {
    const auto& rarities = GameResources::Instance().GetGearData().GetGearRaretyData().GetRaretyData();
    // A rank outside the table takes the nearest end: with five rarities, 7 gives the frame of 4
    // and -1 that of 0. The table must not be empty.
    return rarities[Clamp(rank, 0, static_cast<int>(rarities.size()) - 1)].Frame();
}

}  // namespace

void ClaimEntry::AfterRead(const Archive& archive) const {
    // Pictures are looked up by the position of the ID, so the two lists have to match in length.
    archive.Require(gearIMGs.size() == gearIDs.size(), "one of gearIMGs for each of gearIDs");
    // ClaimChest draws one of the ranks at random, which an empty list would not allow.
    archive.Require(!ranks.empty(), "at least one of ranks");
}

void GearClickClaimer::OnCreate() {
    if (!Instance) Instance = this;
}

void GearClickClaimer::OnStart() {
    currentIndex = Preferences::GetInt(kNextChestKey);
    InitUnlockers();
}

void GearClickClaimer::InitUnlockers() {
    for (std::size_t i = 0; i < chestAdUnlockers.size(); ++i) {
        const Ref<MultiAdUnlocker> chest = chestAdUnlockers[i];
        // An empty slot is skipped but still counts: the third chest stays "chest_3" and uses the
        // third entry of `kChestUnlocks`, whatever stands before it.
        if (!chest) continue;
        const auto open = [this, chest, i] { ClaimChest(kChestUnlocks[i].amount, chest->POs); };
        chest->Initialize(fmt::format("chest_{}", i + 1), kChestUnlocks[i].ads, {this, open});
    }
    for (std::size_t i = 0; i < EnergyAdUnlockers.size(); ++i) {
        const Ref<MultiAdUnlocker> pack = EnergyAdUnlockers[i];
        if (!pack) continue;
        const auto open = [this, i] { OpenEnegry(kEnergyUnlocks[i].amount); };
        pack->Initialize(fmt::format("Energy_{}", i + 1), kEnergyUnlocks[i].ads, {this, open});
    }
}

// Null for an empty sequence. A stored index that lies outside the sequence starts it again.
const ClaimEntry* GearClickClaimer::NextEntry() {
    if (claimSequence.empty()) return nullptr;
    if (currentIndex < 0 || currentIndex >= std::ssize(claimSequence)) currentIndex = 0;
    return &claimSequence[currentIndex];
}

void GearClickClaimer::GenerateImg(Transform* con, float destroyDelay) {
    // Shows what ClaimNext would grant next, without moving on. After a claim this is already the
    // following entry, and ShowLastClaimed has to be used for the one just granted.
    if (const ClaimEntry* entry = NextEntry()) ShowEntry(*entry, con, destroyDelay);
}

void GearClickClaimer::ShowLastClaimed(Transform* con, float destroyDelay) {
    if (lastClaimedIndex >= 0 && lastClaimedIndex < std::ssize(claimSequence)) {
        ShowEntry(claimSequence[lastClaimedIndex], con, destroyDelay);
    }
}

void GearClickClaimer::ShowEntry(const ClaimEntry& entry, Transform* con, float seconds) {
    for (std::size_t i = 0; i < PieceCount(entry); ++i) ShowGear(entry.gearIMGs.at(i), entry.ranks[i], con, seconds);
}

void GearClickClaimer::ClaimNext() {
    const ClaimEntry* entry = NextEntry();
    if (!entry) return Log::Warning("Claim sequence is empty!");

    Log::Info("gear {0} {1}", entry->gearIDs.size(), entry->ranks.size());
    for (std::size_t i = 0; i < PieceCount(*entry); ++i) Grant(entry->gearIDs[i], entry->ranks[i]);

    lastClaimedIndex = currentIndex;
    // Wraps round at the end: with four entries, claiming number 3 leads back to 0. It is stored
    // before the save below, so both go out together.
    currentIndex = (currentIndex + 1) % static_cast<int>(claimSequence.size());
    Preferences::SetInt(kNextChestKey, currentIndex);
    SaveLoad::Save();  // the gear and the chest that gave it, in the one write at the end of this frame
}

void GearClickClaimer::ClaimChest(int itemCount, Transform* con) {
    if (ChestClaimlist.empty()) return Log::Error("ChestClaimlist is empty!");
    const ClaimEntry& entry = ChestClaimlist.front();

    std::vector<std::size_t> picks = ShuffledIndices(entry.gearIDs.size());
    // Cutting a shuffled list means no position is drawn twice. Asking for five pieces out of
    // three gives all three, and a negative count gives none.
    picks.resize(Clamp(itemCount, 0, static_cast<int>(picks.size())));
    for (const std::size_t index : picks) {
        // Each piece draws its own rank, so here the ranks are a pool and not matched to the IDs
        // by position as in ClaimNext.
        const int rank = entry.ranks.at(Random::Range(0, static_cast<int>(entry.ranks.size())));
        ShowGear(entry.gearIMGs.at(index), rank, con, kVideoChestShowTime);
        Grant(entry.gearIDs[index], rank);
    }
    SaveLoad::Save();
}

void GearClickClaimer::OpenEnegry(int index) {
    // `index` is an amount of energy: InitUnlockers passes the pack's `amount`.
    EnergyManager::Instance()->AddEnergy(index);
}

void GearClickClaimer::ShowGear(Sprite picture, int rank, Transform* con, float seconds) {
    const Ref<Object> copy = Gearimg.Instantiate(con);
    const auto& look = *copy->GetComponent<GearPicture>();
    look.picture->SetSprite(picture);
    look.frame->SetSprite(FrameOfRank(rank));
    // Each picture has its own timer, whose callback captures just the copy and not this object.
    CallAfter(seconds, Unowned([copy] { Destroy(copy.Get()); }));
}
