// The choice of path of the vector speed tricks (see vector_paths.h).
#include "golf/data/vector_paths.h"

BOOL use_vector_paths = TRUE;
