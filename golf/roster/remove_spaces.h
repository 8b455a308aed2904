// remove_spaces: takes the blanks out of a typed name part, so that the one blank between first
// and last name is the only blank in a golfer's name.
#pragma once

#include "os2.h"

// Removes every blank (character code 32) from the zero-terminated `text`, in place, keeping the
// order of the other characters. Other white space stays. Never fails.
VOID remove_spaces(PSZ text);
