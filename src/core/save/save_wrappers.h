#pragma once

#include <memory>

#include "core/save/global_save.h"

namespace Corvane {

// Where the save is kept.
class BaseSaveWrapper {
public:
    // A DefaultSaveWrapper unless it has been replaced.
    static std::shared_ptr<BaseSaveWrapper>& ActiveWrapper();

    virtual ~BaseSaveWrapper() = default;

    virtual GlobalSave Load(std::string_view fileName) = 0;
    // False when the save did not reach the storage.
    virtual bool Save(const GlobalSave& globalSave, std::string_view fileName) = 0;
    virtual void Delete(std::string_view fileName) = 0;
    // Whether Save may be called from the background writer.
    virtual bool UseThreads() const { return false; }
};

// A file in the persistent data folder.
class DefaultSaveWrapper : public BaseSaveWrapper {
public:
    GlobalSave Load(std::string_view fileName) override;
    bool Save(const GlobalSave& globalSave, std::string_view fileName) override;
    void Delete(std::string_view fileName) override;
    bool UseThreads() const override { return true; }
};

// The storage of a browser, which outside one keeps nothing.
class WebGLSaveWrapper : public BaseSaveWrapper {
public:
    void Init(std::string_view /*prefix*/) {}

    GlobalSave Load(std::string_view /*fileName*/) override { return {}; }
    bool Save(const GlobalSave& /*globalSave*/, std::string_view /*fileName*/) override { return true; }
    void Delete(std::string_view /*fileName*/) override {}
};

}  // namespace Corvane
