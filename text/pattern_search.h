// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sof2 {

// Finds a pattern in bytes, every byte of the text taken through a table
// first: the identity for an exact search, or AnsiLowerTable() to ignore
// letter case, the pattern then given in lower case.
//
// Text is looked at a block of places at a time: three bytes of the pattern
// are compared at every place of the block with vector instructions, and
// only the places that pass are compared whole. The passes look for the few lines that matter in a long file, and
// this keeps that search far below the cost of reading the file.
class PatternSearch {
public:
    // Places in a block.
    static constexpr std::size_t kBlock = 64;

    // A search for an empty pattern finds nothing.
    explicit PatternSearch(std::string_view pattern);
    PatternSearch(std::string_view pattern, const std::array<char, 256>& table);

    std::size_t size() const { return pattern_.size(); }

    // The first place at or after from where the pattern stands, or npos.
    std::size_t Find(std::string_view text, std::size_t from = 0) const;

    // The first block of places from at on (at, at + kBlock, ...) where the
    // pattern may stand, or npos: bit i of bits is set where it may stand at
    // the block's place i, and a place whose bit is clear does not hold it.
    std::size_t NextCandidates(std::string_view text, std::size_t at, std::uint64_t& bits) const;

    // Whether the pattern stands at that place, a candidate.
    bool StandsAt(const char* place) const;

private:
    // One byte of the pattern as a place must show it: (byte | mask) == value.
    // Made from the table so that every byte the table maps to the pattern's
    // byte passes; a filter, never the verdict.
    struct Probe {
        std::size_t offset = 0;
        unsigned char mask = 0;
        unsigned char value = 0;
    };
    static Probe ProbeFor(std::size_t offset, char wanted, const std::array<char, 256>& table);
    bool MayStandAt(const char* place) const;
    // Bit i set where the pattern may stand at block[i], for a whole block.
    std::uint64_t BlockCandidates(const unsigned char* block) const;

    std::string pattern_;
    const std::array<char, 256>* table_;
    std::array<Probe, 3> probes_{};
};

}  // namespace sof2
