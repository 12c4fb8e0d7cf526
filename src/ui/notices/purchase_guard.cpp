/*
 * Lets a purchase through when the preferences can be written; otherwise floats a message for 2.5
 * seconds and refuses.
 */
#include "ui/notices/purchase_guard.h"

#include "engine/storage/preferences.h"
#include "ui/notices/system_message.h"

namespace Corvane {

bool PurchaseGuard::MayKeep() {
    if (Preferences::CanWrite()) return true;
    SystemMessage::ShowMessage("This cannot be kept while your progress cannot be saved.", kMessageSeconds);
    return false;
}

}  // namespace Corvane
