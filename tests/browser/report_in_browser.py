#!/usr/bin/env python3
"""Opens tevora's report of the sample folder in headless Chromium and checks it as a reader sees it.

Usage: report_in_browser.py TEVORA MAKE_SAMPLE_DATA GALLERY

  TEVORA            the built tevora program
  MAKE_SAMPLE_DATA  scripts/make-sample-data.py
  GALLERY           the folder the screenshots are kept in (made when missing)

The sample folder is made afresh in a temporary folder, and the report (and each chart alone, from
tevora plot) of the golfer with the most rounds there is written beside it. Chromium (Debian's
chromium and chromium-driver) is driven over WebDriver with nothing but Python's standard library;
its name lookups all fail, so that nothing outside the file could load even if the page asked. The
page fails the check when it logs any console message of level error, when it requests anything
but the file itself, when a chart is laid out with no width or height, or when it runs wider than
a 400-pixel window or, laid out for print, than an A4 or Letter sheet inside its margins.
Screenshots of the page at 400 and 1024 pixels, and the page printed on A4 and on Letter (PDF),
are kept in GALLERY.
Exit code 0 when every check passed, 1 when one failed (each failure said on standard error), 77
(skipped) when chromium or chromium-driver is not installed, unless CI=true.
"""

import base64
import collections
import json
import os
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
ROUND_SIZE, NAME_SIZE = 191, 35
NARROW, WIDE = 400, 1024
PLOTS = ("totals", "mix", "holes", "putts", "index")
# The sheets the page prints on (width and height in millimetres) and its side margins (@page).
PAPERS = (("a4", 210.0, 297.0), ("letter", 215.9, 279.4))
SIDE_MARGIN_MM = 12
SKIPPED = 77  # the exit code CTest takes for a skipped test


class WebDriver:
    """A WebDriver session with chromedriver on a local port: just the calls this check needs."""

    def __init__(self, profile):
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            self.port = s.getsockname()[1]
        self.driver = subprocess.Popen([CHROMEDRIVER, f"--port={self.port}"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = f"http://127.0.0.1:{self.port}"
        for _ in range(200):  # chromedriver takes a moment to listen
            try:
                self.call("GET", "/status")
                break
            except (urllib.error.URLError, ConnectionError):
                time.sleep(0.05)
        args = ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu", "--no-first-run",
                "--no-default-browser-check", "--disable-background-networking", "--disable-sync",
                "--disable-component-update", "--disable-extensions", "--disable-default-apps",
                "--hide-scrollbars", "--host-resolver-rules=MAP * ~NOTFOUND", f"--user-data-dir={profile}",
                f"--window-size={WIDE},800"]
        caps = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {"binary": CHROMIUM, "args": args,
                                   "perfLoggingPrefs": {"enableNetwork": True, "enablePage": False}},
            "goog:loggingPrefs": {"browser": "ALL", "performance": "ALL"}}}}
        self.session = self.call("POST", "/session", caps)["sessionId"]

    def call(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=120) as reply:
            return json.loads(reply.read())["value"]

    def session_call(self, method, path, body=None):
        return self.call(method, f"/session/{self.session}{path}", body)

    def open(self, url):
        self.session_call("POST", "/url", {"url": url})

    def run(self, script, *args):
        return self.session_call("POST", "/execute/sync", {"script": script, "args": list(args)})

    def log(self, kind):
        return self.session_call("POST", "/se/log", {"type": kind})

    def cdp(self, command, params):
        return self.session_call("POST", "/goog/cdp/execute", {"cmd": command, "params": params})

    def viewport(self, width, height):
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def screenshot(self, path, width):
        """The whole page in a window `width` pixels wide and as high as the page."""
        height = self.run("return document.documentElement.scrollHeight;")
        self.viewport(width, height)
        shot = self.cdp("Page.captureScreenshot", {"format": "png"})
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))

    def close(self):
        try:
            self.session_call("DELETE", "")
        finally:
            self.driver.terminate()
            self.driver.wait(timeout=30)


def golfer_with_most_rounds(folder):
    """The name field (as text) that most rounds of ROUNDS.DA2 in folder carry."""
    with open(os.path.join(folder, "ROUNDS.DA2"), "rb") as f:
        data = f.read()
    names = collections.Counter(data[i:i + NAME_SIZE].split(b"\0")[0]
                                for i in range(0, len(data) - ROUND_SIZE + 1, ROUND_SIZE))
    return names.most_common(1)[0][0].decode("cp437")


def requests_made(driver, url):
    """Every URL that the page at url, or its opening, asked for since the log was last read (the
    performance log's requests; the browser's own pages, such as the new tab, are not the page's)."""
    urls = []
    for entry in driver.log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent" and message["params"].get("documentURL") == url:
            urls.append(message["params"]["request"]["url"])
    return urls


# The checks made inside the page: each chart's laid-out size, the width the page takes, and the
# resources it loaded (the page's own file is a navigation, not a resource).
LAYOUT = """
return {
  charts: Array.from(document.querySelectorAll('svg')).map(s => {
    const r = s.getBoundingClientRect();
    return {label: s.getAttribute('aria-labelledby'), width: r.width, height: r.height};
  }),
  scroll_width: document.documentElement.scrollWidth,
  client_width: document.documentElement.clientWidth,
  inner_width: window.innerWidth,
  beyond: Array.from(document.querySelectorAll('body *'))
    .filter(e => e.getBoundingClientRect().right > document.documentElement.clientWidth + 0.5)
    .map(e => e.tagName + ' "' + e.textContent.slice(0, 40) + '"'),
  resources: performance.getEntriesByType('resource').map(e => e.name)
};
"""


