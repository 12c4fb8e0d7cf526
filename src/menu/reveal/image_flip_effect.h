#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"

class Button;
class ParticleSystem;

// The overlay that reveals what was bought on the progression track: an upgrade, the ability cards or a gear chest.
// The menu's buttons are locked while it shows. Its own object stays active; it shows and hides the pieces.
class ImageFlipEffect : public Component {
public:
    Ref<Object> darkBG;
    Ref<Object> flipImage;               // the picture for a character's or a weapon's upgrade
    Ref<ParticleSystem> particleSystem;  // sparkles
    Ref<ParticleSystem> BrustParticle;
    Ref<ParticleSystem> BGParticle;
    float delay = 1.0f;     // seconds until the reveal
    float showTime = 2.0f;  // seconds from then

    Ref<Object> CardsImg;
    std::vector<Ref<RectTransform>> cards;
    float enterY = -500.0f;  // where a card comes from and goes back to
    float targetY = 0.0f;
    float delayBetweenCards = 0.2f;  // seconds
    float duration = 0.5f;           // seconds of one card's move

    Ref<Object> ChestOpen;
    Ref<Object> ChestClosed;
    Ref<Object> ChestContainer;  // the parent of the gear's pictures

    std::vector<Ref<Button>> MainmenuButton;

    // An upgrade with `IsChar`, else the ability cards.
    void PlayEffect(bool IsChar);
    // Grants the gear of a chest that has been paid for, and shows it closed until ChestClaim opens it. The gear is
    // granted at once, so that it is stored with the price.
    void ChestOpenPanel();
    void ChestClaim();

    void Flip();
    void FloatCard(RectTransform& card);

private:
    void OpenOverlay();
    void CloseOverlay();
    void SetMenuLocked(bool isLocked);

    void PlayerShow_Char();
    void PlayerShow_Cards();
    Routine AnimateCards();
    void HideEffect_Char();
    void HideEffect_Card();
    void HideEffect_Equip();

    bool isChestWaiting = false;
};
