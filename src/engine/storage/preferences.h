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

    // Writes the file if anything has changed. After a failure the changes are kept for the next attempt. Once a
    // writer has been handed over, Save calls it instead and reports true.
    static bool Save();

    // For a caller that keeps the store together with other files, and so writes it itself: `writer` is called in
    // place of each Save, and builds the file's text with TakeText and writes it with WriteText.
    static void SetWriter(std::function<void()> writer);
    static bool HasChanges();
    // True while the file may be written. While it may not, a value set here lasts only until the game ends, so
    // nothing whose effect or claim is kept here should be sold or paid.
    static bool CanWrite();
    // The whole store as its file holds it, after which the changes count as written. Empty while a file that could
    // not be read is in the way.
    static std::optional<std::string> TakeText();
    // Puts a text from TakeText into the file. Any thread may call it.
    static bool WriteText(std::string_view text);
    // Takes the values of a text from TakeText in place of these, when its number under `generationKey` is the
    // higher. They count as changed.
    static bool AdoptIfNewer(std::string_view text, std::string_view generationKey);

    // Forgets what is in memory, so that the next use reads the file again.
    static void Reload();
};
