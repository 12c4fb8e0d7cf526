/*
 * Applies the button's state and content to its optional parts and passes over those not linked.
 * SetState first sets interactable through the base, then changes the look in the one way that
 * disableType picks. OnCreate fills gaps for the title and the background only, so the icon and
 * the badge have to be linked.
 */
#include "ui/buttons/button_explorer.h"

#include "engine/scene/log.h"

void ButtonExplorer::OnCreate() {
    if (!titleText) titleText = GetComponentInChildren<Text>();
    if (!mainBg) mainBg = GetComponentInChildren<Image>();
}

void ButtonExplorer::SetState(bool enable) {
    ButtonBase::SetState(enable);
    switch (disableType) {
        case DisableType::NONE: break;
        // Enabling sets white, not the colour from before, so a tint given through SetColor is
        // lost.
        case DisableType::COLOR: SetColor(enable ? kWhite : disableColor); break;
        case DisableType::MATERIAL: SetMaterial(enable); break;
        case DisableType::MASK:
            if (disableMask) disableMask->SetActive(!enable);
            break;
    }
}

void ButtonExplorer::SetTitle(std::string_view title) {
    if (titleText) titleText->SetText(title);
}

void ButtonExplorer::SetBackgroundSprite(Sprite sprite) {
    if (mainBg) mainBg->SetSprite(sprite);
}

void ButtonExplorer::SetIconSprite(Sprite sprite) {
    if (mainIcon) mainIcon->SetSprite(sprite);
}

void ButtonExplorer::SetIconStatus(bool isShown) {
    if (mainIcon) mainIcon->SetActive(isShown);
}

void ButtonExplorer::SetColor(Color color) {
    if (mainBg) mainBg->SetColor(color);
    if (mainIcon) mainIcon->SetColor(color);
}

void ButtonExplorer::SetMaterial(bool enable) {
    const GraphicMaterial material = enable ? enableMat : disableMat;
    if (mainBg) mainBg->SetMaterial(material);
    if (mainIcon) mainIcon->SetMaterial(material);
}

void ButtonExplorer::SetNoti(bool show, std::string_view notiTitle) {
    // Without a badge the call ends here, and notiTitle is dropped too.
    if (!notifyIcon) return Log::Info("[ButtonExplorer] Set up <color = red>notifyIcon</color> first, plz!");
    notifyIcon->SetActive(show);
    if (notiTitle.empty()) return;
    if (auto* label = notifyIcon->GetComponentInChildren<Text>()) label->SetText(notiTitle);
}
