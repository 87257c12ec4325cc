// The page in headless Chromium, used as a person would: the intro button,
// the scroll bars, a typed angle and a refused one, the tick box, the end
// button, the keyboard alone, links, saving; and its picture against the
// desktop's `tellura render` at the same size.
//
//   TELLURA=build/src/app/tellura SITE=build-web/site node --test web/test/page.test.js
"use strict";
const nodeTest = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { spawn, execFileSync } = require("node:child_process");
const { chromium } = require("playwright-core");

const TELLURA = process.env.TELLURA;
const SITE = path.resolve(process.env.SITE || "build-web/site");
const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
if (!TELLURA) throw new Error("set TELLURA to the desktop program");

let server, base, browser, work;
// The browser contexts the running test opened and has not closed yet.
const live = new Set();

// Every test runs once: time on the page is Playwright's clock wherever it
// matters, and a test waits on a state the page shows, never on a delay.
// The contexts a failed test leaves open are closed before the next one.
function test(name, fn) {
  nodeTest(name, async (t) => {
    try {
      return await fn(t);
    } finally {
      for (const context of live) await context.close().catch(() => {});
      live.clear();
    }
  });
}
test.before = nodeTest.before;
test.after = nodeTest.after;

// Chromium as root in a container: no sandbox, no GPU, nothing fetched.
const CHROMIUM_ARGS = [
  "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--font-render-hinting=none",
];

test.before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), "tellura-page-"));
  server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", SITE, "0"], {
    stdio: ["ignore", "pipe", "ignore"],
  });
  base = await new Promise((resolve, reject) => {
    let seen = "";
    server.stdout.on("data", (d) => {
      seen += d;
      const m = /port (\d+)/.exec(seen);
      if (m) resolve(`http://127.0.0.1:${m[1]}/`);
    });
    server.on("exit", () => reject(new Error("the web server did not start")));
  });
  browser = await chromium.launch({
    executablePath: CHROMIUM,
    // Headless; Playwright gives every launch a new, empty profile folder.
    args: CHROMIUM_ARGS,
  });
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  if (work) fs.rmSync(work, { recursive: true, force: true });
});

async function open(hash = "", options = {}) {
  const context = await browser.newContext({
    viewport: options.viewport || { width: 1280, height: 800 },
    deviceScaleFactor: options.ratio || 1,
    acceptDownloads: true,
    // The offline copy would answer in place of the routes some tests set.
    serviceWorkers: options.serviceWorkers || "block",
  });
  live.add(context);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  // Nothing may be fetched from anywhere but the page's own server.
  const foreign = [];
  page.on("request", (r) => { if (!r.url().startsWith(base) && !r.url().startsWith("data:") && !r.url().startsWith("blob:")) foreign.push(r.url()); });
  if (options.before) await options.before(page);
  await page.goto(base + (options.query || "") + hash);
  await page.waitForSelector('body[data-ready="true"]');
  page.check = () => {
    assert.deepEqual(errors, [], "errors on the page");
    assert.deepEqual(foreign, [], "requests to elsewhere");
  };
  page.done = async () => { page.check(); live.delete(context); await context.close(); };
  return page;
}

const text = (page, selector) => page.locator(selector).textContent();
const hash = (page) => page.evaluate(() => decodeURIComponent(location.hash));
const visible = (page, selector) => page.locator(selector).isVisible();
const focused = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);
// A fingerprint of the canvas pixels, to tell whether the picture changed.
const pixels = (page) => page.evaluate(() => {
  const c = document.getElementById("pictura");
  const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
  let h = 0;
  for (let i = 0; i < d.length; i += 4) h = (h * 31 + d[i] * 7 + d[i + 1] * 3 + d[i + 2]) | 0;
  return h;
});

test("the intro button opens the simulation with the design values", async () => {
  const page = await open();
  assert.equal(await visible(page, "#view-intro"), true);
  assert.match(await text(page, "#intro-explanation"), /^In this Software are presented the Wave fronts/);
  assert.equal(await text(page, "#intro-start"), "To see the answer  press the button");
  assert.equal(await focused(page), "intro-start");
  await page.click("#intro-start");
  assert.equal(await visible(page, "#view-simulation"), true);
  assert.equal(await text(page, "#label2"), "coefficient for change of speed=0.25");
  assert.equal(await text(page, "#label1"), "Scale\u03A7 1");
  assert.equal(await text(page, "#xana"), "GIVE A NEW VALUE FOR ANGLE");
  assert.equal(await text(page, "#end"), "END");
  assert.equal(await hash(page), "#simulation?coefficient=25&scale=20");
  await page.done();
});

test("a coefficient step reruns, the scale steps redraw with the Greek prefix", async () => {
  const page = await open("#simulation");
  const first = await pixels(page);
  await page.focus("#kymatosyn");
  await page.keyboard.press("ArrowDown");
  assert.equal(await text(page, "#label2"), "coefficient for change of speed=0.26");
  assert.equal(await hash(page), "#simulation?coefficient=26&scale=20");
  assert.notEqual(await pixels(page), first);
  await page.keyboard.press("PageUp");
  assert.equal(await text(page, "#label2"), "coefficient for change of speed=0.16");
  await page.keyboard.press("Home");
  assert.equal(await text(page, "#label2"), "coefficient for change of speed=-0.10");

  await page.focus("#apomakrinsi");
  await page.keyboard.press("ArrowRight");
  assert.equal(await text(page, "#label1"), "\u03BA\u03BB\u03AF\u03BC\u03B1\u03BA\u03B1 \u03A7 1");
  await page.keyboard.press("PageDown");
  assert.equal(await text(page, "#label1"), "\u03BA\u03BB\u03AF\u03BC\u03B1\u03BA\u03B1 \u03A7 2");
  assert.equal(await hash(page), "#simulation?coefficient=-10&scale=31");
  // A coefficient change leaves the scale label alone.
  await page.focus("#kymatosyn");
  await page.keyboard.press("End");
  assert.equal(await text(page, "#label1"), "\u03BA\u03BB\u03AF\u03BC\u03B1\u03BA\u03B1 \u03A7 2");
  await page.done();
});

test("a typed angle draws a ray; an answer that is not a number is refused and draws nothing", async () => {
  const page = await open("#simulation");
  await page.click("#xana");
  assert.equal(await visible(page, "#angle-dialog"), true);
  assert.equal(await text(page, "#angle-prompt"), "Give Inclination Angle");
  assert.equal(await page.inputValue("#angle-input"), "-30");
  await page.fill("#angle-input", "12.5");
  await page.keyboard.press("Enter");
  assert.equal(await visible(page, "#angle-dialog"), false);
  assert.equal(await hash(page), "#simulation?coefficient=25&scale=20&angle=12.5");
  assert.match(await page.getAttribute("#pictura", "aria-label"), /last ray at 13 degrees/);

  const before = await pixels(page);
  await page.click("#xana");
  await page.fill("#angle-input", "abc");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#message-dialog[open]");
  assert.equal(await text(page, "#message-text"),
    "\u201Cabc\u201D is not an angle. Type an angle in degrees as a number, such as -30 or 12.5. Nothing was drawn.");
  await page.keyboard.press("Enter");
  assert.equal(await visible(page, "#message-dialog"), false);
  assert.equal(await pixels(page), before);
  assert.equal(await hash(page), "#simulation?coefficient=25&scale=20&angle=12.5");

  // Cancelling changes nothing either; the empty answer has its own message.
  await page.click("#xana");
  await page.keyboard.press("Escape");
  assert.equal(await visible(page, "#angle-dialog"), false);
  await page.click("#xana");
  await page.fill("#angle-input", "   ");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#message-dialog[open]");
  assert.equal(await text(page, "#message-text"), "The answer is empty. Type an angle in degrees, such as -30 or 12.5.");
  await page.keyboard.press("Escape");
  assert.equal(await pixels(page), before);
  await page.done();
});

