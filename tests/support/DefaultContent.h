#pragma once

#include "state/ContentPack.h"

// The default content pack of assets/content, loaded once per test binary. A pack that does not
// load fails the test that asked for it and gives an empty pack.
const ContentPack& DefaultContent();
