#include "core/skins/skin_controller.h"

#include "core/save/save_controller.h"
#include "engine/scene/log.h"

namespace Corvane {

void SkinController::Init() {
    Instance = this;
    save = SaveController::GetSaveObject<SkinControllerSave>("Skin Controller Save");
    selectedSkins.clear();
    for (AbstractSkinDatabase* database : handler.SkinsProviders()) InitProvider(*database);
    UpdateSave();
}

void SkinController::InitProvider(AbstractSkinDatabase& database) {
    database.Init();
    for (int index = 0; index < database.SkinsCount(); ++index) {
        ISkinData& skin = *database.GetSkinData(index);
        if (WasSelected(skin)) return SetSelected(skin);
    }
    UnlockAndSelectDefaultSkin(database);
}

void SkinController::UnlockAndSelectDefaultSkin(AbstractSkinDatabase& database) {
    if (database.SkinsCount() == 0) return;
    ISkinData& skin = *database.GetSkinData(0);
    skin.Unlock();
    SetSelected(skin);
}

ISkinData* SkinController::GetSkinData(std::string_view id) const {
    for (AbstractSkinDatabase* database : handler.SkinsProviders()) {
        if (ISkinData* skin = database->GetSkinData(id)) return skin;
    }
    Log::Error("[Skin Controller] There are no skin with id:'{0}' in any connected skin databases", id);
    return nullptr;
}

bool SkinController::IsSkinUnlocked(std::string_view id) const {
    const ISkinData* skin = GetSkinData(id);
    return skin && skin->IsUnlocked();
}

void SkinController::UnlockSkin(std::string_view id) {
    if (ISkinData* skin = GetSkinData(id)) UnlockSkin(*skin);
}

void SkinController::UnlockSkin(ISkinData& skin) {
    skin.Unlock();
    SkinUnlocked(skin);
    SelectSkin(skin);
}

bool SkinController::IsSkinSelected(std::string_view id) const {
    const ISkinData* skin = GetSkinData(id);
    return skin && IsSkinSelected(*skin);
}

bool SkinController::IsSkinSelected(const ISkinData& skin) const {
    return std::ranges::find(selectedSkins, &skin) != selectedSkins.end();
}

void SkinController::SelectSkin(std::string_view id) {
    if (ISkinData* skin = GetSkinData(id)) SelectSkin(*skin);
}

void SkinController::SelectSkin(ISkinData& skin) {
    SetSelected(skin);
    UpdateSave();
    SkinSelected(skin);
}

ISkinData* SkinController::GetSelectedSkin(std::type_index databaseType) const {
    const auto found =
        std::ranges::find(selectedSkins, handler.GetSkinsProvider(databaseType), &ISkinData::SkinsProvider);
    return found == selectedSkins.end() ? nullptr : *found;
}

void SkinController::UpdateSave() {
    if (!save) return;
    std::vector<std::int32_t> hashes;
    hashes.reserve(selectedSkins.size());
    for (const ISkinData* skin : selectedSkins) hashes.push_back(skin->Hash());
    save->Update(std::move(hashes));
    SaveController::MarkAsSaveIsRequired();
}

bool SkinController::WasSelected(const ISkinData& skin) const {
    for (int index = 0; save && index < save->SelectedSkinsCount(); ++index) {
        if (save->GetSelectedSkin(index) == skin.Hash()) return true;
    }
    return false;
}

void SkinController::SetSelected(ISkinData& skin) {
    const auto former = std::ranges::find(selectedSkins, skin.SkinsProvider(), &ISkinData::SkinsProvider);
    if (former == selectedSkins.end()) {
        selectedSkins.push_back(&skin);
    } else {
        *former = &skin;
    }
}

}  // namespace Corvane
