// The common fixture of the window-service tests: the layer started, the test resources bound,
// an empty recorder, and every top-level window of a test destroyed after it.
#pragma once

#include "recorder.h"
#include "resources.h"

#include <gtest/gtest.h>

class PmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 100);
    bind_test_resources();
    WinRegisterClass(hab, "TestClient", RecordingWndProc, CS_SIZEREDRAW, 8);
    rec.clear();
    rec.watch.clear();
    onMessage = nullptr;
  }
  void TearDown() override {
    onMessage = nullptr;
    for (HWND h : made) WinDestroyWindow(h);
    pump();
    QMSG q;
    while (WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE)) {}
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
  }
  // A standard frame with a client of class TestClient, hidden; both handles.
  HWND frame_with_client(ULONG fcf, HWND* client) {
    HWND f =
        WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "TestClient", "Tevora", 0, NULLHANDLE, MENU_MAIN, client);
    made.push_back(f);
    return f;
  }
  HAB hab = 0;
  HMQ hmq = 0;
  std::vector<HWND> made;
};
