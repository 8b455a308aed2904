// Test support for the installer (see vantrel_test_support.h).
#include "vantrel_test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "doscalls/faults/doscalls_faults.h"
#include "vantrel/common/installer.h"
#include "vantrel/resources/vantrel_ids.h"
#include "vantrel/script/install_script.h"

namespace fs = std::filesystem;

// Builds the state that the tests count on: the folder comes first, since the drive and desktop
// variables point into it, and an empty script comes last, so nothing loaded by an earlier test
// stays. ASSERT_TRUE leaves SetUp at once, so a failed step skips the rest.
void VantrelTest::SetUp() {
  ASSERT_TRUE(folder.make("vantrel-test"));
  dir = folder.path();
  fs::create_directories(dir + "/c");
  ASSERT_TRUE(folder.enter());
  set_env("OS2_DRIVE_C", dir + "/c");
  set_env("XDG_DESKTOP_DIR", dir + "/Desktop");
  set_env("XDG_DATA_HOME", dir + "/data");
  set_env("XDG_CONFIG_HOME", dir + "/config");
  // The anchor block and the message queue are made by the first test and shared by the later
  // ones, as TearDown does not destroy them.
  if (!vantrel_hab) vantrel_hab = WinInitialize(0);
  if (!vantrel_hmq) vantrel_hmq = WinCreateMsgQueue(vantrel_hab, 0);
  ASSERT_TRUE(vantrel_bind_resources());
  for (option_entry& o : vantrel_options) o = option_entry();
  vantrel_diskfmt.clear();
  vantrel_target_dir = "C:\\TARGET";
  vantrel_lib_dir.clear();
  vantrel_dll_dir.clear();
  vantrel_source_dir = "C:\\";
  load_script("");
}

// Faults are reset first, so that none set by the test can hit the cleanup. The progress window is
// released in a loop until it is gone, and the folder is removed last.
void VantrelTest::TearDown() {
  TvxTestResetFaults();
  while (progress_window()) progress_release();
  QMSG q;
  while (WinPeekMsg(vantrel_hab, &q, NULLHANDLE, 0, 0, PM_REMOVE)) {}  // nothing left for the next test
  ASSERT_TRUE(folder.remove());
}

void load_script(const std::string& text) {
  script_set(script_normalise((const BYTE*)text.data(), (ULONG)text.size()));
}

// Shared by the User and the pending timer turn, so it lives on the heap and may outlast the User.
// `next` is the index of the step to run, and `waited` counts turns with a window open that no
// step fits.
struct User::Play {
  std::vector<UserStep> steps;
  size_t next = 0;
  int waited = 0;
  bool ended = false;
};

namespace {

// Turns of the loop that a step waits for its window, or a window stays open after the last step.
const int kPatience = 3000;

void user_turn(User::Play* play) {
  // The one place where the play is freed. It comes before the next turn is queued, so no timer is
  // left holding the pointer.
  if (play->ended) {
    delete play;
    return;
  }
  // The next turn first: a step may run a loop of its own (a message box) that the turn serves.
  QTimer::singleShot(0, [play] { user_turn(play); });
  HWND active = WinQueryActiveWindow(HWND_DESKTOP);
  // Without this, a dismissed dialog could take the next step when that step names the same window
  // id.
  if (active && !WinIsWindowVisible(active)) active = NULLHANDLE;  // dismissed, not yet gone
  bool ready = play->next < play->steps.size() && active &&
               WinQueryWindowUShort(active, QWS_ID) == play->steps[play->next].window;
  if (ready) {
    play->waited = 0;
    // `next` has moved on before the step runs. If the step opens a message box, the turns served
    // by the box's loop see the following step and do not run this one again.
    play->steps[play->next++].step(active);
  } else if (active && ++play->waited > kPatience) {
    ADD_FAILURE() << "window " << WinQueryWindowUShort(active, QWS_ID) << " is open and no step is for it";
    // The count starts over after the dismissal, so a window beneath this one gets its full wait.
    WinDismissDlg(active, DID_ERROR);
    play->waited = 0;
  }
}

}  // namespace

User::User(std::vector<UserStep> steps) : play_(new Play) {
  play_->steps = std::move(steps);
  // The lambda holds the play and not the User, which may be gone when the turn comes.
  QTimer::singleShot(0, [play = play_] { user_turn(play); });
}

User::~User() { finish(); }

void User::finish() {
  // Makes a second call harmless, such as the destructor's after an explicit finish().
  if (!play_) return;
  EXPECT_EQ(play_->next, play_->steps.size()) << "the user had steps left";
  play_->ended = true;  // the pending turn frees it
  play_ = nullptr;
}

std::string box_text(HWND box) {
  std::string text;
  char buf[4096];  // a box may list many lines
  for (HWND h = WinQueryWindow(box, QW_TOP); h; h = WinQueryWindow(h, QW_NEXT)) {
    WinQueryWindowText(h, sizeof buf, buf);
    // A later child that matches replaces an earlier one, so the last in the window order gives
    // the text.
    if (WinQueryWindowUShort(h, QWS_ID) == 0 && buf[0] != '\0') text = buf;
  }
  return text;
}

Step press(int qtKey) {
  // The focus is looked up when the step runs, as the window does not exist yet when the step is
  // built.
  return [qtKey](HWND) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "no widget has the focus";
    QTest::keyClick(w, (Qt::Key)qtKey);
  };
}

Step answer(std::string* text, ULONG button) {
  return [text, button](HWND box) {
    *text = box_text(box);
    if (button) {
      // The text is taken before this, because the command may close the box. `text` must live
      // until the step has run.
      WinSendMsg(box, WM_COMMAND, MPFROMSHORT(button), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
      return;
    }
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "no widget has the focus";
    QTest::keyClick(w, Qt::Key_Return);
  };
}

Step type_text(const std::string& text) {
  return [text](HWND) {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr) << "no entry field has the focus";
    // The typed keys replace the selection, so nothing of the old entry remains.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromStdString(text));
  };
}

Step set_text(ULONG id, const std::string& text) {
  return [id, text](HWND active) {
    EXPECT_TRUE(WinSetDlgItemText(active, id, text.c_str())) << "no control " << id;
  };
}

Step command(ULONG id) {
  return [id](HWND active) {
    // Posted, not sent: the step returns first and the dialog handles the command from its queue.
    WinPostMsg(active, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  };
}

Step text_of(ULONG id, std::string* text) {
  return [id, text](HWND active) {
    // Starts empty, and longer text is cut to what fits in the buffer.
    char buf[512] = "";
    WinQueryDlgItemText(active, id, sizeof buf, buf);
    *text = buf;
  };
}
