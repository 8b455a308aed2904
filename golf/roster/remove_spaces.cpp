// remove_spaces (see remove_spaces.h).
#include "golf/roster/remove_spaces.h"

// `to` never gets ahead of `from`, so no unread character is overwritten.
VOID remove_spaces(PSZ text) {
  PSZ to = text;
  for (PCSZ from = text; *from != '\0'; from++)
    if (*from != ' ') *to++ = *from;
  *to = '\0';
}
