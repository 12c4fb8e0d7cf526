#pragma once

namespace Corvane {
class UIController;
}

// The one EnergyManager, from assets/data/energy.json. For the start-up scene.
void BuildEnergyManager();

// Gives a scene its currency clouds, for as long as its page controller lives.
void LinkCurrencyCloud(Corvane::UIController& controller);