test("the tick box draws the exact fronts and shows the readout", async () => {
  const page = await open("#simulation?angle=20");
  assert.equal(await visible(page, "#exact-readout"), false);
  const before = await pixels(page);
  await page.focus("#exact-fronts");
  await page.keyboard.press("Space");
  assert.equal(await visible(page, "#exact-readout"), true);
  const readout = await text(page, "#exact-readout");
  assert.match(readout, /^Exact ray at 20\.00\u00B0\np = cos a \/ c0 = 0\.0\d+\n/);
  assert.match(readout, /meets the ground at x = /);
  assert.notEqual(await pixels(page), before);
  await page.done();
});

test("keyboard only: the desktop's focus order, the angle and END", async () => {
  const page = await open();
  await page.keyboard.press("Enter"); // the intro's button has the focus
  assert.equal(await visible(page, "#view-simulation"), true);
  await page.focus("#pictura");
  const order = [];
  for (let k = 0; k < 7; ++k) {
    order.push(await focused(page));
    await page.keyboard.press("Tab");
  }
  assert.deepEqual(order, ["pictura", "xana", "apomakrinsi", "end", "kymatosyn", "exact-fronts", "explore-button"]);
  // Every control that takes the focus has a name and shows the focus.
  for (const id of ["pictura", "xana", "apomakrinsi", "end", "kymatosyn", "exact-fronts"]) {
    const named = await page.evaluate((id) => {
      const el = document.getElementById(id);
      return el.getAttribute("aria-label") || el.textContent.trim() || (el.labels && el.labels[0] && el.labels[0].textContent.trim());
    }, id);
    assert.ok(named, id + " has no accessible name");
  }
  await page.focus("#xana");
  const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  await page.keyboard.press("Enter");
  await page.keyboard.type("45");
  await page.keyboard.press("Enter");
  // The dialog closes, and its answer is taken, in a task of its own.
  await page.waitForFunction(() => location.hash.includes("angle="), null, { timeout: 5000 });
  assert.equal(await hash(page), "#simulation?coefficient=25&scale=20&angle=45");
  assert.equal(await focused(page), "xana");
  assert.notEqual(outline, "none");
  await page.focus("#end");
  await page.keyboard.press("Enter");
  assert.equal(await visible(page, "#view-intro"), true);
  assert.equal(await focused(page), "intro-start");
  assert.equal(await hash(page), "");
  await page.done();
});

test("END and the intro button bring the simulation back with its design values", async () => {
  const page = await open("#simulation?coefficient=3&scale=60");
  await page.focus("#apomakrinsi");
  await page.keyboard.press("ArrowLeft");
  await page.click("#end");
  await page.click("#intro-start");
  assert.equal(await text(page, "#label2"), "coefficient for change of speed=0.25");
  assert.equal(await text(page, "#label1"), "Scale\u03A7 1");
  await page.done();
});

test("links: a lesson's state opens; bad values are ignored with a notice", async () => {
  const good = await open("#simulation?coefficient=-5&scale=40&angle=-30");
  assert.equal(await text(good, "#label2"), "coefficient for change of speed=-0.05");
  assert.equal(await text(good, "#label1"), "Scale\u03A7 2");
  assert.match(await good.getAttribute("#pictura", "aria-label"), /last ray at -30 degrees/);
  assert.equal(await visible(good, "#notice"), false);
  await good.done();

  const bad = await open("#simulation?coefficient=31&scale=abc&angle=twelve");
  assert.equal(await visible(bad, "#view-simulation"), true);
  assert.equal(await text(bad, "#label2"), "coefficient for change of speed=0.25");
  assert.equal(await text(bad, "#label1"), "Scale\u03A7 1");
  const notice = await text(bad, "#notice-text");
  assert.match(notice, /coefficient \u201C31\u201D was ignored: expected a whole number from -10 to 30/);
  assert.match(notice, /scale \u201Cabc\u201D was ignored/);
  assert.match(notice, /angle \u201Ctwelve\u201D was ignored/);
  assert.equal(await hash(bad), "#simulation?coefficient=25&scale=20");
  await bad.done();

  const unknown = await open("#nowhere?t=3");
  assert.equal(await visible(unknown, "#view-intro"), true);
  assert.match(await text(unknown, "#notice-text"), /does not have \(\u201Cnowhere\u201D\)/);
  await unknown.done();
});

test("links: the last value of a key counts; every other one and every unknown key gets a notice", async () => {
  for (const [link, kept, notices] of [
    ["#simulation?coefficient=5&coefficient=<b>x</b>", "coefficient for change of speed=0.25",
      [/coefficient \u201C5\u201D was ignored: the link gives it again later/,
        /coefficient \u201C<b>x<\/b>\u201D was ignored: expected a whole number/]],
    ["#simulation?coefficient=<b>x</b>&coefficient=5", "coefficient for change of speed=0.05",
      [/coefficient \u201C<b>x<\/b>\u201D was ignored: the link gives it again later/]],
    ["#simulation?coefficient=5&colour=red&colour=blue", "coefficient for change of speed=0.05",
      [/colour \u201Cred\u201D was ignored: this view has no such setting/, /colour \u201Cblue\u201D was ignored/]],
  ]) {
    const page = await open(link);
    assert.equal(await text(page, "#label2"), kept, link);
    const notice = await text(page, "#notice-text");
    for (const expected of notices) assert.match(notice, expected, link);
    // Shown as text: no element was made of the link.
    assert.equal(await page.locator("#notice-text b").count(), 0);
    await page.done();
  }
});

test("links: a value in a notice is cut at 40 characters", async () => {
  const long = "9".repeat(100000);
  const page = await open(`#simulation?scale=${long}`);
  const notice = await text(page, "#notice-text");
  assert.ok(notice.includes(`\u201C${"9".repeat(40)}\u2026\u201D`), notice.slice(0, 200));
  assert.ok(notice.length < 300, `${notice.length} characters`);
  await page.done();
});

test("?lang= takes a language of the page's own only: anything else is English with a notice", async () => {
  for (const [query, expected] of [
    ["?lang=__proto__", /lang \u201C__proto__\u201D was ignored: no such language/],
    ["?lang=constructor", /lang \u201Cconstructor\u201D was ignored: no such language/],
    ["?lang=toString", /lang \u201CtoString\u201D was ignored: no such language/],
    ["?lang=xx", /lang \u201Cxx\u201D was ignored: no such language/],
    ["?lang=el&lang=en", /lang \u201Cel\u201D was ignored: the link gives it again later/],
  ]) {
    const page = await open("#simulation", { query });
    assert.equal(await page.evaluate(() => document.documentElement.lang), "en", query);
    assert.equal(await text(page, "#end"), "END", query);
    assert.match(await text(page, "#notice-text"), expected, query);
    await page.done();
  }
});

// The Greek the build bundled into the page, made from the repository's .ts files.
function greekTable() {
  return JSON.parse(fs.readFileSync(path.join(SITE, "..", "gen", "translations.json"), "utf8")).el;
}
const mnemonicFree = (text) => text.replace(/&(.)/g, "$1");

test("the page follows the translation table, in Greek when asked", async () => {
  const greek = greekTable();
  const page = await open("#simulation?angle=-12.5", { query: "?lang=el" });
  assert.equal(await text(page, "#end"), greek.byContext["screens::Seismoi"].END);
  assert.equal(await text(page, "#xana"), greek.byContext["screens::Seismoi"]["GIVE A NEW VALUE FOR ANGLE"]);
  // Numbers with a decimal comma, and the picture's own words in Greek.
  assert.match(await text(page, "#label2"), /0,25$/);
  const angleLabel = greek.byContext["screens::Program"]["Angle= "];
  assert.notEqual(angleLabel, "Angle= ");
  const svg = await page.evaluate(() => telluraPage.picture.svg());
  assert.ok(svg.includes(`>${angleLabel}-13</text>`), "the angle's label in Greek, rounded as the desktop rounds it");
  assert.ok(!svg.includes(">Angle= "));
  assert.equal(await page.evaluate(() => document.documentElement.lang), "el");
  await page.done();
});

