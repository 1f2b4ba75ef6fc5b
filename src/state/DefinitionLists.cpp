/*
 * Provides the one shared set of definition lists, built empty on the first call.
 */
#include "state/DefinitionLists.h"

DefinitionLists& DefinitionLists::Current() {
    static DefinitionLists lists;
    return lists;
}
