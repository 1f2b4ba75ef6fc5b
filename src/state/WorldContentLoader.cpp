/*
 * Reads the world file into a WorldDescription and stops at the first entry that breaks a rule,
 * naming the record and field. WorldReader loads the JSON when it is built, and Read then fills
 * one description: tiles first, because the start point, spawn points, NPCs and resurrection
 * points are all checked against them. The free Read functions turn single fields into checked
 * values and are shared by all sections. Units are not read here but looked up by id through the
 * caller's function.
 */
#include "state/WorldContentLoader.h"

#include <cmath>
#include <set>
#include <string>

#include "state/ContentJson.h"
#include "state/ContentRecord.h"
#include "state/NumberText.h"
#include "state/UnitData.h"

namespace {

constexpr const char* kWorldFile = "world.json";

// Three finite numbers, as [x, y, z].
engine::Vector3 ReadVector(ContentRecord& r, std::string_view field, bool required) {
    // The code after a Fail, here and below, relies on it not returning: the next lines use the
    // pointer or value that was just refused.
    const nlohmann::json* value = r.Field(field);
    if (!value) {
        if (required) r.Fail(field, "missing");
        return {};
    }
    if (!value->is_array() || value->size() != 3) r.Fail(field, "expected a list of three numbers");
    float xyz[3] = {};
    for (size_t i = 0; i < 3; ++i) {
        const nlohmann::json& n = (*value)[i];
        // The value is checked as a double before it is narrowed to float. Coordinates beyond one
        // million either way are refused, as are non-finite ones.
        if (!n.is_number() || !std::isfinite(n.get<double>()) || std::fabs(n.get<double>()) > 1e6)
            r.Fail(field, "expected a list of three numbers");
        xyz[i] = n.get<float>();
    }
    return {xyz[0], xyz[1], xyz[2]};
}

engine::Vector3 ReadSize(ContentRecord& r, std::string_view field) {
    const engine::Vector3 size = ReadVector(r, field, true);
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) r.Fail(field, "every side must be above 0");
    return size;
}

// Only an absent field takes the fallback; a value of another type, such as 1 or "true", is an
// error.
bool ReadBool(ContentRecord& r, std::string_view field, bool fallback) {
    const nlohmann::json* value = r.Field(field);
    if (!value) return fallback;
    if (!value->is_boolean()) r.Fail(field, "expected true or false");
    return value->get<bool>();
}

std::string RequiredText(ContentRecord& r, std::string_view field) {
    // Absence is tested apart from emptiness so that the two get different messages.
    if (!r.Field(field)) r.Fail(field, "missing");
    std::string text;
    r.Read(field, text);
    if (text.empty()) r.Fail(field, "must not be empty");
    return text;
}

// Channels are fractions, so [1, 0.5, 0] is accepted and [255, 128, 0] is refused. Alpha is not
// read from the file and is set to 1.
engine::Color ReadColor(ContentRecord& r, std::string_view field) {
    const engine::Vector3 rgb = ReadVector(r, field, true);
    for (float c : {rgb.x, rgb.y, rgb.z})
        if (c < 0 || c > 1) r.Fail(field, "each of red, green and blue must be from 0 to 1");
    return {rgb.x, rgb.y, rgb.z, 1};
}

// Solid by default: the layers the navmesh goes around.
struct LayerField {
    std::string_view field;
    // A pointer to member, which lets one loop fill whichever list of the tile's layers the row
    // names.
    std::vector<WorldPiece> WorldTileLayers::*pieces;
    bool solid;
    bool roofs;  // pieces may be roofs
};

// One row for each layer a tile can have; ReadTiles walks this table, so a layer without a row is
// not read. Only buildings may carry a roof trigger.
constexpr LayerField kLayers[] = {
    {"terrain", &WorldTileLayers::terrain, false, false},  {"stones", &WorldTileLayers::stones, true, false},
    {"stones2", &WorldTileLayers::stones2, true, false},   {"trees", &WorldTileLayers::trees, true, false},
    {"road", &WorldTileLayers::road, false, false},        {"grass", &WorldTileLayers::grass, false, false},
    {"grass2", &WorldTileLayers::grass2, false, false},    {"grass3", &WorldTileLayers::grass3, false, false},
    {"buildings", &WorldTileLayers::buildings, true, true},
};

