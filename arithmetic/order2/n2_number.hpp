#pragma once
// An order-2 number: d2 elements, each an order-1 number of d1 components,
// stored element after element and packed with leading dimension d1, so
// component i of element k (both from 0) is value i + k*d1.
//
// Its multiplication matrix is d2 x d2 entries, each an order-1 number of
// d1 components: component fastest, then row, then column, packed, so
// column j of the matrix is itself an order-2 number.
#include <array>
#include <cstdint>

// Room for an order-2 number of up to MaxD1 x MaxD2 components.
template <std::int32_t MaxD1 = 3, std::int32_t MaxD2 = 3>
using n2_number = std::array<double, MaxD1 * MaxD2>;

// Room for an order-2 multiplication matrix of up to MaxD1 x MaxD2 x MaxD2.
template <std::int32_t MaxD1 = 3, std::int32_t MaxD2 = 3>
using n2_matrix = std::array<double, MaxD1 * MaxD2 * MaxD2>;

// Element k of an order-2 number (k from 0).
constexpr std::int32_t n2_element(std::int32_t d1, std::int32_t k) { return k * d1; }

// Entry (k, j) of an order-2 multiplication matrix (rows and columns from 1).
constexpr std::int32_t n2_entry(std::int32_t d1, std::int32_t d2, std::int32_t k, std::int32_t j) {
    return (k - 1) * d1 + (j - 1) * d1 * d2;
}
