/*
 * Holds one shared settings object, built on the first Current() call.
 */
#include "shell/ServicesSettings.h"

ServicesSettings& ServicesSettings::Current() {
    static ServicesSettings settings;
    return settings;
}
