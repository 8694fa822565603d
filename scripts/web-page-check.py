#!/usr/bin/env python3
"""Checks the browser page in headless Chromium, driven over the DevTools protocol (a stdlib websocket client).

Serves the built page from 127.0.0.1, then: the first frame matches native `quillo --gles --screenshot` of the
same scene within a tolerance; play starts by a click and, after a reload, by a key; a run's save is still there
after the reload; a second tab shows the one-tab message and never starts the game; no console error anywhere.
Prints the page's figures (first frame, frames per second, median frame callback, download sizes)."""
import argparse
import base64
import gzip
import http.client
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import pngio  # noqa: E402  (the docs scripts' PNG reader, beside this script)

ROOT = Path(__file__).resolve().parent.parent
OTHER_TAB = "the game is open in another tab"
PLAY_AT = (0.5, 650 / 960)  # the menu's play button, as a share of the canvas


class Failure(Exception):
    pass


# ---- PNG ----------------------------------------------------------------------------------------------------

def read_png(data):
    """RGB pixels of an 8-bit RGB or RGBA PNG, as (width, height, bytes)."""
    try:
        width, height, rows = pngio.decode_png(data)
    except ValueError as error:
        raise Failure(str(error)) from error
    return width, height, b"".join(rows)


def compare(first, second):
    """PSNR in dB and the share of pixels off by more than 2% in any channel."""
    (w1, h1, a), (w2, h2, b) = first, second
    if (w1, h1) != (w2, h2):
        raise Failure(f"the pictures differ in size: {w1}x{h1} and {w2}x{h2}")
    squared, off = 0, 0
    for i in range(0, len(a), 3):
        d = (abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2]))
        squared += d[0] * d[0] + d[1] * d[1] + d[2] * d[2]
        if max(d) > 5:
            off += 1
    mse = squared / len(a)
    psnr = float("inf") if mse == 0 else 10 * __import__("math").log10(255 * 255 / mse)
    return psnr, off / (w1 * h1)


# ---- DevTools over a websocket ------------------------------------------------------------------------------

