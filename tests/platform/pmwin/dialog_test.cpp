// Dialogs from templates: building, the modal loop and its end, default dialog processing (push
// buttons, Enter, Escape, closing), nested dialogs, activation and the first focus.
#include "fixture.h"

#include <QTest>

namespace {

// WinDlgBox returns only when its dialog has ended. A modal test therefore sets onMessage first
// and, at WM_INITDLG, queues its input and checks with later(), so that they run inside the
// dialog's loop. A hook that returns false leaves the message to the default processing, which is
// what these tests look at.
class DialogTest : public PmTest {};

// Blocks until the dialog ends and returns its result: the number given to WinDismissDlg or, with
// default processing, the id of the command that ended it.
ULONG run(ULONG id) {
  return WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, NULLHANDLE, id, nullptr);
}

// Presses a key on the widget that has the focus in the active dialog.
void key(Qt::Key k) {
  // Taking the focus widget, not a named control, makes each key press also a test of where the
  // focus is.
  QWidget* w = QApplication::focusWidget();
  ASSERT_NE(w, nullptr);
  QTest::keyClick(w, k);
}

TEST_F(DialogTest, DismissedDuringInitReturnsAtOnceWithoutShowing) {
  onMessage = [](HWND h, ULONG msg, MPARAM, MPARAM) {
    if (msg == WM_INITDLG) WinDismissDlg(h, 77);
    return false;
  };
  // WM_SHOW and WM_ACTIVATE are recorded as well, so a log with the single WM_INITDLG proves that
  // neither came.
  rec.start({WM_INITDLG, WM_SHOW, WM_ACTIVATE});
  EXPECT_EQ(run(DLG_FIELDS), 77u);
  ASSERT_EQ(rec.log.size(), 1u);  // never shown, never activated
  EXPECT_EQ(rec.log[0].msg, (ULONG)WM_INITDLG);
}

TEST_F(DialogTest, TemplateBecomesControlsAtPixelPositions) {
  HWND dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, NULLHANDLE, DLG_BOX, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  made.push_back(dlg);
  SWP swp;
  WinQueryWindowPos(dlg, &swp);
  // A unit is 2 pixels across and 2.5 up: 72 gives 144, 76 gives 190, and 165 gives 412.5, cut to
  // 412. WinMapDlgPoints below must turn (401, 165) into the same size as the dialog has.
  EXPECT_EQ(swp.x, 144);   // 72 units
  EXPECT_EQ(swp.y, 190);   // 76 units
  EXPECT_EQ(swp.cx, 802);  // 401 units: the graph's 100 + 7 * 94 + its circle fit
  EXPECT_EQ(swp.cy, 412);  // 165 units: the label "120" at 360 fits
  WinQueryWindowPos(WinWindowFromID(dlg, DID_OK), &swp);
  EXPECT_EQ(swp.x, 358);
  EXPECT_EQ(swp.y, 10);
  EXPECT_EQ(swp.cx, 86);
  EXPECT_EQ(swp.cy, 60 - 10);
  char buf[32];
  WinQueryWindowText(dlg, sizeof buf, buf);
  EXPECT_STREQ(buf, "Dialog Title");
  POINTL p = {401, 165};
  WinMapDlgPoints(dlg, &p, 1, TRUE);
  EXPECT_EQ(p.x, 802);
  EXPECT_EQ(p.y, 412);
}

TEST_F(DialogTest, FirstTabStopGetsTheFocusAndTabMovesOn) {
  onMessage = [](HWND h, ULONG msg, MPARAM, MPARAM) {
    if (msg == WM_INITDLG)
      later([h] {
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(h, ID_NAME));
        key(Qt::Key_Tab);
        later([h] {
          EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(h, ID_HOLE1));
          key(Qt::Key_Backtab);
          later([h] {
            EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(h, ID_NAME));
            WinDismissDlg(h, 5);
          });
        });
      });
    return false;
  };
  EXPECT_EQ(run(DLG_FIELDS), 5u);
}

