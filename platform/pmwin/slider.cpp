// Sliders: a horizontal shaft with a number of increments (from the SLDCDATA of the template,
// of the primary scale), tick marks with a length each (SLM_SETTICKSIZE), texts under ticks
// (SLM_SETSCALETEXT) and the arm, whose position SLM_QUERYSLIDERINFO and SLM_SETSLIDERINFO give in
// pixels from the home end (SMA_RANGEVALUE) or in increments (SMA_INCREMENTVALUE). The range in
// pixels is the high half of the SMA_SLIDERARMPOSITION answer.
#include "pmwin/pmwin_controls.h"
#include "pmwin/pmwin_toolkit.h"

#include <algorithm>
#include <cstring>

namespace {

// Sent, not posted: the owner has handled the change when this returns. The arm position goes
// along in pixels, whatever units the caller used.
void notify(WND* w, USHORT code) {
  if (w->owner)
    WinSendMsg(w->owner, WM_CONTROL, MPFROM2SHORT(w->id, code), MPFROMLONG(slider_data(w)->armPos));
}

void create(WND* w, const SLDCDATA* cd) {
  SLDATA* d = slider_data(w);
  // The style picks which of the two scales counts. Without control data the present number is
  // kept.
  if (cd != nullptr)
    d->increments = (w->style & SLS_PRIMARYSCALE2) ? cd->usScale2Increments : cd->usScale1Increments;
  // At least two increments, since increment_pos and query_info divide by their number less one.
  d->increments = std::max<USHORT>(d->increments, 2);
  d->tickSize.assign(d->increments, 0);
  d->scaleText.assign(d->increments, "");
  tk_slider_sync(w);
}

// Never below 1, so that range - 1 is a valid upper bound for the arm even before the shaft has
// any length.
LONG range(WND* w) { return std::max<LONG>(tk_slider_range(w), 1); }

// The arm position in pixels of increment i.
LONG increment_pos(WND* w, LONG i) {
  SLDATA* d = slider_data(w);
  // Multiplies before dividing to keep precision: with a range of 101 and 11 increments, increment
  // 3 lies at 3 * 100 / 10 = 30.
  return i * (range(w) - 1) / (d->increments - 1);
}

MRESULT set_info(WND* w, USHORT what, USHORT units, LONG value) {
  if (what != SMA_SLIDERARMPOSITION) return MRFROMSHORT(FALSE);
  LONG pos = units == SMA_INCREMENTVALUE ? increment_pos(w, value) : value;
  // Also catches increments beyond the scale: with those numbers, increment 12 gives 120 and ends
  // at 100.
  slider_data(w)->armPos = std::clamp<LONG>(pos, 0, range(w) - 1);
  tk_slider_sync(w);
  notify(w, SLN_CHANGE);
  return MRFROMSHORT(TRUE);
}

MRESULT query_info(WND* w, USHORT what, USHORT units) {
  SLDATA* d = slider_data(w);
  if (what != SMA_SLIDERARMPOSITION) return 0;
  if (units == SMA_INCREMENTVALUE) {
    // The step is kept at 1 or more, for a shaft with fewer pixels than increments. Adding half a
    // step rounds to the nearest: with step 10, position 34 gives 3 and 36 gives 4.
    LONG step = std::max<LONG>((range(w) - 1) / (d->increments - 1), 1);
    return MRFROMLONG((d->armPos + step / 2) / step);
  }
  return MRFROM2SHORT(d->armPos, range(w));
}

MRESULT set_tick_size(WND* w, USHORT tick, USHORT len) {
  SLDATA* d = slider_data(w);
  if (tick == SMA_SETALLTICKS)
    std::fill(d->tickSize.begin(), d->tickSize.end(), len);
  else if (tick < d->tickSize.size())
    d->tickSize[tick] = len;
  else
    return MRFROMSHORT(FALSE);
  tk_slider_sync(w);
  return MRFROMSHORT(TRUE);
}

MRESULT scale_text(WND* w, ULONG msg, MPARAM mp1, MPARAM mp2) {
  SLDATA* d = slider_data(w);
  USHORT tick = SHORT1FROMMP(mp1);
  // Rejects ticks off the scale for setting and querying alike.
  if (tick >= d->scaleText.size()) return 0;
  if (msg == SLM_SETSCALETEXT) {
    d->scaleText[tick] = mp2 ? (PCSZ)mp2 : "";
    tk_slider_sync(w);
    return MRFROMSHORT(TRUE);
  }
  SHORT cch = (SHORT)SHORT2FROMMP(mp1);
  PCHAR buf = (PCHAR)mp2;
  // Without a usable buffer the answer is the full length of the text, so a caller can ask for the
  // size first.
  if (buf == nullptr || cch <= 0) return MRFROMSHORT(d->scaleText[tick].size());
  // Leaves room for the terminating zero: "100%" into 4 bytes gives "100" and the answer 3.
  size_t n = std::min<size_t>(d->scaleText[tick].size(), (size_t)cch - 1);
  std::memcpy(buf, d->scaleText[tick].data(), n);
  buf[n] = '\0';
  return MRFROMSHORT(n);
}

}  // namespace

WidgetKind slider_kind(ULONG) { return WK_SLIDER; }

SLDATA* slider_data(WND* w) {
  // Made on first use, because the widget is created, and may ask for this data, before WM_CREATE
  // arrives.
  if (w->ctl == nullptr) w->ctl = new SLDATA;
  return (SLDATA*)w->ctl;
}

void slider_moved(WND* w, LONG pos, bool fTracking) {
  SLDATA* d = slider_data(w);
  // Repeated positions during a drag are dropped, but the final one is always reported, even if
  // unchanged.
  if (pos == d->armPos && fTracking) return;
  d->armPos = pos;
  notify(w, fTracking ? SLN_SLIDERTRACK : SLN_CHANGE);
}

MRESULT EXPENTRY slider_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WND* w = wnd_get(hwnd);
  switch (msg) {
    case WM_CREATE: create(w, (const SLDCDATA*)mp1); return 0;
    case SLM_SETSLIDERINFO: return set_info(w, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1), LONGFROMMP(mp2));
    case SLM_QUERYSLIDERINFO: return query_info(w, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
    case SLM_SETTICKSIZE: return set_tick_size(w, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
    case SLM_QUERYTICKSIZE: {
      USHORT t = SHORT1FROMMP(mp1);
      SLDATA* d = slider_data(w);
      return MRFROMSHORT(t < d->tickSize.size() ? d->tickSize[t] : 0);
    }
    case SLM_SETSCALETEXT:
    case SLM_QUERYSCALETEXT: return scale_text(w, msg, mp1, mp2);
    case WM_CHAR: {
      USHORT fs = SHORT1FROMMP(mp1), vk = SHORT2FROMMP(mp2);
      // Keys that move the arm go to the widget, which does the moving; the rest, and these too on
      // a read-only slider, go to the owner.
      bool arm = (fs & KC_VIRTUALKEY) && (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_HOME || vk == VK_END);
      if (arm && !(w->style & SLS_READONLY)) {
        tk_deliver_key(w, mp1, mp2);
        return MRFROMSHORT(TRUE);
      }
      return w->owner ? WinSendMsg(w->owner, WM_CHAR, mp1, mp2) : 0;
    }
    case WM_DESTROY:
      delete (SLDATA*)w->ctl;
      // Cleared so that no later slider_data call hands out the freed block.
      w->ctl = nullptr;
      return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
