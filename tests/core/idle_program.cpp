// SPDX-License-Identifier: MIT
#include <windows.h>

// A program that does nothing until it is ended: copied under the game's
// name, it stands in for the game.
int main() { Sleep(INFINITE); }
