#pragma once

#include <vector>

#include "engine/scene/object_template.h"
#include "run/levels/room_data.h"
#include "tween/tween_handle.h"
#include "ui/pages/ui_page.h"

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;

namespace Corvane {

class AttackButtonBehavior;
class Joystick;
class MusicSource;

namespace Brakkan {
class UIRoomIndicator;
}

// The page shown while a level is played: the joystick, the coins, the room markers, the pause menu and the music.
class UIGame : public UIPage {
public:
    Ref<RectTransform> safeAreaRectTransform;
    Ref<Joystick> joystick;
    Ref<AttackButtonBehavior> attackButton;
    Ref<RectTransform> floatingTextHolder;
    Ref<RectTransform> roomsHolder;   // the first five markers
    Ref<RectTransform> roomsHolder1;  // the rest
    ObjectTemplate roomIndicatorUIPrefab;
    Ref<ScrollRect> scrollRect;
    Ref<Image> fadeImage;
    Ref<Text> coinsText;
    Ref<Button> pauseButton;
    Ref<Object> pausePanelObject;
    Ref<CanvasGroup> pausePanelCanvasGroup;
    Ref<Button> pauseResumeButton;
    // Three ways out of the run. The last two are optional.
    Ref<Button> pauseExitButton;
    Ref<Button> ReviveExitButton;
    Ref<Button> HomeButton;
    Ref<Object> EnergyPanel;
    // These two lie on the level-complete page, and are shown when the level is won.
    Ref<Object> BadgeComplete;
    Ref<Object> AcquirePanel;
    Ref<Image> PausePanelBg;
    Ref<MusicSource> BgGame;  // its SetVolume is a share of the player's music volume

    Button* PauseButton() const { return pauseButton; }
    Joystick* GetJoystick() const { return joystick; }
    RectTransform* FloatingTextHolder() const { return floatingTextHolder; }

    void Init() override;
    void OnStart() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void InitRoomsUI(const std::vector<LevelSystem::RoomData>& rooms, int activeIndex = 0);
    // An index past the last room wraps round.
    void UpdateReachedRoomUI(int roomReachedIndex);
    // Scrolls the markers so that this one is in the middle.
    void CenterOnRoomFerrow(int index, float duration);
    void UpdateCoinsText(int newAmount);

    // Turns the music down for a moment, so that the sound of a win or a death is heard.
    void DuckMusic();
    // Turns the music back up after a moment.
    void EnableMusic();

    // For the animation of the reward panel.
    void AcquireG();
    void AcquireE();
    void AcquireS();

    void FadeAnimation(float time, float startAlpha, float targetAlpha, Ease::Type easing, SimpleCallback callback,
                       bool disableOnComplete = false);

    void OnPauseButtonClicked();
    void OnPauseResumeButtonClicked();
    void OnPauseExitButtonClicked();

private:
    void ReactiveMusic();
    void ShowEnergyPanel();
    void FadePausePanel(float alpha);

    std::vector<Ref<Brakkan::UIRoomIndicator>> roomIndicators;
    TweenHandle pauseFade;
    bool isPaused = false;
    bool isLeaving = false;
};

}  // namespace Corvane
