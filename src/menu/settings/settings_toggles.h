#pragma once

#include "engine/canvas/controls/slider.h"
#include "menu/settings/settings_button_base.h"
#include "platform/audio/audio_type.h"
#include "tween/tween_handle.h"

namespace Corvane {

// An element that shows one picture while it is on and another while it is off, and lights up when it is selected.
class SettingsToggleButton : public SettingsButtonBase {
public:
    Ref<Image> imageRef;
    Ref<Image> selectionImage;
    Sprite activeSprite;
    Sprite disableSprite;

    bool IsOn() const { return isActive; }

    void Select() override;
    void Deselect() override;

protected:
    void ShowState(bool isOn);

private:
    bool isActive = true;
    TweenHandle selectionFadeCase;
};

// Switches one kind of audio, or all of them, between silence and full volume. It is on only at full volume.
class SettingsSoundToggleButton : public SettingsToggleButton {
public:
    bool universal = false;
    AudioType type = AudioType::Music;
    // Both are optional.
    Ref<Slider> musicSlider;
    Ref<Slider> soundSlider;

    void Init() override;
    void OnClick() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnVolumeChanged(AudioType audioType, float volume);
    void ReadState();
    Slider* SliderOf(AudioType audioType) const { return audioType == AudioType::Music ? musicSlider : soundSlider; }

    std::vector<AudioType> availableAudioTypes;  // those that it governs
};

// Switches vibration.
class SettingsHapticToggleButton : public SettingsToggleButton {
public:
    void Init() override {}
    void OnClick() override;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane
