/*
 * Picks one of the item's stored names by language and returns it by reference, so the result
 * lives only as long as the item.
 */
#include "state/ItemName.h"

const std::string& ItemName(const ItemData& item, Language language) {
    switch (language) {
        case Language::ru: return item.nameRu;
        case Language::en: return item.nameEn;
        case Language::fr: return item.nameFr;
        case Language::cn: return item.nameCn;
        case Language::pt: return item.namePt;
        case Language::es: return item.nameEs;
        case Language::de: return item.nameDe;
    }
    // Reached only by a value outside the enumerators.
    return item.nameRu;
}
