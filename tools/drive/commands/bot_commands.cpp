// The lines in which the bot plays.

#include <fmt/format.h>

#include "drive/bot/campaign.h"
#include "drive/bot/level_player.h"
#include "drive/command.h"
#include "drive/driver.h"

namespace Drive {
namespace {

void Autoplay(Driver& driver) {
    const LevelPlayer::Outcome outcome = LevelPlayer(driver).Play();
    fmt::print("autoplay: {} after {:.0f} s, health down to {:.0f} %\n", outcome.isWon ? "won" : "lost",
               outcome.seconds, outcome.lowestHealth * 100.0f);
}

void PlayCampaign(Driver& driver) {
    Campaign(driver).Play();
}

}  // namespace

std::vector<Command> BotCommands() {
    return {{"autoplay", "", [](LineReader& /*line*/) -> Step { return Autoplay; }},
            {"campaign", "", [](LineReader& /*line*/) -> Step { return PlayCampaign; }}};
}

}  // namespace Drive