test("saving: a PNG of the canvas and an SVG with one path per run of lines", async () => {
  const page = await open("#simulation?angle=-30");
  const [png] = await Promise.all([page.waitForEvent("download"), page.click("#save-png")]);
  const pngBytes = fs.readFileSync(await png.path());
  assert.equal(pngBytes.subarray(1, 4).toString(), "PNG");
  assert.equal(png.suggestedFilename(), "tellura.png");
  const [svg] = await Promise.all([page.waitForEvent("download"), page.click("#save-svg")]);
  const svgText = fs.readFileSync(await svg.path(), "utf8");
  assert.match(svgText, /^<\?xml/);
  assert.match(svgText, /<text [^>]*>Angle= -30<\/text>/);
  const paths = (svgText.match(/<path /g) || []).length;
  assert.ok(paths > 10 && paths < 400, `${paths} paths`);
  await page.done();
});

test("a high-density screen gets a canvas of device pixels", async () => {
  const page = await open("#simulation", { ratio: 2 });
  const size = await page.evaluate(() => {
    const c = document.getElementById("pictura");
    return [c.width, c.height, c.getBoundingClientRect().width, c.getBoundingClientRect().height];
  });
  assert.equal(size[0], Math.round(size[2]) * 2);
  assert.equal(size[1], Math.round(size[3]) * 2);
  await page.done();
});

// --- the page as a whole --------------------------------------------------------

// What a view's layout must hold in a window, measured on the page: nothing
// spills out of the window or out of a box, no text under 14 px, no
// control under another element, no empty band across the view.
const layoutFaults = (page) => page.evaluate(() => {
  const faults = [];
  const view = [...document.querySelectorAll(".view")].find((v) => !v.hidden);
  const name = (el) => el.id ? "#" + el.id : el.tagName.toLowerCase() + (el.className ? "." + el.className : "");
  const shown = (el) => { const r = el.getBoundingClientRect(); return r.width > 0 && r.height > 0 && getComputedStyle(el).visibility !== "hidden"; };
  const root = document.documentElement;
  if (root.scrollWidth > innerWidth || root.scrollHeight > innerHeight) faults.push(`the page is ${root.scrollWidth}x${root.scrollHeight}`);
  const box = view.getBoundingClientRect();
  if (Math.abs(box.bottom - innerHeight) > 1) faults.push(`the view ends at ${box.bottom}`);
  for (const el of [view, ...view.querySelectorAll("*")]) {
    if (!shown(el) || el.closest(".visually-hidden")) continue;
    if (el.scrollHeight > el.clientHeight + 1 || el.scrollWidth > el.clientWidth + 1)
      if (getComputedStyle(el).overflow !== "visible" || el.tagName === "BUTTON") faults.push(`${name(el)} overflows`);
    const own = [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
    if (own && parseFloat(getComputedStyle(el).fontSize) < 14) faults.push(`${name(el)} has ${getComputedStyle(el).fontSize} text`);
    if (el.matches("button, input, select, canvas[tabindex]")) {
      const r = el.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      if (!hit || !(hit === el || el.contains(hit) || (hit.closest("label") && hit.closest("label").contains(el))))
        faults.push(`${name(el)} is covered by ${hit && name(hit)}`);
    }
  }
  // Rows of the view that nothing covers.
  const covered = new Uint8Array(Math.ceil(box.height));
  for (const el of view.querySelectorAll("*")) {
    if (!shown(el) || (el.children.length && !el.matches("canvas, svg, button, label, select, fieldset, #intro-stage"))) continue;
    const r = el.getBoundingClientRect();
    for (let y = Math.max(0, Math.floor(r.top - box.top)); y < Math.min(covered.length, Math.ceil(r.bottom - box.top)); ++y) covered[y] = 1;
  }
  let gap = 0;
  for (let y = 0, run = 0; y < covered.length; ++y) { run = covered[y] ? 0 : run + 1; gap = Math.max(gap, run); }
  if (gap > 24) faults.push(`an empty band of ${gap} px`);
  return faults;
});

const SIZES = [[1024, 768], [1366, 768], [1920, 1080]];
const LAB = "#lab?ground=5:30/8&source-depth=0&source-x=0&t=20";
const VIEWS = [["intro", ""], ["simulation", "#simulation?angle=-30"], ["explore", "#explore?t=20&angle=-30"], ["lab", LAB]];

test("every view fills the window at school screen sizes, in both languages, with a heading", async () => {
  const shots = process.env.SCREENSHOTS;
  for (const [width, height] of SIZES) {
    for (const query of ["", "?lang=el"]) {
      for (const [view, link] of VIEWS) {
        const page = await open(link, { viewport: { width, height }, query });
        const where = `${view} ${width}x${height} ${query || "en"}`;
        assert.equal(await visible(page, "#view-" + view), true, where);
        assert.ok((await text(page, "h1")).length > 10, where);
        assert.deepEqual(await layoutFaults(page), [], where);
        if (shots) await page.screenshot({ path: path.join(shots, `${view}-${width}x${height}${query ? "-el" : ""}.png`) });
        await page.done();
      }
    }
  }
});

// axe-core, run in the page on each view in each language: no serious or
// critical violation.
const AXE = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

test("accessibility: axe finds nothing serious on any view, in English and in Greek", async () => {
  for (const query of ["", "?lang=el"]) {
    for (const [view, link] of [...VIEWS, ["simulation", "#simulation?coefficient=99"]]) {
      const page = await open(link, { query });
      await page.addScriptTag({ content: AXE });
      const found = await page.evaluate(async () => {
        const result = await window.axe.run(document, { resultTypes: ["violations"] });
        return result.violations.filter((v) => v.impact === "serious" || v.impact === "critical")
          .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
      });
      assert.deepEqual(found, [], `${view} ${link} ${query || "en"}`);
      await page.done();
    }
  }
});

test("a notice is a bar above the view that covers nothing and goes when dismissed", async () => {
  const page = await open("#simulation?coefficient=99&colour=red", { viewport: { width: 1024, height: 768 } });
  assert.equal(await visible(page, "#notice"), true);
  const [notice, view] = await page.evaluate(() => ["notice", "view-simulation"].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()));
  assert.ok(notice.bottom <= view.top, `notice ${notice.bottom}, view ${view.top}`);
  assert.deepEqual(await layoutFaults(page), []);
  await page.click("#notice-dismiss");
  assert.equal(await visible(page, "#notice"), false);
  // The view takes the room back, and the drawing area follows it.
  await page.waitForFunction(() => document.getElementById("pictura").height ===
    Math.round(document.getElementById("pictura").getBoundingClientRect().height));
  assert.deepEqual(await layoutFaults(page), []);
  await page.done();
});

test("the language chooser opens the same view in the language chosen", async () => {
  const page = await open("#simulation?coefficient=12&scale=30");
  assert.equal(await page.inputValue("#language"), "en");
  assert.deepEqual(await page.locator("#language option").evaluateAll((os) => os.map((o) => o.value)), ["en", "el"]);
  await Promise.all([page.waitForURL(/lang=el/), page.selectOption("#language", "el")]);
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.evaluate(() => document.documentElement.lang), "el");
  assert.equal(await page.inputValue("#language"), "el");
  assert.equal(await hash(page), "#simulation?coefficient=12&scale=30");
  assert.notEqual(await text(page, "#end"), "END");
  await page.done();
});

test("offline: the service worker keeps the site, and the page opens without the server", async () => {
  const page = await open("#simulation", { serviceWorkers: "allow" });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.context().setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await text(page, "#label2"), "coefficient for change of speed=0.25");
  const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
  assert.equal(manifest.display, "standalone");
  assert.ok(manifest.icons.length > 0);
  await page.done();
});

test("from a file, without a server, the page works and registers nothing", async () => {
  const context = await browser.newContext();
  live.add(context);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto("file://" + path.join(SITE, "index.html") + "#simulation?coefficient=5");
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await text(page, "#label2"), "coefficient for change of speed=0.05");
  assert.deepEqual(errors, []);
  await context.close();
  live.delete(context);
});

// --- the time explorer ---------------------------------------------------------

const sceneShot = (page) => page.locator("#explore-scene").screenshot();
const explorerState = (page) => page.evaluate(() => {
  const ex = telluraPage.explorer.state;
  return { t: ex.t, playing: ex.playing, frame: ex.frame, draws: ex.draws, coefficient: ex.coefficient, degrees: ex.degrees };
});

