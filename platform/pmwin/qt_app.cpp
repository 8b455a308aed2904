// The toolkit's application side: the QApplication (one per process; a test's own is used), the
// waits of the layer's loops, the keyboard (key presses become WM_CHAR in the queue and are handed
// back to the widget when the control's procedure lets them through), pointers, the screen, text
// widths and the code-page texts of widgets. The fonts of presentation parameters are qt_fonts.cpp's.
#include "pmwin/pmwin_view_qt.h"
#include "doscalls/doscalls_codepage.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>

#include <cstddef>
#include <cstring>
#include <deque>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Wakes a blocked wait when a message is posted.
class Waker : public QObject {
 public:
  bool pending = false;

 protected:
  void customEvent(QEvent*) override { pending = false; }
};

struct PendingKey {  // a key press waiting in the queue as WM_CHAR
  HWND hwnd;
  MPARAM mp1, mp2;
  std::unique_ptr<QKeyEvent> ev;
};

Waker* g_waker = nullptr;
std::deque<PendingKey> g_keys;
bool g_delivering = false;

USHORT vk_of(int key) {
  switch (key) {
    case Qt::Key_Backspace: return VK_BACKSPACE;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Backtab: return VK_BACKTAB;
    case Qt::Key_Return: return VK_NEWLINE;
    case Qt::Key_Enter: return VK_ENTER;
    case Qt::Key_Escape: return VK_ESC;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PAGEUP;
    case Qt::Key_PageDown: return VK_PAGEDOWN;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return (USHORT)(VK_F1 + (key - Qt::Key_F1));
  return 0;
}

int key_of(USHORT vk) {
  static const int keys[] = {0,
                             0,
                             0,
                             0,
                             0,
                             Qt::Key_Backspace,
                             Qt::Key_Tab,
                             Qt::Key_Backtab,
                             Qt::Key_Return,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             Qt::Key_Escape,
                             Qt::Key_Space,
                             Qt::Key_PageUp,
                             Qt::Key_PageDown,
                             Qt::Key_End,
                             Qt::Key_Home,
                             Qt::Key_Left,
                             Qt::Key_Up,
                             Qt::Key_Right,
                             Qt::Key_Down,
                             0,
                             Qt::Key_Insert,
                             Qt::Key_Delete,
                             0,
                             0,
                             Qt::Key_Enter};
  if (vk < sizeof keys / sizeof keys[0]) return keys[vk];
  if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
  return 0;
}

// The window whose widget receives obj's key presses, or nullptr: menus and other windows the
// layer did not make keep their keys.
WND* key_window(QObject* obj) {
  for (QObject* o = obj; o != nullptr; o = o->parent()) {
    if (HWND h = pmwin_hwnd(o)) {
      WND* w = wnd_get(h);
      if (w == nullptr || w->kind == WK_ACTIONBAR || w->kind == WK_POPUPMENU || w->kind == WK_SYSMENU)
        return nullptr;
      return w;
    }
    if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) return nullptr;
  }
  return nullptr;
}

// A key press becomes WM_CHAR for the window; the event is kept to be handed back later.
bool post_key(WND* w, QKeyEvent* e) {
  USHORT vk = vk_of(e->key());
  UCHAR ch = 0;
  USHORT fs = KC_SCANCODE;
  if (!e->text().isEmpty() && (vk == 0 || vk == VK_SPACE)) {
    bool ok = false;
    std::string b = CpFromUtf8(e->text().left(1).toStdString(), &ok);
    if (ok && b.size() == 1) {
      ch = (UCHAR)b[0];
      fs |= KC_CHAR;
    }
  }
  if (vk) fs |= KC_VIRTUALKEY;
  if (e->modifiers() & Qt::ShiftModifier) fs |= KC_SHIFT;
  if (e->modifiers() & Qt::ControlModifier) fs |= KC_CTRL;
  if (e->modifiers() & Qt::AltModifier) fs |= KC_ALT;
  UCHAR scan = (UCHAR)e->nativeScanCode();
  g_keys.push_back({w->hwnd, MPFROMSH2CH(fs, 1, scan), MPFROM2SHORT(ch, vk),
                    std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(e->clone()))});
  if (g_keys.size() > 64) g_keys.pop_front();
  input_key(w, fs, ch, vk, scan);
  return true;
}

class KeyFilter : public QObject {
 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && !g_delivering) {
      if (WND* w = key_window(obj)) return post_key(w, static_cast<QKeyEvent*>(e));
    } else if (e->type() == QEvent::FocusIn) {
      WND* w = key_window(obj);
      if (w != nullptr) wnd_focus_changed(focus_window(), w);
    }
    return false;
  }
};

