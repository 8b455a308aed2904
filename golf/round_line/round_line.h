// The round list line: the one-line text of a round (date, the 18 hole scores with the sums of the
// front and back nine, the round total, the golfer and the course). A round has no number or key;
// the round lists show this line, and the round deletion and the chosen-round report find a round
// again by comparing its line with the one the user picked. So every one of them builds the line
// here, and one record always gives one text.
#pragma once

#include "os2.h"
#include "golf/data/records.h"
#include "golf/state/state.h"

// The three sums of a round's scores, each 16 bits and wrapping, computed afresh from the 18 hole
// texts, each read as every stored number is read (the stored scoretotal is not used).
typedef struct _round_sums {
  USHORT front_total;  // holes 1 to 9
  USHORT back_total;   // holes 10 to 18
  USHORT roundtotal;   // all 18 holes
} round_sums;

// Builds the line of `round` into `line` (ROUND_LINE_SIZE bytes, zero after the text):
//   date " - " holes 1-9 " - " front " - " holes 10-18 " - " back " = " total " - " golfer " - " course
// with the date right-aligned in 5 characters, holes 1 and 10 unfilled, the others in 3, the nine
// sums in 2 and the total in 3 characters, and both names left-aligned in 20 (all in full when
// longer). `golfer` names the golfer column: the round's own name when NULL. Text fields are taken
// up to their first zero byte, so a field without one never runs into the next. The longest
// possible line has 165 characters: it always fits whole. Returns its length; puts the round's
// sums into *sums too when `sums` is given (they are worked out for the line anyway).
ULONG build_round_line(PSZ line, const roundstype* round, PCSZ golfer, round_sums* sums = NULL);
