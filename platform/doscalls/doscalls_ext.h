// Layer extensions of the base services that the original platform never had, for what a Linux
// host needs beyond the original calls.
#pragma once

#include "os2def.h"
#include "doscalls/doscalls.h"

// Gives the file open as hfTo the execute permission that the file open as hfFrom has (for the
// owner, group and others, as the process's file mode mask allows), so that a copied program can
// still be started on a host that marks programs by that permission rather than by their name.
// Other permissions stay. Result: NO_ERROR, ERROR_INVALID_HANDLE, or the error of the host call.
APIRET TvxCopyExecutePermission(HFILE hfFrom, HFILE hfTo);
