// Fault injection for tests of the base services: kill the process at a chosen call, or make
// writes fail part-way as on a full disk. They live in a test-only library (os2_doscalls_faults)
// that the programs never link. Their names carry the prefix Tvx of the layer's extensions.
//
// A "base-service call" is any call of doscalls.h made by this process (DosOpen, DosRead, ...).
#pragma once

#include "os2def.h"

// Counts every base-service call of this process from now on; when the count reaches n the
// process kills itself with SIGKILL before that call does anything. 0 turns it off.
void TvxTestKillAtCall(unsigned long n);

// Writes of this process may write `budget` more bytes in all; the write that would go past it
// writes only up to the budget and fails with rc (e.g. ERROR_DISK_FULL), and every later write
// fails with rc writing nothing.
void TvxTestFailWrites(unsigned long budget, APIRET rc);

// Reads of this process (of both threads) may read `budget` more bytes in all; the read that
// would go past it reads only up to the budget and fails with rc (e.g. ERROR_READ_FAULT), and
// every later read fails with rc reading nothing: a disk that stops answering part-way.
void TvxTestFailReads(unsigned long budget, APIRET rc);

// Every drive reports `bytes` free (whole 512-byte units) to DosQueryFSInfo, as a nearly full or
// exactly fitting disk would.
void TvxTestFreeSpace(unsigned long long bytes);

// Calls `watch` at every base-service call of this process, before the call does anything (on
// the thread that makes it), so that a test can see the program's state while it works on its
// files. NULL turns it off.
void TvxTestWatchCalls(void (*watch)(void));

// Turns every fault off.
void TvxTestResetFaults();

// Number of base-service calls made since the last TvxTestResetFaults (or start).
unsigned long TvxTestCallCount();
