// The score keeper's resource table: the resources of every subsystem (menus, dialogs, strings,
// messages, help tables, pictures, icon) joined into one table and bound to the program's own
// module, as the resource compiler once bound them into the program file.
#pragma once

#include "os2.h"
#include "pmwin_ext.h"

// Room in the joined table. golf_bind_resources refuses to bind a table that would not fit.
#define GOLF_RESOURCE_MAX 256

// Joins the subsystems' resources into the static table, in the order of the join list, and binds
// it with TvxSetResourceTable to the program itself (NULLHANDLE). Returns FALSE, binding nothing,
// when the parts hold more than GOLF_RESOURCE_MAX resources. Safe to call more than once.
BOOL golf_bind_resources(VOID);

// The joined table and its length (valid after golf_bind_resources), for the tests.
extern RESOURCE golf_resource_table[GOLF_RESOURCE_MAX];
extern ULONG golf_resource_count;
