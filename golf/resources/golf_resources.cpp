// The score keeper's resource table, joined from the subsystems' parts.
//
// Each subsystem declares its resources in its own file under golf/resources as
//     extern const RESOURCE <name>_resources[] = { ... };
//     extern const ULONG <name>_resource_count = sizeof ... / sizeof ...;
// and adds ONE line, X(<name>), to GOLF_RESOURCE_PARTS below. Nothing else changes: the line
// declares the part and puts it in the table. Ids must be unique per resource type across all
// parts (the shell tests check that).
#include "golf/resources/golf_resources.h"
#include "pmwin_ext.h"

#include <cstring>

#define GOLF_RESOURCE_PARTS(X) \
  X(shell_menu)                \
  X(shell_dialogs)             \
  X(shell_pictures)            \
  X(help)                      \
  X(roster)                    \
  X(rounds)                    \
  X(stats)                     \
  X(round_lists)               \
  /* one line per part, above this line */

#define DECLARE_PART(name)                  \
  extern const RESOURCE name##_resources[]; \
  extern const ULONG name##_resource_count;
GOLF_RESOURCE_PARTS(DECLARE_PART)

RESOURCE golf_resource_table[GOLF_RESOURCE_MAX];
ULONG golf_resource_count;

namespace {

struct RESPART {
  const RESOURCE* pres;
  const ULONG* pcres;
};

#define LIST_PART(name) {name##_resources, &name##_resource_count},
const RESPART golf_resource_parts[] = {GOLF_RESOURCE_PARTS(LIST_PART)};

}  // namespace

BOOL golf_bind_resources(VOID) {
  ULONG total = 0;
  for (const RESPART& part : golf_resource_parts) total += *part.pcres;
  if (total > GOLF_RESOURCE_MAX) return FALSE;
  golf_resource_count = 0;
  for (const RESPART& part : golf_resource_parts) {
    std::memcpy(&golf_resource_table[golf_resource_count], part.pres, *part.pcres * sizeof(RESOURCE));
    golf_resource_count += *part.pcres;
  }
  return TvxSetResourceTable(NULLHANDLE, golf_resource_table, golf_resource_count);
}
