/*
 * Reads a script line by eating it from the front of a view. Between calls the view begins at a
 * word or is empty, which the constructor and every reader keep up by skipping spaces after what
 * they took. The view doesn't own its text, so the line must outlive the reader.
 */
#include "drive/script.h"

#include <algorithm>
#include <utility>

namespace Drive {
namespace {

constexpr std::string_view kSpaces = " \t\r";

}  // namespace

// A line of nothing but spaces gives npos here, and npos + 1 wraps to 0, which leaves an empty
// view.
LineReader::LineReader(std::string_view line) : rest(line.substr(0, line.find_last_not_of(kSpaces) + 1)) {
    SkipSpaces();
}

bool LineReader::IsAtEnd() const {
    return rest.empty() || rest.front() == '#';
}

bool LineReader::Skip(std::string_view phrase) {
    // The phrase must be followed by a space or the end, so "tap" doesn't match "tapping". On a
    // mismatch nothing is consumed and another phrase can be tried.
    if (!rest.starts_with(phrase) || (rest.size() > phrase.size() && kSpaces.find(rest[phrase.size()]) == rest.npos)) {
        return false;
    }
    rest.remove_prefix(phrase.size());
    SkipSpaces();
    return true;
}

Word LineReader::NextWord() {
    if (IsAtEnd()) {
        throw StepFailure("the line ends too early");
    }
    Word word;
    word.isQuoted = rest.front() == '"';
    if (word.isQuoted) {
        word.text = ReadQuoted();
    } else {
        // A # within a bare word stays part of it, as only one at the front of a word starts a
        // comment.
        word.text = rest.substr(0, rest.find_first_of(kSpaces));
        rest.remove_prefix(word.text.size());
    }
    SkipSpaces();
    return word;
}

float LineReader::NextNumber() {
    const Word word = NextWord();
    const std::optional<float> number = ToNumber<float>(word.text);
    if (!number) {
        throw StepFailure(word.Written() + " is not a number");
    }
    return *number;
}

float LineReader::NextSeconds() {
    const float seconds = NextNumber();
    if (seconds < 0) {
        throw StepFailure("a time cannot be negative");
    }
    return seconds;
}

float LineReader::NextFraction() {
    const float fraction = NextNumber();
    if (fraction < 0 || fraction > 1) {
        throw StepFailure("a position is a fraction of the screen, from 0 to 1");
    }
    return fraction;
}

std::string LineReader::Rest() {
    if (IsAtEnd()) {
        throw StepFailure("the line ends too early");
    }
    // A # further along is returned with the rest, not cut off as a comment.
    return std::string(std::exchange(rest, {}));
}

void LineReader::SkipSpaces() {
    rest.remove_prefix(std::min(rest.find_first_not_of(kSpaces), rest.size()));
}

std::string LineReader::ReadQuoted() {
    std::string text;
    for (std::size_t index = 1; index < rest.size(); ++index) {
        if (rest[index] == '"') {
            rest.remove_prefix(index + 1);
            return text;
        }
        if (rest[index] == '\\' && index + 1 < rest.size()) {
            ++index;
            // After a backslash, any letter but n stands for itself, so an escaped quote doesn't
            // end the text.
            text += rest[index] == 'n' ? '\n' : rest[index];
        } else {
            text += rest[index];
        }
    }
    throw StepFailure("a text has no closing quote");
}

bool IsSameValue(std::string_view left, std::string_view right) {
    const std::optional<long double> leftNumber = ToNumber<long double>(left);
    // "1" and "1.0" are the same. The left number is tested first because two empty optionals
    // compare equal, which would make any two words the same.
    return left == right || (leftNumber && leftNumber == ToNumber<long double>(right));
}

}  // namespace Drive
