/*
 * Sends a bonus to the dispatcher under its stat's number, passing the modifier's address, not a
 * copy.
 */
#include "gear/stats/stat_event.h"

#include "core/events/event_dispatcher.h"

void Gear_Data::DispatchStat(EventKey::StatEvent event, const StatModifier& modifier, bool isAdd) {
    Halvek::EventDispatcher::Instance().Dispatch(static_cast<int>(event), StatValueParam{&modifier, isAdd});
}
