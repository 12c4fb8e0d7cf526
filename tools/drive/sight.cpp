/*
 * Answers a script's questions about the screen by asking the canvas and the scene afresh at each
 * call, so nothing here goes stale between frames. Texts are folded onto one line before they are
 * compared or listed. Tap targets are looked up by text first if quoted, then by object name, and
 * just those with a tap point count as found.
 */
#include "drive/sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/canvas/canvas_queries.h"
#include "engine/scene/scene.h"

namespace Drive {
namespace {

std::string OnOneLine(std::string_view text) {
    std::string line;
    for (const char letter : text) {
        const bool isSpace = letter == ' ' || letter == '\n';
        if (!isSpace) line += letter;
        // A run of spaces and line breaks becomes one space, and none is put at the start: "
        // Buy\n\n now " ends up as "Buy now" once the last space is dropped below.
        if (isSpace && !line.empty() && line.back() != ' ') line += ' ';
    }
    if (line.ends_with(' ')) line.pop_back();
    return line;
}

bool IsInsideWord(std::string_view text, std::size_t boundary) {
    const auto isWordLetter = [&](std::size_t index) { return std::isalnum(static_cast<unsigned char>(text[index])); };
    // The start and the end of the text are never inside a word, and these tests also keep both
    // indexes in range.
    return boundary > 0 && boundary < text.size() && isWordLetter(boundary - 1) && isWordLetter(boundary);
}

bool HoldsWords(std::string_view text, std::string_view words) {
    // A match that cuts a word isn't the end of the search. For "10" in "100 10", the match at 0
    // ends between two digits, so the search goes on from 1 and accepts the one at 4.
    for (std::size_t start = text.find(words); start != text.npos; start = text.find(words, start + 1)) {
        if (!IsInsideWord(text, start) && !IsInsideWord(text, start + words.size())) return true;
    }
    return false;
}

bool IsPartOfAny(const Transform* transform, const std::vector<CanvasQueries::Control>& controls) {
    // Starts with the transform itself and climbs, so a label nested at any depth in a control
    // counts as part of it.
    for (; transform != nullptr; transform = transform->Parent()) {
        const auto isThis = [&](const auto& control) { return control.object.Get() == &transform->GetObject(); };
        if (std::ranges::any_of(controls, isThis)) return true;
    }
    return false;
}

// A button's label goes before a title that reads the same.
std::optional<Vector2> FindByText(const std::string& wanted) {
    std::optional<Vector2> plainText;
    for (const CanvasQueries::VisibleText& visible : CanvasQueries::VisibleTexts()) {
        if (OnOneLine(visible.text) != wanted) continue;
        const std::optional<Vector2> point = CanvasQueries::TapPoint(visible.label->GetObject());
        if (point && IsPartOfAny(&visible.label->GetTransform(), CanvasQueries::Controls())) return point;
        // The first plain text with a tap point is kept while the search goes on for a control's
        // label. A text without a tap point leaves this empty, so a later one can still be taken.
        if (!plainText) plainText = point;
    }
    return plainText;
}

bool HasPath(const Transform& transform, std::string_view path) {
    // The whole path is tried as a name first, so a name that itself contains a slash can match.
    if (transform.ObjectName() == path) return true;
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos || transform.ObjectName() != path.substr(slash + 1)) return false;
    // Any ancestor may match the part before the last slash, not just the parent. For "Second
    // Card/Buy Button", the object must be named "Buy Button" and stand somewhere below a "Second
    // Card".
    for (const Transform* above = transform.Parent(); above != nullptr; above = above->Parent()) {
        if (HasPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

std::optional<Vector2> FindByName(const std::string& path) {
    for (const RectTransform* rect : Scene::FindComponents<RectTransform>()) {
        if (!HasPath(*rect, path)) continue;
        // A match that can't be tapped is passed over, so a hidden namesake doesn't hide a
        // reachable one.
        if (const std::optional<Vector2> point = CanvasQueries::TapPoint(rect->GetObject())) return point;
    }
    return std::nullopt;
}

std::string Join(const std::vector<std::string>& items) {
    return items.empty() ? "none" : fmt::format("{}", fmt::join(items, ", "));
}

}  // namespace

bool IsTextVisible(std::string_view words) {
    const std::string wanted = OnOneLine(words);
    return std::ranges::any_of(CanvasQueries::VisibleTexts(),
                               [&](const auto& visible) { return HoldsWords(OnOneLine(visible.text), wanted); });
}

std::optional<Vector2> FindTapPoint(const Word& target) {
    // The name lookup below uses the target as written, not folded onto one line.
    const std::optional<Vector2> byText = target.isQuoted ? FindByText(OnOneLine(target.text)) : std::nullopt;
    return byText ? byText : FindByName(target.text);
}

std::string DescribeTexts() {
    std::vector<std::string> items;
    for (const CanvasQueries::VisibleText& visible : CanvasQueries::VisibleTexts()) {
        items.push_back(fmt::format("\"{}\"", OnOneLine(visible.text)));
    }
    return Join(items);
}

std::string DescribeControls() {
    std::vector<std::string> items;
    for (const CanvasQueries::Control& control : CanvasQueries::Controls()) {
        items.push_back(control.object->Name());
        if (!control.label.empty()) items.back() += fmt::format(" \"{}\"", OnOneLine(control.label));
    }
    return Join(items);
}

}  // namespace Drive
