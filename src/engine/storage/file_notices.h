#pragma once

#include <system_error>
#include <vector>

// What went wrong with the player's files, kept for the interface to tell the player in plain words. Each notice is
// told once in a process: the log has the details of every time. Any thread may post; the interface takes them on the
// main thread.
class FileNotices {
public:
    enum class Kind {
        SetAside,   // a damaged file or record was moved or copied aside, and play goes on without it
        Restored,   // a damaged file was moved aside, and what it held was put back from the last save
        LeftAlone,  // a file could not be opened or moved aside, so it is not written over, and nothing is saved there
        NotSaved,   // the player's files cannot be written
    };
    // Why a file cannot be written, where the player can do something about it.
    enum class Cause { Other, NoPermission, NoSpace, InUse };  // in use: another copy of the game holds the folder
    static Cause CauseOf(std::error_code error);

    struct Notice {
        Kind kind = Kind::SetAside;
        Cause cause = Cause::Other;
        bool operator==(const Notice&) const = default;
    };

    static void Post(Kind kind, Cause cause = Cause::Other);
    // Tells `to` in place of `from`, when `from` is still waiting and had been posted only once; otherwise tells both.
    static void Replace(Kind from, Kind to);

    // Cheap enough for every frame.
    static bool HasAny();
    // The notices posted since the last call, in the order in which they came first.
    static std::vector<Notice> Take();
};
