/*
 * Holds the one settings object, built on first use.
 */
#include "world/player/PlayerSettings.h"

PlayerSettings& PlayerSettings::Current() {
    static PlayerSettings settings;
    return settings;
}
