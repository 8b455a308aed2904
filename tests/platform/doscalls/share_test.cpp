// Share modes: between two handles of one process and between two processes, and how they keep
// a file from being deleted, moved or replaced.
#include "doscalls_test_support.h"
#include "doscalls_ext.h"

#include <csignal>
#include <cstdio>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

#include "doscalls/doscalls_internal.h"

// Opens SHARE.DAT in many pairs of modes and checks which pairs can live together. One table of
// cases drives both the test within a single process and the test with a forked child, so the same
// rule is held to in both. For the other tests a child holds the file until it is killed, while
// the parent tries to open, delete, move or replace it. The last test goes below the public calls
// and claims the path itself, to stretch a replacement long enough for an open to fall inside it.
class ShareTest : public DosTest {};

namespace {

// Access and share modes are separate bits of one open mode, which is why open_shared can simply
// OR one of each together.
const ULONG RO = OPEN_ACCESS_READONLY, WO = OPEN_ACCESS_WRITEONLY, RW = OPEN_ACCESS_READWRITE;
const ULONG DRW = OPEN_SHARE_DENYREADWRITE, DW = OPEN_SHARE_DENYWRITE, DR = OPEN_SHARE_DENYREAD,
            DN = OPEN_SHARE_DENYNONE;

// The order matters: the first pair is opened and still held when the second is tried, and expect
// is the result of the second open.
struct share_case {
  ULONG access1, share1, access2, share2;
  APIRET expect;
};

// A pair is refused when either side's share mode denies what the other side's access asks for. In
// {RO, DW, RW, DN} the first denies writing and the second wants to write, so it fails. In {RO,
// DN, WO, DW} the second denies writing but the first only reads, so it succeeds.
const share_case share_cases[] = {
    {WO, DW, RO, DN, NO_ERROR},                 // readers are welcome
    {WO, DW, WO, DN, ERROR_SHARING_VIOLATION},  // deny-write keeps writers out
    {WO, DW, RW, DN, ERROR_SHARING_VIOLATION},
    {WO, DW, RO, DW, ERROR_SHARING_VIOLATION},  // open for writing refuses a deny-write opener
    {RW, DN, RO, DW, ERROR_SHARING_VIOLATION},
    {WO, DRW, RO, DN, ERROR_SHARING_VIOLATION},
    {RO, DN, WO, DW, NO_ERROR},
    {RO, DW, RO, DW, NO_ERROR},
    {RO, DW, RW, DN, ERROR_SHARING_VIOLATION},
    {RO, DR, RO, DN, ERROR_SHARING_VIOLATION},
    {RO, DN, RO, DR, ERROR_SHARING_VIOLATION},
    {WO, DR, WO, DN, NO_ERROR},
    {RO, DN, RO, DRW, ERROR_SHARING_VIOLATION},
    {WO, DN, WO, DN, NO_ERROR},
};

HFILE open_shared(ULONG access, ULONG share, APIRET* rc) {
  return open_file("SHARE.DAT", OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW, access | share, rc);
}

// Child: opens with the second mode of a case and tells the result.
int open_second(void* arg) {
  const share_case* c = static_cast<const share_case*>(arg);
  APIRET rc;
  open_shared(c->access2, c->share2, &rc);
  // The handle stays open on purpose of no later use here: the hold ends with the child, and the
  // code travels back as its result.
  return (int)rc;
}

// A child that holds SHARE.DAT with the given mode until it is killed.
pid_t hold_in_child(ULONG access, ULONG share) {
  // The pipe keeps the parent from going on before the child's open has been tried; without it the
  // parent could reach the file first.
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    APIRET rc;
    open_shared(access, share, &rc);
    char c = rc == NO_ERROR ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(1);
    // pause returns after a handled signal, so it is called again and again to keep the handle
    // open.
    for (;;) pause();
  }
  // The parent's copy of the write end must go first. Then a child that ends without writing makes
  // the read return 0 instead of blocking for ever.
  close(ready[1]);
  char c = 0;
  // Any failure, a refused open or a failed fork included, comes out as -1, which the callers
  // catch with ASSERT_GT(pid, 0).
  if (read(ready[0], &c, 1) != 1 || c != 'y') pid = -1;
  close(ready[0]);
  return pid;
}

