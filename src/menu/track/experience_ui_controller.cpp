/*
 * Keeps the experience bar and the track's fill in step with the player's points. A gain sends out
 * stars, each landing pushes the back fill ahead, and after the last one UpdateUI lets the front
 * fill and the number catch up. LevelProgress supplies the figures for both fills and the text,
 * while displayedExpPoints remembers where the next count starts.
 */
#include "menu/track/experience_ui_controller.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/canvas/text/text.h"
#include "engine/scene/maths.h"
#include "menu/track/experience_stars_manager.h"
#include "run/experience/experience_controller.h"
#include "tween/tween.h"
#include "ui/widgets/sliced_filled_image.h"

namespace Corvane {
namespace {

constexpr float kHighestInView = 1250.0f;  // beyond this much experience the track scrolls along
constexpr Vector2 kScreenMiddle{0.5f, 0.5f};
constexpr std::string_view kTopText = "MAX";

// Seconds.
constexpr float kFillDelay = 0.5f;
constexpr float kFillTime = 0.3f;
constexpr float kStarFillTime = 0.1f;
constexpr float kTrackFillDelay = 0.2f;
constexpr float kTrackFillTime = 0.5f;

float Share(int part, int whole) {
    // The zero case avoids a division by zero, and the clamp keeps points beyond the whole from
    // overfilling a bar.
    return whole == 0 ? 0.0f : Clamp01(static_cast<float>(part) / static_cast<float>(whole));
}

// How far the player has come from the present level towards the next. Past the last entry of the table there is no
// next level: the bar stands full and reads "MAX", rather than an empty bar and points out of 0.
struct LevelProgress {
    int points;
    int required;

    bool IsAtTop() const { return required == 0; }

    static LevelProgress Now() {
        // If the present level starts at 300 points, the next at 500 and the player has 350, this
        // gives 50 of 200: a fill of 0.25 and the text "50/200".
        const int start = ExperienceController::CurrentLevelData().experienceRequired;
        return {SaturatingSubtract(ExperienceController::ExperiencePoints(), start),
                SaturatingSubtract(ExperienceController::NextLevelData().experienceRequired, start)};
    }

    float Fill() const { return IsAtTop() ? 1.0f : Share(points, required); }
    std::string ToString() const { return IsAtTop() ? std::string(kTopText) : fmt::format("{}/{}", points, required); }
};

}  // namespace

void ExperienceUIController::Init() {
    BuildTrack();
    starsManager->Init(*this);
    UpdateUI(true);
    // Subscribing comes last, because a gain launches stars at once and needs the manager's pools.
    ExperienceController::ExperienceGained.Add(this, &ExperienceUIController::OnExperienceGained);
}

void ExperienceUIController::OnDestroy() {
    // The tweens call back into this object, so none may outlive it. fillTweenCase also covers a
    // fill that is still waiting for its delay.
    KillActive(std::array{whiteFillbarCase, fillTweenCase, floatTweenCase, trackFillCase});
    ExperienceController::ExperienceGained.RemoveAll(this);
}

void ExperienceUIController::OnExperienceGained(int experience) {
    PlayXpGainedAnimation(experience, {this, [this] { UpdateUI(false); }});
}

void ExperienceUIController::UpdateUI(bool instantly, SimpleCallback OnComplete) {
    const LevelProgress progress = LevelProgress::Now();
    if (instantly) {
        ScrollToExperience();
        expProgressBackFillImage->SetFillAmount(progress.Fill());
        expProgressFillImage->SetFillAmount(progress.Fill());
        expLevelText->SetText(std::to_string(ExperienceController::CurrentLevel()));
        expProgressText->SetText(progress.ToString());
        OnComplete();
    } else {
        RunFillAnimation(progress.Fill(), progress.required, displayedExpPoints, progress.points,
                         std::move(OnComplete));
    }
    // Updated only after the old value has been passed on as the start of the count: going from 50
    // to 120 points, the text runs through the numbers between.
    displayedExpPoints = progress.points;
    UpdateUILevel();
}

void ExperienceUIController::ScrollToExperience() {
    const float height = content->Size().y;
    const float farthest = std::max(height - content->ParentRect()->Size().y, 0.0f);
    // Up to 1250 points the track rests at its bottom. At 1500 it moves down by 250, and it stops
    // at farthest, so a content of 3000 in a window of 2000 never moves more than 1000.
    const float way = static_cast<float>(ExperienceController::ExperiencePoints()) - kHighestInView;
    content->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, -Clamp(way, 0.0f, farthest), height);
}

