// The help window: a text browser showing one panel (or the contents) as HTML, with Back and
// Contents buttons. Links are followed by the instance, not by the browser. While a modal dialog
// is up the window becomes a window of that dialog's, so that the dialog's modality leaves it
// usable (it then closes with the dialog).
#include "helpmgr/helpmgr_qt.h"
#include "helpmgr/helpmgr_instance.h"
#include "helpmgr/helpmgr_render.h"
#include "pmwin/pmwin_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <map>

namespace {

// The window keeps no page or history of its own. Back, Contents and links call the instance,
// which updates its current panel and history and returns through helpwin_present, where refresh
// rereads everything. m_inst is borrowed, so helpwin_close has to delete the window before the
// instance is freed, as forget_instance does.
class HelpWindow : public QWidget {
 public:
  HelpWindow(HELPINST* h, QWidget* parent);
  void refresh();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void follow(const QUrl& url);
  HELPINST* m_inst;
  QTextBrowser* m_text;
  QPushButton* m_back;
  QPushButton* m_contents;
};

// The QPointer turns null when Qt deletes a window together with its parent dialog. The entry
// stays, window_of then gives nullptr, and the next helpwin_present makes a new window.
std::map<const HELPINST*, QPointer<HelpWindow>>& windows() {
  static std::map<const HELPINST*, QPointer<HelpWindow>> m;
  return m;
}

HelpWindow* window_of(const HELPINST* h) {
  auto it = windows().find(h);
  return it == windows().end() ? nullptr : it->second.data();
}

HelpWindow::HelpWindow(HELPINST* h, QWidget* parent) : QWidget(parent, Qt::Window), m_inst(h) {
  setObjectName("helpmgr-window");
  m_text = new QTextBrowser(this);
  // With this off a click only emits anchorClicked; otherwise the browser would try to load
  // "panel:N" itself.
  m_text->setOpenLinks(false);
  m_text->setOpenExternalLinks(false);
  m_back = new QPushButton("&Back", this);
  m_back->setAccessibleName("Back");
  m_contents = new QPushButton("&Contents", this);
  m_contents->setAccessibleName("Contents");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_back);
  buttons->addWidget(m_contents);
  buttons->addStretch(1);
  auto* box = new QVBoxLayout(this);
  box->addLayout(buttons);
  box->addWidget(m_text, 1);
  connect(m_text, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { follow(u); });
  connect(m_back, &QPushButton::clicked, this, [this] { helpinst_back(m_inst); });
  connect(m_contents, &QPushButton::clicked, this, [this] { helpinst_show(m_inst, 0); });
}

void HelpWindow::refresh() {
  QString title = pmwin_qstring(m_inst->title);
  setWindowTitle(title);
  setAccessibleName(title);
  m_text->setHtml(pmwin_qstring(helpinst_html(m_inst)));
  m_text->setAccessibleName(pmwin_qstring(helpinst_heading(m_inst)));
  m_back->setEnabled(!m_inst->history.empty());
  m_contents->setEnabled(m_inst->current != 0);
}

// "panel:12" splits into scheme "panel" and path "12", which goes on as id 12. The range check
// comes before the cast because 65537 would otherwise wrap to panel 1.
void HelpWindow::follow(const QUrl& url) {
  bool ok = false;
  uint id = url.path().toUInt(&ok);
  if (url.scheme() == HELP_LINK_SCHEME && ok && id > 0 && id <= 0xFFFF) helpinst_link(m_inst, (USHORT)id);
}

void HelpWindow::closeEvent(QCloseEvent* e) {
  helpinst_closed(m_inst);
  QWidget::closeEvent(e);
}

void HelpWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier)
    close();
  else
    QWidget::keyPressEvent(e);
}

void place(HelpWindow* w, const HELPINST* h) {
  LONG x, y, cx, cy;
  helpinst_geometry(h, &x, &y, &cx, &cy);
  w->setGeometry(x, y, cx, cy);
}

}  // namespace

void helpwin_present(HELPINST* h) {
  QWidget* modal = QApplication::activeModalWidget();
  HelpWindow* w = window_of(h);
  if (w == nullptr) {
    w = new HelpWindow(h, modal);
    // Closing only hides the window, so a later present reuses it where the user left it.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    windows()[h] = w;
    place(w, h);
  } else if (w->parentWidget() != modal) {
    // setParent hides the window and can move it, so its geometry is put back here and show()
    // below is needed even if it was visible.
    QRect g = w->geometry();
    w->setParent(modal, Qt::Window);
    w->setGeometry(g);
  }
  w->refresh();
  w->show();
  w->raise();
  w->activateWindow();
}

void helpwin_place(HELPINST* h) {
  if (HelpWindow* w = window_of(h)) place(w, h);
}

// A closed, hidden window counts as not open, so go_to starts again without a way back.
BOOL helpwin_is_open(const HELPINST* h) {
  HelpWindow* w = window_of(h);
  return w != nullptr && w->isVisible();
}

// The entry goes first, so no lookup finds a half-destroyed window; the pointer may be null here,
// and deleting that does nothing.
void helpwin_close(HELPINST* h) {
  auto it = windows().find(h);
  if (it == windows().end()) return;
  HelpWindow* w = it->second.data();
  windows().erase(it);
  delete w;
}

QWidget* helpmgr_window(HWND hwndHelpInstance) {
  HELPINST* h = helpinst_get(hwndHelpInstance);
  return h != nullptr ? window_of(h) : nullptr;
}
