// The half of ExperienceUIController that builds the track and sells its rewards.

#include "core/startup/initializer.h"
#include "economy/currencies/currency_controller.h"
#include "engine/scene/log.h"
#include "menu/panels/panel_manager.h"
#include "menu/reveal/image_flip_effect.h"
#include "menu/track/experience_ui_controller.h"
#include "menu/track/progresson_level_ui.h"
#include "menu/upgrades/ui_characters_panel.h"
#include "platform/audio/audio_controller.h"
#include "player/abilities/ability_manager.h"
#include "player/body/base_character_graphics.h"
#include "player/character_behaviour.h"
#include "player/characters/characters_controller.h"
#include "player/weapons/weapons_controller.h"
#include "run/balance/ui_general_power_indicator.h"
#include "run/experience/experience_controller.h"
#include "ui/hints/tutorial_manager.h"

namespace Corvane {

using namespace Brakkan;

namespace {

constexpr float kEntryHeight = 20.0f;  // an entry's looks reach far beyond its rectangle
constexpr std::string_view kHint = TutorialManager::TUTORIAL_SHOW_PROGRESSION_BUTTON;

// Also false when there is no TutorialManager, which ShowHint would otherwise dereference
// unchecked.
bool IsHintDue() {
    return TutorialManager::i && !TutorialManager::HasPlayed(kHint);
}

void ShowHint(const Button& button) {
    Transform& target = button.GetTransform();
    // The step needs its references before it is asked to show.
    TutorialManager::i->SetStepReferences(kHint, target.Parent(), &target);
    TutorialManager::i->TryShowTutorialStep(kHint);
}

// True once the track's panel has slid all the way in.
bool IsTrackAtRest() {
    const PanelManager* manager = PanelManager::instance;
    if (!manager || manager->currentIndex != PanelManager::kTrackPanel) return false;
    // The exact comparison relies on the slide ending on 0 itself: a panel resting at 0.01 would
    // keep Tutorialbtn waiting.
    return manager->panels.at(PanelManager::kTrackPanel).panel->AnchoredPosition().x == 0.0f;
}

void ShowUpgradeOnPedestal(const CharacterData& character) {
    CharacterBehaviour* body = CharacterBehaviour::GetBehaviour();
    if (!body) return;
    // The caller has already upgraded the character, so this is the upgrade just bought, not the
    // next one.
    const CharacterUpgrade& upgrade = character.GetCurrentUpgrade();
    // A new stage replaces the whole model; within a stage the present model stays and only plays
    // its effects. The stats are applied in both cases.
    if (upgrade.changeStage) {
        body->SetGraphics(character.GetCurrentStage().prefab, true, true);
    } else {
        body->Graphics()->PlayUpgradeParticle();
        body->Graphics()->PlayBounceAnimation();
    }
    body->SetStats(upgrade.stats);
}

}  // namespace

void ExperienceUIController::BuildTrack() {
    // The last level's requirement is the track's height. If the content is 1500 high around a
    // track of 1000 and the last level needs 3000 points, the content becomes 1500 - 1000 + 3000 =
    // 3500 and keeps its 500 of margin. The content has to be sized first, because the sum uses
    // the track's old height.
    const auto height = static_cast<float>(ExperienceController::LastLevelData().experienceRequired);
    // The content keeps the margins that it was given around the track.
    content->SetSize(kVertical, content->Size().y - BGFillImage->Size().y + height);
    BGFillImage->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 0.0f, height);
    levelUis.clear();
    // This must be set before the loop, as UpgradeLevel reads it to choose a currency icon.
    character = CharactersController::SelectedCharacter();

