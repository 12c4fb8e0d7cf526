#pragma once

#include <string>

#include "core/timing/countdowner.h"
#include "core/values/game_action.h"
#include "engine/scene/component.h"

class Text;

namespace Halvek {

// A label that counts down to the local midnight, runs an action there and starts again.
class DateTimeReset : public Component {
public:
    Corvane::GameAction<>* onCompleted = nullptr;
    Ref<Text> timeText;
    std::string preDes;  // goes before the time

    void OnEnable() override { Restart(); }
    void OnFrame() override;

private:
    void Restart();

    Countdowner timeCd;     // to the next tick
    double fullTime = 0.0;  // seconds left
};

}  // namespace Halvek
