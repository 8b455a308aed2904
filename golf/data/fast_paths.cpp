// The choice of path of the speed tricks (see fast_paths.h).
#include "golf/data/fast_paths.h"

BOOL use_fast_paths = TRUE;