// What ends a dialog, and with which result and WM_COMMAND.
TEST_F(DialogTest, DefaultProcessingEndsTheDialog) {
  struct Case {
    const char* name;
    std::function<void(HWND)> act;
    ULONG result;
    ULONG cmd;
    // The high word of the source tells whether the mouse was used: TRUE for the clicks and FALSE
    // for keys and closing. Enter counts as a press of the push button, Escape as an accelerator,
    // and closing the window as neither.
    ULONG source;
  } cases[] = {
      {"click OK", [](HWND h) { QTest::mouseClick(item_widget(h, DID_OK), Qt::LeftButton); }, DID_OK, DID_OK,
       MAKEULONG(CMDSRC_PUSHBUTTON, TRUE)},
      {"click Cancel", [](HWND h) { QTest::mouseClick(item_widget(h, DID_CANCEL), Qt::LeftButton); },
       DID_CANCEL, DID_CANCEL, MAKEULONG(CMDSRC_PUSHBUTTON, TRUE)},
      {"Enter presses the default button", [](HWND) { key(Qt::Key_Return); }, DID_OK, DID_OK,
       MAKEULONG(CMDSRC_PUSHBUTTON, FALSE)},
      {"Escape cancels", [](HWND) { key(Qt::Key_Escape); }, DID_CANCEL, DID_CANCEL,
       MAKEULONG(CMDSRC_ACCELERATOR, FALSE)},
      {"closing the window", [](HWND h) { widget(h)->close(); }, DID_CANCEL, DID_CANCEL,
       MAKEULONG(CMDSRC_OTHER, FALSE)},
      {"Space on the focused Cancel button",
       [](HWND h) {
         WinSetFocus(HWND_DESKTOP, WinWindowFromID(h, DID_CANCEL));
         QTest::keyClick(item_widget(h, DID_CANCEL), Qt::Key_Space);
       },
       DID_CANCEL, DID_CANCEL, MAKEULONG(CMDSRC_PUSHBUTTON, FALSE)},
      {"Enter on the focused Cancel button",
       [](HWND h) {
         // With the focus on a push button, Enter presses that button and not the default one, so
         // the result is DID_CANCEL here and DID_OK in the case where a field has the focus.
         WinSetFocus(HWND_DESKTOP, WinWindowFromID(h, DID_CANCEL));
         QTest::keyClick(item_widget(h, DID_CANCEL), Qt::Key_Return);
       },
       DID_CANCEL, DID_CANCEL, MAKEULONG(CMDSRC_PUSHBUTTON, FALSE)},
  };
  for (auto& c : cases) {
    // Holding c by reference works because run() has returned before the loop moves on to the next
    // case.
    onMessage = [&c](HWND h, ULONG msg, MPARAM, MPARAM) {
      if (msg == WM_INITDLG) later([&c, h] { c.act(h); });
      return false;
    };
    rec.start({WM_COMMAND});
    EXPECT_EQ(run(DLG_FIELDS), c.result) << c.name;
    // Exactly one WM_COMMAND may come; hiding or closing the window at the end must not send a
    // second.
    ASSERT_EQ(rec.log.size(), 1u) << c.name;
    EXPECT_EQ(rec.log[0].mp1, c.cmd) << c.name;
    EXPECT_EQ(rec.log[0].mp2, c.source) << c.name;
  }
}

TEST_F(DialogTest, DialogOpenedFromADialogWorks) {
  std::vector<std::string> order;
  // One hook serves both dialogs and tells them apart by title: "Fields" is the outer one, and any
  // other title at WM_INITDLG is taken for the inner.
  onMessage = [&](HWND h, ULONG msg, MPARAM mp1, MPARAM) {
    char title[32];
    WinQueryWindowText(h, sizeof title, title);
    if (msg == WM_INITDLG && std::string(title) == "Fields") {
      later([&, h] {
        order.push_back("inner opens");
        // Runs inside the outer dialog's loop and blocks there until the Escape queued by the
        // inner WM_INITDLG cancels it, which gives command 2 and result 2.
        ULONG inner = WinDlgBox(HWND_DESKTOP, h, RecordingDlgProc, NULLHANDLE, DLG_LIST, nullptr);
        order.push_back("inner returned " + std::to_string(inner));
        // Reaches the outer dialog only if the focus came back to it when the inner one closed; it
        // then gives "Fields command 1".
        key(Qt::Key_Return);
      });
    } else if (msg == WM_INITDLG) {
      later([] { key(Qt::Key_Escape); });
    } else if (msg == WM_COMMAND) {
      order.push_back(std::string(title) + " command " + std::to_string(SHORT1FROMMP(mp1)));
    }
    return false;
  };
  EXPECT_EQ(run(DLG_FIELDS), (ULONG)DID_OK);
  std::vector<std::string> want = {"inner opens", "Golfer Choose command 2", "inner returned 2",
                                   "Fields command 1"};
  EXPECT_EQ(order, want);
}