// Reads one box of scenery, for the tile layers and for the rocks alike. The two flags come from
// the layer's row, or are solid and without roofs for rocks.
WorldPiece ReadPiece(ContentRecord& e, bool solidByDefault, bool roofs) {
    WorldPiece piece;
    piece.name = RequiredText(e, "name");
    e.ReadEnum("shape", piece.shape);
    piece.position = ReadVector(e, "position", true);
    piece.size = ReadSize(e, "size");
    e.Read("rotationY", piece.rotationY);
    piece.color = ReadColor(e, "color");
    if (roofs) {
        if (const nlohmann::json* trigger = e.Field("roofTrigger")) {
            // The nested object gets its own record with a longer prefix, so an error in it is
            // reported as "roofTrigger.position" and not as the piece's own "position".
            ContentRecord t(*trigger, e.File(), e.Record(), e.Prefix() + "roofTrigger.");
            WorldBox box;
            box.position = ReadVector(t, "position", true);
            box.size = ReadSize(t, "size");
            t.RefuseUnknownFields();
            piece.roofTrigger = box;
        }
    }
    // A roof stands over the floor the player walks on.
    piece.solid = ReadBool(e, "solid", solidByDefault && !piece.roofTrigger);
    return piece;
}

// Good for a single Read, which moves the description out. It keeps a reference to the lookup
// function, so that function must outlive the reader.
class WorldReader {
public:
    WorldReader(const std::filesystem::path& directory, const std::function<UnitDataRef(int)>& findUnit)
        : json_(ReadContentJson(directory, kWorldFile)), findUnit_(findUnit) {}

    WorldDescription Read() {
        if (!json_.is_object()) throw ContentError(std::string(kWorldFile) + ": expected an object of fields");
        ContentRecord r(json_, kWorldFile, "world");
        // Has to come before everything that calls RequireOnTile or FindTile, since both search
        // the tiles read so far.
        ReadTiles(r);
        if (const nlohmann::json* start = r.Field("startPoint")) {
            ContentRecord s(*start, kWorldFile, "start point");
            world_.startPoint = ReadVector(s, "position", true);
            s.Read("rotationY", world_.startRotationY);
            s.RefuseUnknownFields();
            // Reported against the start point's own record, so the message names it and not the
            // world as a whole.
            RequireOnTile(s, world_.startPoint);
        } else {
            r.Fail("startPoint", "missing");
        }
        // The flag says where names come from: spawn points bring their own, NPCs take their
        // unit's.
        ReadPlaces(r, "spawnPoints", "spawn point", true, world_.spawnPoints);
        ReadPlaces(r, "npcs", "npc", false, world_.npcs);
        r.ForEach("rocks", [&](ContentRecord& e) { world_.rocks.push_back(ReadPiece(e, true, false)); });
        ReadResurrectionPoints(r);
        // Left until every known field has been asked for, so that a misspelt section name is
        // reported and not silently ignored.
        r.RefuseUnknownFields();
        // The explicit move is needed because a member, unlike a local variable, would be copied
        // on return.
        return std::move(world_);
    }

private:
    void ReadTiles(ContentRecord& r) {
        const nlohmann::json* tiles = r.Field("tiles");
        if (!tiles) r.Fail("tiles", "missing");
        if (!tiles->is_array() || tiles->empty()) r.Fail("tiles", "expected a list of at least one tile");
        std::set<std::string> names;
        std::vector<std::vector<std::string>> neighbours;
        for (size_t i = 0; i < tiles->size(); ++i) {
            ContentRecord t((*tiles)[i], kWorldFile, "tile " + NumberText::FormatInt(static_cast<long long>(i)));
            WorldTile tile;
            tile.name = RequiredText(t, "name");
            // Until the name is known, errors can only give the tile's index, as in "tile 3"; from
            // here on they give its name.
            t.SetRecord("tile " + tile.name);
            if (!names.insert(tile.name).second) t.Fail("name", "another tile has this name");
            tile.center = ReadVector(t, "center", true);
            t.Read("size", tile.size);
            // Written as a negation so that NaN is refused too.
            if (!(tile.size > 0)) t.Fail("size", "must be above 0");
            if (const nlohmann::json* list = t.Field("neighbors")) {
                if (!list->is_array()) t.Fail("neighbors", "expected a list of tile names");
                for (const nlohmann::json& n : *list) {
                    if (!n.is_string()) t.Fail("neighbors", "expected a list of tile names");
                    tile.neighbors.push_back(n.get<std::string>());
                }
            }
            for (const LayerField& layer : kLayers)
                t.ForEach(layer.field, [&](ContentRecord& e) {
                    (tile.layers.*layer.pieces).push_back(ReadPiece(e, layer.solid, layer.roofs));
                });
            t.RefuseUnknownFields();
            world_.tiles.push_back(std::move(tile));
        }
        // Neighbours are checked in a second pass because a tile may name one that stands later in
        // the list. A tile may not name itself, and the link need not be mutual.
        for (const WorldTile& tile : world_.tiles) {
            // The distance from the first tile is the index into the JSON list. This holds because
            // each list element added exactly one tile, in order.
            ContentRecord t(json_["tiles"][&tile - world_.tiles.data()], kWorldFile, "tile " + tile.name);
            for (const std::string& n : tile.neighbors)
                if (n == tile.name || !names.count(n)) t.Fail("neighbors", "\"" + n + "\" names no other tile");
        }
    }

