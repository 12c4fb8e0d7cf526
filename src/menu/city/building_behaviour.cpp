/*
 * Shows one building's progress and carries out the steps that the city drives: Unlock while the
 * button is held, _Reset while it is not. Unlock lets Building take the payment, redraws the fill
 * and, once all is paid, hands over to CompleteBuilding, which reports to the city. The flag
 * isBuildEffectActive is true while no effect is playing, so the effect starts and stops once
 * however often the steps repeat.
 */
#include "menu/city/building_behaviour.h"

#include "core/save/save_controller.h"
#include "engine/canvas/text/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/log.h"
#include "menu/city/building_partical_manager.h"
#include "menu/city/city.h"
#include "menu/ui_main_menu.h"

using Corvane::UIMainMenu;

namespace {

constexpr float kPulseScale = 1.05f;

// All in seconds.
constexpr float kPulseTime = 0.1f;
constexpr float kSettleTime = 0.5f;

}  // namespace

// Building::Initialise has to run first, because Progress reads the save that it fetches.
void BuildingBehaviour::Initialise(Building& _building) {
    building = &_building;
    city_CS = GetComponentInParent<City>();
    buildingRenderer = GetComponent<MeshRenderer>();
    progressBorder = buildingRenderer->GetMesh()->GetBounds().Size().y;
    GetObject().SetName(building->Name());
    UpdateMat(building->Progress());
}

void BuildingBehaviour::UpdateMat(float progress) {
    fillPrecentText->SetText(fmt::format("{} %", std::lround(progress * 100.0f)));
    // The shader takes a height and not a share: a model 4 high at half progress gets 2.
    buildingRenderer->Properties().SetFloat(ShaderProperty::kFillPercent, progressBorder * progress);
}

void BuildingBehaviour::SetActive(bool isActive) {
    // Ends a running pulse or growth first, so that two motions do not pull at the same scale.
    Motion::KillAllOf(&GetTransform());
    Motion::Scale(GetTransform(), 1.0f, kGrowTime);
    GetObject().SetActive(isActive);
}

void BuildingBehaviour::Unlock(float deltaTime) {
    // One unit of any of the building's currencies is enough to go on.
    if (!building->IsPlayerHasRecurce()) {
        UIMainMenu::Instance->ShowMenuButtons();
        UIMainMenu::Instance->BuildBtnClick();
        return _Reset();
    }

    // Time held counts even when nothing falls due, so the fill is redrawn whether or not a
    // payment was made.
    if (building->Fill(deltaTime)) PlayBuildEffect();
    UpdateMat(building->Progress());
    if (building->IsFilled()) CompleteBuilding();
}

void BuildingBehaviour::_Reset() {
    // Cleared ahead of the early return, so that filling stops even if no effect has started.
    city_CS->unlockingBuillding = false;
    // This runs at every idle step, and there is only something to undo after the effect has played.
    if (std::exchange(isBuildEffectActive, true)) return;

    myTween.Kill();
    Motion::Scale(GetTransform(), 1.0f, kSettleTime);
    if (BuildingParticalManager::instent) BuildingParticalManager::instent->StopParticle();
}

void BuildingBehaviour::PlayBuildEffect() {
    if (!std::exchange(isBuildEffectActive, false)) return;

    // The pulse swings about the size that it starts from, so a building that is still growing in gets there at once.
    Motion::KillAllOf(&GetTransform());
    GetTransform().SetLocalScale(1.0f);
    myTween =
        Motion::Scale(GetTransform(), kPulseScale, kPulseTime).SetLoops(Motion::kForEver, MotionLoop::BackAndForth);

    // Looked up after the pulse has begun, so a scene without the manager loses only the
    // particles.
    BuildingParticalManager* particles = BuildingParticalManager::instent;
    if (!particles) {
        return Log::Error(
            "BuildingParticalManager.instent is null. Is the manager object in the scene and the singleton set up "
            "correctly?");
    }
    const Vector3 position = GetTransform().Position();
    // The lifetime grows with the distance: a building 8 units away gives 4.
    particles->SetLifeTime(glm::distance(position, particles->GetTransform().Position()) * 0.5f);
    particles->PlayParticle(position, building->CurrencyPrices);
}

void BuildingBehaviour::CompleteBuilding() {
    // The city finds its current building by this flag, so it is set before the city is told; a
    // second call stops here.
    if (std::exchange(building->save->isUnlocked, true)) return;
    Corvane::SaveController::MarkAsSaveIsRequired();
    // Comes before the call to the city, which may set unlockingBuillding again at once for a
    // button still held.
    _Reset();
    city_CS->OnBuildingCompleted();
}