test("explorer: a link opens it in that state, and the address follows the controls", async () => {
  const page = await open("#explore?coefficient=20&angle=-30&t=12");
  assert.equal(await visible(page, "#view-explore"), true);
  assert.equal(await visible(page, "#view-simulation"), false);
  assert.equal(await text(page, "#explore-time-label"), "t = 12.00");
  assert.equal(await page.inputValue("#explore-coefficient-number"), "0.20");
  assert.equal(await page.inputValue("#explore-angle"), "-30");
  assert.match(await text(page, "#explore-readout"), /^Time t = 12\.00\nRay tip at x = /);
  assert.equal(await visible(page, "#notice"), false);
  // A new coefficient keeps the time.
  await page.focus("#explore-coefficient");
  await page.keyboard.press("ArrowRight");
  assert.equal(await hash(page), "#explore?coefficient=21&angle=-30&t=12");
  assert.equal(await page.inputValue("#explore-coefficient-number"), "0.21");
  // A typed angle, and one refused with a message that changes nothing.
  await page.fill("#explore-angle", "12.5");
  await page.keyboard.press("Enter");
  assert.equal(await hash(page), "#explore?coefficient=21&angle=12.5&t=12");
  const before = await sceneShot(page);
  await page.fill("#explore-angle", "north");
  await page.keyboard.press("Enter");
  assert.match(await text(page, "#explore-message"), /^\u201Cnorth\u201D is not an angle\./);
  await page.fill("#explore-angle", "200");
  await page.keyboard.press("Enter");
  assert.match(await text(page, "#explore-message"), /is outside -180 to 180/);
  assert.ok(before.equals(await sceneShot(page)));
  assert.equal(await hash(page), "#explore?coefficient=21&angle=12.5&t=12");
  await page.done();
});

test("explorer: playing moves the picture, pausing stops everything", async () => {
  // The page's time stands still but for the steps the test takes.
  const page = await open("#explore?coefficient=25&angle=-30&t=0", { before: (p) => p.clock.install({ time: 0 }) });
  await page.clock.pauseAt(60000);
  const start = await sceneShot(page);
  await page.click("#explore-play");
  assert.equal(await page.getAttribute("#explore-play", "aria-label"), "Pause");
  await page.clock.runFor(600);
  const moving = await sceneShot(page);
  assert.ok(!start.equals(moving), "the scene did not change while playing");
  await page.click("#explore-play");
  assert.equal(await page.getAttribute("#explore-play", "aria-label"), "Play");
  const paused = await explorerState(page);
  // 600 ms at one time unit a second, less the first frame's wait.
  assert.ok(paused.t > 0.5 && paused.t <= 0.6 + 1e-9, `t = ${paused.t}`);
  assert.equal(paused.playing, false);
  assert.equal(paused.frame, 0, "an animation frame is still asked for");
  const a = await sceneShot(page);
  await page.clock.runFor(500);
  const b = await sceneShot(page);
  assert.ok(a.equals(b), "the scene changed after pausing");
  const later = await explorerState(page);
  assert.equal(later.draws, paused.draws, "the scene was drawn again while paused");
  assert.equal(later.t, paused.t);
  assert.equal(await hash(page), `#explore?coefficient=25&angle=-30&t=${+paused.t.toFixed(2)}`);
  // The slider follows the time, and playback stops by itself at 50.
  assert.equal(Number(await page.inputValue("#explore-time")), Math.round(paused.t * 100));
  await page.selectOption("#explore-speed", "4");
  await page.evaluate(() => telluraPage.explorer.setTime(49.5));
  await page.click("#explore-play");
  // Half a unit at four units a second: an eighth of a second.
  await page.clock.runFor(100);
  assert.equal((await explorerState(page)).playing, true);
  await page.clock.runFor(100);
  const end = await explorerState(page);
  assert.equal(end.playing, false);
  assert.equal(end.t, 50);
  assert.equal(end.frame, 0);
  await page.done();
});

test("explorer: the time controls from the keyboard alone, with names", async () => {
  const page = await open("#explore?t=3.4");
  assert.equal(await focused(page), "explore-scene");
  await page.keyboard.press("ArrowRight");
  assert.equal((await explorerState(page)).t, 4);
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("ArrowLeft");
  assert.equal((await explorerState(page)).t, 2);
  await page.keyboard.press("End");
  assert.equal((await explorerState(page)).t, 50);
  await page.keyboard.press("Home");
  assert.equal((await explorerState(page)).t, 0);
  await page.keyboard.press("Space");
  assert.equal((await explorerState(page)).playing, true);
  await page.keyboard.press("Space");
  assert.equal((await explorerState(page)).playing, false);
  // Tab goes through the controls in the desktop explorer's order.
  const order = [];
  for (let k = 0; k < 16; ++k) {
    await page.keyboard.press("Tab");
    order.push(await focused(page));
  }
  assert.deepEqual(order, [
    "explore-time", "explore-start", "explore-back", "explore-play", "explore-forward", "explore-end",
    "explore-speed", "travel-times", "explore-coefficient", "explore-coefficient-number", "explore-angle",
    "show-layered", "show-exact", "show-fan", "show-ray", "curve-exact",
  ]);
  for (const id of order) {
    const named = await page.evaluate((id) => {
      const el = document.getElementById(id);
      return el.getAttribute("aria-label") || el.textContent.trim() || (el.labels && el.labels[0] && el.labels[0].textContent.trim());
    }, id);
    assert.ok(named, id + " has no accessible name");
  }
  // On the time slider the arrows step whole units; on the buttons Enter presses.
  await page.focus("#explore-time");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  assert.equal((await explorerState(page)).t, 2);
  await page.focus("#explore-forward");
  await page.keyboard.press("Enter");
  assert.equal((await explorerState(page)).t, 3);
  await page.focus("#explore-play");
  await page.keyboard.press("Enter");
  assert.equal((await explorerState(page)).playing, true);
  await page.keyboard.press("Enter");
  assert.equal((await explorerState(page)).playing, false);
  // A check box takes Space for itself.
  await page.focus("#show-fan");
  await page.keyboard.press("Space");
  assert.equal(await page.isChecked("#show-fan"), true);
  assert.equal((await explorerState(page)).playing, false);
  assert.match(await page.getAttribute("#explore-scene", "aria-description"), /fan of 73 rays/);
  await page.done();
});

test("explorer: the travel-time cursor reads x, T and dT/dx from the keyboard and the mouse", async () => {
  const page = await open("#explore?coefficient=25&angle=-10");
  const panelPixels = () => page.locator("#travel-times").screenshot();
  const before = await panelPixels();
  await page.focus("#travel-times");
  await page.keyboard.press("ArrowRight");
  let lines = (await text(page, "#travel-times-readout")).split("\n");
  assert.equal(lines.length, 3);
  assert.match(lines[0], /^Exact: x = 0\.00, T = \d+\.\d{3}, dT\/dx = -?\d+\.\d{4}$/);
  assert.match(lines[1], /^Refracted layers: x = 0\.00, T = /);
  assert.match(lines[2], /^Straight-ray fronts: x = 0\.00, T = /);
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Shift+ArrowRight");
  assert.match(await text(page, "#travel-times-readout"), /^Exact: x = 11\.00, /);
  // The readout is the core's, as the desktop's panel prints it.
  const core = await page.evaluate(() => telluraPage.explorer.core.panelReadout({ exact: true, refracted: true, straight: true }, 11));
  assert.equal(await text(page, "#travel-times-readout"), core.join("\n"));
  await page.keyboard.press("End");
  assert.match(await text(page, "#travel-times-readout"), /x = 100\.00/);
  // Turning a curve off leaves it out of the readout.
  await page.click("#curve-straight");
  assert.equal((await text(page, "#travel-times-readout")).split("\n").length, 2);
  // The mouse: the cursor follows it along the ground.
  const box = await page.locator("#travel-times").boundingBox();
  const panelX = await page.evaluate(({ x }) => {
    const r = telluraPage.explorer.state.panel;
    return r.left + (x * r.scaleWidth) / r.width;
  }, { x: box.width / 2 });
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  const expected = await page.evaluate((x) => telluraPage.explorer.core.formatFixed(x, 2), panelX);
  assert.match(await text(page, "#travel-times-readout"), new RegExp(`^Exact: x = ${expected.replace(".", "\\.")}, `));
  assert.ok(!before.equals(await panelPixels()), "the cursor does not show on the panel");
  await page.done();
});

