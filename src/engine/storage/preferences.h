#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Small values by key, kept in "preferences.json" in the data folder. The file is read at first use and written
// by Save, which also runs when the application loses focus or quits, after the components have been told.
//
// Asking for a missing key, or for a value of another kind, gives the fallback; a whole number may be read as a
// float. Main thread only.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // A value of any kind written out as text, for tools. Empty for a missing key.
    static std::string GetAsText(std::string_view key);

    // Copies a value that its owner could not understand, as text, to KEY.unreadable (or .unreadable-2, ...), unless
    // an earlier copy holds the same text, so that writing the key anew does not lose it. Gives the copy's key.
    static std::string KeepAside(std::string_view key);

    // A file larger than this is set aside unread, and the store never writes one: the save holds a copy of it, which
    // must leave room in the save for the rest.
    static constexpr std::size_t kLargestFile = 1 << 20;  // bytes; the game writes some kilobytes

    enum class Outcome {
        Unchanged,  // there was nothing to write
        Written,
        Queued,     // handed to the writer (SetWriter), which writes it later
        Failed,     // the changes are kept, and tried again at the next save
        LeftAlone,  // the file cannot be opened, or is damaged and cannot be moved aside, so it is not written over
    };
    // Writes the file if anything has changed, or has the writer write it. After a failure the changes are kept.
    static Outcome Save();
    // False while the file is left alone, or its last write failed or was refused for its size: a change made now may
    // not reach the disk.
    static bool CanWrite();

    // For a caller that keeps the store together with other files, and so writes it itself: `writer` is called in
    // place of each Save, and builds the file's text with TakeText and writes it with WriteText.
    static void SetWriter(std::function<void()> writer);
    // Changes that a write could take: none while the file is left alone.
    static bool HasChanges();
    // The whole store as its file holds it, after which the changes count as written. Empty while the file is left
    // alone, or when the text would be larger than kLargestFile.
    static std::optional<std::string> TakeText();
    // Puts a text from TakeText into the file. Any thread may call it.
    static Outcome WriteText(std::string_view text);

    enum class Copy { Same, Taken, Unreadable };
    // Takes the values of a text from TakeText in place of these, unless its number under `generationKey` is the same
    // as theirs: the two were then written together. The number is only compared, never ordered, so no value that a
    // file holds can keep a copy out. Taken values count as changed.
    static Copy TakeCopy(std::string_view text, std::string_view generationKey);

    // Forgets what is in memory, so that the next use reads the file again.
    static void Reload();
};
