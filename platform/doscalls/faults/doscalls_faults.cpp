// Fault injection for tests: the call counter that can kill the process at a chosen call (and lets
// a test look at the program at every call), and the write budget that makes writes fail part-way
// as on a full disk. This library is linked into test programs only; its hooks are installed
// before their main.
#include "doscalls/faults/doscalls_faults.h"

#include "doscalls/doscalls_internal.h"

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace {
// The base services may be called from two threads at once, as the platform allows: the
// counters count the calls of both.
std::atomic<unsigned long> test_calls;       // calls since start or the last reset
unsigned long test_kill_at;                  // 0: off
std::atomic<unsigned long> test_kill_count;  // calls since TvxTestKillAtCall
bool test_fail_on;                           // write budget in force
bool test_fail_tripped;                      // a write went past the budget: all later writes fail
unsigned long test_budget;                   // bytes that may still be written
APIRET test_fail_rc;
bool test_space_on;             // free space set by the test
unsigned long long test_space;  // its bytes
void (*test_watch)(void);       // called at every call, NULL: none

// Counts one base-service call; kills the process when the chosen call is reached.
void count_call() {
  test_calls++;
  if (test_watch) test_watch();
  if (test_kill_at == 0) return;
  if (++test_kill_count >= test_kill_at) kill(getpid(), SIGKILL);
}

// Bytes of a cb-byte write that the budget lets through; *rcFault is set when it falls short.
unsigned long write_allowance(unsigned long cb, APIRET* rcFault) {
  if (!test_fail_on) return cb;
  if (test_fail_tripped) {
    *rcFault = test_fail_rc;
    return 0;
  }
  if (cb <= test_budget) return cb;
  test_fail_tripped = true;  // this write goes past the budget: it writes what is left
  *rcFault = test_fail_rc;
  return test_budget;
}

// Charges written bytes to the budget.
void write_charge(unsigned long n) {
  if (!test_fail_on) return;
  test_budget = n > test_budget ? 0 : test_budget - n;
}

// The free space the test set, if any.
bool free_space(unsigned long long* bytes) {
  if (test_space_on) *bytes = test_space;
  return test_space_on;
}

const DosFaultHooks test_hooks = {count_call, write_allowance, write_charge, free_space};
// Installed before main: every call of the program is counted from its start.
[[maybe_unused]] const bool test_hooks_installed = (dos_fault_hooks = &test_hooks, true);

}  // namespace

void TvxTestKillAtCall(unsigned long n) {
  test_kill_at = n;
  test_kill_count = 0;
}

void TvxTestFailWrites(unsigned long budget, APIRET rc) {
  test_fail_on = true;
  test_fail_tripped = false;
  test_budget = budget;
  test_fail_rc = rc;
}

void TvxTestFreeSpace(unsigned long long bytes) {
  test_space_on = true;
  test_space = bytes;
}

void TvxTestWatchCalls(void (*watch)(void)) { test_watch = watch; }

void TvxTestResetFaults() {
  test_space_on = false;
  test_space = 0;
  test_watch = nullptr;
  test_kill_at = 0;
  test_kill_count = 0;
  test_fail_on = false;
  test_fail_tripped = false;
  test_budget = 0;
  test_calls = 0;
}

unsigned long TvxTestCallCount() { return test_calls; }