    Ref<Button> highestOnSale;
    for (const ExperienceLevelData& level : ExperienceController::Database().experienceData) {
        if (level.rewardType == ExperienceRewardType::None) continue;
        ProgressonLevelUi& entry = AddEntry(level);
        // Reaching the requirement exactly is enough. With 300 points and unbought levels at 200,
        // 300 and 400, the first two go on sale and the third is locked. Only locked entries enter
        // levelUis, where ShowTutorialOnFirstAvailableLevel later searches.
        if (ExperienceController::ExperiencePoints() < level.experienceRequired) {
            entry.ShowLocked();
            levelUis.emplace_back(entry);
        } else if (entry.IsBought()) {
            entry.ShowBought(checkMark);
            if (level.rewardType == ExperienceRewardType::AbllityUpg) KeepAbilitiesUnlocked();
        } else {
            Log::Info("[LEVEL AVAILABLE] Level {0} available for purchase. RewardType = {1}", level.Level,
                      EnumName(level.rewardType));
            UpgradeLevel(entry);
            // Each entry on sale overwrites the one before, so the hint goes to the last in the
            // table's order, and a single routine is started after the loop.
            highestOnSale = entry.bayBtn;
        }
    }
    if (highestOnSale) StartRoutine(Tutorialbtn(highestOnSale));
}

// The entry's mark and the abilities are kept apart, and an older game could store the first without the second.
void ExperienceUIController::KeepAbilitiesUnlocked() {
    // Asking AreUnlocked first keeps a rebuild of the track from granting the first levels again.
    if (AbilityManager::Instance && !AbilityManager::AreUnlocked()) AbilityManager::Instance->GrantFirstLevels();
}

ProgressonLevelUi& ExperienceUIController::AddEntry(const ExperienceLevelData& level) {
    const Object& object = HolderFor(level.rewardType).Instantiate(BGFillImage);
    // Half the entry's height is taken off to centre it on its level: for 300 points the inset is
    // 290 and the entry covers 290 to 310.
    const float inset = static_cast<float>(level.experienceRequired) - kEntryHeight / 2.0f;
    RectOf(object).SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, inset, kEntryHeight);

    auto& entry = *object.GetComponent<ProgressonLevelUi>();
    entry.SetLevel(level);
    // The handler holds its own Ref to the entry, since it runs after this call has returned.
    entry.bayBtn->onClick.Add(this, [this, clicked = Ref(entry)] { OnEntryClicked(*clicked); });
    return entry;
}

const ObjectTemplate& ExperienceUIController::HolderFor(ExperienceRewardType type) const {
    switch (type) {
        case ExperienceRewardType::CharacterUpg: return CharacterUpglevelHolder;
        case ExperienceRewardType::WeaponsUpg: return weaponUpglevelHolder;
        case ExperienceRewardType::AbllityUpg: return AbllityUpglevelHolder;
        // Equipment ends up here. BuildTrack skips levels without a reward, so None does not reach
        // this from there.
        default: return EquipUpglevelHolder;
    }
}

// Puts an entry on sale.
void ExperienceUIController::UpgradeLevel(ProgressonLevelUi& entry) const {
    entry.ShowOnSale();
    // Only a character upgrade names its own currency here; other kinds keep the icon they have,
    // as does a character with no upgrade left.
    if (entry.ExpLevel->rewardType != ExperienceRewardType::CharacterUpg || !character) return;
    if (const CharacterUpgrade* next = character->GetNextUpgrade()) {
        entry.currencyIcon->SetSprite(CurrencyController::GetCurrency(next->currencyType).Icon());
    }
}

// A hint measures its button only once, so it waits until that has stopped moving.
Routine ExperienceUIController::Tutorialbtn(Ref<Button> button) {
    if (!IsHintDue() || !Initializer::isFromGame) co_return;
    while (!IsTrackAtRest() || TutorialManager::i->IsShow()) co_await NextFrame();
    // Frames may have passed in the wait, and the button can have been switched off meanwhile.
    if (button->IsActiveAndEnabled()) ShowHint(*button);
}

void ExperienceUIController::ShowTutorialOnFirstAvailableLevel() {
    if (!IsHintDue()) return;
    for (const ProgressonLevelUi* entry : levelUis) {
        // Stops at the first match in the table's order, so one call points at one button at most.
        if (entry->IsOnSale()) return ShowHint(*entry->bayBtn);
    }
}

