#pragma once

#include <map>
#include <string>

#include "run/levels/room_data.h"

namespace Corvane::LevelSystem {

// What the symbols of a world's maps stand for, and the pieces that surround each of its rooms. Items are named by
// their object templates; an item's hash is the string hash of that name.
struct RoomLegend {
    std::map<std::string, ObjectTemplate> props;
    std::map<std::string, Brakkan::EnemyType> enemies;

    ObjectTemplate floor;      // a unit square to walk on
    ObjectTemplate ground;     // a unit square to look at
    ObjectTemplate litter;     // strewn over empty cells
    ObjectTemplate side;       // 8 units of the right-hand wall
    ObjectTemplate outskirts;  // 16 units of what lies behind that
    ObjectTemplate end;        // 2 units of the far wall
    ObjectTemplate fence;      // 2 units of the near one
    ObjectTemplate beyond;     // scenery behind the gate
    ObjectTemplate behind;     // scenery behind the fence
    ObjectTemplate gate;
    ObjectTemplate jumpMarker;  // a place that a bomber boss jumps to

    // Every template that a map can place as an item, once each.
    std::vector<ObjectTemplate> Items() const;

    FIELDS(props, enemies, floor, ground, litter, side, outskirts, end, fence, beyond, behind, gate, jumpMarker)
    void AfterRead(const Archive& archive) const;
};

int ItemHash(const ObjectTemplate& item);

// Reads a room that is drawn as a list of text rows, the far end first; docs/content.md describes the form. A room
// written as a record is read as it stands.
RoomData ReadRoom(Archive& archive, const RoomLegend& legend);

}  // namespace Corvane::LevelSystem
