/*
 * Registers the start-up modules with ProjectInitSettings, by type. It has to run before the
 * project's settings are applied, since they refer to modules by name, and a new kind of module
 * needs a line here.
 */
#include "content/init_modules.h"

#include "core/save/save_init_module.h"
#include "core/startup/initializer_init_module.h"
#include "core/startup/project_init_settings.h"
#include "core/startup/screen_settings.h"
#include "economy/currencies/currency_init_module.h"
#include "platform/ads/monetization_init_module.h"
#include "platform/audio/audio_init_module.h"
#include "platform/controls/control_init_module.h"
#include "platform/haptics/haptic_init_module.h"
#include "run/game_init_module.h"
#include "tween/tween_init_module.h"

using namespace Corvane;

void RegisterInitModules() {
    // Names the bare flag in the calls below. The first four pass it, three of them with a number
    // as well; the others leave both to their defaults.
    constexpr bool kCore = true;
    ProjectInitSettings::RegisterModule<InitializerInitModule>(kCore, 999);
    ProjectInitSettings::RegisterModule<SaveInitModule>(kCore, 900);
    ProjectInitSettings::RegisterModule<TweenInitModule>(kCore, 800);
    ProjectInitSettings::RegisterModule<AudioInitModule>(kCore);
    ProjectInitSettings::RegisterModule<CurrencyInitModule>();
    ProjectInitSettings::RegisterModule<HapticInitModule>();
    ProjectInitSettings::RegisterModule<MonetizationInitModule>();
    ProjectInitSettings::RegisterModule<ControlInitModule>();
    ProjectInitSettings::RegisterModule<ScreenSettings>();
    ProjectInitSettings::RegisterModule<GameInitModule>();
}
