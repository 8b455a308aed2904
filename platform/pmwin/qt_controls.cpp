// The widgets of the standard controls: QLabel for static text and icons, QGroupBox, QPushButton,
// QCheckBox, QLineEdit, a QListView over the list box's own lines, and a slider box (QSlider with its own tick marks and scale
// texts). Each carries its text and an accessible name; a field or list takes the name of the
// static text just before it in the dialog (its label).
#include "pmwin/pmwin_controls.h"
#include "pmwin/pmwin_view_qt.h"
#include "doscalls/doscalls_codepage.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractListModel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <vector>

namespace {

// Refuses characters that the code page cannot hold, so that what is typed is what is stored.
class CodePageValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    for (QChar c : input)
      if (!CpHasChar(c.unicode())) return Invalid;
    return Acceptable;
  }
};

// The lines of a list box as its view sees them: read straight from the list box's own lines
// (LBDATA), and shown again whole, once per batch of changes, at the next turn of the event loop
// or when the view is asked about its lines: filling a list of a million lines one insert at a
// time then costs one reset of the view, not a million.
class ListModel : public QAbstractListModel {
 public:
  ListModel(HWND hwnd, QListView* view) : QAbstractListModel(view), m_hwnd(hwnd), m_view(view) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : m_rows;
  }
  // The view asks for the index of every line when it lays them out: answered here without the
  // general model's calls of rowCount and columnCount for each.
  QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override {
    if (parent.isValid() || column != 0 || row < 0 || row >= m_rows) return {};
    return createIndex(row, column);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    WND* w = wnd_get(m_hwnd);
    if (w == nullptr || index.row() >= listbox_data(w)->items.size()) return {};
    return pmwin_qstring(listbox_data(w)->items.at(index.row()));
  }
  // The lines changed: the view takes them at the next turn of the loop (or sooner, by sync).
  void changed() {
    if (m_pending) return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this, [this] { sync(); }, Qt::QueuedConnection);
  }
  // Shows the lines as they are now, with the list box's selection.
  void sync() {
    if (!m_pending) return;
    m_pending = false;
    WND* w = wnd_get(m_hwnd);
    beginResetModel();
    m_rows = w ? (int)listbox_data(w)->items.size() : 0;
    endResetModel();
    if (w) select(listbox_data(w)->selected);
  }
  void select(LONG index) {
    QSignalBlocker b(m_view->selectionModel());
    if (index < 0 || index >= m_rows) {
      m_view->selectionModel()->clear();
      return;
    }
    QModelIndex at = this->index((int)index);
    m_view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    m_view->scrollTo(at);
  }

 private:
  HWND m_hwnd;
  QListView* m_view;
  int m_rows = 0;
  bool m_pending = false;
};

// A slider with tick marks of their own lengths and texts under chosen ticks.
class SliderBox : public QWidget {
 public:
  SliderBox(HWND hwnd, QWidget* parent) : QWidget(parent), m_hwnd(hwnd) {
    slider = new QSlider(Qt::Horizontal, this);
    setFocusProxy(slider);
  }
  QSlider* slider;
  int handle() const { return slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider); }
  int range() const { return std::max(width() - handle(), 2); }
  int tick_x(int i, int n) const { return handle() / 2 + i * (range() - 1) / std::max(n - 1, 1); }

 protected:
  void resizeEvent(QResizeEvent*) override {
    slider->setGeometry(0, 0, width(), std::min(height(), slider->sizeHint().height()));
    slider->setRange(0, range() - 1);
  }
  void paintEvent(QPaintEvent*) override {
    WND* w = wnd_get(m_hwnd);
    if (w == nullptr) return;
    SLDATA* d = slider_data(w);
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    int y0 = slider->geometry().bottom() + 1, n = (int)d->increments;
    QFontMetrics fm(font());
    for (int i = 0; i < n; ++i) {
      int x = tick_x(i, n), len = d->tickSize[i];
      if (len > 0) p.drawLine(x, y0, x, y0 + len - 1);
      QString t = pmwin_qstring(d->scaleText[i]);
      if (t.isEmpty()) continue;
      int tw = fm.horizontalAdvance(t.trimmed());
      int tx = std::clamp(x - tw / 2, 0, std::max(width() - tw, 0));
      p.drawText(tx, y0 + 8 + fm.ascent(), t.trimmed());
    }
  }

 private:
  HWND m_hwnd;
};

