/*
 * Builds item and buff records for the state tests; each call returns a new shared record with the
 * given values set and its other fields left at their defaults.
 */
#pragma once

#include "TempDir.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include <unistd.h>

#include "state/BuffData.h"
#include "state/DefinitionLists.h"
#include "state/ItemData.h"

inline std::shared_ptr<ItemData> MakeItemData(int id, int durability = 0) {
    auto data = std::make_shared<ItemData>();
    data->id = id;
    data->durability = durability;
    return data;
}

inline std::shared_ptr<BuffData> MakeBuffData(int id) {
    auto data = std::make_shared<BuffData>();
    data->id = id;
    return data;
}

