// SPDX-License-Identifier: MIT
#pragma once

// The prompt's dialog template and its controls, shared by the .rc and the code.
#define SOF2_PROMPT_DIALOG 100
#define SOF2_PROMPT_TEXT 101
#define SOF2_PROMPT_ANSWER 102
