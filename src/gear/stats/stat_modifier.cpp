/*
 * Reads or writes a modifier, as a record or from a bare number.
 */
#include "gear/stats/stat_modifier.h"

void Transfer(Archive& archive, StatModifier& modifier) {
    if (archive.IsNumber()) {
        modifier = {archive.As<float>(), StatModType::Flat};
        return;
    }
    archive.BeginRecord();
    archive.Field("Value", modifier.Value);
    archive.Field("Type", modifier.Type);
    // The default order is the type's number, 2 for PercentMult, so Type must be read first.
    if (archive.IsReading()) modifier.Order = static_cast<int>(modifier.Type);
    archive.Field("Order", modifier.Order);
}
