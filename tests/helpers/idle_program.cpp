// SPDX-License-Identifier: MIT
#include <windows.h>

// A program that does nothing until it is ended: copied under the game's
// name, it stands in for the game. Given a file of lines, the config file
// and a flag file, it quits as the game does once the flag appears: it
// writes its lines over the config, then ends.
int main(int argc, char** argv) {
    if (argc != 4) Sleep(INFINITE);
    while (GetFileAttributesA(argv[3]) == INVALID_FILE_ATTRIBUTES) Sleep(100);
    return CopyFileA(argv[1], argv[2], FALSE) ? 0 : 1;
}
