#pragma once

#include "core/skins/skin_database.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Corvane {

// What a skin shop needs of the skin system. An unknown id logs an error and changes nothing.
class ISkinsProvider {
public:
    virtual ~ISkinsProvider() = default;

    virtual ISkinData* GetSkinData(std::string_view id) const = 0;
    // Selects it too.
    virtual void UnlockSkin(std::string_view id) = 0;
    virtual void UnlockSkin(ISkinData& skin) = 0;
    virtual bool IsSkinSelected(std::string_view id) const = 0;
    virtual bool IsSkinSelected(const ISkinData& skin) const = 0;
    virtual void SelectSkin(std::string_view id) = 0;
    virtual void SelectSkin(ISkinData& skin) = 0;
};

// The hash of each database's selected skin.
class SkinControllerSave : public ISaveObject {
public:
    int SelectedSkinsCount() const { return static_cast<int>(selectedSkins.size()); }
    std::int32_t GetSelectedSkin(int index) const { return selectedSkins.at(index); }
    void Update(std::vector<std::int32_t> hashes) { selectedSkins = std::move(hashes); }

    FIELDS(selectedSkins)

private:
    std::vector<std::int32_t> selectedSkins;
};

// Keeps one skin of each database selected, and stores the choice in the save file.
class SkinController : public Component, public ISkinsProvider {
public:
    using SkinCallback = Callback<ISkinData&>;

    static inline Ref<SkinController> Instance;
    static inline Event<ISkinData&> SkinUnlocked;
    static inline Event<ISkinData&> SkinSelected;

    SkinsHandler handler;

    // The save file has to be loaded.
    void Init();
    // Selects the database's saved skin, or else its default.
    void InitProvider(AbstractSkinDatabase& database);
    // The default is the first skin. No event is raised.
    void UnlockAndSelectDefaultSkin(AbstractSkinDatabase& database);

    ISkinData* GetSkinData(std::string_view id) const override;
    bool IsSkinUnlocked(std::string_view id) const;
    void UnlockSkin(std::string_view id) override;
    void UnlockSkin(ISkinData& skin) override;
    bool IsSkinSelected(std::string_view id) const override;
    bool IsSkinSelected(const ISkinData& skin) const override;
    void SelectSkin(std::string_view id) override;
    void SelectSkin(ISkinData& skin) override;

    // Null when there is no database of that class, or it is empty.
    ISkinData* GetSelectedSkin(std::type_index databaseType) const;

    void UpdateSave();

private:
    bool WasSelected(const ISkinData& skin) const;
    void SetSelected(ISkinData& skin);

    SkinControllerSave* save = nullptr;
    std::vector<ISkinData*> selectedSkins;  // one a database, in the order in which they first got one
};

}  // namespace Corvane
