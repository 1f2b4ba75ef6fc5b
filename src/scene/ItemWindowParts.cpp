/*
 * Builds two reusable pieces of the item screens: the window that describes an item and the line
 * that shows a price with its coin. Both create their objects from the parent down and return what
 * the caller needs to fill in later.
 */
#include "scene/ItemWindowParts.h"

#include <string>

#include "scene/InterfaceTexts.h"
#include "scene/StatRowParts.h"
#include "state/AssetLookup.h"

using namespace ui_builder;

// The suffix goes on the inner names only: with "Two" the icon becomes informationWindowIconTwo,
// while the window keeps the given name.
ItemWindowParts BuildItemWindow(engine::Scene& scene, engine::GameObject* parent, std::string_view name,
                                std::string_view suffix) {
    // Copied into a string because a literal cannot be joined to a string_view with a plus sign
    // here.
    const std::string tail(suffix);
    ItemWindowParts parts;
    parts.window = Panel(scene, parent, name, kItemWindowBox, kWindowColor, false);
    parts.icon = Icon(scene, parts.window, "informationWindowIcon" + tail, {20, 400, 100, 100});
    parts.name = Label(scene, parts.window, "informationWindowName" + tail, {140, 440, 260, 50}, "", 22);
    engine::GameObject* rows =
        Element(scene, parts.window, "informationWindowDescription" + tail, {20, 180, 380, 210});
    // The 380 repeats the width of the element just created, so the two have to change together.
    parts.rows = BuildStatRows(scene, rows, 380);
    return parts;
}

// The coin is a square as high as the box, and the text starts 4 units after it: a box 100 wide
// and 24 high gives a 24 by 24 coin and a text at 28 that is 72 wide.
engine::Text* PriceText(engine::Scene& scene, engine::GameObject* parent, std::string_view name,
                        std::string_view coinSprite, UiBox box, int depth) {
    engine::GameObject* line = Element(scene, parent, std::string(name) + "Line", box);
    Icon(scene, line, InterfaceTexts::kRowIcon, {0, 0, box.height, box.height})->sprite =
        SpriteNamed(std::string(coinSprite));
    engine::GameObject* holder = line;
    UiBox at{box.height + 4, 0, box.width - box.height - 4, box.height};
    // A depth of 3 puts two nested holders between the line and the text; a depth of 1 or less
    // puts none. The first holder takes the offset past the coin, and the position is then reset
    // to zero so that deeper levels do not add it again.
    for (int level = 1; level < depth; ++level) {
        holder = Element(scene, holder, std::string(name) + "Holder" + std::to_string(level), at);
        at = {0, 0, at.width, at.height};
    }
    return Label(scene, holder, name, at, InterfaceTexts::kZero, 18);
}
