#pragma once

#include <string_view>

class AnimationClip;
class AnimationGraph;

// The clips and graphs under assets/animations/. "chest/open" is the entry "open" of animations/chest.json. A file is
// read at first use and kept for the whole process. An unknown name is fatal, like any bad asset.
class AnimationLibrary {
public:
    static const AnimationClip& Clip(std::string_view name);
    static const AnimationGraph& Graph(std::string_view name);

    // Reads every file now, so that a bad one is found at the start.
    static void LoadAll();
    // Adds the entries of a JSON text as if it were the file of that name.
    static void AddFile(std::string_view file, std::string_view json);
};
