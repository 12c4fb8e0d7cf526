// The lines in which the bot plays.

#include <fmt/format.h>

#include <cmath>

#include "drive/bot/campaign.h"
#include "drive/bot/level_player.h"
#include "drive/bot/way_back.h"
#include "drive/command.h"
#include "drive/driver.h"
#include "run/levels/level_controller.h"

namespace Drive {
namespace {

// A lost level is still a result and is printed as such; only a StepFailure from Play, such as a
// level that never ends, stops the script.
void Autoplay(Driver& driver) {
    const LevelPlayer::Outcome outcome = LevelPlayer(driver).Play();
    fmt::print("autoplay: {} after {:.0f} s, health down to {:.0f} %\n", outcome.isWon ? "won" : "lost",
               outcome.seconds, outcome.lowestHealth * 100.0f);
}

// Brings the player into a room where something is to be looked at, with a chosen ability.
Step ReadAutoplayToRoom(LineReader& line) {
    const float room = line.NextNumber();
    // Refuses 2.5 here, before the cast below would quietly make it 2.
    if (room < 1.0f || room != std::floor(room)) throw StepFailure("expected a room's number, from 1");
    const std::string card = line.Skip("taking") ? line.NextText() : "";
    // The room and card are captured by value, because the step runs only after the whole script
    // has been read.
    return [room = static_cast<int>(room), card](Driver& driver) {
        LevelPlayer player(driver);
        player.Take(card);
        player.Play(room);
        // Play also returns on a result page, so the room is compared again to tell an early end
        // from an arrival.
        if (Corvane::LevelSystem::LevelController::CurrentRoomIndex() + 1 != room) {
            throw StepFailure(fmt::format("the level ended before room {}", room));
        }
    };
}

void PlayCampaign(Driver& driver) {
    Campaign(driver).Play();
}

void Recover(Driver& driver) {
    fmt::print("recover: a level runs after {:.1f} s\n", WayBack(driver).ToLevel());
}

}  // namespace

std::vector<Command> BotCommands() {
    // Must stand before plain "autoplay", which would otherwise match first and leave "to room 3"
    // over as an error.
    return {{"autoplay to room", "NUMBER [taking \"ABILITY\"]", ReadAutoplayToRoom},
            {"autoplay", "", [](LineReader& /*line*/) -> Step { return Autoplay; }},
            {"campaign", "", [](LineReader& /*line*/) -> Step { return PlayCampaign; }},
            {"recover", "", [](LineReader& /*line*/) -> Step { return Recover; }}};
}

}  // namespace Drive