void ExperienceUIController::RunFillAnimation(float newFillAmount, int requiredExp, int shownExpPoints,
                                              int currentExpPoints, SimpleCallback OnComplete) {
    // The level number waits for the end of the fill. The back fill is then matched to the front
    // one and hidden until OnStarHitted shows it again.
    const auto finish = [this, OnComplete = std::move(OnComplete)] {
        expLevelText->SetText(std::to_string(ExperienceController::CurrentLevel()));
        OnComplete();
        expProgressBackFillImage->SetFillAmount(expProgressFillImage->FillAmount());
        expProgressBackFillImage->SetActive(false);
    };
    const auto count = [this, requiredExp](float points) {
        // Going through LevelProgress keeps the text at "MAX" when requiredExp is 0, instead of
        // counting.
        expProgressText->SetText(LevelProgress{static_cast<int>(points), requiredExp}.ToString());
    };
    // Captures by value, because it runs after the delay, when the arguments are gone. Equal times
    // and easing keep the number and the bar moving together.
    const auto start = [=, this] {
        fillTweenCase = DOFillAmount(expProgressFillImage, newFillAmount, kFillTime)
                            .SetEasing(Ease::Type::SineIn)
                            .OnComplete({this, finish});
        floatTweenCase = Tween::DoFloat(static_cast<float>(shownExpPoints), static_cast<float>(currentExpPoints),
                                        kFillTime, {this, count})
                             .SetEasing(Ease::Type::SineIn);
    };
    // The same handle holds first the delay and then the fill that start puts in it.
    fillTweenCase = Tween::DelayedCall(kFillDelay, {this, start});
}

void ExperienceUIController::UpdateUILevel() {
    // Measured over the whole track, not the present level: 600 points of 3000 fill 0.2 of it,
    // which is the height where an entry for 600 sits.
    const float share =
        Share(ExperienceController::ExperiencePoints(), ExperienceController::LastLevelData().experienceRequired);
    KillActive(trackFillCase);
    trackFillCase =
        DOFillAmount(fullProgressFillImage, share, {kTrackFillTime, kTrackFillDelay}).SetEasing(Ease::Type::SineIn);
}

void ExperienceUIController::PlayXpGainedAnimation(int starsAmount, SimpleCallback OnComplete) {
    hittedStarsAmount = 0;
    fixedStarsAmount = starsAmount;
    // Read from the present total, so the gain must already be counted when this is called.
    targetFillAmount = LevelProgress::Now().Fill();
    currentFillAmount = expProgressFillImage->FillAmount();

    // The caller's callback travels on to UpdateUI and so runs after the bar has filled, not when
    // the stars land.
    const auto fill = [this, OnComplete = std::move(OnComplete)] { UpdateUI(false, OnComplete); };
    starsManager->PlayXpGainedAnimation(starsAmount, kScreenMiddle, {this, fill});
}

void ExperienceUIController::OnStarHitted() {
    ++hittedStarsAmount;
    // Starting at 0.2 with a target of 0.6, the second of four stars brings the back fill to 0.4.
    const float amount = Lerp(currentFillAmount, targetFillAmount, Share(hittedStarsAmount, fixedStarsAmount));
    // Stars can land less than a tenth of a second apart, so the unfinished step gives way to the
    // new one.
    KillActive(whiteFillbarCase);
    expProgressBackFillImage->SetActive(true);
    whiteFillbarCase = DOFillAmount(expProgressBackFillImage, amount, kStarFillTime).SetEasing(Ease::Type::SineIn);
}

}  // namespace Corvane
