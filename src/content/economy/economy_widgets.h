#pragma once

// The finished looks of the counters and of the buttons that cost something.

#include "content/kit/kit.h"
#include "economy/currency_ui/currency_ui_panel_simple.h"
#include "economy/currency_ui/rewarded_video_button.h"
#include "economy/currency_ui/ui_currency_button.h"
#include "economy/energy/energy_ui.h"

// A balance in a pill, about 250 x 76, named "Coins Counter" and so on. `withAddButton` puts a green plus on its right
// end, named "Add Coins", for the caller to wire. Clouds fly to its `icon`.
Corvane::CurrencyUIPanelSimple& BuildCurrencyCounter(kit::Parent parent, Corvane::CurrencyType type, const Place& place,
                                                     bool withAddButton = false);

// The energy in such a pill, named "Energy Counter". The time to the next refill takes 44 units below it.
EnergyUI& BuildEnergyCounter(kit::Parent parent, const Place& place, bool isMenu = true);

// A button named "Buy" that shows a currency's icon and a price, once its owner has called Init.
Corvane::UICurrencyButton& BuildPriceButton(kit::Parent parent, const Place& place, kit::Tone tone = kit::Tone::Green);

// The look of every button that plays a video: the video icon, then the text, after which it is named.
::Button& BuildVideoButton(kit::Parent parent, std::string_view text, const Place& place,
                           kit::Tone tone = kit::Tone::Blue);
// Such a button that plays the video by itself, once its owner has called Init.
Corvane::RewardedVideoButton& BuildRewardedVideoButton(kit::Parent parent, std::string_view text, const Place& place,
                                                       kit::Tone tone = kit::Tone::Blue);
