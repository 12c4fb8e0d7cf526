#include <gtest/gtest.h>

#include <filesystem>

#include "core/save/save_controller.h"
#include "core/save/save_object.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "fuzz/targets.h"

namespace {

namespace fs = std::filesystem;

// Each loader once over every file of its corpus, which holds whole, damaged and absurd inputs, and what the fuzzer has
// found. A fault aborts the test, and the sanitizers' build sees what a plain build would not.
TEST(FuzzCorpus, EveryLoaderTakesEveryInput) {
    for (const Fuzz::Target& target : Fuzz::Targets()) {
        const fs::path folder = fs::path(BRAKKAN_FUZZ_CORPUS) / target.name;
        int count = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            const std::optional<std::string> input = Files::Read(entry.path());
            ASSERT_TRUE(input);
            target.run({reinterpret_cast<const std::uint8_t*>(input->data()), input->size()});
            ++count;
        }
        EXPECT_GE(count, 3) << target.name;
    }
}

// The corpus's whole save must be read as whole, or the save target would only ever see a file moved aside.
TEST(FuzzCorpus, TheWholeSaveIsReadAsItStands) {
    const fs::path corpus = fs::path(BRAKKAN_FUZZ_CORPUS) / "save";
    ASSERT_TRUE(Files::Replace(DataFolder::Path() / "save", Files::Read(corpus / "whole").value()));
    Corvane::SaveController::Init();
    EXPECT_EQ(Corvane::SaveController::GetSaveObject<Corvane::SimpleIntSave>("a")->Value(), 5);
}

// Likewise the checked preference file, so that the preference target reaches past the checksum.
TEST(FuzzCorpus, TheCheckedPreferencesAreReadAsTheyStand) {
    const fs::path corpus = fs::path(BRAKKAN_FUZZ_CORPUS) / "preferences";
    ASSERT_TRUE(Files::Replace(DataFolder::Path() / "preferences.json", Files::Read(corpus / "checked").value()));
    EXPECT_EQ(Preferences::GetInt("CurrentEnergy"), 20);
}

}  // namespace
