/*
 * Finds the adjustment for two neighbouring glyphs directly in the bytes of the positioning table.
 * Construction walks the lookups once and notes where the pair subtables start; a query tries
 * these in order, and the first that has an answer settles it. Offsets count from the start of the
 * structure that holds them.
 */
#include "engine/canvas/text/kerning_table.h"

#include <bit>
#include <utility>

namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
constexpr unsigned kHasAdvance = 0x4;  // bit of a value format

// A value record holds one word for each bit of its format.
size_t RecordSize(unsigned format) {
    return 2 * static_cast<size_t>(std::popcount(format));
}

}  // namespace

KerningTable::KerningTable(std::vector<uint8_t> positioningTable) : bytes(std::move(positioningTable)) {
    const size_t lookups = Word(8);
    for (size_t i = 0; i < Word(lookups); ++i) {
        AddLookup(lookups + Word(lookups + 2 + 2 * i));
    }
}

int KerningTable::Between(unsigned left, unsigned right) const {
    for (const size_t subtable : pairSubtables) {
        if (const std::optional<int> adjustment = Adjustment(subtable, left, right)) {
            return *adjustment;
        }
    }
    return 0;
}

// Numbers are big-endian: bytes 0x01 0x02 give 258. A count read past the end is 0, so its loop
// does not run.
unsigned KerningTable::Word(size_t at) const {
    return at + 1 < bytes.size() ? bytes[at] * 256U + bytes[at + 1] : 0;
}

void KerningTable::AddLookup(size_t lookup) {
    for (size_t i = 0; i < Word(lookup + 4); ++i) {
        const size_t subtable = lookup + Word(lookup + 6 + 2 * i);
        if (Word(lookup) == kPairLookup) {
            pairSubtables.push_back(subtable);
        } else if (Word(lookup) == kExtensionLookup && Word(subtable + 2) == kPairLookup) {
            // An extension subtable only points to the real one, by a 32-bit offset from its own
            // start.
            pairSubtables.push_back(subtable + Word(subtable + 4) * size_t{65536} + Word(subtable + 6));
        }
    }
}

std::optional<unsigned> KerningTable::CoverageIndex(size_t coverage, unsigned glyph) const {
    const bool listsRanges = Word(coverage) == 2;
    for (size_t i = 0; i < Word(coverage + 2); ++i) {
        if (listsRanges) {
            const size_t range = coverage + 4 + 6 * i;
            if (glyph >= Word(range) && glyph <= Word(range + 2)) {
                // A range stores the index of its first glyph: if glyphs 40 to 49 start at index
                // 12, glyph 43 gets 15.
                return Word(range + 4) + glyph - Word(range);
            }
        } else if (Word(coverage + 4 + 2 * i) == glyph) {
            return static_cast<unsigned>(i);
        }
    }
    return std::nullopt;
}

unsigned KerningTable::ClassOf(size_t classes, unsigned glyph) const {
    if (Word(classes) == 1) {
        // A glyph below the first one wraps round to a huge index, which fails the comparison and
        // gives class 0.
        const size_t index = glyph - Word(classes + 2);
        return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
    }
    for (size_t i = 0; i < Word(classes + 2); ++i) {
        const size_t range = classes + 4 + 6 * i;
        if (glyph >= Word(range) && glyph <= Word(range + 2)) {
            return Word(range + 4);
        }
    }
    return 0;
}

std::optional<int> KerningTable::Adjustment(size_t subtable, unsigned left, unsigned right) const {
    const std::optional<unsigned> covered = CoverageIndex(subtable + Word(subtable + 2), left);
    const unsigned format = Word(subtable + 4);
    if (!covered || (format & kHasAdvance) == 0) {
        return std::nullopt;
    }
    // Values stand in the order of their bits, so only lower bits put words before the advance:
    // with format 0x5 it lies at byte 2.
    const size_t advanceOffset = RecordSize(format & (kHasAdvance - 1));
    const size_t recordSize = RecordSize(format) + RecordSize(Word(subtable + 6));

    const bool listsClasses = Word(subtable) == 2;
    if (listsClasses) {
        const size_t row = ClassOf(subtable + Word(subtable + 8), left);
        const size_t column = ClassOf(subtable + Word(subtable + 10), right);
        // One row for each left class: with 10 right classes and 2-byte records, row 2 and column
        // 3 lie at 16 + 23 * 2 = 62.
        const size_t record = subtable + 16 + (row * Word(subtable + 14) + column) * recordSize;
        return static_cast<int16_t>(Word(record + advanceOffset));
    }

    const size_t pairs = subtable + Word(subtable + 10 + 2 * size_t{*covered});
    for (size_t i = 0; i < Word(pairs); ++i) {
        const size_t pair = pairs + 2 + i * (2 + recordSize);
        if (Word(pair) == right) {
            return static_cast<int16_t>(Word(pair + 2 + advanceOffset));
        }
    }
    // Lets Between try the next subtable, whereas the class matrix above answers even with 0.
    return std::nullopt;
}
