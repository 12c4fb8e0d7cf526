#include "engine/render/models/color_scope.h"

#include <charconv>

#include "engine/storage/assets.h"

ColorScope ColorScope::With(const ColorNames& names, const std::string& source) const {
    ColorScope inner = *this;
    for (const auto& [name, text] : names) {
        inner.known.emplace(name, Resolve(name, names, source + ".colors"));
    }
    return inner;
}

Color ColorScope::Resolve(const std::string& text, const std::string& source) const {
    return Resolve(text, {}, source);
}

// `pending` holds the names being defined beside this one. Each is used up as it is followed, so a name can be
// defined through the palette's colour of the same name, and a circle of names ends in a message.
Color ColorScope::Resolve(const std::string& text, ColorNames pending, const std::string& source) const {
    if (const std::size_t star = text.rfind('*'); star != std::string::npos) {
        float factor = 1.0f;
        const char* end = text.data() + text.size();
        if (const auto parsed = std::from_chars(text.data() + star + 1, end, factor);
            parsed.ptr == end && parsed.ec == std::errc()) {
            const Color color = Resolve(text.substr(0, star), pending, source);
            return {color.r * factor, color.g * factor, color.b * factor, color.a};
        }
    }
    if (const auto found = known.find(text); found != known.end()) {
        return found->second;
    }
    if (const auto definition = pending.extract(text)) {
        return Resolve(definition.mapped(), pending, source);
    }
    if (const auto color = Color::Parse(text)) {
        return *color;
    }
    throw AssetError(source + ": expected #RRGGBB or the name of a colour, not \"" + text + "\"");
}
