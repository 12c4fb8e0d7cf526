/*
 * Forwards experience gains and saves to the held progress; without one, gains and loads are
 * dropped, while SaveToJson first creates a default.
 */
#include "economy/player_level/level_progress_data.h"

void LevelProgressData::AddExp(int amount) {
    if (datas) datas->AddExp(amount);
}

void LevelProgressData::AddExp(float rate) {
    if (datas) datas->AddExp(rate);
}

std::string LevelProgressData::SaveToJson() {
    if (!datas) datas = std::make_unique<LevelProgressPref>();
    return datas->SaveToJson();
}

void LevelProgressData::LoadFJson(std::string_view json) {
    if (datas) datas->LoadFJson(json);
}
