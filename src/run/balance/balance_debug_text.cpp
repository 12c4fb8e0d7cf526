/*
 * Shows the balance state as a block of text that is rewritten whenever BalanceUpdated is raised
 * while it is enabled. Create builds the canvas, the label and then the component, and leaves it
 * to the caller to destroy the root it returns.
 */
#include "run/balance/balance_debug_text.h"

#include <fmt/format.h>

#include "engine/canvas/text/text.h"
#include "engine/scene/maths.h"
#include "run/balance/balance_controller.h"
#include "run/levels/level_save.h"
#include "ui/pages/ui_controller.h"

namespace Corvane::Brakkan {

Object& BalanceDebugText::Create() {
    Object& root = Object::Create<RectTransform>("[Balance Canvas]", &UIController::MainCanvas()->GetTransform());
    RectOf(root).Stretch();
    root.AddComponent<Canvas>(Canvas::RenderMode::Overlay, 99).SetOverrideSorting(true);

    Object& label = Object::Create<RectTransform>("[Dev Text]", &root.GetTransform());
    RectOf(label).Pin({0.0f, 1.0f}, {35.0f, -325.0f}, {300.0f, 145.0f});
    Text& text = label.AddComponent<Text>("", 28.0f);
    text.SetAlignment(Alignment::TopLeft);
    text.raycastTarget = false;
    // Added after the Text, which UpdateText looks up on the same object once this is enabled.
    label.AddComponent<BalanceDebugText>();
    return root;
}

void BalanceDebugText::OnEnable() {
    BalanceController::BalanceUpdated.Add(this, [this](bool /*highlight*/) { UpdateText(); });
    // Updates raised while it was disabled were missed, so the text is written afresh.
    UpdateText();
}

void BalanceDebugText::OnDisable() {
    BalanceController::BalanceUpdated.RemoveAll(this);
}

void BalanceDebugText::UpdateText() const {
    const LevelSave& save = LevelSave::Get();
    // Both indices are shown from 1: WorldIndex 0 and LevelIndex 4 read as 1-5.
    GetComponent<Text>()->SetText(
        fmt::format("lvl: {}-{}\npwr: {}/{}\nupg: {}\ndif: {}", save.WorldIndex + 1, SaturatingAdd(save.LevelIndex, 1),
                    BalanceController::CurrentGeneralPower(), BalanceController::PowerRequirement(),
                    BalanceController::UpgradesDifference(), BalanceController::CurrentDifficulty().note));
}

}  // namespace Corvane::Brakkan
