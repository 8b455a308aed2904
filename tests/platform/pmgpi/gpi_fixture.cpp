// The fixture of the graphics tests: the window, its class, pixel reading and small BMP files.
#include "gpi_fixture.h"

std::function<void(HWND)> g_onPaint;

namespace {

MRESULT EXPENTRY TestPaintProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // With no hook set, WM_PAINT goes to the default procedure like other messages; a set hook
  // replaces that handling altogether.
  if (msg == WM_PAINT && g_onPaint) {
    g_onPaint(hwnd);
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

void put16(std::vector<BYTE>& b, size_t at, ULONG v) {
  b[at] = (BYTE)v;
  b[at + 1] = (BYTE)(v >> 8);
}

void put32(std::vector<BYTE>& b, size_t at, ULONG v) {
  put16(b, at, v & 0xFFFF);
  put16(b, at + 2, v >> 16);
}

// The file and info headers of a BMP with the given palette size and pixel bytes.
std::vector<BYTE> bmp_headers(int w, int h, int bits, int colors, size_t cbPixels) {
  // File header 14, info header 40, 4 bytes per palette entry: pixels start at 62 with two colours
  // and at 54 with none, the offsets the two builders below write to.
  size_t off = 14 + 40 + 4 * (size_t)colors;
  std::vector<BYTE> b(off + cbPixels, 0);
  b[0] = 'B';
  b[1] = 'M';
  put32(b, 2, (ULONG)b.size());
  put32(b, 10, (ULONG)off);
  put32(b, 14, 40);
  put32(b, 18, (ULONG)w);
  put32(b, 22, (ULONG)h);
  put16(b, 26, 1);
  put16(b, 28, (ULONG)bits);
  put32(b, 34, (ULONG)cbPixels);
  put32(b, 46, (ULONG)colors);
  return b;
}

}  // namespace

ULONG pixel_at(const QImage& img, LONG x, LONG y) {
  // Row 0 of the image is the top one, so in an image 80 high y 0 reads row 79, and y 80 gives -1,
  // which counts as outside.
  int qy = img.height() - 1 - (int)y;
  if (x < 0 || y < 0 || x >= img.width() || qy < 0) return kUntouched;
  QRgb c = img.pixel((int)x, qy);
  return qAlpha(c) == 0 ? kUntouched : (c & 0xFFFFFF);
}

std::vector<BYTE> mono_bmp(const std::vector<std::string>& rows) {
  int h = (int)rows.size(), w = (int)rows[0].size();
  // Rows are padded to 4 bytes: 8 pixels of one bit take (8 + 31) / 32 * 4 = 4.
  size_t stride = (size_t)((w + 31) / 32 * 4);
  std::vector<BYTE> b = bmp_headers(w, h, 1, 2, stride * h);
  put32(b, 54, 0x00FF00);        // index 0: green (B, G, R, 0 in the file)
  put32(b, 58, 0x0000FF);        // index 1: blue
  for (int r = 0; r < h; ++r) {  // BMP rows go from the bottom up
    size_t row = 62 + stride * (size_t)(h - 1 - r);
    for (int x = 0; x < w; ++x)
      if (rows[r][x] == '#') b[row + x / 8] |= (BYTE)(0x80 >> (x % 8));
  }
  return b;
}

std::vector<BYTE> rgb_bmp(int w, int h, ULONG rgb) {
  size_t stride = (size_t)((w * 3 + 3) / 4 * 4);
  std::vector<BYTE> b = bmp_headers(w, h, 24, 0, stride * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // y 0 is the first row in the file and so the bottom one of the picture.
      ULONG c = x == 0 && y == 0 ? 0xFFFFFF : rgb;
      size_t at = 54 + stride * y + 3 * x;
      b[at] = (BYTE)c;
      b[at + 1] = (BYTE)(c >> 8);
      b[at + 2] = (BYTE)(c >> 16);
    }
  return b;
}

void GpiTest::SetUp() {
  hab = WinInitialize(0);
  hmq = WinCreateMsgQueue(hab, 100);
  g_onPaint = nullptr;
  WinRegisterClass(hab, "GpiTest", TestPaintProc, 0, 0);
  hwnd = WinCreateWindow(HWND_DESKTOP, "GpiTest", "Gpi", 0, 10, 10, kCx, kCy, NULLHANDLE, HWND_TOP, 1,
                         nullptr, nullptr);
  ASSERT_NE(hwnd, NULLHANDLE);
  // Reading the last error also resets it, so a test does not see one left by the setup.
  WinGetLastError(hab);
}

void GpiTest::TearDown() {
  // The hook may refer to locals of a test that has ended, so it goes before the window is
  // destroyed and the messages still queued are dispatched.
  g_onPaint = nullptr;
  WinDestroyWindow(hwnd);
  QMSG q;
  while (WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE)) WinDispatchMsg(hab, &q);
}
