#pragma once

#include <map>
#include <string>

#include "engine/render/models/model_description.h"
#include "engine/scene/color.h"

// The colour names that hold at some place in a model. A name given further out holds over the same name further in,
// which is how an included model is recoloured; the palette comes last.
class ColorScope {
public:
    // This scope with the names that it lacks. `source` names the place for messages.
    ColorScope With(const ColorNames& names, const std::string& source) const;
    // A text that is no colour is a FatalError.
    Color Resolve(const std::string& text, const std::string& source) const;

private:
    Color Resolve(const std::string& text, ColorNames pending, const std::string& source) const;

    std::map<std::string, Color> known;
};