void end_child(pid_t pid) {
  // SIGKILL gives the child no chance to close anything itself, and the wait makes sure it is gone
  // before the caller tries the file again.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

TEST_F(ShareTest, TwoHandlesOfOneProcess) {
  put_file(host("SHARE.DAT"), "data");
  for (auto& c : share_cases) {
    APIRET rc1, rc2;
    HFILE h1 = open_shared(c.access1, c.share1, &rc1);
    ASSERT_EQ(rc1, NO_ERROR);
    HFILE h2 = open_shared(c.access2, c.share2, &rc2);
    EXPECT_EQ(rc2, c.expect) << c.access1 << "/" << c.share1 << " then " << c.access2 << "/" << c.share2;
    if (rc2 == NO_ERROR) DosClose(h2);
    DosClose(h1);
    // The second mode is tried alone here, which shows that an earlier refusal came from the first
    // handle and not from the mode itself.
    h2 = open_shared(c.access2, c.share2, &rc2);  // once closed, the file is free again
    EXPECT_EQ(rc2, NO_ERROR);
    DosClose(h2);
  }
  EXPECT_EQ(file_bytes(host("SHARE.DAT")), "data");
}

TEST_F(ShareTest, TwoProcesses) {
  put_file(host("SHARE.DAT"), "data");
  // A copy, not a reference: the table is const, while in_child takes a plain void pointer.
  for (auto c : share_cases) {
    APIRET rc1;
    HFILE h1 = open_shared(c.access1, c.share1, &rc1);
    ASSERT_EQ(rc1, NO_ERROR);
    EXPECT_EQ(in_child(open_second, &c), (int)c.expect)
        << c.access1 << "/" << c.share1 << " then " << c.access2 << "/" << c.share2;
    DosClose(h1);
    EXPECT_EQ(in_child(open_second, &c), (int)NO_ERROR);
  }
}

TEST_F(ShareTest, AHoldEndsWithTheProcessThatHeldIt) {
  put_file(host("SHARE.DAT"), "data");
  pid_t pid = hold_in_child(WO, DRW);
  ASSERT_GT(pid, 0);
  APIRET rc;
  open_shared(RO, DN, &rc);
  EXPECT_EQ(rc, (APIRET)ERROR_SHARING_VIOLATION);
  end_child(pid);
  // This mode both writes and denies writing, so it would clash with any trace of the killed
  // child's write-only, deny-all hold.
  HFILE hf = open_shared(RW, DW, &rc);
  EXPECT_EQ(rc, (APIRET)NO_ERROR);
  DosClose(hf);
}

TEST_F(ShareTest, HeldFileIsNotDeletedMovedOrReplaced) {
  put_file(host("SHARE.DAT"), "data");
  put_file(host("NEW.DAT"), "new");
  pid_t pid = hold_in_child(WO, DW);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(DosDelete("SHARE.DAT"), (APIRET)ERROR_SHARING_VIOLATION);
  EXPECT_EQ(DosMove("SHARE.DAT", "OTHER.DAT"), (APIRET)ERROR_SHARING_VIOLATION);
  EXPECT_EQ(TvxReplaceFile("NEW.DAT", "SHARE.DAT", "SHARE.BAK"), (APIRET)ERROR_SHARING_VIOLATION);
  APIRET rc;
  // The refusal has to come before the file is emptied; the check of its contents below would show
  // a truncation done too early.
  open_file("SHARE.DAT", OPEN_ACTION_REPLACE_IF_EXISTS, RW | DN, &rc);  // would empty it
  EXPECT_EQ(rc, (APIRET)ERROR_SHARING_VIOLATION);
  EXPECT_EQ(file_bytes(host("SHARE.DAT")), "data");
  EXPECT_EQ(file_bytes(host("NEW.DAT")), "new");
  EXPECT_FALSE(file_there(host("SHARE.BAK")));
  end_child(pid);

  pid = hold_in_child(RO, DN);  // a reader does not stand in the way
  ASSERT_GT(pid, 0);
  // NEW.DAT is still there because the refused replacement above left it alone, so it can be used
  // again.
  EXPECT_EQ(TvxReplaceFile("NEW.DAT", "SHARE.DAT", "SHARE.BAK"), (APIRET)NO_ERROR);
  EXPECT_EQ(file_bytes(host("SHARE.DAT")), "new");
  EXPECT_EQ(file_bytes(host("SHARE.BAK")), "data");
  end_child(pid);
}

TEST_F(ShareTest, AWriterOpeningDuringAReplacementGetsTheNewFile) {
  put_file(host("SHARE.DAT"), "old");
  put_file(host("NEW.DAT"), "new");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t pid = fork();
  if (pid == 0) {  // a replacement under way, slowed down: mark, wait, rename, unmark
    int hold;
    if (dos_share_claim_path(host("SHARE.DAT"), &hold) != NO_ERROR || hold < 0) _exit(1);
    if (write(ready[1], "y", 1) != 1) _exit(1);
    // 100,000,000 nanoseconds are a tenth of a second, in which the parent's open should meet the
    // claim while the old file still has the name.
    struct timespec pause = {0, 100000000L};
    nanosleep(&pause, nullptr);
    if (rename(host("NEW.DAT").c_str(), host("SHARE.DAT").c_str()) != 0) _exit(1);
    // Released only after the rename, so an opener that waited for the claim finds the new file
    // under the name.
    dos_share_release(hold);
    _exit(0);
  }
  close(ready[1]);
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);
  APIRET rc;
  // The open must wait for the claim to end, not report a sharing violation.
  HFILE hf = open_file("SHARE.DAT", OPEN_ACTION_OPEN_IF_EXISTS, WO | DW, &rc);
  ASSERT_EQ(rc, (APIRET)NO_ERROR);
  ULONG at, n;
  // The handle starts at the beginning of the file, so without this move "+" would overwrite the
  // "n" of "new".
  DosSetFilePtr(hf, 0, FILE_END, &at);
  EXPECT_EQ(DosWrite(hf, "+", 1, &n), (APIRET)NO_ERROR);
  DosClose(hf);
  int status;
  waitpid(pid, &status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(file_bytes(host("SHARE.DAT")), "new+");  // not written into the replaced file
}