test("explorer: EXPLORE IN TIME opens it from the simulation, and it leads back", async () => {
  const page = await open("#simulation?coefficient=-5&scale=40&angle=-30");
  // The capitals are the caption shown; the name is read out alone.
  assert.equal(await page.getAttribute("#explore-button", "data-shown"), "EXPLORE IN TIME");
  assert.equal(await page.getAttribute("#explore-button", "aria-label"), "Explore in time");
  await page.click("#explore-button");
  await page.waitForSelector("#view-explore:not([hidden])");
  assert.equal(await hash(page), "#explore?coefficient=-5&angle=-30&t=0");
  assert.equal(await page.inputValue("#explore-coefficient-number"), "-0.05");
  await page.click("#explore-close");
  assert.equal(await visible(page, "#view-simulation"), true);
  assert.equal(await visible(page, "#view-explore"), false);
  assert.equal(await hash(page), "#simulation?coefficient=-5&scale=40&angle=-30");
  // Ctrl+E does the same from the keyboard.
  await page.focus("#xana");
  await page.keyboard.press("Control+e");
  await page.waitForSelector("#view-explore:not([hidden])");
  await page.done();
});

test("explorer: bad values in a link are ignored with a notice", async () => {
  const page = await open("#explore?coefficient=99&angle=abc&t=70");
  assert.equal(await visible(page, "#view-explore"), true);
  assert.equal(await visible(page, "#notice"), true);
  const notice = await text(page, "#notice-text");
  assert.match(notice, /coefficient \u201C99\u201D was ignored: expected a whole number from -10 to 30/);
  assert.match(notice, /angle \u201Cabc\u201D was ignored/);
  assert.match(notice, /t \u201C70\u201D was ignored: expected a time from 0 to 50/);
  assert.equal(await hash(page), "#explore?coefficient=25&angle=0&t=0");
  assert.equal(await text(page, "#explore-time-label"), "t = 0.00");
  await page.done();
});

test("explorer: Greek from the translation table", async () => {
  const greek = greekTable().byContext;
  const TB = greek["views::TimeBar"];
  const page = await open("#explore?t=5", { query: "?lang=el" });
  assert.equal(await text(page, "#explore-play"), TB["\u25B6 Play"]);
  assert.equal(await page.getAttribute("#explore-play", "aria-label"), TB.Play);
  const time = greek["explorer::ExplorerWindow"]["Time t = %1"].replace("%1", "5,00");
  assert.equal((await text(page, "#explore-readout")).split("\n")[0], time);
  // The mnemonic's letter is the access key; the text shows without the "&".
  assert.equal(await text(page, 'label[for="explore-speed"]'), mnemonicFree(TB["&Speed"]));
  assert.equal(await page.evaluate(() => document.documentElement.lang), "el");
  await page.done();
});

// The picture against `tellura render` at the same size: the canvas smooths
// its lines and the desktop does not, so most pixels, not all, must agree.
const PICTURES = [
  { name: "the first run", coefficient: 25, scale: 20, angles: [] },
  { name: "a ray at -30", coefficient: 25, scale: 20, angles: [-30] },
  { name: "straight rays in a uniform medium", coefficient: 0, scale: 20, angles: [30] },
  { name: "speed falling with depth, far out", coefficient: -10, scale: 100, angles: [60] },
  { name: "close up, steep ray", coefficient: 30, scale: 7, angles: [89] },
  { name: "redrawn at another scale", coefficient: 12, scale: 20, angles: [-45], rescale: 35 },
];
const WIDTH = 700, HEIGHT = 500;

for (const c of PICTURES) {
  test(`the picture matches the desktop's: ${c.name}`, async () => {
    const file = path.join(work, `${c.coefficient}_${c.scale}.png`);
    const args = ["render", "--output", file, "--size", `${WIDTH}x${HEIGHT}`, "--coefficient", String(c.coefficient), "--scale", String(c.scale)];
    for (const a of c.angles) args.push("--angle", String(a));
    if (c.rescale) args.push("--rescale", String(c.rescale));
    execFileSync(TELLURA, args);
    const desktop = "data:image/png;base64," + fs.readFileSync(file).toString("base64");

    // The drawing area at the desktop picture's size, whatever the window.
    let link = `#simulation?coefficient=${c.coefficient}&scale=${c.scale}`;
    for (const a of c.angles) link += `&angle=${a}`;
    const page = await open(link, {
      before: (p) => p.addInitScript(([w, h]) => document.addEventListener("DOMContentLoaded", () => {
        const style = document.createElement("style");
        style.textContent = `#pictura { width: ${w}px !important; height: ${h}px !important; }`;
        document.head.appendChild(style);
      }), [WIDTH, HEIGHT]),
    });
    if (c.rescale) {
      await page.evaluate((s) => {
        const bar = document.getElementById("apomakrinsi");
        bar.value = s;
        bar.dispatchEvent(new Event("change"));
      }, c.rescale);
    }
    const result = await page.evaluate(async (src) => {
      const canvas = document.getElementById("pictura");
      if (canvas.width !== 700 || canvas.height !== 500) return { size: [canvas.width, canvas.height] };
      const img = new Image();
      img.src = src;
      await img.decode();
      const other = document.createElement("canvas");
      other.width = img.width;
      other.height = img.height;
      other.getContext("2d").drawImage(img, 0, 0);
      const a = canvas.getContext("2d").getImageData(0, 0, 700, 500).data;
      const b = other.getContext("2d").getImageData(0, 0, 700, 500).data;
      let same = 0, drawn = 0, drawnSame = 0;
      for (let i = 0; i < a.length; i += 4) {
        const d = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
        if (d <= 48) ++same;
        // Pixels of lines, dots and text in the desktop's picture: neither paper nor ground.
        const plain = (b[i] === 255 && b[i + 1] === 255 && b[i + 2] === 255) || (b[i] === 140 && b[i + 1] === 195 && b[i + 2] === 120);
        if (!plain) { ++drawn; if (d <= 48) ++drawnSame; }
      }
      return { share: same / (a.length / 4), drawnShare: drawnSame / Math.max(1, drawn) };
    }, desktop);
    assert.equal(result.size, undefined, `canvas of ${result.size}`);
    console.log(`${c.name}: ${(result.share * 100).toFixed(2)} % of pixels match; ` +
      `of the lines, dots and text alone ${(result.drawnShare * 100).toFixed(1)} %`);
    assert.ok(result.share >= 0.95, `only ${(result.share * 100).toFixed(2)} % of pixels match`);
    await page.done();
  });
}

// --- the ground lab ------------------------------------------------------------

const labState = (page) => page.evaluate(() => {
  const l = telluraPage.lab;
  return {
    t: l.clock.t, playing: l.clock.playing, frame: l.clock.frame, draws: l.state.draws,
    receiver: l.state.receiver, arrivals: l.state.arrivals, spec: l.state.spec,
  };
});
// The desktop's command line: rows of numbers after the heading.
function traveltimes(...args) {
  const out = execFileSync(TELLURA, ["traveltimes", "--ground", "5:30/8", "--source-depth", "0", "--source-x", "0", ...args],
    { encoding: "utf8" });
  return out.trim().split("\n").slice(1).map((line) => line.split(","));
}
const setLabReceiver = async (page, x) => {
  await page.fill("#lab-receiver", String(x));
  await page.press("#lab-receiver", "Tab");
  await page.waitForFunction((want) => telluraPage.lab.state.receiver === want, x);
};

