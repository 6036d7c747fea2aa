// A control array of a window: Text1(3) names element 3 of the array Text1.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace screens {

template <std::size_t N> struct ControlArray {
    const char* name;
    std::array<const char*, N> elements; // nullptr where the array has no such element

    // An element's name; an index the array does not have is a programming error (and does not
    // compile where the index is a constant).
    constexpr const char* operator()(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= N || !elements[static_cast<std::size_t>(index)])
            throw std::out_of_range("control array index"); // untranslated: for the programmer
        return elements[static_cast<std::size_t>(index)];
    }
};

} // namespace screens