// A one-line text stands in the middle of its box, level with the entry fields beside it (the
// toolkit's fields are taller than the original's); word-wrapped text starts at the top.
Qt::Alignment text_alignment(ULONG style) {
  Qt::Alignment a = (style & DT_CENTER)  ? Qt::AlignHCenter
                    : (style & DT_RIGHT) ? Qt::AlignRight
                                         : Qt::AlignLeft;
  if (style & DT_BOTTOM) return a | Qt::AlignBottom;
  return a | ((style & DT_WORDBREAK) && !(style & DT_VCENTER) ? Qt::AlignTop : Qt::AlignVCenter);
}

// The label of a field: the text of the static just before it among its siblings.
QString label_before(WND* w) {
  WND* p = wnd_get(w->parent);
  if (p == nullptr) return QString();
  WND* prev = nullptr;
  for (HWND h : p->children) {
    if (h == w->hwnd) break;
    prev = wnd_get(h);
  }
  return prev && prev->kind == WK_STATIC_TEXT ? pmwin_plain_text(prev->text) : QString();
}

QWidget* make_label(WND* w, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(w->kind == WK_ICON ? Qt::AlignCenter : text_alignment(w->style));
  l->setWordWrap((w->style & DT_WORDBREAK) != 0);
  return l;
}

QWidget* make_button(WND* w, QWidget* parent) {
  HWND hwnd = w->hwnd;
  if (w->kind == WK_CHECKBOX) {
    auto* c = new QCheckBox(parent);
    QObject::connect(c, &QCheckBox::clicked, [hwnd] {
      if (WND* x = wnd_get(hwnd)) button_clicked(x, true);
    });
    return c;
  }
  auto* b = new QPushButton(parent);
  b->setAutoDefault(false);
  b->setDefault((w->style & BS_DEFAULT) != 0);
  QObject::connect(b, &QPushButton::clicked, [hwnd] {
    if (WND* x = wnd_get(hwnd)) button_clicked(x, true);
  });
  return b;
}

QWidget* make_entryfield(WND* w, QWidget* parent) {
  HWND hwnd = w->hwnd;
  auto* e = new QLineEdit(parent);
  e->setAlignment((w->style & ES_CENTER)  ? Qt::AlignCenter
                  : (w->style & ES_RIGHT) ? Qt::AlignRight
                                          : Qt::AlignLeft);
  e->setReadOnly((w->style & ES_READONLY) != 0);
  e->setFrame((w->style & ES_MARGIN) != 0);
  if (w->style & ES_UNREADABLE) e->setEchoMode(QLineEdit::Password);
  e->setValidator(new CodePageValidator(e));
  e->setAccessibleName(label_before(w));
  QObject::connect(e, &QLineEdit::textChanged, [hwnd](const QString& t) {
    if (WND* x = wnd_get(hwnd)) entryfield_edited(x, pmwin_cpstring(t));
  });
  return e;
}