def check_page(driver, url, failures, name, narrow_shot=None, wide_shot=None, fits_narrow=True):
    """Opens url and adds what is wrong with it to failures; keeps the screenshots when asked.
    fits_narrow: the page must fit a 400-pixel window (a chart alone keeps its own size)."""
    driver.log("browser")  # empty both logs: only this page's entries count
    driver.log("performance")
    driver.viewport(WIDE, 800)
    driver.open(url)
    for entry in driver.log("browser"):
        if entry["level"] == "SEVERE":
            failures.append(f"{name}: console error: {entry['message']}")
    requests = requests_made(driver, url)
    if url not in requests:
        failures.append(f"{name}: the performance log holds no request of the page itself")
    for request in requests:
        if request != url:
            failures.append(f"{name}: requested {request}")
    wide = driver.run(LAYOUT)
    if wide_shot:
        driver.screenshot(wide_shot, WIDE)
    driver.viewport(NARROW, 800)
    narrow = driver.run(LAYOUT)
    if narrow["inner_width"] != NARROW:
        failures.append(f"{name}: the window is {narrow['inner_width']} pixels wide, not {NARROW}")
    if fits_narrow and narrow["scroll_width"] > min(NARROW, narrow["client_width"]):
        failures.append(f"{name}: {narrow['scroll_width']} pixels wide in a {NARROW}-pixel window")
    if fits_narrow:
        failures.extend(f"{name}: {e} reaches beyond a {NARROW}-pixel window" for e in narrow["beyond"])
    for layout in (wide, narrow):
        if not layout["charts"]:
            failures.append(f"{name}: no chart")
        for chart in layout["charts"]:
            if chart["width"] <= 0 or chart["height"] <= 0:
                failures.append(f"{name}: chart {chart['label']} laid out {chart['width']} x "
                                f"{chart['height']} at {layout['inner_width']} pixels")
        for resource in layout["resources"]:
            failures.append(f"{name}: loaded {resource}")
    if narrow_shot:
        driver.screenshot(narrow_shot, NARROW)


def check_print(driver, failures, gallery):
    """Lays the open page out for print on each paper: nothing may be wider than the sheet's
    width inside its margins. Keeps the page printed on each as a PDF in gallery."""
    for paper, width_mm, height_mm in PAPERS:
        width = int((width_mm - 2 * SIDE_MARGIN_MM) / 25.4 * 96)  # CSS pixels, 96 an inch
        driver.cdp("Emulation.setEmulatedMedia", {"media": "print"})
        driver.viewport(width, 1000)
        layout = driver.run(LAYOUT)
        if layout["scroll_width"] > min(width, layout["client_width"]) or layout["beyond"]:
            failures.append(f"report: printed on {paper}, {layout['scroll_width']} pixels wide where {width} fit; "
                            f"beyond: {layout['beyond'][:5]}")
        pdf = driver.cdp("Page.printToPDF", {"paperWidth": width_mm / 25.4, "paperHeight": height_mm / 25.4,
                                             "printBackground": True})
        with open(os.path.join(gallery, f"report-{paper}.pdf"), "wb") as f:
            f.write(base64.b64decode(pdf["data"]))
    driver.cdp("Emulation.setEmulatedMedia", {"media": ""})


def make_outputs(tevora, make_sample, work):
    """The sample folder in work/data, its report and its plots in work; returns the file names."""
    data = os.path.join(work, "data")
    subprocess.run([sys.executable, make_sample, data], check=True)
    golfer = golfer_with_most_rounds(data)
    report = os.path.join(work, "report.html")
    subprocess.run([tevora, "-C", data, "report", golfer, "-o", report], check=True)
    plots = []
    for kind in PLOTS:
        plots.append(os.path.join(work, f"{kind}.svg"))
        subprocess.run([tevora, "-C", data, "plot", kind, golfer, "-o", plots[-1]], check=True)
    return report, plots


def main(argv):
    if len(argv) != 4:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    tevora, make_sample, gallery = argv[1:]
    missing = [p for p in (CHROMIUM, CHROMEDRIVER) if not os.access(p, os.X_OK)]
    if missing:  # skipped where the test packages are not installed; never on CI
        print(f"{', '.join(missing)} missing (make test installs chromium and chromium-driver)", file=sys.stderr)
        return 1 if os.environ.get("CI") == "true" else SKIPPED
    os.makedirs(gallery, exist_ok=True)
    failures = []
    with tempfile.TemporaryDirectory() as work:
        report, plots = make_outputs(tevora, make_sample, work)
        driver = WebDriver(os.path.join(work, "profile"))
        try:
            check_page(driver, "file://" + report, failures, "report",
                       os.path.join(gallery, "report-400.png"), os.path.join(gallery, "report-1024.png"))
            check_print(driver, failures, gallery)
            for plot in plots:
                check_page(driver, "file://" + plot, failures, os.path.basename(plot), fits_narrow=False)
        finally:
            driver.close()
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
