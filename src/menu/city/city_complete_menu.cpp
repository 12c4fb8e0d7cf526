/*
 * Shows and hides the panel of a finished city, telling the page controller each time. A press of
 * the button hides the page and hands it the move to the next city as its callback.
 */
#include "menu/city/city_complete_menu.h"

#include "core/startup/initializer.h"
#include "engine/scene/log.h"
#include "menu/city/cities_manager.h"
#include "menu/ui_main_menu.h"
#include "platform/audio/audio_controller.h"
#include "ui/pages/ui_controller.h"

using namespace Corvane;

void CityCompleteMenu::Init() {
    goToNixtCity_Btn->onClick.Add(this, &CityCompleteMenu::OnGotoNixtCity_BtnClicked);
}

void CityCompleteMenu::PlayShowAnimation() {
    panal->SetActive(true);
    UIController::OnPageOpened(this);
}

void CityCompleteMenu::PlayHideAnimation() {
    panal->SetActive(false);
    UIController::OnPageClosed(this);
}

void CityCompleteMenu::OnGotoNixtCity_BtnClicked() {
    AudioController::PlaySound(AudioController::GetAudioClips().CityTransition);
    Log::Info("city complete");
    UIController::HidePage<CityCompleteMenu>({CitiesManager::Instance, &CitiesManager::GoToNextCity});

    // The first move is watched to its end.
    const bool keepsButtons = count++ > 0;
    MM->Build_Btn->SetActive(false);
    // `count++` yields the old value, so the first press gives false and hides both bars; from the
    // second press on they stay.
    MM->MenuPanal->SetActive(keepsButtons);
    MM->bottomPanel->SetActive(keepsButtons);
    Initializer::isFromGame = false;
}