QWidget* make_listbox(WND* w, QWidget* parent) {
  HWND hwnd = w->hwnd;
  auto* l = new QListView(parent);
  auto* model = new ListModel(hwnd, l);
  l->setModel(model);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->setUniformItemSizes(true);
  l->setHorizontalScrollBarPolicy((w->style & LS_HORZSCROLL) ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
  l->setAccessibleName(label_before(w));
  QObject::connect(l->selectionModel(), &QItemSelectionModel::selectionChanged, [hwnd, l] {
    QModelIndexList sel = l->selectionModel()->selectedIndexes();
    if (WND* x = wnd_get(hwnd)) listbox_selected(x, sel.isEmpty() ? -1 : sel.first().row());
  });
  QObject::connect(l, &QAbstractItemView::doubleClicked, [hwnd] {
    if (WND* x = wnd_get(hwnd)) listbox_entered(x);
  });
  return l;
}

QWidget* make_slider(WND* w, QWidget* parent) {
  HWND hwnd = w->hwnd;
  auto* box = new SliderBox(hwnd, parent);
  QSlider* s = box->slider;
  s->setTickPosition(QSlider::NoTicks);
  if (w->style & SLS_READONLY) {
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    s->setFocusPolicy(Qt::NoFocus);
  }
  box->setAccessibleName(label_before(w));
  QObject::connect(s, &QSlider::valueChanged, [hwnd, s](int v) {
    if (WND* x = wnd_get(hwnd)) slider_moved(x, v, s->isSliderDown());
  });
  QObject::connect(s, &QSlider::sliderReleased, [hwnd, s] {
    if (WND* x = wnd_get(hwnd)) slider_moved(x, s->value(), false);
  });
  return box;
}

}  // namespace

QWidget* make_control(WND* w, QWidget* parent) {
  QWidget* v = nullptr;
  switch (w->kind) {
    case WK_STATIC_TEXT:
    case WK_ICON:
      v = make_label(w, parent);
      v->setFocusPolicy(Qt::NoFocus);
      break;
    case WK_GROUPBOX:
      v = new QGroupBox(parent);
      v->setFocusPolicy(Qt::NoFocus);
      break;
    case WK_PUSHBUTTON:
    case WK_CHECKBOX: v = make_button(w, parent); break;
    case WK_ENTRYFIELD: v = make_entryfield(w, parent); break;
    case WK_LISTBOX: v = make_listbox(w, parent); break;
    case WK_SLIDER: v = make_slider(w, parent); break;
    default: v = new PmWindow(w, parent, Qt::Widget); break;
  }
  return v;
}

namespace {

// Read-only fields whose new text waits for the procedure that set it to return: a few at most,
// each once, so a list searched from the front (a list fill adds its count field once per line).
std::vector<HWND> fields_to_show;

void show_waiting_texts() {
  std::vector<HWND> fields;
  fields.swap(fields_to_show);
  for (HWND hwnd : fields) {
    WND* w = wnd_get(hwnd);
    auto* e = w ? qobject_cast<QLineEdit*>(view_of(w)) : nullptr;
    if (e == nullptr) continue;
    QString t = pmwin_qstring(w->text);
    if (e->text() != t) e->setText(t);
  }
}

void show_text_later(HWND hwnd) {
  if (fields_to_show.empty()) QTimer::singleShot(0, qApp, show_waiting_texts);
  if (std::find(fields_to_show.begin(), fields_to_show.end(), hwnd) == fields_to_show.end())
    fields_to_show.push_back(hwnd);
}

}  // namespace

void control_sync_text(WND* w, QWidget* v) {
  switch (w->kind) {
    case WK_STATIC_TEXT: {
      bool mn = (w->style & DT_MNEMONIC) != 0;
      static_cast<QLabel*>(v)->setText(mn ? pmwin_plain_text(w->text) : pmwin_qstring(w->text));
      v->setAccessibleName(pmwin_plain_text(w->text));
      break;
    }
    case WK_GROUPBOX:
      static_cast<QGroupBox*>(v)->setTitle(pmwin_mnemonic_text(w->text));
      v->setAccessibleName(pmwin_plain_text(w->text));
      break;
    case WK_PUSHBUTTON:
    case WK_CHECKBOX:
      static_cast<QAbstractButton*>(v)->setText(pmwin_mnemonic_text(w->text));
      v->setAccessibleName(pmwin_plain_text(w->text));
      break;
    case WK_ENTRYFIELD: {
      auto* e = static_cast<QLineEdit*>(v);
      // A read-only field set inside a window procedure (a count updated for every line of a
      // list fill) shows its last text when that procedure returns, not every text on the way.
      if ((w->style & ES_READONLY) && pm_send_depth() > 0) {
        show_text_later(w->hwnd);
        pm_show_waiting_after(pm_send_depth());
        break;
      }
      QString t = pmwin_qstring(w->text);
      if (e->text() != t) e->setText(t);
      break;
    }
    default: break;
  }
}