class DevTools:
    """One page target's DevTools session: commands answered in order, events kept for the checks."""

    def __init__(self, url):
        host, rest = url[len("ws://"):].split("/", 1)
        name, port = host.split(":")
        self.sock = socket.create_connection((name, int(port)), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET /{rest} HTTP/1.1\r\nHost: {host}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                           f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n").encode())
        reply = b""
        while b"\r\n\r\n" not in reply:
            reply += self.sock.recv(4096)
        head, self.buffer = reply.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise Failure("DevTools refused the websocket: " + head.decode(errors="replace"))
        self.next_id = 0
        self.events = []

    def _send(self, text):
        data = text.encode()
        header = bytearray([0x81])
        if len(data) < 126:
            header.append(0x80 | len(data))
        elif len(data) < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(data))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(data))
        mask = os.urandom(4)
        self.sock.sendall(bytes(header) + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def _need(self, count):
        while len(self.buffer) < count:
            chunk = self.sock.recv(1 << 20)
            if not chunk:
                raise Failure("DevTools closed the connection")
            self.buffer += chunk

    def _receive(self):
        message = b""
        while True:
            self._need(2)
            first, second = self.buffer[0], self.buffer[1]
            length, offset = second & 0x7F, 2
            if length == 126:
                self._need(4)
                length, offset = struct.unpack(">H", self.buffer[2:4])[0], 4
            elif length == 127:
                self._need(10)
                length, offset = struct.unpack(">Q", self.buffer[2:10])[0], 10
            self._need(offset + length)
            payload, self.buffer = self.buffer[offset:offset + length], self.buffer[offset + length:]
            if first & 0x0F == 8:
                raise Failure("DevTools closed the websocket")
            if first & 0x0F in (0, 1, 2):
                message += payload
                if first & 0x80:
                    return json.loads(message)

    def call(self, method, **params):
        self.next_id += 1
        self._send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = self._receive()
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure(f"page script failed: {expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds, what):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                value = self.evaluate(expression)
            except Failure:  # the page is not there yet
                value = None
            if value:
                return value
            time.sleep(0.05)
        raise Failure(f"timed out after {seconds} s waiting for {what}")

    def errors(self):
        found = []
        for event in self.events:
            method, params = event.get("method"), event.get("params", {})
            if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
                found.append(" ".join(str(arg.get("value", arg.get("description", ""))) for arg in params["args"]))
            elif method == "Runtime.exceptionThrown":
                details = params.get("exceptionDetails", {})
                found.append(details.get("exception", {}).get("description", details.get("text", "exception")))
            elif method == "Log.entryAdded" and params.get("entry", {}).get("level") == "error":
                entry = params["entry"]
                found.append(f"{entry.get('text')} ({entry.get('url', '')})")
        return found

    def close(self):
        self.sock.close()


# ---- the browser and the server -----------------------------------------------------------------------------

def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def devtools_http(port, method, path):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    connection.request(method, path)
    return json.loads(connection.getresponse().read())


def start_chromium(chromium, profile, width, height):
    flags = ["--headless=new", "--remote-debugging-port=0", f"--user-data-dir={profile}", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--no-default-browser-check", "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--ignore-gpu-blocklist", f"--window-size={width},{height}",
             "--disable-renderer-backgrounding", "--disable-background-timer-throttling",
             "--disable-backgrounding-occluded-windows"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    process = subprocess.Popen([chromium, *flags, "about:blank"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    port_file = Path(profile) / "DevToolsActivePort"
    end = time.monotonic() + 30
    while not port_file.exists() or not port_file.read_text().strip():
        if process.poll() is not None or time.monotonic() > end:
            raise Failure("chromium did not start: " + process.stderr.read().decode(errors="replace")[-2000:])
        time.sleep(0.05)
    return process, int(port_file.read_text().split()[0])


def open_tab(port, url, width, height):
    target = devtools_http(port, "PUT", "/json/new?about:blank")
    tab = DevTools(target["webSocketDebuggerUrl"])
    tab.target = target["id"]
    for domain in ("Runtime", "Log", "Page"):
        tab.call(f"{domain}.enable")
    tab.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1, mobile=False)
    tab.call("Page.navigate", url=url)
    return tab


def click(tab, x, y):
    for kind in ("mousePressed", "mouseReleased"):
        tab.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)


def press(tab, key, code, keycode):
    for kind in ("keyDown", "keyUp"):
        tab.call("Input.dispatchKeyEvent", type=kind, key=key, code=code, windowsVirtualKeyCode=keycode)


def screenshot(tab):
    return base64.b64decode(tab.call("Page.captureScreenshot", format="png")["data"])


def frames(tab):
    return tab.evaluate("(Module.quilloFrameTimes || []).length")


def median(values):
    ordered = sorted(values)
    return ordered[len(ordered) // 2] if ordered else 0.0


# ---- the check ----------------------------------------------------------------------------------------------

def native_screenshot(quillo, path, width, height, frames_count):
    with tempfile.TemporaryDirectory() as data:
        env = dict(os.environ, SDL_VIDEODRIVER=os.environ.get("SDL_VIDEODRIVER", "offscreen"))
        subprocess.run([quillo, "--gles", "--screenshot", str(path), "--frames", str(frames_count), "--size",
                        f"{width}x{height}", "--data-dir", data, "--seed", "7"], check=True, env=env,
                       stdout=subprocess.DEVNULL)
    return read_png(path.read_bytes())


def sizes(page_dir):
    total, zipped, wasm = 0, 0, (0, 0)
    for path in sorted(page_dir.iterdir()):
        if path.is_file():
            raw = path.read_bytes()
            packed = len(gzip.compress(raw, 9))
            total, zipped = total + len(raw), zipped + packed
            if path.suffix == ".wasm":
                wasm = (len(raw), packed)
    return total, zipped, wasm


def check(args):
    page_dir = Path(args.page_dir).resolve()
    if not (page_dir / "quillo.html").exists():
        raise Failure(f"no page at {page_dir}/quillo.html (make web builds it)")
    width, height = args.width, args.height
    work = Path(tempfile.mkdtemp(prefix="quillo-page-"))
    server = chrome = None
    tabs = []
    try:
        port = free_port()
        server = subprocess.Popen([sys.executable, "-m", "http.server", str(port), "--bind", "127.0.0.1",
                                   "--directory", str(page_dir)], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        end = time.monotonic() + 10
        while True:
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                break
            except OSError:
                if time.monotonic() > end:
                    raise Failure("the static server did not start")
                time.sleep(0.05)
        chrome, devtools = start_chromium(args.chromium, work / "profile", width, height)
        url = f"http://127.0.0.1:{port}/quillo.html?args=--seed%207"

        # The first frame, and the menu compared with the native picture of the same scene.
        tab = open_tab(devtools, url, width, height)
        tabs.append(tab)
        first = tab.wait_for("Module.quilloFirstFrame", 60, "the first frame")
        tab.wait_for(f"(Module.quilloFrameTimes || []).length >= {args.frames}", 60, f"{args.frames} frames")
        page = read_png(screenshot(tab))
        (work / "page.png").write_bytes(screenshot(tab))
        native = native_screenshot(args.quillo, work / "native.png", width, height, args.frames)
        psnr, off = compare(page, native)
        print(f"menu against native --gles: PSNR {psnr:.1f} dB, {100 * off:.2f}% of pixels off by more than 2%")
        if psnr < args.min_psnr or off > args.max_off:
            shutil.copy(work / "page.png", args.keep_failed / "page.png") if args.keep_failed else None
            raise Failure(f"the page's menu is not the native one (PSNR {psnr:.1f} dB, {100 * off:.2f}% off; "
                          f"wanted at least {args.min_psnr} dB and at most {100 * args.max_off:.1f}%)")

        # Play by a click: the run's picture replaces the menu. A run without input ends against a wall, and
        # its end is saved.
        canvas = tab.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                              " return [r.left, r.top, r.width, r.height]; })()")
        click(tab, canvas[0] + canvas[2] * PLAY_AT[0], canvas[1] + canvas[3] * PLAY_AT[1])
        time.sleep(1.0)
        _, off_run = compare(read_png(screenshot(tab)), page)
        if off_run < 0.2:
            raise Failure(f"a click on play did not start a run ({100 * off_run:.1f}% of the picture changed)")
        # The click was the gesture that lets the sound start; the mixer feeds the page's audio node.
        state = tab.wait_for("Module.quilloAudio && Module.quilloAudio.context.state === 'running' &&"
                             " Module.quilloAudio.context.state", 10, "Web Audio to run after the click")
        if state != "running":
            raise Failure(f"Web Audio is {state!r} after the click")
        start = time.monotonic()
        count = frames(tab)
        time.sleep(args.measure_seconds)
        elapsed, count = time.monotonic() - start, frames(tab) - count
        times = tab.evaluate(f"Module.quilloFrameTimes.slice(-{max(1, count)})")
        fps, callback = count / elapsed, median(times)
        data = "/quillo/data/quillo/data.dat"
        saved = tab.wait_for(f"Module.quilloSyncs > 0 && FS.analyzePath('{data}').exists && "
                             f"FS.readFile('{data}', {{encoding: 'utf8'}})", 90, "the run's save to be synced")
        (ROOT / "docs").mkdir(exist_ok=True)
        if args.screenshot_out:
            Path(args.screenshot_out).write_bytes((work / "page.png").read_bytes())

        # Reloaded, the page reads the same save back from IndexedDB; a key starts the next run. Analytics stay
        # in memory: what the last page wrote is not read back.
        analytics = "(() => { const p = '/quillo/data/quillo/analytics.jsonl';" \
                    " return FS.analyzePath(p).exists ? FS.stat(p).size : 0; })()"
        written = tab.evaluate(analytics)
        tab.call("Page.reload")
        tab.wait_for("typeof Module !== 'undefined' && Module.quilloFirstFrame", 60, "the first frame after reload")
        tab.wait_for(f"(Module.quilloFrameTimes || []).length >= {args.frames}", 60, "frames after reload")
        back = tab.evaluate(f"FS.analyzePath('{data}').exists && FS.readFile('{data}', {{encoding: 'utf8'}})")
        if back != saved:
            raise Failure("the save was not found after the reload")
        if written > 0 and tab.evaluate(analytics) >= written:
            raise Failure("the analytics file was kept in IndexedDB")
        menu = read_png(screenshot(tab))
        press(tab, " ", "Space", 32)
        time.sleep(1.0)
        _, off_key = compare(read_png(screenshot(tab)), menu)
        if off_key < 0.2:
            raise Failure(f"the space key did not start a run ({100 * off_key:.1f}% of the picture changed)")

        # A lost WebGL context pauses the run; once it is back the game draws again with new GPU objects, and the
        # save is untouched.
        before_loss = frames(tab)
        kept = tab.evaluate(f"FS.readFile('{data}', {{encoding: 'utf8'}})")
        tab.evaluate("(() => { const gl = document.getElementById('canvas').getContext('webgl2');"
                     " Module.quilloLoseContext = gl.getExtension('WEBGL_lose_context');"
                     " Module.quilloLoseContext.loseContext(); })()")
        time.sleep(0.5)
        tab.evaluate("Module.quilloLoseContext.restoreContext()")
        tab.wait_for(f"Module.quilloFrameTimes.length > {before_loss + 30}", 30, "frames after the context came back")
        time.sleep(0.5)
        restored = read_png(screenshot(tab))
        if len(set(restored[2][i:i + 3] for i in range(0, len(restored[2]), 3 * 97))) < 20:
            raise Failure("nothing is drawn after the WebGL context came back")
        if tab.evaluate(f"FS.readFile('{data}', {{encoding: 'utf8'}})") != kept:
            raise Failure("the save changed while the WebGL context was lost (the run should be paused)")

        # A second tab of the same page waits for the first one instead of writing over its save.
        second = open_tab(devtools, url, width, height)
        tabs.append(second)
        message = second.wait_for("(() => { const m = document.getElementById('quillo-message');"
                                  " return m && !m.hidden && m.textContent; })()", 30, "the second tab's message")
        if message != OTHER_TAB:
            raise Failure(f"the second tab says {message!r}")
        time.sleep(1.0)
        if second.evaluate("!!Module.quilloFirstFrame"):
            raise Failure("the second tab started the game")

        # A damaged save in IndexedDB is set aside at the next start, which starts afresh; a touch plays. The
        # second tab goes first: it waits for the lock and would take the game over at the reload.
        second.evaluate("1")
        connection = http.client.HTTPConnection("127.0.0.1", devtools, timeout=30)
        connection.request("GET", f"/json/close/{second.target}")
        connection.getresponse().read()
        tabs.remove(second)
        errors = second.errors()
        second.close()
        tab.evaluate(f"FS.writeFile('{data}', 'not a save'); Module.quilloSync(); Module.quilloSyncs")
        tab.wait_for("!Module.quilloSyncing()", 10, "the damaged save to be synced")
        tab.call("Page.reload")
        tab.wait_for(f"typeof Module !== 'undefined' && (Module.quilloFrameTimes || []).length >= {args.frames}", 60,
                     "frames after the damaged save")
        aside = tab.evaluate("FS.readdir('/quillo/data/quillo').filter((name) => name.startsWith('data.dat.broken-'))")
        if not aside:
            raise Failure("the damaged save was not set aside")
        tab.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        menu = read_png(screenshot(tab))
        point = {"x": canvas[0] + canvas[2] * PLAY_AT[0], "y": canvas[1] + canvas[3] * PLAY_AT[1], "id": 1}
        tab.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        tab.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        time.sleep(1.0)
        _, off_touch = compare(read_png(screenshot(tab)), menu)
        if off_touch < 0.2:
            raise Failure(f"a touch on play did not start a run ({100 * off_touch:.1f}% of the picture changed)")

        for each in tabs:
            each.evaluate("1")
        errors += [error for each in tabs for error in each.errors()]
        if errors:
            raise Failure("console errors:\n  " + "\n  ".join(errors[:20]))
        total, zipped, (wasm, wasm_zipped) = sizes(page_dir)
        print(f"first frame {first:.0f} ms after navigation start; {fps:.1f} frames/s at {width}x{height}, median "
              f"frame callback {callback:.2f} ms over {count} frames")
        print(f"downloads {total / 1024:.0f} KB ({zipped / 1024:.0f} KB gzipped); .wasm {wasm / 1024:.0f} KB "
              f"({wasm_zipped / 1024:.0f} KB gzipped)")
        print("page check passed")
    finally:
        for each in tabs:
            each.close()
        for process in (chrome, server):
            if process is not None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page-dir", default=str(ROOT / "build-wasm" / "web"))
    parser.add_argument("--quillo", default=str(ROOT / "build" / "quillo"), help="the native game")
    parser.add_argument("--chromium", default=shutil.which("chromium") or "/usr/bin/chromium")
    parser.add_argument("--width", type=int, default=540)
    parser.add_argument("--height", type=int, default=960)
    parser.add_argument("--frames", type=int, default=30, help="frames drawn before the menu is compared")
    parser.add_argument("--min-psnr", type=float, default=20.0)
    parser.add_argument("--max-off", type=float, default=0.10)
    parser.add_argument("--measure-seconds", type=float, default=5.0)
    parser.add_argument("--screenshot-out", help="where to keep the page's menu picture (docs/web-page.png)")
    parser.add_argument("--keep-failed", type=Path)
    args = parser.parse_args()
    try:
        check(args)
    except (Failure, subprocess.CalledProcessError) as error:
        print(f"page check failed: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
