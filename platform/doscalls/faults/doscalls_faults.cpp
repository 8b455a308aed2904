// Fault injection for tests: the call counter that can kill the process at a chosen call (and lets
// a test look at the program at every call), the write budget that makes writes fail part-way as
// on a full disk, and the read budget that makes reads fail part-way as on a failing disk. This library is linked into test programs only; its hooks are installed
// before their main.
#include "doscalls/faults/doscalls_faults.h"

#include "doscalls/doscalls_internal.h"

#include <atomic>
#include <csignal>
#include <mutex>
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
// The read budget: the reading thread of the statistics reads too, so it is kept under a lock.
std::mutex test_read_lock;
bool test_read_on, test_read_tripped;
unsigned long test_read_budget;
APIRET test_read_rc;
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

// Bytes of a cb-byte read that the read budget lets through; *rcFault is set when it falls short.
unsigned long read_allowance(unsigned long cb, APIRET* rcFault) {
  std::lock_guard<std::mutex> hold(test_read_lock);
  if (!test_read_on) return cb;
  if (test_read_tripped || cb > test_read_budget) {
    test_read_tripped = true;
    *rcFault = test_read_rc;
    return test_read_budget;
  }
  return cb;
}

// Charges read bytes to the read budget.
void read_charge(unsigned long n) {
  std::lock_guard<std::mutex> hold(test_read_lock);
  if (test_read_on) test_read_budget = n > test_read_budget ? 0 : test_read_budget - n;
}

// The free space the test set, if any.
bool free_space(unsigned long long* bytes) {
  if (test_space_on) *bytes = test_space;
  return test_space_on;
}

const DosFaultHooks test_hooks = {count_call, write_allowance, write_charge,
                                  free_space, read_allowance,  read_charge};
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

void TvxTestFailReads(unsigned long budget, APIRET rc) {
  std::lock_guard<std::mutex> hold(test_read_lock);
  test_read_on = true;
  test_read_tripped = false;
  test_read_budget = budget;
  test_read_rc = rc;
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
  {
    std::lock_guard<std::mutex> hold(test_read_lock);
    test_read_on = test_read_tripped = false;
    test_read_budget = 0;
  }
  test_calls = 0;
}

unsigned long TvxTestCallCount() { return test_calls; }
