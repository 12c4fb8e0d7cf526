#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Drive {

// A line that cannot be understood, or a step that did not work out. The driver adds the line's number.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A bare word, or a text in double quotes, where \" \\ and \n have their usual meanings.
struct Word {
    std::string text;
    bool isQuoted = false;

    // As it would be written in a script.
    std::string Written() const { return isQuoted ? '"' + text + '"' : text; }
};

// Reads one line of a script from left to right. A word that begins with # starts a comment. Whatever is missing or
// of the wrong kind throws a StepFailure.
class LineReader {
public:
    explicit LineReader(std::string_view line);

    bool IsAtEnd() const;
    bool GoesOnWith(char letter) const { return rest.starts_with(letter); }

    // Moves past the phrase if the line goes on with exactly these words.
    bool Skip(std::string_view phrase);

    Word NextWord();
    std::string NextText() { return NextWord().text; }
    float NextNumber();
    float NextSeconds();   // not negative
    float NextFraction();  // from 0 to 1

    // All that is left, as it was written.
    std::string Rest();

private:
    void SkipSpaces();
    std::string ReadQuoted();

    std::string_view rest;
};

// Empty unless the whole text is a finite number of that type.
template <typename Number>
std::optional<Number> ToNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

// Whether two values, written as text, are the same; numbers are compared as numbers.
bool IsSameValue(std::string_view left, std::string_view right);

}  // namespace Drive
