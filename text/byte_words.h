// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace sof2 {

// Eight bytes looked at as one word, for loops that would otherwise take a
// byte at a time.

// Eight bytes from memory as one word, the first byte lowest, on any machine.
inline std::uint64_t LoadWord(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t swapped = 0;
        for (int i = 0; i < 8; ++i, word >>= 8) swapped = (swapped << 8) | (word & 0xFF);
        word = swapped;
    }
    return word;
}

// The top bit of every byte of word that equals byte, and no other bit.
inline std::uint64_t BytesEqual(std::uint64_t word, unsigned char byte) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t differs = word ^ (0x0101010101010101u * byte);
    return ~(((differs & kLow7) + kLow7) | differs | kLow7);
}

// The place of the first and of the last byte whose top bit is set.
inline std::size_t FirstMarked(std::uint64_t marks) { return static_cast<std::size_t>(std::countr_zero(marks)) / 8; }
inline std::size_t LastMarked(std::uint64_t marks) { return 7 - static_cast<std::size_t>(std::countl_zero(marks)) / 8; }

}  // namespace sof2
