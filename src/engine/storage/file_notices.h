#pragma once

#include <vector>

// What went wrong with the player's files, kept for the interface to tell the player in plain words. Each kind is told
// once in a process: the log has the details of every time. Any thread may post; the interface takes them on the main
// thread.
class FileNotices {
public:
    enum class Kind {
        SetAside,   // a damaged file or record was moved or copied aside, and play goes on without it
        LeftAlone,  // a file could not be opened or moved aside, so it is not written over, and nothing is saved there
        NotSaved,   // a write failed
    };

    static void Post(Kind kind);

    // Cheap enough for every frame.
    static bool HasAny();
    // The kinds posted since the last call, in the order in which they came first.
    static std::vector<Kind> Take();
};
