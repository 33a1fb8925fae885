// When two products are the same piece of stone, so that one row of a bill can stand for both.
#pragma once

#include "model/ProductProperty.h"

#include <array>

// Sizes that differ by less are the same.
inline constexpr double kSameSize = 0.01;

// Areas of one piece that differ by less are the same: box areas are whole square millimetres.
inline constexpr double kSameArea = 0.5e-6;

// The sizes in which equal products agree. Pieces with different allowances are cut to different sizes, and a row's
// area must be that of each of its pieces.
inline constexpr std::array kComparedSizes = {&CProductProperty::Thickness, &CProductProperty::SizeX,
                                              &CProductProperty::SizeY,     &CProductProperty::H,
                                              &CProductProperty::ArcLength, &CProductProperty::ArcHeight,
                                              &CProductProperty::AddSizeX,  &CProductProperty::AddSizeY};

// False for a product that equals no other.
bool CanHaveEqual(const CProductProperty& product, bool compareProcess);
// For two products that can have an equal. Codes, sub-products and the place in the drawing are not looked at.
bool IsSameProduct(const CProductProperty& later, const CProductProperty& earlier, bool compareProcess);
// Equal for any two products that are the same. It leaves out the sizes, which need only be close.
std::size_t HashOfProduct(const CProductProperty& product, bool compareProcess);
// Two pieces of one composite product.
bool IsSameSubProduct(const CProductProperty& a, const CProductProperty& b);

inline std::size_t MixHash(std::size_t seed, std::size_t value)
{
    return (seed ^ (seed >> 29) ^ value) * 0x9E3779B97F4A7C15;
}