    // A place must stand on a tile, or nothing would ever be built around it.
    void RequireOnTile(ContentRecord& r, engine::Vector3 p) const {
        // Height is ignored and edges count as inside. A tile centred at x = 0 with size 100
        // covers x from -50 to 50, so 50 is on it and 50.5 is not.
        for (const WorldTile& tile : world_.tiles)
            if (std::fabs(p.x - tile.center.x) <= tile.size / 2 && std::fabs(p.z - tile.center.z) <= tile.size / 2)
                return;
        r.Fail("position", "lies on no tile");
    }

    // Spawn points have names of their own; an NPC is named after its unit.
    void ReadPlaces(ContentRecord& r, std::string_view field, const std::string& kind, bool ownName,
                    std::vector<WorldUnitPlace>& out) {
        // Names are unique within one call only, so a spawn point and an NPC may share one. As an
        // NPC is named after its unit, placing the same unit twice as an NPC is refused.
        std::set<std::string> names;
        r.ForEach(field, [&](ContentRecord& e) {
            WorldUnitPlace place;
            if (ownName) place.name = RequiredText(e, "name");
            const int id = e.RequiredInt("unit");
            place.unit = findUnit_(id);
            // Has to come before the prefab test, which reads through the reference.
            if (!place.unit) e.Fail("unit", "no unit has id " + NumberText::FormatInt(id));
            if (place.unit->prefab.empty()) e.Fail("unit", "the unit has no prefab");
            if (!ownName) place.name = place.unit->nameUnit;
            if (!names.insert(place.name).second)
                e.Fail(ownName ? "name" : "unit", "another " + kind + " has this name");
            place.position = ReadVector(e, "position", true);
            e.Read("rotationY", place.rotationY);
            RequireOnTile(e, place.position);
            out.push_back(std::move(place));
        });
    }

    void ReadResurrectionPoints(ContentRecord& r) {
        r.ForEach("resurrectionPoints", [&](ContentRecord& e) {
            WorldResurrectionPoint point;
            point.name = RequiredText(e, "name");
            point.tile = RequiredText(e, "tile");
            // The tile is found by name and the position is then checked on its own, so both a
            // wrong name and a point off the map are reported.
            if (!world_.FindTile(point.tile)) e.Fail("tile", "\"" + point.tile + "\" names no tile");
            point.position = ReadVector(e, "position", true);
            RequireOnTile(e, point.position);
            world_.resurrectionPoints.push_back(std::move(point));
        });
        // Tested on the collected points, so an empty list is refused as well.
        if (world_.resurrectionPoints.empty()) r.Fail("resurrectionPoints", "at least one is needed");
    }

    // Kept for the whole read, because the neighbour check goes back to the tiles' JSON after they
    // have been converted.
    nlohmann::json json_;
    const std::function<UnitDataRef(int)>& findUnit_;
    WorldDescription world_;
};

}  // namespace

// The reader is a temporary that lives until the end of this statement, so its reference to
// `findUnit` stays valid throughout. A failed check leaves by exception, and no partly filled
// description is returned.
WorldDescription ReadWorldContent(const std::filesystem::path& directory,
                                  const std::function<UnitDataRef(int)>& findUnit) {
    return WorldReader(directory, findUnit).Read();
}
