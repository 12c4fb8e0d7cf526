#pragma once

#include "core/save/save_object.h"

namespace Corvane {

class AbstractSkinDatabase;

// One for each skin, under the skin's id.
struct SkinSave : ISaveObject {
    bool IsUnlocked = false;
    FIELDS(IsUnlocked)
};

// For a game that has one selected skin in all; SkinController keeps one for each database.
struct SkinGlobalSave : ISaveObject {
    std::string SelectedSkinID;
    FIELDS(SelectedSkinID)
};

// A look that can be unlocked and selected.
class ISkinData {
public:
    virtual ~ISkinData() = default;

    virtual const std::string& ID() const = 0;
    virtual std::int32_t Hash() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual AbstractSkinDatabase* SkinsProvider() const = 0;

    virtual void Init(AbstractSkinDatabase& provider) = 0;
    virtual void Unlock() = 0;
};

// The base of a database's entries. A kind of skin adds its own fields with FIELDS_AFTER.
class AbstractSkinData : public ISkinData {
public:
    std::string id;
    FIELDS(id)

    const std::string& ID() const override { return id; }
    std::int32_t Hash() const override { return hash; }
    bool IsUnlocked() const override { return save && save->IsUnlocked; }
    AbstractSkinDatabase* SkinsProvider() const override { return skinsProvider; }

    void Init(AbstractSkinDatabase& provider) override;
    void Unlock() override;

private:
    std::int32_t hash = 0;
    AbstractSkinDatabase* skinsProvider = nullptr;
    SkinSave* save = nullptr;
};

}  // namespace Corvane
