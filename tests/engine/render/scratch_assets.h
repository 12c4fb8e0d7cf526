/*
 * Gives a test a temporary assets folder, points Assets at it and deletes it when the object goes
 * out of scope.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/assets.h"

// An assets folder of the test's own, which starts with the real shaders, palette and materials.
class ScratchAssets {
public:
    ScratchAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brakkan-assets-XXXXXX").string();
        // mkdtemp writes the final name over the X's, which is why the pattern has to be a string
        // that can be changed.
        folder = mkdtemp(pattern.data());
        // The copies are made before SetFolder, while Assets still reads from the folder they come
        // from.
        std::filesystem::copy(Assets::Path("shaders/surface.vert").parent_path(), folder / "shaders");
        for (const char* file : {"data/palette.json", "data/materials.json"}) Write(file, Assets::ReadFile(file));
        Assets::SetFolder(folder);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;
    ~ScratchAssets() { std::filesystem::remove_all(folder); }

    void Write(const std::string& file, const std::string& contents) const {
        // Creates the folders on the way, so a test may name a nested file at once. A file that
        // exists is replaced.
        std::filesystem::create_directories((folder / file).parent_path());
        std::ofstream(folder / file) << contents;
    }

    void WriteModel(const std::string& name, const std::string& json) const { Write("models/" + name + ".json", json); }

    std::filesystem::path folder;
};
