/*
 * Passes press and release on to the loaded city as two flags: unlockingBuillding makes it fill
 * the current building, and but_hold lets it go on with the next one. Without a city, only the
 * sounds remain.
 */
#include "menu/city/builld_button.h"

#include "menu/city/city.h"
#include "menu/ui_main_menu.h"
#include "platform/audio/audio_controller.h"

using namespace Corvane;

void BuilldButton::On_BuildBtnClick(bool _unlockingBuillding) {
    if (City* city = UIMainMenu::CityBehavior()) city->unlockingBuillding = _unlockingBuillding;
}

void BuilldButton::On_BuildBtnClick2(bool _unlockingBuillding) {
    if (City* city = UIMainMenu::CityBehavior()) city->but_hold = _unlockingBuillding;
    if (_unlockingBuillding) {
        AudioController::PlaySound(AudioController::GetAudioClips().HoldBuild);
    } else {
        AudioController::ReleaseSources();
    }
}

void BuilldButton::OnDisable() {
    // A button that goes away under the finger hears of no release.
    On_BuildBtnClick(false);
    // Left true, but_hold would start the next building with no finger down.
    On_BuildBtnClick2(false);
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
}
