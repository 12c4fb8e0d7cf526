#include "core/skins/skin_data.h"

#include "core/save/save_controller.h"

namespace Corvane {

void AbstractSkinData::Init(AbstractSkinDatabase& provider) {
    save = SaveController::GetSaveObject<SkinSave>(id);
    hash = StringHash(id);
    skinsProvider = &provider;
}

void AbstractSkinData::Unlock() {
    if (!save) return;
    save->IsUnlocked = true;
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace Corvane
