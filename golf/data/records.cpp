// The global working records of the score keeper (see records.h).
#include "golf/data/records.h"

golfertype golferinfo;
coursetype courseinfo;
roundstype roundinfo;
oldroundstype oldroundinfo;
