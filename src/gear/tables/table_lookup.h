#pragma once

#include <algorithm>
#include <iterator>

// Ranks and levels come from saves, which may be older or newer than the tables that they index.

template <class Table>
bool IsInTable(const Table& table, int index) {
    return index >= 0 && index < std::ssize(table);
}

template <class Table>
int LastIndex(const Table& table) {
    return static_cast<int>(table.size()) - 1;
}

// The entry at `index`, or at the nearer end. The table is not empty.
template <class Table>
auto& NearestEntry(Table& table, int index) {
    return table.at(std::max(0, std::min(index, LastIndex(table))));
}