// A key press made from WM_CHAR parameters, for a WM_CHAR that a program sent itself.
std::unique_ptr<QKeyEvent> make_key(MPARAM mp1, MPARAM mp2) {
  USHORT fs = SHORT1FROMMP(mp1), vk = SHORT2FROMMP(mp2);
  UCHAR ch = (UCHAR)SHORT1FROMMP(mp2);
  QString text = (fs & KC_CHAR) ? QString::fromStdString(CpToUtf8(std::string(1, (char)ch))) : QString();
  int key = (fs & KC_VIRTUALKEY) ? key_of(vk) : (text.isEmpty() ? 0 : text.at(0).toUpper().unicode());
  Qt::KeyboardModifiers mods;
  if (fs & KC_SHIFT) mods |= Qt::ShiftModifier;
  if (fs & KC_CTRL) mods |= Qt::ControlModifier;
  if (fs & KC_ALT) mods |= Qt::AltModifier;
  return std::make_unique<QKeyEvent>(QEvent::KeyPress, key, mods, text);
}

// Whether the platform plugin `name` of QT_QPA_PLATFORM has its window system to connect to.
bool platform_available(const QByteArray& name) {
  if (name.startsWith("xcb")) return tk_x_display_answers(qgetenv("DISPLAY").toStdString());
  if (name.startsWith("wayland")) return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  return true;  // offscreen, minimal, vnc...: nothing outside the process
}

// The style of the layer's widgets: the toolkit's own, except for the arrows of the menu bar's
// overflow button, which are drawn here. The stock ones are read from picture files, and the first
// picture read without a named format makes the toolkit load every image plugin to find one that
// reads it: a cost at every start for a button that shows only when the menu bar is too narrow.
class LayerStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap sp, const QStyleOption* opt, const QWidget* widget) const override {
    if (sp == SP_ToolBarHorizontalExtensionButton) return overflow_arrows(false);
    if (sp == SP_ToolBarVerticalExtensionButton) return overflow_arrows(true);
    return QProxyStyle::standardIcon(sp, opt, widget);
  }

 private:
  // Two chevrons pointing on (right, or down when `down`), in the button text colour.
  static QIcon overflow_arrows(bool down) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 1.5));
    if (down) p.translate(16, 0), p.rotate(90);
    for (int x : {4, 9}) p.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 4, 8), QPointF(x, 12)}));
    return QIcon(pixmap);
  }
};

}  // namespace

// Whether the kernel lists a socket listening at `path`, abstract or in the file system, in
// /proc/net/unix (which writes an abstract name with a leading '@'). Looking there asks nothing
// of the server: a connection that is opened and closed without a word makes an X server (Xvfb
// with no other client) hold up the setup of its next client by 30 ms or more, and that next
// client is the toolkit's own connection.
static bool listed_listening(const QByteArray& path) {
  QFile list("/proc/net/unix");
  if (!list.open(QIODevice::ReadOnly)) return false;
  const QByteArray kListening = "00010000";  // the flags of a socket that accepts connections
  for (QByteArray line = list.readLine(); !line.isEmpty(); line = list.readLine()) {
    // Num RefCount Protocol Flags Type St Inode Path
    QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() >= 8 && fields[3] == kListening && (fields[7] == path || fields[7] == "@" + path))
      return true;
  }
  return false;
}

// Whether an X server answers on the local display named by DISPLAY (":0", ":99.0", "unix:1");
// displays on other hosts are taken on trust. A socket the kernel lists as listening, abstract or
// in the file system, answers; a socket it does not list (one of another network namespace, or no
// /proc) is tried with a connection, the abstract one first.
bool tk_x_display_answers(const std::string& name) {
  QByteArray display = QByteArray::fromStdString(name);
  int colon = display.lastIndexOf(':');
  QByteArray host = display.left(colon);
  if (colon < 0 || !(host.isEmpty() || host == "unix")) return colon >= 0;
  QByteArray number = display.mid(colon + 1).split('.').first();
  QByteArray path = "/tmp/.X11-unix/X" + number;
  if (listed_listening(path)) return true;
  for (int abstract = 1; abstract >= 0; --abstract) {
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path + abstract, path.constData(), (size_t)path.size());
    socklen_t len = (socklen_t)(offsetof(sockaddr_un, sun_path) + abstract + path.size());
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool ok = fd >= 0 && ::connect(fd, (sockaddr*)&addr, len) == 0;
    if (fd >= 0) close(fd);
    if (ok) return true;
  }
  return false;
}

bool tk_can_start() {
  if (QApplication::instance() != nullptr) return true;
  QByteArray list = qgetenv("QT_QPA_PLATFORM");  // a list tried in turn: "wayland;xcb"
  if (list.isEmpty()) return platform_available("wayland") || platform_available("xcb");
  for (const QByteArray& name : list.split(';'))
    if (platform_available(name)) return true;
  return false;
}

