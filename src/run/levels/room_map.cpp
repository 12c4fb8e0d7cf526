/*
 * Turns a drawn room into the lists of RoomData. ReadRoom hands a list of rows to a MapReader,
 * whose constructor takes the size and the random seed from them. Read then checks the rows, reads
 * the cells one by one, and only afterwards gives the boss its round and adds the pieces around
 * the cells. Items are stored as hashes of template names, so RoomLegend::Items has to list each
 * template that AddItem is given.
 */
#include "run/levels/room_map.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/utilities/string_hash.h"
#include "engine/scene/random.h"

namespace Corvane::LevelSystem {
namespace {

constexpr float kCell = 2.0f;           // world units
constexpr int kLongestPatrol = 3;       // cells
constexpr float kSpawnDistance = 3.0f;  // from the near end
constexpr float kGateHalfWidth = 3.0f;
constexpr float kSideLength = 8.0f;
constexpr float kOutskirtsLength = 16.0f;
// How far the camera can see past either end of a room: a taller screen looks further past the far end.
constexpr float kSeenBehind = 16.0f;
constexpr float kSeenBeyond = 64.0f;
constexpr float kLitterChance = 0.14f;

bool IsDigit(char symbol) {
    return symbol >= '0' && symbol <= '9';
}

// Turns the rows of a map into a room. Each cell is two characters: a symbol and a modifier.
class MapReader {
public:
    MapReader(Archive& source, const RoomLegend& worldLegend)
        : archive(source), legend(worldLegend), rows(source.As<std::vector<std::string>>()) {
        archive.Require(rows.size() >= 4 && rows[0].size() >= 7, "a map of at least 4 by 4 cells");
        // The last cell of a row may leave out its modifier, so 7 and 8 characters both make 4
        // columns.
        columns = static_cast<int>(rows[0].size() + 1) / 2;
        width = static_cast<float>(columns) * kCell;
        length = static_cast<float>(rows.size()) * kCell;
        for (const std::string& row : rows) scatter = RandomStream(scatter.Bits() + StringHash(row));
    }

    RoomData Read() {
        room.spawnPoint = {0.0f, 0.0f, kSpawnDistance};
        room.width = width;
        // All rows are checked and padded before a cell is read, because a patrol looks ahead into
        // the rows below its own. The added space serves as the modifier of a last cell that has
        // none.
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            const bool fits = static_cast<int>(rows[row].size() + 1) / 2 == columns;
            archive.Element(row).Require(fits, "a row as long as the first");
            rows[row].resize(rows[row].size() + 1, ' ');
        }
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            for (int column = 0; column < columns; ++column) ReadCell({column, row});
        }
        GiveBossItsRound();
        AddFloorAndEnds();
        AddSides();
        // The room is a member, which a plain return would copy; after the move this reader has no
        // room left to give.
        return std::move(room);
    }

private:
    // Outside the map counts as wall, which stops patrols at the right and near edges. Only the
    // upper bounds are tested, since patrols step right or down the rows; any other direction
    // would need a test for negative cells.
    char CharacterAt(Vector2Int cell, int offset = 0) const {
        const bool isInside = cell.x < columns && cell.y < static_cast<int>(rows.size());
        return isInside ? rows[cell.y][cell.x * 2 + offset] : '#';
    }

    // Puts x = 0 in the middle of the room and z = 0 at its near end. In a map of 4 by 4 cells, 8
    // units each way, cell (0, 0) lies at x = 1 - 4 = -3 and z = 8 - 1 = 7.
    Vector3 Middle(Vector2Int cell) const {
        const Vector2 fromCorner = (Vector2(cell) + 0.5f) * kCell;
        return {fromCorner.x - width * 0.5f, 0.0f, length - fromCorner.y};
    }

