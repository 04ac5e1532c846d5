// SPDX-License-Identifier: MIT
#include "text/pattern_search.h"

#include <bit>

// Processors other than x86 build the plain loops; so does a test of them.
#if defined(__SSE2__) && !defined(SOF2_PORTABLE_SEARCH)
#define SOF2_SEARCH_WITH_SSE2 1
#include <emmintrin.h>
#else
#include "text/byte_words.h"
#endif

namespace sof2 {
namespace {

constexpr auto kIdentity = [] {
    std::array<char, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) table[byte] = static_cast<char>(byte);
    return table;
}();

}  // namespace

PatternSearch::PatternSearch(std::string_view pattern) : PatternSearch(pattern, kIdentity) {}

PatternSearch::PatternSearch(std::string_view pattern, const std::array<char, 256>& table)
    : pattern_(pattern), table_(&table) {
    if (pattern_.empty()) return;
    // The first, the middle and the last byte: far apart, so that a common
    // word sharing the pattern's start rarely passes all three.
    const std::size_t offsets[] = {0, pattern_.size() / 2, pattern_.size() - 1};
    for (std::size_t i = 0; i < probes_.size(); ++i) probes_[i] = ProbeFor(offsets[i], pattern_[offsets[i]], table);
}

// Exact where no other byte maps to the pattern's byte; ASCII letter case
// folded (| 0x20) where only its two cases do; otherwise every byte passes.
PatternSearch::Probe PatternSearch::ProbeFor(std::size_t offset, char wanted, const std::array<char, 256>& table) {
    const auto target = static_cast<unsigned char>(wanted);
    bool onlyItself = true;
    bool onlyItsCases = true;
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        if (table[byte] != wanted) continue;
        onlyItself = onlyItself && byte == target;
        onlyItsCases = onlyItsCases && (byte | 0x20u) == (target | 0x20u);
    }
    if (onlyItself) return {offset, 0, target};
    if (onlyItsCases) return {offset, 0x20, static_cast<unsigned char>(target | 0x20u)};
    return {offset, 0xFF, 0xFF};
}

bool PatternSearch::MayStandAt(const char* place) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(place);
    bool passes = true;
    for (const Probe& probe : probes_) passes = passes && (bytes[probe.offset] | probe.mask) == probe.value;
    return passes;
}

bool PatternSearch::StandsAt(const char* place) const {
    for (std::size_t i = 0; i < pattern_.size(); ++i)
        if ((*table_)[static_cast<unsigned char>(place[i])] != pattern_[i]) return false;
    return true;
}

std::size_t PatternSearch::NextCandidates(std::string_view text, std::size_t at, std::uint64_t& bits) const {
    constexpr auto npos = std::string_view::npos;
    if (pattern_.empty() || pattern_.size() > text.size()) return npos;
    const std::size_t places = text.size() - pattern_.size() + 1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (; at < places && places - at >= kBlock; at += kBlock) {
        bits = BlockCandidates(bytes + at);
        if (bits != 0) return at;
    }
    // The last places, fewer than a block, one at a time.
    bits = 0;
    for (std::size_t i = 0; at + i < places; ++i) bits |= std::uint64_t{MayStandAt(text.data() + at + i)} << i;
    return bits != 0 ? at : npos;
}

#if defined(SOF2_SEARCH_WITH_SSE2)
// Sixteen places at a time, the passing ones gathered into bits by the
// processor's own byte-mask instruction.
std::uint64_t PatternSearch::BlockCandidates(const unsigned char* block) const {
    const auto probe = [&](const Probe& p, std::size_t at) {
        const __m128i place = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + at + p.offset));
        const __m128i masked = _mm_or_si128(place, _mm_set1_epi8(static_cast<char>(p.mask)));
        return _mm_cmpeq_epi8(masked, _mm_set1_epi8(static_cast<char>(p.value)));
    };
    std::uint64_t bits = 0;
    for (std::size_t at = 0; at < kBlock; at += 16) {
        const __m128i passed =
            _mm_and_si128(_mm_and_si128(probe(probes_[0], at), probe(probes_[1], at)), probe(probes_[2], at));
        bits |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(passed))} << at;
    }
    return bits;
}
#else
namespace {

// Flags (bytes of 0 or 1) as bits, flag i in bit i. The flags are read
// eight at a time as words; a block without any, as most are, costs a few
// instructions, and otherwise one multiplication a word gathers its flags
// into its top byte.
std::uint64_t BitsOf(const unsigned char* flags, std::size_t count) {
    std::uint64_t any = 0;
    for (std::size_t group = 0; group < count; group += 8)
        any |= LoadWord(reinterpret_cast<const char*>(flags + group));
    if (any == 0) return 0;
    std::uint64_t bits = 0;
    for (std::size_t group = 0; group < count; group += 8)
        bits |= ((LoadWord(reinterpret_cast<const char*>(flags + group)) * 0x0102040810204080u) >> 56) << group;
    return bits;
}

}  // namespace

// One loop over the block, which the compiler turns into vector
// instructions, then the flags gathered into bits.
std::uint64_t PatternSearch::BlockCandidates(const unsigned char* block) const {
    const auto [a, b, c] = probes_;
    unsigned char passed[kBlock];
    for (std::size_t i = 0; i < kBlock; ++i)
        passed[i] = static_cast<unsigned char>(((block[i + a.offset] | a.mask) == a.value) &
                                               ((block[i + b.offset] | b.mask) == b.value) &
                                               ((block[i + c.offset] | c.mask) == c.value));
    return BitsOf(passed, kBlock);
}
#endif

std::size_t PatternSearch::Find(std::string_view text, std::size_t from) const {
    std::uint64_t bits = 0;
    for (std::size_t block = NextCandidates(text, from, bits); block != std::string_view::npos;
         block = NextCandidates(text, block + kBlock, bits))
        for (; bits != 0; bits &= bits - 1) {
            const std::size_t place = block + static_cast<std::size_t>(std::countr_zero(bits));
            if (StandsAt(text.data() + place)) return place;
        }
    return std::string_view::npos;
}

}  // namespace sof2
