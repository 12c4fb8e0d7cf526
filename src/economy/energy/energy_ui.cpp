/*
 * Both labels are rebuilt from the energy manager's current state on each call, so nothing is
 * cached here.
 */
#include "economy/energy/energy_ui.h"

#include <fmt/format.h>

#include "core/timing/steady_calendar.h"
#include "economy/energy/energy_manager.h"
#include "engine/canvas/text/text.h"

namespace {

std::string TimerText(const EnergyManager& energy) {
    if (energy.CurrentEnergy() >= energy.config.maxEnergy) return "";
    const double secondsLeft = energy.NextRefillTime().SecondsSince(Corvane::SteadyCalendar::UtcNow());
    // The step is due but not yet credited, so the energy is still below the cap.
    if (secondsLeft <= 0.0) return "Refilling soon...";
    // The fraction is dropped: 125.9 seconds left become 125 and show as 02:05.
    const auto seconds = static_cast<std::int64_t>(secondsLeft);
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace

void EnergyUI::Redraw() {
    const EnergyManager* energy = EnergyManager::Instance();
    if (!energy) return;
    const int amount = energy->CurrentEnergy();
    if (energyText) {
        energyText->SetText(IsMenu ? fmt::format("{} / {}", amount, energy->config.maxEnergy) : std::to_string(amount));
    }
    if (refillTimerText) refillTimerText->SetText(TimerText(*energy));
}
