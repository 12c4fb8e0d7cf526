/*
 * Keeps the toggles' pictures and sliders in step with the audio and haptic state. A click changes
 * only that state; the picture follows through the change event, so a change made elsewhere shows
 * as well. The subscriptions last from OnEnable to OnDisable, and OnEnable reads the state afresh
 * to catch up on what was missed in between.
 */
#include "menu/settings/settings_toggles.h"

#include <algorithm>

#include "platform/audio/audio_controller.h"
#include "platform/haptics/haptic.h"
#include "tween/cases/graphic_tween_cases.h"

namespace Corvane {
namespace {

constexpr std::array kAudioTypes{AudioType::Music, AudioType::Sound};
constexpr float kSelectionAlpha = 0.2f;
constexpr float kSelectionTime = 0.2f;  // seconds

}  // namespace

void SettingsToggleButton::Select() {
    // Clears a fade that is still running and puts the alpha back to 0, so the highlight always
    // fades in from nothing.
    Deselect();
    SettingsButtonBase::Select();
    selectionImage->SetActive(true);
    selectionFadeCase = DOFade(selectionImage, kSelectionAlpha, kSelectionTime);
}

void SettingsToggleButton::Deselect() {
    SettingsButtonBase::Deselect();
    KillActive(selectionFadeCase);
    selectionImage->SetActive(false);
    selectionImage->SetAlpha(0.0f);
}

void SettingsToggleButton::ShowState(bool isOn) {
    isActive = isOn;
    imageRef->SetSprite(isOn ? activeSprite : disableSprite);
}

void SettingsSoundToggleButton::Init() {
    for (const AudioType audioType : kAudioTypes) {
        // A universal toggle governs both kinds, others only their own. The sliders are wired for
        // both kinds either way.
        if (universal || audioType == type) availableAudioTypes.push_back(audioType);
        if (Slider* slider = SliderOf(audioType)) {
            // Set before the listener is added and without notifying, so that showing the volume
            // doesn't write it back.
            slider->SetValueWithoutNotify(AudioController::GetVolume(audioType));
            slider->onValueChanged.Add(this,
                                       [audioType](float value) { AudioController::SetVolume(audioType, value); });
        }
    }
}

void SettingsSoundToggleButton::OnEnable() {
    ReadState();
    AudioController::VolumeChanged.Add(this, &SettingsSoundToggleButton::OnVolumeChanged);
}

void SettingsSoundToggleButton::OnDisable() {
    AudioController::VolumeChanged.RemoveAll(this);
}

void SettingsSoundToggleButton::OnClick() {
    // Worked out first, as the state follows every change of volume.
    const float volume = IsOn() ? 0.0f : 1.0f;
    // With music on and sound off, a universal toggle counts as off, so its click brings both to
    // 1.
    for (const AudioType audioType : availableAudioTypes) AudioController::SetVolume(audioType, volume);
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
}

void SettingsSoundToggleButton::OnVolumeChanged(AudioType audioType, float volume) {
    ReadState();
    // Moves the slider silently; a notification would call SetVolume again from within its own
    // event.
    if (Slider* slider = SliderOf(audioType)) slider->SetValueWithoutNotify(volume);
}

void SettingsSoundToggleButton::ReadState() {
    // One silent kind is enough to show a universal toggle as off.
    ShowState(std::ranges::all_of(availableAudioTypes, &AudioController::IsAudioTypeActive));
}

void SettingsHapticToggleButton::OnEnable() {
    ShowState(Haptic::IsActive());
    Haptic::StateChanged.Add(this, &SettingsHapticToggleButton::ShowState);
}

void SettingsHapticToggleButton::OnDisable() {
    Haptic::StateChanged.RemoveAll(this);
}

void SettingsHapticToggleButton::OnClick() {
    Haptic::SetIsActive(!IsOn());
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
}

}  // namespace Corvane
