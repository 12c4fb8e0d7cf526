/*
 * Opens links from the settings page; the legal buttons take theirs from the monetization settings
 * when they are set up.
 */
#include "menu/settings/settings_links.h"

#include "engine/canvas/events/event_system.h"
#include "engine/device/device.h"
#include "platform/audio/audio_controller.h"

namespace Corvane {

void SettingsLinkButton::OnClick() {
    Device::Current().OpenLink(url);
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
}

void SettingsLegalButton::Init() {
    // The member pointer picks the field, so one Init serves both the privacy and the terms
    // button.
    url = Monetization::IsActive() ? Monetization::Settings()->*link : "";
    if (url.empty()) SetActive(false);
}

void SettingsLegalButton::OnClick() {
    if (!url.empty()) SettingsLinkButton::OnClick();
}

void SettingsLegalButton::Select() {
    SettingsLinkButton::Select();
    // The Button is selected too, besides the element's own flag.
    GetButton().Select();
}

void SettingsLegalButton::Deselect() {
    SettingsLinkButton::Deselect();
    EventSystem::SetSelectedObject(nullptr);
}

}  // namespace Corvane
