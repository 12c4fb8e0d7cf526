#pragma once

#include <optional>
#include <string>

#include "drive/script.h"
#include "engine/scene/maths.h"

namespace Drive {

// What a script can see of the screen. In a text, a line break counts as a space.

// Whether a visible text holds these words. "10" is found in "10 / 20" but not in "100".
bool IsTextVisible(std::string_view words);

// Where a tap reaches the target, if it can now. A quoted target is a whole visible text, or failing that a name.
// A name may be narrowed by those of ancestors: "Second Card/Buy Button".
std::optional<Vector2> FindTapPoint(const Word& target);

// Each on one line.
std::string DescribeTexts();
std::string DescribeControls();

}  // namespace Drive
