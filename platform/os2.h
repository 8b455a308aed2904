// The whole OS/2 layer in one include, as the programs expect it.
#pragma once

#include "os2def.h"
#include "doscalls/doscalls.h"
#if __has_include("doscalls/doscalls_ext.h")
#include "doscalls/doscalls_ext.h"
#endif
#if __has_include("pmwin/pmwin.h")
#include "pmwin/pmwin.h"
#include "pmwin/dlgconv.h"
#endif
#if __has_include("pmgpi/pmgpi.h")
#include "pmgpi/pmgpi.h"
#endif
#if __has_include("helpmgr/helpmgr.h")
#include "helpmgr/helpmgr.h"
#endif
#if __has_include("pmshapi/pmshapi.h")
#include "pmshapi/pmshapi.h"
#endif
#if __has_include("pmwp/pmwp.h")
#include "pmwp/pmwp.h"
#endif
#if __has_include("bpmcc/bpmcc.h")
#include "bpmcc/bpmcc.h"
#endif