test("lab: a link opens the ground lab, and its first arrivals and marks are the command line's", async () => {
  const page = await open(LAB);
  assert.equal(await visible(page, "#view-lab"), true);
  assert.equal(await visible(page, "#notice"), false);
  assert.equal(await hash(page), LAB);
  assert.equal(await text(page, "#lab-time-label"), "t = 20.00");
  assert.equal(await page.inputValue("#lab-ground"), "5:30/8");
  assert.equal(await page.locator("#lab-preset option:checked").textContent(), "A layer over a half-space");
  const rows = traveltimes("--receivers", "0:300:25");
  for (const [x, t] of rows.filter((r, i) => i % 3 === 1)) {
    await setLabReceiver(page, Number(x));
    const { arrivals } = await labState(page);
    assert.equal(arrivals[0].t, Number(t), `first arrival at x = ${x}`);
    // The readout shows it with three decimals, first.
    const shown = (await text(page, "#lab-readout")).split("\n")[0];
    assert.match(shown, new RegExp(`^Receiver at x = ${x}, first to last: [^;]+ at ${Number(t).toFixed(3).replace(".", "\\.")}[;.]`));
  }
  // Where the head wave comes first, and the closed forms of a layer over a half-space.
  await setLabReceiver(page, 200);
  const { arrivals } = await labState(page);
  assert.deepEqual(arrivals.map((a) => a.kind + a.interface), ["head1", "direct0", "reflected1"]);
  assert.ok(Math.abs(arrivals[0].t - (200 / 8 + 9.3675)) < 1e-4);
  assert.ok(Math.abs(arrivals[1].t - 40) < 1e-9);
  assert.ok(Math.abs(arrivals[2].t - (2 / 5) * Math.hypot(100, 30)) < 1e-9);
  const [summary] = traveltimes("--summary");
  const marks = /critical distance ([0-9.]+), crossover distance ([0-9.]+), intercept time ([0-9.]+)\./.exec(await text(page, "#lab-readout"));
  for (let k = 1; k <= 3; ++k) assert.ok(Math.abs(Number(marks[k]) - Number(summary[k])) < 1e-9, `${marks[k]} ${summary[k]}`);
  await page.done();
});

test("lab: playing moves the fronts, pausing stops everything; the keyboard drives time and receiver", async () => {
  const page = await open("#lab?ground=5:30/8&source-depth=0&source-x=0&t=0", { before: (p) => p.clock.install({ time: 0 }) });
  await page.clock.pauseAt(60000);
  const start = await page.locator("#lab-scene").screenshot();
  await page.click("#lab-play");
  assert.equal(await page.getAttribute("#lab-play", "aria-label"), "Pause");
  await page.clock.runFor(600);
  assert.ok(!start.equals(await page.locator("#lab-scene").screenshot()), "the scene did not change while playing");
  await page.click("#lab-play");
  const paused = await labState(page);
  assert.ok(paused.t > 0.5 && paused.t <= 0.6 + 1e-9, `t = ${paused.t}`);
  assert.equal(paused.frame, 0, "an animation frame is still asked for");
  await page.clock.runFor(500);
  const later = await labState(page);
  assert.equal(later.draws, paused.draws, "the scene was drawn again while paused");
  assert.equal(await hash(page), `#lab?ground=5:30/8&source-depth=0&source-x=0&t=${+paused.t.toFixed(2)}`);
  // From the keyboard alone: steps of time, the next receiver, the rays.
  await page.focus("#lab-scene");
  await page.keyboard.press("ArrowRight");
  assert.equal((await labState(page)).t, 1);
  await page.keyboard.press("End");
  assert.equal((await labState(page)).t, 50);
  const before = (await labState(page)).receiver;
  await page.keyboard.press("]");
  // The next of the 21 receivers from -300 to 300.
  assert.equal(before, 40);
  assert.equal((await labState(page)).receiver, 60);
  await page.keyboard.press("r");
  assert.equal(await page.isChecked("#lab-rays"), true);
  await page.keyboard.press("Home");
  await page.keyboard.press("Space");
  assert.equal((await labState(page)).playing, true);
  await page.keyboard.press("Space");
  assert.equal((await labState(page)).playing, false);
  await page.done();
});

