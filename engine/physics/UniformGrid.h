#pragma once

#include "engine/physics/Bounds.h"
#include "engine/physics/IndexPair.h"

#include <cstdint>
#include <vector>

namespace engine {

// Broadphase: finds the pairs of boxes that intersect, at a cost near linear in their number.
// The world is cut into square columns over x and z (the game lives on the ground plane; y is
// checked per pair). The cell size follows the typical box (the median of the largest sides);
// boxes are bucketed by the cells they cover through a hash table filled by counting sort, and
// a pair is tested only in the cell holding the lowest corner of its intersection, so it comes
// out once. A box that would cover a vast number of cells is tested against all others instead.
class UniformGrid {
public:
    // The intersecting pairs of `boxes`, by index, sorted. Scratch memory is kept between calls.
    void FindPairs(const std::vector<Bounds>& boxes, std::vector<IndexPair>& out);

    float cellSize() const { return cell_; }

private:
    struct Cell {
        int32_t x, z;
        bool operator==(const Cell&) const = default;
    };
    struct Range {
        Cell lo, hi;
    };
    struct Entry {
        Cell cell;
        uint32_t index;
        uint32_t bucket;
    };

    Cell CellOf(float x, float z) const;
    void SortPairs(std::vector<IndexPair>& pairs, uint32_t count);

    float cell_ = 1.0f;
    double inverseCell_ = 1.0;
    float originX_ = 0.0f;
    float originZ_ = 0.0f;
    std::vector<float> sizes_;
    std::vector<Range> ranges_;
    std::vector<Entry> entries_;
    std::vector<Entry> sorted_;
    std::vector<uint32_t> bucketStart_;
    std::vector<uint32_t> large_;
    std::vector<IndexPair> spare_;
    std::vector<uint32_t> histogram_;
};

}  // namespace engine
