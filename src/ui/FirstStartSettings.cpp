/*
 * Holds one settings object, built on the first call and shared by reference.
 */
#include "ui/FirstStartSettings.h"

FirstStartSettings& FirstStartSettings::Current() {
    static FirstStartSettings settings;
    return settings;
}