// WM_ACTIVATE comes once per activation: open, lose to a message box, come back, close.
TEST_F(DialogTest, ActivateComesOncePerActivation) {
  HWND dlgSeen = 0;
  onMessage = [&](HWND h, ULONG msg, MPARAM, MPARAM) {
    if (msg == WM_INITDLG) {
      // The handle is kept for the comparison after the loop, because run() returns only the
      // dialog's result.
      dlgSeen = h;
      later([h] {
        // Queued before the message box opens, since WinMessageBox blocks until a key closes it.
        // The Escape for the dialog is queued only after that, so it cannot hit the box.
        later([] { key(Qt::Key_Return); });
        WinMessageBox(HWND_DESKTOP, h, "Sure?", "Install", 1, MB_OK);
        later([] { key(Qt::Key_Escape); });
      });
    }
    return false;
  };
  rec.start({WM_ACTIVATE});
  run(DLG_FIELDS);
  std::vector<Rec> want = {
      {dlgSeen, WM_ACTIVATE, TRUE, (ULONG)dlgSeen},
      {dlgSeen, WM_ACTIVATE, FALSE, (ULONG)dlgSeen},
      {dlgSeen, WM_ACTIVATE, TRUE, (ULONG)dlgSeen},
      {dlgSeen, WM_ACTIVATE, FALSE, (ULONG)dlgSeen},
  };
  EXPECT_EQ(rec.log, want);
}

TEST_F(DialogTest, ModelessDialogThenItsLoop) {
  HWND dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, NULLHANDLE, DLG_FIELDS, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  made.push_back(dlg);
  EXPECT_TRUE(WinIsWindowVisible(dlg));  // WS_VISIBLE in the template
  EXPECT_FALSE(widget(dlg)->isModal());
  // Must be queued before WinProcessDlg starts, as that call blocks. Command 42 belongs to no
  // standard button, yet default processing ends the dialog with it as the result.
  later([dlg] { WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(42), MPFROM2SHORT(CMDSRC_OTHER, FALSE)); });
  EXPECT_EQ(WinProcessDlg(dlg), 42u);
  // The end of the loop hides the dialog, which was already visible from loading.
  EXPECT_FALSE(WinIsWindowVisible(dlg));
}

TEST_F(DialogTest, ItemShorthandsSetAndQuery) {
  HWND dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, NULLHANDLE, DLG_FIELDS, nullptr);
  made.push_back(dlg);
  char buf[16];
  struct Case {
    USHORT value;
    BOOL fSigned;
    const char* want;
  } cases[] = {{0, TRUE, "0"},          {17, TRUE, "17"},         {(USHORT)-3, TRUE, "-3"},
               {65533, FALSE, "65533"}, {0x8000, TRUE, "-32768"}, {65535, FALSE, "65535"}};
  for (auto& c : cases) {
    ASSERT_TRUE(WinSetDlgItemShort(dlg, ID_COUNT, c.value, c.fSigned));
    EXPECT_EQ(WinQueryDlgItemText(dlg, ID_COUNT, sizeof buf, buf), std::strlen(c.want));
    EXPECT_STREQ(buf, c.want);
  }
  // The buffer still holds "65535" from the last case, so the empty text shows that a query for a
  // missing item clears it.
  EXPECT_EQ(WinQueryDlgItemText(dlg, 9999, sizeof buf, buf), 0u);
  EXPECT_STREQ(buf, "");
  EXPECT_FALSE(WinSetDlgItemText(dlg, 9999, "x"));
  // An id without a template returns DID_ERROR at once, so no loop is entered that would need
  // ending.
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, RecordingDlgProc, NULLHANDLE, 4711, nullptr),
            (ULONG)DID_ERROR);
}

}  // namespace
