/*
 * Loads the content once into a function-local static; after a failed load each call adds a test
 * failure again.
 */
#include "DefaultContent.h"

#include <gtest/gtest.h>

#include "state/ContentLoader.h"

const ContentPack& DefaultContent() {
    static const ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    if (!loaded.ok()) {
        ADD_FAILURE() << "the default content pack does not load: " << loaded.error;
        static const ContentPack empty;
        return empty;
    }
    return *loaded.pack;
}