    // The fixed symbols are tested before the legend, and enemies before props, so a legend entry
    // for '.' or '$' is never reached. Cells draw from the scatter stream in reading order; one
    // more draw here would change how later pieces lie.
    void ReadCell(Vector2Int cell) {
        const std::string symbol(1, CharacterAt(cell));
        if (symbol == ".") {
            if (scatter.Value() < kLitterChance) AddItem(legend.litter, Middle(cell), scatter.Range(0.0f, 360.0f));
        } else if (symbol == "$" || symbol == "?") {
            AddChest(cell, symbol == "$" ? LevelChestType::Standart : LevelChestType::Rewarded);
        } else if (symbol == "_") {
            room.roomCustomObjects.push_back({{Middle(cell)}, legend.jumpMarker});
        } else if (symbol == ">") {
            AddWalkingPoint(cell);
        } else if (legend.enemies.contains(symbol)) {
            AddEnemy(cell, legend.enemies.at(symbol));
        } else if (legend.props.contains(symbol)) {
            // Walls must line up; everything else looks better a little askew.
            AddItem(legend.props.at(symbol), Middle(cell), symbol == "#" ? 0.0f : scatter.Range(-22.0f, 22.0f));
        } else {
            archive.Element(cell.y).Fail(fmt::format("symbols of the legend, not '{}'", symbol));
        }
    }

    void AddEnemy(Vector2Int cell, Brakkan::EnemyType type) {
        const char modifier = CharacterAt(cell, 1);
        archive.Element(cell.y).Require(std::string_view(" !-|").find(modifier) != std::string_view::npos,
                                        "a space, !, - or | after an enemy");
        // A digit marks a boss. Its index is kept rather than its address, because the list may
        // move as it grows.
        if (IsDigit(CharacterAt(cell))) bosses.push_back(room.enemyEntities.size());
        EnemyEntityData& enemy = room.enemyEntities.emplace_back();
        enemy.position = Middle(cell);
        enemy.rotation = Euler(0.0f, 180.0f, 0.0f);
        enemy.EnemyType = type;
        enemy.IsElite = modifier == '!';
        if (modifier != '-' && modifier != '|') return;

        const Vector2Int step = modifier == '-' ? Vector2Int(1, 0) : Vector2Int(0, 1);
        Vector2Int end = cell;
        // Walks over '.' cells only: with two of them and then a wall, the end is two cells, or 4
        // units, away. A '|' patrol heads towards the near end of the room.
        for (int walked = 0; walked < kLongestPatrol && CharacterAt(end + step) == '.'; ++walked) end += step;
        archive.Element(cell.y).Require(end != cell, "an empty cell for the patrol to walk to");
        enemy.PathPoints = {Middle(cell), Middle(end)};
    }

    void AddWalkingPoint(Vector2Int cell) {
        const char number = CharacterAt(cell, 1);
        // The map sorts the points by digit, so the digits set the order of the round, wherever
        // the points are drawn.
        const bool isNew = walkingPoints.emplace(number, Middle(cell)).second;
        archive.Element(cell.y).Require(IsDigit(number) && isNew, "a digit of its own after each >");
    }

    // The round starts and ends on the boss's own cell.
    void GiveBossItsRound() {
        // Runs after the cells, since a point can be drawn before the boss. The round replaces a
        // patrol that the boss's modifier gave it; without points that patrol stays.
        if (walkingPoints.empty()) return;
        archive.Require(bosses.size() == 1, "exactly one boss to walk the > points");
        EnemyEntityData& boss = room.enemyEntities[bosses.front()];
        boss.PathPoints = {boss.position};
        for (const auto& entry : walkingPoints) boss.PathPoints.push_back(entry.second);
    }

    void AddChest(Vector2Int cell, LevelChestType type) {
        ChestEntityData& chest = room.chestEntities.emplace_back();
        chest.position = Middle(cell);
        chest.rotation = Euler(0.0f, 180.0f, 0.0f);
        chest.ChestType = type;
    }

