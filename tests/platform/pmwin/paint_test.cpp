// Painting and mouse input of plain windows: WM_PAINT gets the paint's painter, the backing image
// shows what was drawn outside WM_PAINT over it and under the children, and mouse messages carry
// points with the origin at the lower left.
#include "fixture.h"

#include "pmwin/pmwin_qt.h"

#include <QGuiApplication>
#include <QTest>

namespace {

class PaintTest : public PmTest {
 protected:
  void SetUp() override {
    PmTest::SetUp();
    frame = frame_with_client(FCF_TITLEBAR, &client);
    WinSetWindowPos(frame, HWND_TOP, 100, 100, 200, 100, SWP_SIZE | SWP_MOVE | SWP_SHOW);
  }
  QImage shot() { return widget(client)->grab().toImage(); }
  // The colour of the client's pixel at OS/2 point (x, y).
  QColor at(const QImage& img, int x, int y) { return img.pixelColor(x, img.height() - 1 - y); }
  HWND frame = 0, client = 0;
};

TEST_F(PaintTest, PaintMessageDrawsWithThePaintsPainter) {
  int paints = 0;
  onMessage = [&](HWND h, ULONG msg, MPARAM, MPARAM) {
    if (msg != WM_PAINT) return false;
    ++paints;
    QPainter* p = pmwin_paint_painter(h);
    EXPECT_NE(p, nullptr);
    if (p) p->fillRect(0, 0, 10, 10, Qt::blue);  // Qt's top left
    return true;
  };
  QImage img = shot();
  EXPECT_GE(paints, 1);
  EXPECT_EQ(at(img, 2, img.height() - 3), QColor(Qt::blue));
  EXPECT_EQ(pmwin_paint_painter(client), nullptr);  // only while WM_PAINT is sent
}

TEST_F(PaintTest, BackingImageShowsOverPaintAndUnderChildren) {
  HWND kid = WinCreateWindow(client, WC_STATIC, "", WS_VISIBLE | SS_TEXT, 50, 0, 20, 20, client, HWND_TOP, 7,
                             nullptr, nullptr);
  widget(kid)->setAutoFillBackground(true);
  QPalette pal = widget(kid)->palette();
  pal.setColor(QPalette::Window, Qt::green);
  widget(kid)->setPalette(pal);
  onMessage = [&](HWND h, ULONG msg, MPARAM, MPARAM) {
    if (msg == WM_PAINT) pmwin_paint_painter(h)->fillRect(0, 0, 200, 100, Qt::blue);
    return msg == WM_PAINT;
  };
  QImage* back = pmwin_backing_image(client);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->size(), widget(client)->size());
  {
    QPainter p(back);
    p.fillRect(0, back->height() - 10, 100, 10, Qt::red);  // a bar along the bottom edge
  }
  pmwin_backing_changed(client);
  QImage img = shot();
  EXPECT_EQ(at(img, 5, 5), QColor(Qt::red));     // the backing image over WM_PAINT's blue
  EXPECT_EQ(at(img, 5, 50), QColor(Qt::blue));   // transparent where nothing was drawn
  EXPECT_EQ(at(img, 55, 5), QColor(Qt::green));  // the child over the backing image
  EXPECT_EQ(at(img, 150, 5), QColor(Qt::blue));
}

TEST_F(PaintTest, BackingImageKeepsItsDrawingAtTheLowerLeftWhenResized) {
  QImage* back = pmwin_backing_image(client);
  QPainter(back).fillRect(0, back->height() - 1, 1, 1, Qt::red);  // OS/2 point (0, 0)
  LONG h = back->height();
  WinSetWindowPos(frame, HWND_TOP, 0, 0, 300, 200, SWP_SIZE);
  back = pmwin_backing_image(client);
  ASSERT_EQ(back->height(), h + 100);
  EXPECT_EQ(back->pixelColor(0, back->height() - 1), QColor(Qt::red));
}

TEST_F(PaintTest, MouseMessagesUseTheLowerLeftOrigin) {
  rec.start({WM_MOUSEMOVE, WM_BUTTON1DOWN});
  QWidget* v = widget(client);
  QTest::mouseMove(v, QPoint(10, v->height() - 1 - 20));
  QTest::mousePress(v, Qt::LeftButton, {}, QPoint(30, v->height() - 1 - 40));
  QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(30, v->height() - 1 - 40));
  pump();
  auto moves = rec.only(WM_MOUSEMOVE);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.front().mp1, MAKEULONG(10, 20));
  auto downs = rec.only(WM_BUTTON1DOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].mp1, MAKEULONG(30, 40));
}

}  // namespace

namespace {

// A wait pointer set in a paint procedure is held until the paint ends: one the procedure takes
// away again never reaches the toolkit, one it leaves on does when the paint ends.
TEST_F(PaintTest, WaitPointerSetInAPaintIsHeldUntilThePaintEnds) {
  HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
  HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
  bool leave_it_on = false, seen_in_paint = true;
  onMessage = [&](HWND, ULONG msg, MPARAM, MPARAM) {
    if (msg != WM_PAINT) return false;
    WinSetPointer(HWND_DESKTOP, wait);
    seen_in_paint = WinQueryPointer(HWND_DESKTOP) == wait && QGuiApplication::overrideCursor() == nullptr;
    if (!leave_it_on) WinSetPointer(HWND_DESKTOP, arrow);
    return false;
  };
  shot();
  EXPECT_TRUE(seen_in_paint);  // the program's pointer, not yet the toolkit's
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  leave_it_on = true;
  shot();
  EXPECT_TRUE(seen_in_paint);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  WinSetPointer(HWND_DESKTOP, arrow);
}

}  // namespace
