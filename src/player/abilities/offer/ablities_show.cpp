/*
 * Switches on a random few buttons at the start, scrolls their container down at full speed,
 * brakes it evenly and then lines the chosen buttons up.
 */
#include "player/abilities/offer/ablities_show.h"

#include "engine/canvas/controls/button.h"
#include "engine/scene/game_time.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"

namespace {

constexpr float kButtonSpacing = 100.0f;

}  // namespace

void Ablities_Show::OnStart() {
    ChooseButtons();
    StartRoutine(Scroll());
}

void Ablities_Show::ChooseButtons() {
    for (const Ref<Button>& button : buttons) button->SetActive(false);

    // Picks are erased from a copy, so no entry is drawn twice, and a list shorter than the wanted
    // number just ends the loop early.
    std::vector<Ref<Button>> left = buttons;
    while (!left.empty() && std::ssize(activeButtons) < numberOfButtonsToShow) {
        const auto chosen = left.begin() + Random::Range(0, static_cast<int>(left.size()));
        (*chosen)->SetActive(true);
        activeButtons.push_back(*chosen);
        left.erase(chosen);
    }
}

Routine Ablities_Show::Scroll() {
    for (float time = 0.0f; time < scrollDuration; time += Time::Delta()) {
        MoveDown(initialScrollSpeed);
        co_await NextFrame();
    }
    for (float time = 0.0f; time < slowingTime; time += Time::Delta()) {
        // With the defaults, the speed is down to 500 after half a second.
        MoveDown(Lerp(initialScrollSpeed, 0.0f, time / slowingTime));
        co_await NextFrame();
    }

    for (std::size_t i = 0; i < activeButtons.size(); ++i) {
        // Three buttons come to rest 0, 100 and 200 units below the container's origin, in the
        // order they were drawn.
        activeButtons[i]->GetTransform().SetLocalPosition(-kUp * kButtonSpacing * static_cast<float>(i));
    }
    Log::Info("Slot machine stopped!");
}

void Ablities_Show::MoveDown(float speed) const {
    slotContainer->SetLocalPosition(slotContainer->LocalPosition() - kUp * speed * Time::Delta());
}