// The hint can land on an entry of any kind, so each of them must end it.
void ExperienceUIController::OnEntryClicked(ProgressonLevelUi& entry) {
    AudioController::PlaySound(AudioController::GetAudioClips().upgrade);
    if (TutorialManager::i && TutorialManager::i->IsShow()) {
        // While a hint is up, the purchase is handed over as the callback of hiding it instead of
        // running at once.
        TutorialManager::i->HideTutorial(kHint, {this, [this, clicked = Ref(entry)] { Buy(*clicked); }});
    } else {
        Buy(entry);
    }
}

void ExperienceUIController::Buy(ProgressonLevelUi& entry) {
    // There is no default, so a new kind of reward needs its own case here. HolderFor would
    // already give it the equipment template, and its button would do nothing.
    switch (entry.ExpLevel->rewardType) {
        case ExperienceRewardType::CharacterUpg: return OnCharacterUpgButtonClicked(entry);
        case ExperienceRewardType::WeaponsUpg: return OnWeaponUpgButtonClicked(entry);
        case ExperienceRewardType::AbllityUpg: return CheckAmmountforAbility(entry);
        case ExperienceRewardType::Equipment: return OnEquipUpgButtonClicked(entry);
        case ExperienceRewardType::None: return;
    }
}

void ExperienceUIController::OnCharacterUpgButtonClicked(ProgressonLevelUi& entry) {
    if (UICharactersPanel::IsControlBlocked()) return;
    // UpgradeChracter uses the character without a check and depends on this one.
    if (!character) return Log::Error("Character is null ");
    UpgradeChracter(entry);
}

void ExperienceUIController::UpgradeChracter(ProgressonLevelUi& entry) {
    // The order matters: at the top level TryBuy is not even attempted, so nothing is bought that
    // could not be applied.
    if (character->IsMaxUpgrade() || !entry.TryBuy(checkMark)) return;

    character->UpgradeCharacter();
    // The character was picked when the track was built, and another may have been selected since.
    // The one on the pedestal changes only if it is still this one.
    if (character->IsSelected()) ShowUpgradeOnPedestal(*character);
    UIGeneralPowerIndicator::UpdateText(true);
    PS->PlayEffect(true);
    AudioController::PlaySound(AudioController::GetAudioClips().Yelsklevelup);
}

void ExperienceUIController::OnWeaponUpgButtonClicked(ProgressonLevelUi& entry) {
    WeaponData& weapon = *WeaponsController::GetCurrentWeapon();
    // Unlike in UpgradeChracter, the purchase comes before the check for the top level, so a
    // finished gun does not block it.
    if (!entry.TryBuy(checkMark)) return;

    // A gun at its top level is announced as upgraded all the same, so that the entry is not left on sale for good.
    if (weapon.IsMaxUpgrade()) {
        WeaponsController::OnWeaponUpgraded(&weapon);
    } else {
        weapon.Upgrade();
    }
    UIGeneralPowerIndicator::UpdateText(true);
    PS->PlayEffect(true);
}

void ExperienceUIController::CheckAmmountforAbility(ProgressonLevelUi& entry) {
    // Nothing is unlocked unless the purchase succeeds. If the entry's mark is stored but the
    // abilities are not, KeepAbilitiesUnlocked makes up for it at the next build.
    if (!entry.TryBuy(checkMark)) return;
    AbilityManager::Instance->UnlockAllAbilitiesFirstTime();
    PS->PlayEffect(false);
}

void ExperienceUIController::OnEquipUpgButtonClicked(ProgressonLevelUi& entry) {
    if (!entry.TryBuy(checkMark)) return;
    UIGeneralPowerIndicator::UpdateText(true);
    // No item is picked or granted in this method; the chest panel takes over from here.
    PS->ChestOpenPanel();
}

}  // namespace Corvane
