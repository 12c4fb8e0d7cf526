// The motion that types a text out.

#include <algorithm>

#include "engine/canvas/text/text.h"
#include "engine/motion/motion_track.h"
#include "engine/scene/random.h"

namespace {

constexpr std::string_view kUppercase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kLowercase = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kNumerals = "0123456789";

// In UTF-8, each byte after the first of a character has 10 as its top bits. Splitting by this
// keeps a character of several bytes whole.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// One piece for each character, together with the tags in front of it.
std::vector<std::string> SplitCharacters(std::string_view text, bool hasTags) {
    std::vector<std::string> pieces;
    std::size_t pieceStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        // A '<' without a later '>' is taken as an ordinary character.
        const std::size_t tagEnd = hasTags && text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            // pieceStart stays put, so the tag joins the next character: "<b>Hi</b>" gives "<b>H"
            // and "i</b>", the closing tag being added after the loop.
            at = tagEnd + 1;
            continue;
        }
        ++at;
        while (at < text.size() && ContinuesCharacter(text[at])) ++at;
        pieces.emplace_back(text.substr(pieceStart, at - pieceStart));
        pieceStart = at;
    }
    if (!pieces.empty()) pieces.back() += text.substr(pieceStart);
    return pieces;
}

std::string ScrambleAlphabet(const MotionTyping& typing) {
    switch (typing.scramble) {
        case MotionScramble::All: return std::string(kUppercase).append(kLowercase).append(kNumerals);
        case MotionScramble::Uppercase: return std::string(kUppercase);
        case MotionScramble::Lowercase: return std::string(kLowercase);
        case MotionScramble::Numerals: return std::string(kNumerals);
        case MotionScramble::Custom: return typing.scrambleCharacters;
        default: return {};
    }
}

// Rebuilds the whole label at each step from the first pieces of the new text and a filler behind
// them. The filler is the rest of the old text, or random characters when there is an alphabet.
class TypingTrack : public EasedTrack {
public:
    TypingTrack(Text& written, std::string to, float seconds, const MotionTyping& typing)
        : EasedTrack(written, seconds),
          label(written),
          goal(std::move(to)),
          newCharacters(SplitCharacters(goal, typing.richText)),
          alphabet(SplitCharacters(ScrambleAlphabet(typing), false)) {}

private:
    float Begin() override {
        // Read when the delay is over, so it is the text shown at that moment. Returning the count
        // of new characters makes a speed-based motion type that many characters a second.
        oldCharacters = SplitCharacters(label->PlainText(), false);
        return static_cast<float>(newCharacters.size());
    }

    void Apply(float progress) override {
        // Writes the goal itself, which also covers a text of tags alone, for which there are no
        // pieces to type.
        if (progress >= 1.0f) return label->SetText(goal);

        // Clamped because an ease such as InBack dips below 0, which would give a negative count.
        const auto share = [progress](int count) { return RoundToInt(static_cast<float>(count) * Clamp01(progress)); };
        const int newCount = static_cast<int>(newCharacters.size());
        const int oldCount = static_cast<int>(oldCharacters.size());
        const int typed = share(newCount);

        std::string shown;
        for (int i = 0; i < typed; ++i) shown += newCharacters[i];
        if (alphabet.empty()) {
            // An old text that is longer loses its tail on the way.
            const int oldEnd = oldCount - share(std::max(oldCount - newCount, 0));
            // The old tail shrinks evenly. With 10 old and 4 new characters, halfway shows 2 new
            // ones and the old ones from index 2 to 6, 7 in all. An old text that is already
            // passed adds nothing.
            for (int i = typed; i < oldEnd; ++i) shown += oldCharacters[i];
        } else {
            // The filler is drawn anew at every step, and the count of characters is the final one
            // from the start. Tags of untyped pieces are left out.
            for (int i = typed; i < newCount; ++i)
                shown += alphabet[random.Range(0, static_cast<int>(alphabet.size()))];
        }
        label->SetText(shown);
    }

    Ref<Text> label;
    std::string goal;
    // Must stay declared after `goal`, since members are initialized in the order of declaration
    // and this one is split from it.
    std::vector<std::string> newCharacters;
    std::vector<std::string> oldCharacters;
    std::vector<std::string> alphabet;
    RandomStream random;
};

}  // namespace

Motion Motion::Type(Ref<Text> target, std::string to, float seconds, MotionTyping typing) {
    return StartMotion(std::make_shared<TypingTrack>(*target, std::move(to), seconds, typing));
}
