#pragma once

#include <algorithm>
#include <typeindex>

#include "core/skins/skin_data.h"

namespace Corvane {

// A data asset of skins of one kind, of which one is selected at a time.
class AbstractSkinDatabase {
public:
    virtual ~AbstractSkinDatabase() = default;

    virtual int SkinsCount() const = 0;
    virtual std::type_index SkinType() const = 0;
    virtual ISkinData* GetSkinData(int index) = 0;
    // Null for an id that it does not hold.
    virtual ISkinData* GetSkinData(std::string_view id) = 0;
    virtual void Init() = 0;
};

template <std::derived_from<ISkinData> T>
class GenericSkinDatabase : public AbstractSkinDatabase {
public:
    std::vector<T> skins;
    FIELDS(skins)

    int SkinsCount() const override { return static_cast<int>(skins.size()); }
    std::type_index SkinType() const override { return typeid(T); }
    T* GetSkinData(int index) override { return &skins.at(index); }

    T* GetSkinData(std::string_view id) override {
        const auto found = std::ranges::find(skins, id, &T::ID);
        return found == skins.end() ? nullptr : &*found;
    }

    void Init() override {
        for (T& skin : skins) skin.Init(*this);
    }
};

// The databases that a SkinController looks after. They are data assets, so they outlive it.
class SkinsHandler {
public:
    std::vector<AbstractSkinDatabase*> skinProviders;

    const std::vector<AbstractSkinDatabase*>& SkinsProviders() const { return skinProviders; }
    int ProvidersCount() const { return static_cast<int>(skinProviders.size()); }
    AbstractSkinDatabase* GetSkinsProvider(int index) const { return skinProviders.at(index); }

    // The first database of exactly that class, or null.
    AbstractSkinDatabase* GetSkinsProvider(std::type_index databaseType) const {
        for (AbstractSkinDatabase* database : skinProviders) {
            if (databaseType == typeid(*database)) return database;
        }
        return nullptr;
    }

    bool HasSkinsProvider(std::type_index databaseType) const { return GetSkinsProvider(databaseType) != nullptr; }
    bool HasSkinsProvider(const AbstractSkinDatabase& database) const {
        return std::ranges::find(skinProviders, &database) != skinProviders.end();
    }
};

}  // namespace Corvane
