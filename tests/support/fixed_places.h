// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "launchers/game_places.h"

namespace sof2::test {

// A registry of the test's, lent to a place without handing it over.
inline std::shared_ptr<Registry> Lent(Registry& registry) {
    return std::shared_ptr<Registry>(&registry, [](Registry*) {});
}

// The places the test sets, as they are on every call.
class FixedPlaces : public GamePlaces {
public:
    FixedPlaces() = default;
    explicit FixedPlaces(std::vector<GamePlace> found) : places(std::move(found)) {}

    std::vector<GamePlace> places;
    std::vector<GamePlace> Current() override { return places; }
    std::string SearchSummary() const override { return "looked in the test's places"; }
    std::vector<std::string> SearchedPlaces() const override { return {"the test's places"}; }
};

}  // namespace sof2::test
