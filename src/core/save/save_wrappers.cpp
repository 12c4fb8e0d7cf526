/*
 * Passes the default back end's calls on to Serializer and holds the pointer to the back end in
 * use.
 */
#include "core/save/save_wrappers.h"

#include "core/save/serializer.h"

namespace Corvane {

// Given by reference, so assigning to the result replaces the back end for later callers.
std::shared_ptr<BaseSaveWrapper>& BaseSaveWrapper::ActiveWrapper() {
    static std::shared_ptr<BaseSaveWrapper> active = std::make_shared<DefaultSaveWrapper>();
    return active;
}

GlobalSave DefaultSaveWrapper::Load(std::string_view fileName) {
    return Serializer::Deserialize<GlobalSave>(fileName, false);
}

bool DefaultSaveWrapper::Save(const GlobalSave& globalSave, std::string_view fileName) {
    return Serializer::Serialize(globalSave, fileName);
}

void DefaultSaveWrapper::Delete(std::string_view fileName) {
    Serializer::DeleteFileAtPDP(fileName);
}

}  // namespace Corvane
