// SPDX-License-Identifier: MIT
#pragma once

namespace sof2 {

// Whether starting this program again as administrator would let it write
// where the system refuses it now, and that start.
class Elevation {
public:
    virtual ~Elevation() = default;

    // On Windows, while the program runs without an administrator's rights.
    virtual bool Possible() = 0;
    // The system asks the player; once the new program has started, this one
    // ends. False when nothing was started.
    virtual bool Restart() = 0;
};

// Where starting again as administrator cannot help, or nobody can be asked.
class NoElevation : public Elevation {
public:
    bool Possible() override { return false; }
    bool Restart() override { return false; }
};

Elevation& SystemElevation();

}  // namespace sof2