void tk_start() {
  if (QApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "tevora";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    QApplication::setStyle(new LayerStyle);  // the application takes it
  }
  // A program may start and end the window services more than once (WinInitialize after
  // WinTerminate): the waker and the key filter are made once and kept.
  // Both belong to the application object, which frees them with itself.
  if (g_waker != nullptr) return;
  g_waker = new Waker;
  g_waker->setParent(QApplication::instance());
  auto* filter = new KeyFilter;
  filter->setParent(QApplication::instance());
  QApplication::instance()->installEventFilter(filter);
}

// The wait pointer is the toolkit's override cursor, handed over at once while a window of the
// program is on the screen. One asked for while none is has nothing to show on yet: it is kept
// pending and handed over when the program next waits for the toolkit's events, if it is still
// wanted then (the window system has not been told of a window shown meanwhile either). One asked
// for while the toolkit paints a window is held until the paint ends, for the same reason. A
// program that sets the arrow again before then (at start-up around its first window, in a paint
// procedure around the paint) so never has the wait pointer's pictures loaded for a pointer that
// would show for no time at all.
namespace {

bool g_wait_pending = false;
int g_painting = 0;  // paints from the toolkit under way

bool override_is_wait() {
  const QCursor* c = QApplication::overrideCursor();
  return c != nullptr && c->shape() == Qt::WaitCursor;
}

bool a_window_shows() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}

void apply_pending_wait() {
  if (!g_wait_pending) return;
  g_wait_pending = false;
  if (!override_is_wait()) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

}  // namespace

void tk_wait(bool fBlock) {
  apply_pending_wait();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents(fBlock ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

void tk_wake() {
  if (g_waker == nullptr || g_waker->pending) return;
  g_waker->pending = true;
  QCoreApplication::postEvent(g_waker, new QEvent(QEvent::User));
}

void tk_deliver_key(WND* w, MPARAM mp1, MPARAM mp2) {
  QWidget* target = view_of(w);
  if (target == nullptr) return;
  if (target->focusProxy()) target = target->focusProxy();
  std::unique_ptr<QKeyEvent> ev;
  for (auto it = g_keys.begin(); it != g_keys.end(); ++it) {
    if (it->hwnd == w->hwnd && it->mp1 == mp1 && it->mp2 == mp2) {
      ev = std::move(it->ev);
      g_keys.erase(it);
      break;
    }
  }
  if (!ev) ev = make_key(mp1, mp2);
  g_delivering = true;
  QCoreApplication::sendEvent(target, ev.get());
  g_delivering = false;
}

SIZEL tk_screen_size() {
  QScreen* s = QGuiApplication::primaryScreen();
  if (s == nullptr) return SIZEL{1024, 768};
  return SIZEL{s->geometry().width(), s->geometry().height()};
}

void tk_beep() { QApplication::beep(); }

void pointer_paint_began() { g_painting++; }

void pointer_paint_ended() {
  if (--g_painting == 0 && a_window_shows()) apply_pending_wait();
}

void tk_set_wait_pointer(bool fWait) {
  if (!fWait) {
    g_wait_pending = false;
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  } else if (!tk_is_wait_pointer()) {
    if (g_painting == 0 && a_window_shows())
      QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
      g_wait_pending = true;
  }
}

bool tk_is_wait_pointer() { return g_wait_pending || override_is_wait(); }

void tk_set_pointer_pos(LONG x, LONG y) {
  SIZEL s = tk_screen_size();
  QCursor::setPos((int)x, (int)(s.cy - 1 - y));
}

LONG tk_text_width(const std::string& text) {
  return QFontMetrics(QApplication::font()).horizontalAdvance(pmwin_qstring(text));
}

LONG tk_line_height() { return QFontMetrics(QApplication::font()).lineSpacing(); }

QString pmwin_qstring(std::string_view cp) {
  // Plain ASCII is the same in every code page: no conversion needed (list fills of many lines).
  for (unsigned char c : cp)
    if (c >= 0x80) return QString::fromStdString(CpToUtf8(cp));
  return QString::fromLatin1(cp.data(), (qsizetype)cp.size());
}

std::string pmwin_cpstring(const QString& s) { return CpFromUtf8(s.toStdString()); }

QString pmwin_mnemonic_text(const std::string& cp) {
  QString s = pmwin_qstring(cp), out;
  for (int i = 0; i < s.size(); ++i) {
    if (s[i] == '&')
      out += "&&";
    else if (s[i] == '~' && i + 1 < s.size() && s[i + 1] != '&')
      out += '&';
    else if (s[i] != '~')
      out += s[i];
  }
  return out;
}

QString pmwin_plain_text(const std::string& cp) {
  QString s = pmwin_qstring(cp);
  s.remove('~');
  return s;
}
