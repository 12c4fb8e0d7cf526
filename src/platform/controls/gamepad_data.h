/*
 * Keeps button icons as a stored list and, once Init has run, as a map for lookup by button.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/storage/record.h"

namespace Corvane {

// The order is a contract: gamepad_control.cpp uses the value as an index into its own list.
enum class GamepadButtonType { A, B, X, Y, Start, DLeft, DRight, DUp, DDown, RB, LB, L3, R3, RT, LT, Select };
ENUM_NAMES(GamepadButtonType, A, B, X, Y, Start, DLeft, DRight, DUp, DDown, RB, LB, L3, R3, RT, LT, Select)

// The table of gamepad button icons.
class GamepadData {
public:
    struct ButtonData {
        GamepadButtonType button = GamepadButtonType::A;
        Sprite icon;

        FIELDS(button, icon)
    };

    std::vector<ButtonData> data;

    FIELDS(data)

    void Init() {
        // If a button is listed twice, the later icon wins.
        for (const ButtonData& entry : data) iconsDictionary[entry.button] = entry.icon;
    }

    // No picture for a button that the table lacks.
    Sprite GetButtonIcon(GamepadButtonType button) const {
        const auto found = iconsDictionary.find(button);
        return found == iconsDictionary.end() ? Sprite() : found->second;
    }

private:
    // Not among the FIELDS, so it is empty until Init fills it from `data`.
    std::map<GamepadButtonType, Sprite> iconsDictionary;
};

}  // namespace Corvane