// ---- entry fields -----------------------------------------------------------------------------

// A new limit sets the widget's text again, cut to the limit: the text shown before the one the
// program sets next, which replaces it right after. The cut is no edit of the user's, so the
// widget's signals are held; else the cut old text would come back as the field's text.
void tk_edit_set_limit(WND* w, LONG cch) {
  auto* e = qobject_cast<QLineEdit*>(view_of(w));
  if (e == nullptr) return;
  QSignalBlocker quiet(e);
  e->setMaxLength((int)std::clamp<LONG>(cch, 0, 32767));
}

void tk_edit_set_sel(WND* w, LONG first, LONG last) {
  auto* e = qobject_cast<QLineEdit*>(view_of(w));
  if (e == nullptr) return;
  int n = e->text().size();
  int a = (int)std::clamp<LONG>(first, 0, n), b = (int)std::clamp<LONG>(last, 0, n);
  if (a == b)
    e->setCursorPosition(a);
  else
    e->setSelection(a, b - a);
}

void tk_edit_sync_readonly(WND* w, bool fReadOnly) {
  if (auto* e = qobject_cast<QLineEdit*>(view_of(w))) e->setReadOnly(fReadOnly);
}

// ---- list boxes -------------------------------------------------------------------------------

namespace {

QListView* list_of(WND* w) { return qobject_cast<QListView*>(view_of(w)); }

// The view of a list box with its lines brought up to date, or null.
QListView* synced_list(WND* w) {
  QListView* l = list_of(w);
  if (l != nullptr) static_cast<ListModel*>(l->model())->sync();
  return l;
}

}  // namespace

void tk_list_changed(WND* w) {
  if (QListView* l = list_of(w)) static_cast<ListModel*>(l->model())->changed();
}

void tk_list_select(WND* w, LONG index) {
  if (QListView* l = synced_list(w)) static_cast<ListModel*>(l->model())->select(index);
}

void tk_list_set_top(WND* w, LONG index) {
  QListView* l = synced_list(w);
  if (l != nullptr && index >= 0 && index < l->model()->rowCount())
    l->scrollTo(l->model()->index((int)index, 0), QAbstractItemView::PositionAtTop);
}

LONG tk_list_top(WND* w) {
  QListView* l = synced_list(w);
  if (l == nullptr) return 0;
  QModelIndex at = l->indexAt(QPoint(2, 2));
  return at.isValid() ? at.row() : 0;
}

QListView* pmwin_list_view(HWND hwnd) {
  WND* w = wnd_get(hwnd);
  return w ? synced_list(w) : nullptr;
}

// ---- buttons, sliders, icons ------------------------------------------------------------------

void tk_button_set_check(WND* w, ULONG state) {
  if (auto* c = qobject_cast<QCheckBox*>(view_of(w))) {
    QSignalBlocker b(c);
    c->setChecked(state != 0);
  }
}

void tk_button_set_default(WND* w, bool fDefault) {
  if (auto* b = qobject_cast<QPushButton*>(view_of(w))) b->setDefault(fDefault);
}

void tk_slider_sync(WND* w) {
  auto* box = dynamic_cast<SliderBox*>(view_of(w));
  if (box == nullptr) return;
  QSignalBlocker b(box->slider);
  box->slider->setRange(0, box->range() - 1);
  box->slider->setValue((int)slider_data(w)->armPos);
  box->update();
}

LONG tk_slider_range(WND* w) {
  auto* box = dynamic_cast<SliderBox*>(view_of(w));
  if (box == nullptr) return std::max<LONG>(w->cx - 20, 2);
  box->resize((int)w->cx, (int)w->cy);
  return box->range();
}

void tk_icon_set(WND* w, HPOINTER hptr) {
  if (auto* l = qobject_cast<QLabel*>(view_of(w))) l->setPixmap(icon_pixmap(hptr));
}

void tk_show_waiting() { show_waiting_texts(); }
