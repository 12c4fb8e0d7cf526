#pragma once

#include <string>

#include "menu/settings/settings_button_base.h"
#include "platform/ads/monetization.h"

namespace Corvane {

// Opens an address in the browser.
class SettingsLinkButton : public SettingsButtonBase {
public:
    std::string url;

    void Init() override {}
    void OnClick() override;
};

// Opens one of the links of the monetization settings. It hides itself when that is empty, or monetization is off.
class SettingsLegalButton : public SettingsLinkButton {
public:
    void Init() override;
    void OnClick() override;
    void Select() override;
    void Deselect() override;

protected:
    explicit SettingsLegalButton(std::string MonetizationSettings::*field) : link(field) {}

private:
    std::string MonetizationSettings::*link;
};

class SettingsPrivacyButton : public SettingsLegalButton {
public:
    SettingsPrivacyButton() : SettingsLegalButton(&MonetizationSettings::privacyLink) {}
};

class SettingsTermsButton : public SettingsLegalButton {
public:
    SettingsTermsButton() : SettingsLegalButton(&MonetizationSettings::termsOfUseLink) {}
};

}  // namespace Corvane
