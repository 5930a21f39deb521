#pragma once
// Grid lines on rows and pixels iGitter, 2 iGitter, ... counted from 1 at
// the bottom left, drawn in each pixel's contrast colour.
#include <cstdint>
#include <span>

#include "renderers/shared/render_block.hpp"

class grid_overlay {
public:
    explicit grid_overlay(const render_block& b);
    // Row iRow (from 1) once all its pixels are computed.
    void apply(std::int32_t iRow, std::span<std::uint8_t> row) const;

private:
    std::int32_t iGitter_;
    std::uint8_t contrast_[256];  // contrast_index of every palette index
};