test("lab: a refused ground says why and changes nothing; presets and the intro's link", async () => {
  const page = await open("#lab?ground=5:-30/8&source-x=1,5");
  const notice = await text(page, "#notice-text");
  assert.match(notice, /The link's source-x \u201C1,5\u201D was ignored: expected a number/);
  assert.match(notice, /The link's ground \u201C5:-30\/8\u201D was ignored: Layer 1: a thickness must be above 0\./);
  assert.equal(await page.inputValue("#lab-ground"), "14.5,0.25");
  const shown = await hash(page);
  assert.equal(shown, "#lab?ground=14.5,0.25&source-depth=50.1&source-x=-50&t=0");
  await page.fill("#lab-source-depth", "deep");
  await page.press("#lab-source-depth", "Enter");
  assert.match(await text(page, "#lab-message"), /^\u201Cdeep\u201D is not a number\./);
  await page.fill("#lab-source-depth", "50.1");
  await page.fill("#lab-ground", "5:30/");
  await page.press("#lab-ground", "Enter");
  assert.equal(await text(page, "#lab-message"), "The ground cannot be read. Nothing was changed.");
  assert.equal(await hash(page), shown);
  assert.equal((await labState(page)).spec, "14.5,0.25");
  // A preset brings its ground, source and units.
  await page.selectOption("#lab-preset", { label: "Crust and mantle" });
  await page.waitForFunction(() => telluraPage.lab.state.spec === "6.3:35/8.2");
  assert.equal(await visible(page, "#lab-message"), false);
  assert.equal(await text(page, "#lab-time-label"), "t = 0.00 s");
  assert.equal(await hash(page), "#lab?ground=6.3:35/8.2&source-depth=0&source-x=0&t=0");
  assert.match(await text(page, "#lab-readout"), /Interface 1 at depth 35 km: critical distance [0-9.]+ km/);
  await page.done();

  const intro = await open("");
  await intro.click("#intro-lab");
  await intro.waitForFunction(() => !document.getElementById("view-lab").hidden);
  assert.equal(await hash(intro), "#lab?ground=14.5,0.25&source-depth=50.1&source-x=-50&t=0");
  await intro.done();
});

test("lab: Greek from the translation tables, with decimal commas", async () => {
  const page = await open(LAB, { query: "?lang=el" });
  const readout = await text(page, "#lab-readout");
  assert.match(readout, /48,038/);
  assert.doesNotMatch(readout, /Receiver|Interface/);
  assert.equal(await text(page, "#lab-time-label"), "t = 20,00");
  assert.notEqual(await page.locator("#lab-preset option:checked").textContent(), "A layer over a half-space");
  await page.done();
});

test("lab: the record section is picked from the keyboard and fitted; the ground hides until revealed", async () => {
  const page = await open(LAB);
  assert.match(await page.getAttribute("#lab-section", "aria-description"), /^21 traces, no first arrivals picked yet\./);
  await page.click("#lab-auto-pick");
  assert.equal(await text(page, "#lab-fit"), "The automatic picker picked 21 of 21 traces.");
  // The trace at the source has no first arrival worth the name: taken
  // away from the keyboard, by going to it, and one picked by hand.
  await page.focus("#lab-section");
  for (let i = 0; i < 10; ++i) await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Delete");
  const picks = await page.evaluate(() => telluraPage.lab.state.picks);
  assert.deepEqual(picks[10], { x: 0, t: null });
  assert.equal(picks.filter((p) => p.t !== null).length, 20);
  assert.match(await page.getAttribute("#lab-section", "aria-description"), /Trace 11 at x = 0\.00, mark at 0\.000$/);
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Shift+ArrowDown");
  await page.keyboard.press("Enter");
  const mark = await page.evaluate(() => telluraPage.lab.state.mark);
  assert.ok(mark > 0);
  assert.equal((await page.evaluate(() => telluraPage.lab.state.picks))[11].t, mark);
  // The auto picks again, and the lines through them: a layer of 5 over 8, 30 thick.
  await page.click("#lab-auto-pick");
  await page.focus("#lab-section");
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("Delete");
  await page.click("#lab-fit-lines");
  const fit = await page.evaluate(() => telluraPage.lab.state.fit);
  assert.ok(Math.abs(fit.speeds[0].value - 5) < 0.1, `v1 ${fit.speeds[0].value}`);
  assert.ok(Math.abs(fit.speeds[1].value - 8) < 0.2, `v2 ${fit.speeds[1].value}`);
  assert.ok(Math.abs(fit.thicknesses[0].value - 30) < 1.5, `h1 ${fit.thicknesses[0].value}`);
  assert.match(await text(page, "#lab-fit"), /^Straight lines \(2\), rms misfit [0-9.]+:\nv1 = [0-9.]+ ± [0-9.]+ {3}\(true 5\.000, off by /);
  // Hidden, the ground's pictures, numbers and the true values go.
  await page.click("#lab-hide");
  assert.equal(await text(page, "#lab-hide"), "Reveal");
  assert.equal(await page.isVisible("#lab-scene"), false);
  assert.equal(await page.isDisabled("#lab-ground"), true);
  assert.doesNotMatch(await text(page, "#lab-fit"), /true/);
  await page.click("#lab-hide");
  assert.match(await text(page, "#lab-fit"), /\(true 8\.000, off by /);
  assert.equal(await page.isVisible("#lab-scene"), true);
  await page.done();
});

// ---- lessons ----------------------------------------------------------------------

const LESSONS = path.join(__dirname, "..", "..", "lessons");
// The page's own reader and link writer, to make links and to read them back.
const lessonModule = () => import(require("node:url").pathToFileURL(path.join(__dirname, "..", "site", "lesson.js")));
// Each shipped lesson: its view, a number question with a typed answer,
// and what Reveal says beside it; a point question's answer where there
// is no number question.
const SHIPPED = [
  ["why-rays-bend.tellura", "simulation", 0, "50", (off) => `The answer: 51.17. Yours is off by ${off}.`],
  ["why-rays-bend.el.tellura", "simulation", 0, "50", (off) => `Η απάντηση: 51,17. Η δική σας απέχει κατά ${off}.`],
  ["travel-times-tell-depth.tellura", "lab", 2, "27.5", () => "The answer: 30. Yours is off by 2.5."],
  ["travel-times-tell-depth.el.tellura", "lab", 2, "27,5", () => "Η απάντηση: 30. Η δική σας απέχει κατά 2,5."],
  ["crust-and-mantle.tellura", "lab", 2, "32.5", () => "The answer: 35 km. Yours is off by 2.5."],
  ["crust-and-mantle.el.tellura", "lab", 2, "32,5", () => "Η απάντηση: 35 km. Η δική σας απέχει κατά 2,5."],
];
const lessonOpened = (page, n = 1) => page.waitForFunction((k) => Number(document.body.dataset.lesson || 0) >= k, n);
const linkOf = async (file) => (await lessonModule()).lessonLinkData(fs.readFileSync(path.join(LESSONS, file), "utf8"));

// Checks the lesson's view and panel, answers, reveals, checks the distance.
async function answerAndReveal(page, file, view, question, typed, says) {
  const { readLesson, numberText } = await lessonModule();
  const lesson = readLesson(fs.readFileSync(path.join(LESSONS, file))).lesson;
  assert.equal(await visible(page, "#view-" + view), true, file);
  assert.equal(await visible(page, "#lesson-panel"), true, file);
  assert.equal(await visible(page, "#notice"), false, file);
  assert.equal(await text(page, "#lesson-title"), lesson.title, file);
  assert.equal(await page.locator(".lesson-question").count(), lesson.questions.length, file);
  // What the lesson hides is hidden until Reveal.
  if (view === "lab") assert.equal(await page.evaluate(() => telluraPage.lab.state.hidden), true, file);
  else assert.equal(await page.evaluate(() => telluraPage.sim.angle), null, file);
  await page.fill(`#lesson-answer-${question}`, typed);
  await page.click("#lesson-reveal");
  await page.waitForSelector('body[data-revealed="true"]');
  const q = lesson.questions[question];
  const off = q.kind === "point" ? Math.hypot(50 - q.truth.points[0][0], 0) : null;
  const offText = off === null ? "" : lesson.language === "el" ? numberText(off).replace(".", ",") : numberText(off);
  assert.equal(await text(page, `#lesson-truth-${question}`), says(offText), file);
  assert.equal(await page.locator(`#lesson-answer-${question}`).getAttribute("readonly"), "", file);
  assert.equal(await page.isDisabled("#lesson-reveal"), true, file);
  if (view === "lab") assert.equal(await page.evaluate(() => telluraPage.lab.state.hidden), false, file);
  else assert.equal(await page.evaluate(() => telluraPage.sim.angle), lesson.simulation.angles.at(-1), file);
}

test("lessons: each shipped lesson opens from a file, in its view with its panel; an answer, Reveal, its distance", async () => {
  for (const [file, view, question, typed, says] of SHIPPED) {
    const page = await open("", { query: file.includes(".el.") ? "?lang=el" : "" });
    await page.setInputFiles("#lesson-file", path.join(LESSONS, file));
    await lessonOpened(page);
    // The address carries the lesson from now on.
    assert.match(await page.evaluate(() => location.hash), /^#lesson=[A-Za-z0-9_-]+$/, file);
    await answerAndReveal(page, file, view, question, typed, says);
    await page.done();
  }
});

test("lessons: each shipped lesson opens from a link that carries it whole", async () => {
  for (const [file, view, question, typed, says] of SHIPPED) {
    const page = await open("#lesson=" + (await linkOf(file)), { query: file.includes(".el.") ? "?lang=el" : "" });
    await lessonOpened(page);
    await answerAndReveal(page, file, view, question, typed, says);
    await page.done();
  }
});

test("lessons: a lesson in another language opens the page again in it", async () => {
  const page = await open("#simulation?coefficient=12");
  await page.setInputFiles("#lesson-file", path.join(LESSONS, "crust-and-mantle.el.tellura"));
  await page.waitForURL(/\?lang=el#lesson=/);
  await page.waitForSelector('body[data-ready="true"][data-lesson="1"]');
  assert.equal(await page.evaluate(() => document.documentElement.lang), "el");
  assert.equal(await text(page, "#lesson-title"), "Ο φλοιός και ο μανδύας");
  assert.equal(await visible(page, "#view-lab"), true);
  await page.done();
});

test("lessons: a refused file says why in the notice bar and changes nothing", async () => {
  const cases = [
    ["range.tellura", "{\"format\": 1, \"simulation\": {\"coefficient\": 31}}",
      "The lesson range.tellura was not opened: simulation.coefficient: 31 is out of range; expected a whole number from -10 to 30"],
    ["newer.tellura", "{\"format\": 2}",
      "The lesson newer.tellura was not opened: the lesson is format 2, newer than this program reads (format 1); open it with a newer Tellura"],
    ["cut.tellura", "{\"format\": 1, \"title\": \"Why", "The lesson cut.tellura was not opened: the file is truncated: it ends at byte 27 before the lesson's JSON is complete"],
    ["big.tellura", "{\"format\": 1, \"title\": \"" + " ".repeat(1024 * 1024), "The lesson big.tellura was not opened: the file is 1.0 MB; a lesson is at most 1 MB"],
  ];
  const page = await open("#simulation?coefficient=12&scale=30");
  const simulation = () => page.evaluate(() => [telluraPage.sim.coefficient(), telluraPage.sim.scale(), telluraPage.sim.angle]);
  const before = await simulation();
  for (const [name, content, says] of cases) {
    await page.setInputFiles("#lesson-file", { name, mimeType: "application/json", buffer: Buffer.from(content) });
    await page.waitForFunction((s) => document.getElementById("notice-text").textContent === s, says);
    assert.equal(await visible(page, "#lesson-panel"), false, name);
    assert.equal(await hash(page), "#simulation?coefficient=12&scale=30", name);
    assert.deepEqual(await simulation(), before, name);
    await page.click("#notice-dismiss");
  }
  // A link that is not a lesson is refused the same way.
  await page.evaluate(() => { location.hash = "#lesson=AAAA"; });
  await page.waitForFunction(() => document.getElementById("notice-text").textContent ===
    "The lesson from the link was not opened: the link does not hold a lesson; copy it again whole");
  // Fields the page does not know are said once; the lesson opens.
  await page.setInputFiles("#lesson-file", {
    name: "odd.tellura", mimeType: "application/json",
    buffer: Buffer.from("{\"format\": 1, \"colour\": \"red\", \"title\": \"Odd\", \"simulation\": {\"scale\": 30, \"zoom\": 2}}"),
  });
  await page.waitForFunction(() => document.getElementById("lesson-title").textContent === "Odd");
  assert.equal(await text(page, "#notice-text"), "Fields this page does not know were ignored: colour, simulation.zoom.");
  assert.equal(await visible(page, "#view-simulation"), true);
  await page.done();
});

test("lessons: the student link holds no answer and no hidden ground; its lab picks from the record", async () => {
  const { lessonFromLinkData, readLesson } = await lessonModule();
  const page = await open("#lesson=" + (await linkOf("travel-times-tell-depth.tellura")));
  await lessonOpened(page);
  await page.fill("#lesson-answer-1", "7.5");
  await page.click("#lesson-copy-link");
  await page.waitForFunction(() => document.getElementById("lesson-link").value !== "");
  const teacherLink = await page.inputValue("#lesson-link");
  const teacher = readLesson(await lessonFromLinkData(teacherLink.split("#lesson=")[1])).lesson;
  assert.deepEqual(teacher.questions[1].response, { points: [], number: 7.5 });
  assert.equal(teacher.lab.ground, "5:30/8");
  await page.evaluate(() => { document.getElementById("lesson-link").value = ""; });
  await page.click("#lesson-copy-student");
  await page.waitForFunction(() => document.getElementById("lesson-link").value !== "");
  const studentLink = await page.inputValue("#lesson-link");
  const bytes = await lessonFromLinkData(studentLink.split("#lesson=")[1]);
  const copy = new TextDecoder().decode(bytes);
  assert.doesNotMatch(copy, /"truth"|5:30\/8/);
  const student = readLesson(bytes).lesson;
  assert.equal(student.student, true);
  assert.equal(student.lab.record.traces.length, 31);
  await page.done();

  const second = await open("#lesson=" + studentLink.split("#lesson=")[1]);
  await lessonOpened(second);
  assert.equal(await visible(second, "#view-lab"), true);
  assert.equal(await second.inputValue("#lesson-answer-1"), "7.5");
  // The ground is not there to reveal; the record is, to pick and fit.
  assert.equal(await second.evaluate(() => telluraPage.lab.state.hidden), true);
  assert.equal(await second.isDisabled("#lab-hide"), true);
  // The copy's receivers, 0 to 150 by 5, as the desktop's copy records them.
  assert.match(await second.getAttribute("#lab-section", "aria-description"), /^31 traces, no first arrivals picked yet\./);
  await second.click("#lab-auto-pick");
  const picked = /^The automatic picker picked (\d+) of 31 traces\.$/.exec(await text(second, "#lab-fit"));
  assert.ok(picked && Number(picked[1]) >= 1, await text(second, "#lab-fit"));
  const picks = await second.evaluate(() => telluraPage.lab.state.picks);
  assert.equal(picks.filter((p) => p.t !== null).length, Number(picked[1]));
  await second.click("#lesson-reveal");
  assert.equal(await text(second, "#lesson-message"),
    "Revealing needs the teacher's lesson file: this copy for students holds no answers.");
  assert.equal(await visible(second, "#lesson-truth-1"), false);
  await second.done();
});

test("lessons: the panel beside each view covers nothing, and axe finds nothing serious, in English and Greek", async () => {
  for (const query of ["", "?lang=el"]) {
    for (const file of ["why-rays-bend.tellura", "travel-times-tell-depth.tellura"]) {
      const page = await open("#lesson=" + (await linkOf(file)), { query, viewport: { width: 1024, height: 768 } });
      await lessonOpened(page);
      const [panel, main] = await page.evaluate(() => ["lesson-panel", "main"].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()));
      assert.ok(panel.right <= main.right + 1 && panel.bottom <= main.bottom + 1, `${file} ${query}`);
      assert.deepEqual(await layoutFaults(page), [], `${file} ${query}`);
      for (const revealed of [false, true]) {
        if (revealed) {
          await page.click("#lesson-reveal");
          await page.waitForSelector('body[data-revealed="true"]');
        }
        await page.addScriptTag({ content: AXE });
        const found = await page.evaluate(async () => {
          const result = await window.axe.run(document, { resultTypes: ["violations"] });
          return result.violations.filter((v) => v.impact === "serious" || v.impact === "critical")
            .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
        });
        assert.deepEqual(found, [], `${file} ${query} ${revealed ? "revealed" : ""}`);
      }
      await page.done();
    }
  }
});

test("lessons: a point question takes its x from a click on the lab's scene, which then does not move", async () => {
  const { lessonLinkData } = await lessonModule();
  const lesson = JSON.stringify({
    format: 1, title: "Click", questions: [{ kind: "point", prompt: "Where does the head wave start?", truth: [10, 0] }],
    lab: { ground: "5:30/8", source: { x: 0, depth: 0 }, receivers: "-100:100:10" },
  });
  const page = await open("#lesson=" + (await lessonLinkData(lesson)));
  await lessonOpened(page);
  await page.click("#lesson-click-0");
  assert.equal(await text(page, "#lesson-message"), "Click on the picture where the ray reaches the ground.");
  const view = await page.evaluate(() => telluraPage.lab.state.view);
  const [w, h] = await page.evaluate(() => telluraPage.lab.state.size);
  await page.click("#lab-scene", { position: { x: w / 2 + 40, y: h / 2 } });
  const { numberText } = await lessonModule();
  assert.equal(await page.inputValue("#lesson-answer-0"), numberText(view.centreX + 40 / view.pixelsPerUnit));
  assert.deepEqual(await page.evaluate(() => telluraPage.lab.state.view), view);
  assert.equal(await text(page, "#lesson-message"), "");
  // Another click only moves the view, as before.
  await page.click("#lab-scene", { position: { x: w / 2, y: h / 2 } });
  assert.equal(await page.inputValue("#lesson-answer-0"), numberText(view.centreX + 40 / view.pixelsPerUnit));
  await page.done();
});

test("lessons: a lesson file dropped on the page opens", async () => {
  const page = await open();
  const content = fs.readFileSync(path.join(LESSONS, "why-rays-bend.tellura"), "utf8");
  await page.evaluate((text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], "why-rays-bend.tellura", { type: "application/json" }));
    document.getElementById("main").dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  }, content);
  await lessonOpened(page);
  assert.equal(await text(page, "#lesson-title"), "Why rays bend");
  assert.equal(await visible(page, "#view-simulation"), true);
  await page.done();
});

test("lessons: an explorer lesson sets the explorer, hides the ray and the travel times until Reveal", async () => {
  const { lessonLinkData } = await lessonModule();
  const lesson = JSON.stringify({
    format: 1, title: "Explorer", hidden: ["ray", "traveltimes"],
    questions: [{ kind: "number", prompt: "When does the ray reach the ground?", truth: 9.192 }],
    explorer: { coefficient: 20, angle: -30, t: 12, speed: 2, shown: { fan: true }, probe: { t: 3 } },
  });
  const page = await open("#lesson=" + (await lessonLinkData(lesson)));
  await lessonOpened(page);
  assert.equal(await visible(page, "#view-explore"), true);
  const state = await page.evaluate(() => { const s = telluraPage.explorer.state; return [s.coefficient, s.degrees, s.t]; });
  assert.deepEqual(state, [20, -30, 12]);
  assert.equal(await page.inputValue("#explore-speed"), "2");
  assert.equal(await page.isChecked("#show-fan"), true);
  assert.equal(await page.isChecked("#show-ray"), false);
  assert.equal(await page.isDisabled("#show-ray"), true);
  for (const id of ["#travel-times-box", "#explore-readout", "#curve-exact"]) assert.equal(await visible(page, id), false, id);
  assert.equal(await text(page, "#notice-text"), "This page's explorer has no refracted front and no probe: the lesson's are left out.");
  // The address keeps the lesson while the time moves.
  await page.focus("#explore-scene");
  await page.keyboard.press("ArrowRight");
  assert.match(await page.evaluate(() => location.hash), /^#lesson=/);
  await page.fill("#lesson-answer-0", "9");
  await page.click("#lesson-reveal");
  await page.waitForSelector('body[data-revealed="true"]');
  assert.equal(await text(page, "#lesson-truth-0"), "The answer: 9.192. Yours is off by 0.19200000000000017.");
  assert.equal(await page.isChecked("#show-ray"), true);
  assert.equal(await page.isDisabled("#show-ray"), false);
  for (const id of ["#travel-times-box", "#explore-readout", "#curve-exact"]) assert.equal(await visible(page, id), true, id);
  await page.done();
});