    void AddItem(const ObjectTemplate& item, Vector3 position, float turn = 0.0f, Vector3 scale = kOne) {
        room.itemEntities.push_back({{position, Euler(0.0f, turn, 0.0f), scale}, ItemHash(item)});
    }

    void AddFloorAndEnds() {
        const float seenLength = kSeenBehind + length + kSeenBeyond;
        AddItem(legend.floor, {0.0f, 0.0f, length * 0.5f}, 0.0f, {width, 1.0f, length});
        // The ground starts 16 units before the room and ends 64 beyond it: for a length of 8 it
        // is 88 long with its middle at 28, from -16 to 72.
        AddItem(legend.ground, {0.0f, 0.0f, seenLength * 0.5f - kSeenBehind}, 0.0f, {width + 6.0f, 1.0f, seenLength});
        AddItem(legend.beyond, {0.0f, 0.0f, length});
        AddItem(legend.behind, kZero);
        room.roomCustomObjects.push_back({{{0.0f, 0.0f, length + 0.6f}}, legend.gate});

        for (int column = 0; column < columns; ++column) {
            const float x = Middle({column, 0}).x;
            AddItem(legend.fence, {x, 0.0f, -0.3f});
            const float wallX = kGateHalfWidth + (static_cast<float>(column) + 0.45f) * kCell;
            // A piece is left out once its inner edge reaches the side wall. At a width of 8 the
            // first two edges are at 2.9 and 4.9, so one piece stands on each side. The loop goes
            // on because the fence needs a piece for each column.
            if (wallX - kCell * 0.5f >= width * 0.5f) continue;
            for (const float sign : {-1.0f, 1.0f}) AddItem(legend.end, {sign * wallX, 0.0f, length + 1.05f});
        }
    }

    // The left side is the right one turned round.
    void AddSides() {
        for (const auto& [piece, span] : {std::pair(legend.side, kSideLength), {legend.outskirts, kOutskirtsLength}}) {
            // Rounds up so that the last piece covers the remainder: 88 units take 11 sides, and 6
            // outskirts that run 8 units over.
            const int count = CeilToInt((kSeenBehind + length + kSeenBeyond) / span);
            for (int index = 0; index < count; ++index) {
                const float z = (static_cast<float>(index) + 0.5f) * span - kSeenBehind;
                AddItem(piece, {width * 0.5f, 0.0f, z});
                AddItem(piece, {width * -0.5f, 0.0f, z}, 180.0f);
            }
        }
    }

    Archive& archive;
    const RoomLegend& legend;
    std::vector<std::string> rows;
    int columns = 0;
    float width = 0.0f;
    float length = 0.0f;
    RandomStream scatter{0};  // seeded by the map, so that a room always looks the same
    RoomData room;
    std::vector<std::size_t> bosses;  // places in the room's list of enemies
    std::map<char, Vector3> walkingPoints;
};

}  // namespace

std::vector<ObjectTemplate> RoomLegend::Items() const {
    std::vector<ObjectTemplate> items{floor, ground, litter, side, outskirts, end, fence, beyond, behind};
    for (const auto& entry : props) {
        // A prop may share its template with a piece or another prop; a second entry would make
        // WorldData::Init throw over the same hash.
        if (std::ranges::find(items, entry.second) == items.end()) items.push_back(entry.second);
    }
    return items;
}

void RoomLegend::AfterRead(const Archive& archive) const {
    // Items leaves out the gate and the jump marker, which are placed as custom objects, so they
    // are tested on their own.
    const bool isComplete = gate && jumpMarker && std::ranges::count(Items(), ObjectTemplate()) == 0;
    archive.Require(isComplete, "a template for every piece and every prop");
}

int ItemHash(const ObjectTemplate& item) {
    return StringHash(item.Name());
}

RoomData ReadRoom(Archive& archive, const RoomLegend& legend) {
    return archive.IsList() ? MapReader(archive, legend).Read() : archive.As<RoomData>();
}

}  // namespace Corvane::LevelSystem
