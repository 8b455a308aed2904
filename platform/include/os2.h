// The whole OS/2 layer in one include, as the programs expect it: every area's platform calls.
// The layer's own extensions (Tvx...) are in doscalls_ext.h and pmwin_ext.h, which a program
// includes where it uses them.
#pragma once

#include "os2def.h"
#include "doscalls.h"
#include "pmwin.h"
#include "pmgpi.h"
#include "helpmgr.h"
#include "pmshapi.h"
#include "pmwp.h"
#include "bpmcc.h"
