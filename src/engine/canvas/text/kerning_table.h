#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The pair kerning of an OpenType font, read from its glyph-positioning table, which FreeType hands
// over but does not interpret. Reads beyond the table give zero, so a damaged one only kerns badly.
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<uint8_t> positioningTable);

    // What to add to the advance of the left glyph, in font units.
    int Between(unsigned left, unsigned right) const;

private:
    unsigned Word(size_t at) const;
    void AddLookup(size_t lookup);
    std::optional<unsigned> CoverageIndex(size_t coverage, unsigned glyph) const;
    unsigned ClassOf(size_t classes, unsigned glyph) const;
    std::optional<int> Adjustment(size_t subtable, unsigned left, unsigned right) const;

    std::vector<uint8_t> bytes;
    std::vector<size_t> pairSubtables;
};
