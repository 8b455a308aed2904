// The fault hooks of the base services: none in the programs (see doscalls_internal.h).
#include "doscalls/doscalls_internal.h"

const DosFaultHooks* dos_fault_hooks = nullptr;
