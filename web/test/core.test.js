// The WebAssembly core against the desktop's own command line: the same
// discrete decisions everywhere (which front points are accepted, how many
// ray elements of which kinds in which order, the same drawing calls in the
// same order) and values within 1e-9 of the desktop's, relative, or absolute
// for values below 1. The fronts, the rays and the drawing calls are more
// than that: bit for bit the same (web/core/rounding.cpp). The exact
// solution's hyperbolic and inverse functions are rounded differently by
// the two maths libraries in their last bits; there the tolerance holds.
//
//   TELLURA=build/src/app/tellura RECORDED_CALLS=build/tests/recorded_calls \
//   SITE=build-web/site node --test web/test/core.test.js
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { execFile } = require("node:child_process");
const { promisify } = require("node:util");
const run = promisify(execFile);

const TELLURA = process.env.TELLURA;
const RECORDED_CALLS = process.env.RECORDED_CALLS;
const SITE = process.env.SITE;
if (!TELLURA || !RECORDED_CALLS || !SITE) throw new Error("set TELLURA, RECORDED_CALLS and SITE");

const COEFFICIENTS = Array.from({ length: 41 }, (_, i) => i - 10);
const FRONT_SCALES = [1, 7, 20, 57, 100];
const ANGLES = [0, 30, -30, 89, -89, 90, -90, 45.5, -12.25, 120, -150, 400, 1, 60, -0.5, 1e-7];
// Every angle at the usual scale; a few at the smallest and largest, whose
// cut-offs change which fronts exist and so how deep the ray may be drawn.
const RAY_CASES = [
  ...ANGLES.map((a) => [20, a]),
  ...[1, 100].flatMap((s) => [0, -30, 89, -150].map((a) => [s, a])),
];
const EXACT_ANGLES = [0, 30, -30, 89, 90, -90, 120, 1e-7];
const TOLERANCE = 1e-9;

let core;
test.before(async () => {
  // The core's loader as the build made it, wrapped by the page's own module.
  const factory = require(path.resolve(SITE, "..", "cmake", "tellura_core.js"));
  const { default: wrapCore } = await import(pathToFileURL(path.join(__dirname, "..", "site", "core.js")));
  core = wrapCore(await factory());
});

// Runs the desktop's command line, at most two at a time (two cores).
const queue = [];
let running = 0;
function tellura(args, binary = TELLURA) {
  return new Promise((resolve, reject) => {
    queue.push(() =>
      run(binary, args, { maxBuffer: 1 << 28 })
        .then((r) => resolve(r.stdout), reject)
        .finally(() => { --running; next(); }));
    next();
  });
}
function next() {
  while (running < 2 && queue.length) { ++running; queue.shift()(); }
}

// Counts how values compare: bit for bit, within the tolerance, or not.
class Tally {
  constructor() { this.values = 0; this.identical = 0; this.worst = 0; this.failures = []; }
  value(what, desktop, browser) {
    ++this.values;
    if (Object.is(desktop, browser)) { ++this.identical; return; }
    const scale = Math.max(1, Math.abs(desktop));
    const d = Number.isFinite(desktop) && Number.isFinite(browser) ? Math.abs(desktop - browser) / scale : Infinity;
    this.worst = Math.max(this.worst, d);
    if (!(d <= TOLERANCE) && this.failures.length < 10) this.failures.push(`${what}: desktop ${desktop}, browser ${browser}`);
  }
  same(what, desktop, browser) {
    if (desktop !== browser && this.failures.length < 10) this.failures.push(`${what}: desktop ${desktop}, browser ${browser}`);
  }
  // bitForBit: every value must also be the very same double or float.
  report(name, bitForBit = false) {
    const differ = this.values - this.identical;
    console.log(`${name}: ${this.values} values, ${differ} not bit for bit identical, largest difference ${this.worst.toExponential(2)}`);
    assert.deepEqual(this.failures, []);
    if (bitForBit) assert.equal(differ, 0, `${name}: ${differ} values differ in their last bits`);
  }
}

function lines(text) { return text.trim().split("\n"); }

test("fronts: same accepted points and values over every coefficient and five scales", async () => {
  const tally = new Tally();
  const jobs = [];
  for (const c of COEFFICIENTS)
    for (const s of FRONT_SCALES)
      jobs.push(tellura(["fronts", "--coefficient", c, "--scale", s].map(String)).then((out) => ({ c, s, out })));
  for (const { c, s, out } of await Promise.all(jobs)) {
    core.setCoefficient(c);
    core.setScale(s);
    core.run();
    core.takeCalls();
    const fronts = core.fronts();
    const rows = lines(out).slice(1);
    assert.equal(rows.length, 73 * 51);
    for (const row of rows) {
      const [i, t, x, y] = row.split(",");
      const where = `coefficient ${c} scale ${s} ray ${i} step ${t}`;
      const dx = Number(x), dy = Number(y), bx = fronts.x[i][t], by = fronts.y[i][t];
      // Not computed (0) in one must be not computed in the other.
      tally.same(where + " computed", dx === 0 && dy === 0, bx === 0 && by === 0);
      tally.value(where + " x", dx, bx);
      tally.value(where + " y", dy, by);
    }
  }
  tally.report("fronts", true);
});

test("rays: same elements, kinds and order over every coefficient, sixteen angles and three scales", async () => {
  const tally = new Tally();
  const jobs = [];
  for (const c of COEFFICIENTS)
    for (const [s, a] of RAY_CASES)
      jobs.push(tellura(["ray", "--coefficient", c, "--scale", s, "--angle", a].map(String)).then((out) => ({ c, s, a, out })));
  for (const { c, s, a, out } of await Promise.all(jobs)) {
    core.setCoefficient(c);
    core.setScale(s);
    core.run();
    core.launch(a);
    core.takeCalls();
    const ray = core.ray();
    const rows = lines(out).slice(1);
    const where = `coefficient ${c} scale ${s} angle ${a}`;
    tally.same(where + " number of elements", rows.length, ray.length);
    rows.forEach((row, k) => {
      if (k >= ray.length) return;
      const [kind, ...v] = row.split(",");
      tally.same(`${where} element ${k} kind`, kind, ray[k].kind);
      // Single-precision values: the shortest text reads back to the same float.
      ["x1", "y1", "x2", "y2"].forEach((f, j) => tally.value(`${where} element ${k} ${f}`, Math.fround(Number(v[j])), ray[k][f]));
    });
  }
  tally.report("rays", true);
});

test("exact solution: same circles and ray readout over every coefficient and eight angles", async () => {
  const tally = new Tally();
  const jobs = [];
  for (const c of COEFFICIENTS)
    for (const a of EXACT_ANGLES)
      jobs.push(tellura(["exact", "--coefficient", c, "--angle", a].map(String)).then((out) => ({ c, a, out })));
  const num = (text) => Number(text);
  for (const { c, a, out } of await Promise.all(jobs)) {
    // First the coefficient as used, then the circles, then the ray.
    const [, circles, rayPart] = out.trim().split("\n\n");
    const where = `coefficient ${c} angle ${a}`;
    for (const row of lines(circles).slice(1)) {
      const [t, cx, cy, r] = row.split(",").map(num);
      const f = core.exactFront(t, c);
      tally.value(`${where} t ${t} cx`, cx, f.cx);
      tally.value(`${where} t ${t} cy`, cy, f.cy);
      tally.value(`${where} t ${t} radius`, r, f.radius);
    }
    const v = lines(rayPart)[1].split(",");
    const r = core.exactRay(a, c);
    tally.value(where + " angle", num(v[0]), r.degrees);
    tally.value(where + " p", num(v[1]), r.p);
    // A straight ray has no circle: its fields are empty.
    tally.same(where + " straight", v[4] === "", r.straight);
    if (!r.straight) {
      tally.value(where + " centre x", num(v[2]), r.circle.cx);
      tally.value(where + " centre y", num(v[3]), r.circle.cy);
      tally.value(where + " radius", num(v[4]), r.circle.radius);
    }
    tally.same(where + " reaches the ground", v[5] === "yes", r.reachesGround);
    if (r.reachesGround) {
      tally.value(where + " ground x", num(v[6]), r.groundX);
      tally.value(where + " ground angle", num(v[7]), r.groundDegrees);
      tally.value(where + " travel time", num(v[8]), r.travelTime);
    }
  }
  tally.report("exact");
});

// Sessions as `tellura render` runs them: the run, each angle in turn, then
// a redraw at another scale, with the exact fronts after each step if asked.
const SESSIONS = [
  ...COEFFICIENTS.map((c) => ({ coefficient: c, scale: 20, angles: [-30], exact: false })),
  { coefficient: 25, scale: 20, angles: [], exact: true },
  { coefficient: 25, scale: 20, angles: [30, -30], rescale: 40, exact: true },
  { coefficient: 0, scale: 7, angles: [45.5, 90], rescale: 100, exact: true },
  { coefficient: -10, scale: 100, angles: [-90, 400], rescale: 1, exact: false },
  { coefficient: 30, scale: 1, angles: [89, -89, 120], rescale: 57, exact: true },
  { coefficient: 12, scale: 93, angles: [-150, 1e-7], rescale: 20, exact: false },
];

test("drawing calls: the same calls in the same order as the desktop's recorder", async () => {
  const tally = new Tally();
  let calls = 0;
  for (const s of SESSIONS) {
    const args = ["--coefficient", s.coefficient, "--scale", s.scale];
    for (const a of s.angles) args.push("--angle", a);
    if (s.rescale) args.push("--rescale", s.rescale);
    if (s.exact) args.push("--exact");
    const out = await tellura(args.map(String), RECORDED_CALLS);

    core.newArea();
    core.setCoefficient(s.coefficient);
    core.setScale(s.scale);
    core.run();
    if (s.exact) core.drawExactFronts();
    for (const a of s.angles) {
      core.launch(a);
      if (s.exact) core.drawExactFronts();
    }
    if (s.rescale) {
      core.setScale(s.rescale);
      core.redrawScaled();
      if (s.exact) core.drawExactFronts();
    }
    const { calls: packed, texts } = core.takeCalls();
    calls += compareCalls(tally, JSON.stringify(s), out, packed, texts);
  }
  console.log(`drawing calls compared: ${calls} in ${SESSIONS.length} sessions`);
  tally.report("drawing calls", true);
});

// Compares packed calls with recorded_calls' lines, call by call.
function compareCalls(tally, where, out, packed, texts) {
  const rows = lines(out);
  tally.same(where + " number of calls", rows.length, packed.length / 9);
  let text = 0;
  const n = Math.min(rows.length, packed.length / 9);
  for (let k = 0; k < n; ++k) {
    const f = rows[k].split(",");
    const o = k * 9;
    const at = `${where} call ${k}`;
    tally.same(at + " operation", Number(f[0]), packed[o]);
    for (let j = 1; j <= 4; ++j) tally.value(`${at} coordinate ${j}`, Math.fround(Number(f[j])), packed[o + j]);
    tally.same(at + " colour", Number(f[5]), packed[o + 5]);
    tally.same(at + " width", Number(f[6]), packed[o + 6]);
    tally.same(at + " style", Number(f[7]), packed[o + 7]);
    tally.same(at + " font size", Math.fround(Number(f[8])), packed[o + 8]);
    if (packed[o] === 11) tally.same(at + " text", f.slice(9).join(","), texts[text++]);
  }
  return n;
}

// The explorer's scene at one time, as the desktop's explorer window draws it:
// the view fitted to it, or one given (zoomed in or out by the user).
const SHOWN_DEFAULT = "layered,exact,ray";
const EXPLORER_SCENES = [
  { coefficient: 25, angle: 0, t: 0 },
  { coefficient: 25, angle: -30, t: 12.5 },
  { coefficient: 25, angle: -30, t: 3.37, shown: "layered,exact,fan,ray" },
  { coefficient: -10, angle: 45, t: 50, shown: "layered,exact,fan,ray" },
  { coefficient: 0, angle: -89, t: 7.25, shown: "exact,ray" },
  { coefficient: 30, angle: 120, t: 33.3, shown: "fan" },
  { coefficient: 12, angle: -150, t: 20, size: [1920, 1080], view: [0, -50, 3] },
  { coefficient: -5, angle: 10, t: 49.99, size: [300, 200] },
  { coefficient: 7, angle: 1e-7, t: 0.01, size: [1280, 720], view: [-50, -50.1, 300] },
];

test("explorer scene: the same calls in the same order as the desktop's explorer", async () => {
  const tally = new Tally();
  let calls = 0;
  for (const c of EXPLORER_SCENES) {
    const shownList = c.shown || SHOWN_DEFAULT;
    const [w, h] = c.size || [800, 600];
    const caption = `t = ${core.formatFixed(c.t, 2)}`;
    const args = ["--explore", c.t, "--coefficient", c.coefficient, "--angle", c.angle, "--shown", shownList,
      "--size", `${w}x${h}`, "--caption", caption];
    if (c.view) args.push("--view", c.view.join(","));
    const out = await tellura(args.map(String), RECORDED_CALLS);

    const shown = Object.fromEntries(["layered", "exact", "fan", "ray"].map((k) => [k, shownList.split(",").includes(k)]));
    core.exploreSet(c.coefficient, c.angle);
    const view = c.view ? { centreX: c.view[0], centreY: c.view[1], pixelsPerUnit: c.view[2] } : core.exploreFit(c.t, shown, w, h);
    core.exploreDraw(c.t, shown, view, w, h, caption);
    const { calls: packed, texts } = core.takeExplorerCalls();
    calls += compareCalls(tally, JSON.stringify(c), out, packed, texts);
  }
  console.log(`explorer scene calls compared: ${calls} in ${EXPLORER_SCENES.length} scenes`);
  tally.report("explorer scene");
});

// The travel-time panel of the explorer's medium, with and without the
// launched ray's arrival and the cursor.
const PANELS = [
  { coefficient: 25 },
  { coefficient: 25, angle: -10, cursor: 20 },
  { coefficient: -10, angle: 20, cursor: -80 },
  { coefficient: -5, angle: -30, cursor: 0, curves: "exact,straight" },
  { coefficient: 0, angle: 45, cursor: 100 },
  { coefficient: 30, angle: -60, curves: "refracted", legend: false },
  { coefficient: 12, cursor: -100, curves: "exact,refracted,straight" },
  { coefficient: 1, angle: -89.5, cursor: 37.25, curves: "" },
];

test("travel-time panel: the same calls in the same order as the desktop's panel", async () => {
  const tally = new Tally();
  let calls = 0;
  for (const c of PANELS) {
    const curveList = c.curves ?? "exact,refracted,straight";
    const args = ["--travel-times", "--coefficient", c.coefficient, "--curves", curveList];
    if (c.angle !== undefined) args.push("--angle", c.angle);
    if (c.cursor !== undefined) args.push("--cursor", c.cursor);
    if (c.legend === false) args.push("--no-legend");
    const out = await tellura(args.map(String), RECORDED_CALLS);

    const curves = Object.fromEntries(["exact", "refracted", "straight"].map((k) => [k, curveList.split(",").includes(k)]));
    core.exploreSet(c.coefficient, c.angle ?? 0);
    core.panelDraw(curves, c.angle, c.cursor, c.legend !== false);
    const { calls: packed, texts } = core.takePanelCalls();
    calls += compareCalls(tally, JSON.stringify(c), out, packed, texts);
    // The readout under the panel says what the cursor line on it says.
    if (c.cursor !== undefined) {
      const readout = core.panelReadout(curves, c.cursor);
      for (const line of readout) assert.ok(texts.includes(line), `${JSON.stringify(c)}: "${line}" not on the panel`);
    }
  }
  console.log(`travel-time panel calls compared: ${calls} in ${PANELS.length} panels`);
  tally.report("travel-time panel");
});

test("explorer tip: the ray's point at t moves on the ray and stays at its emergence", () => {
  core.exploreSet(25, -30);
  const early = core.exploreTip(1), late = core.exploreTip(50);
  assert.ok(early.y < 0 && !early.emerged);
  assert.ok(late.emerged && late.reachesGround);
  assert.equal(late.x, late.emergenceX);
  assert.equal(late.t, late.emergenceTime);
  // p = sin(theta) / speed all along the ray.
  for (const t of [0.5, 2, 4]) {
    const tip = core.exploreTip(t);
    assert.ok(Math.abs(Math.sin(tip.theta) / tip.speed - tip.p) < 1e-12, `t = ${t}`);
  }
  core.exploreSet(-10, 20);
  assert.equal(core.exploreTip(50).reachesGround, false);
});

test("labels: the page's numbers come out as the desktop formats them", () => {
  const cases = [[-10, "-0.10"], [-5, "-0.05"], [0, "0.00"], [25, "0.25"], [30, "0.30"]];
  for (const [value, shown] of cases) assert.equal(core.formatCoefficient(value), shown);
  const scales = [[1, "0"], [9, "0"], [11, "1"], [29, "1"], [31, "2"], [100, "5"], [20, "1"]];
  for (const [s, shown] of scales) assert.equal(core.formatScale(s), shown);
  assert.equal(core.formatWhole(-30), "-30");
  assert.equal(core.formatWhole(-0.4), "0");
  // The models' numbers: a fixed count of decimals, never "-0.00".
  const fixed = [[12.5, 2, "12.50"], [-0.001, 2, "0.00"], [0.125, 2, "0.12"], [2.675, 2, "2.67"], [-3.14159, 4, "-3.1416"], [1e21, 0, "1000000000000000000000"]];
  for (const [v, d, shown] of fixed) assert.equal(core.formatFixed(v, d), shown);
});

// The SVG the page saves is written by the desktop's own writer from the
// calls the core kept. The desktop's picture also leaves out calls that a
// later box or text covers entirely; everything else must be the same line
// for line, in the same order: the desktop's document is the page's with
// only such covered calls taken out.
const SVG_CASES = [
  { coefficient: 25, scale: 20, angles: [-30] },
  { coefficient: 0, scale: 20, angles: [30, -60] },
  { coefficient: -10, scale: 100, angles: [60] },
  { coefficient: 12, scale: 20, angles: [-45], rescale: 35 },
  { coefficient: 30, scale: 7, angles: [] },
];
test("SVG: the core writes the desktop's document, less only what the desktop finds covered", async () => {
  const fs = require("node:fs");
  const os = require("node:os");
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tellura-svg-"));
  try {
    for (const s of SVG_CASES) {
      const file = path.join(folder, "picture.svg");
      const args = ["render", "--output", file, "--size", "700x500", "--coefficient", s.coefficient, "--scale", s.scale];
      for (const a of s.angles) args.push("--angle", a);
      if (s.rescale) args.push("--rescale", s.rescale);
      await tellura(args.map(String));
      const desktop = fs.readFileSync(file, "utf8").split("\n");

      core.newArea();
      core.setCoefficient(s.coefficient);
      core.setScale(s.scale);
      core.run();
      for (const a of s.angles) core.launch(a);
      if (s.rescale) {
        core.setScale(s.rescale);
        core.redrawScaled();
      }
      core.takeCalls();
      const page = core.svg(700, 500).split("\n");

      const where = JSON.stringify(s);
      assert.deepEqual(page.slice(0, 5), desktop.slice(0, 5), where);
      let k = 0;
      const extra = [];
      for (const line of page) {
        if (k < desktop.length && line === desktop[k]) ++k;
        else extra.push(line);
      }
      assert.equal(k, desktop.length, `${where}: the desktop's line ${k} is not in the page's: ${desktop[k]}`);
      // What only the page keeps lies under something drawn later: a box, a
      // text, a run of the same lines.
      assert.ok(extra.length <= desktop.length / 4, `${where}: ${extra.length} lines more than the desktop's`);
    }
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

// The ground lab's numbers: the core gives the command line's own tables,
// character for character, for grounds of one to three layers, gradients,
// buried and shifted sources, every branch and each interface's summary.
const GROUND_CASES = [
  { ground: "5:30/8", depth: 0, x: 0 },
  { ground: "4:10/6,0.02:20/8", depth: 0, x: -20 },
  { ground: "14.5,0.25", depth: 50.1, x: -50 },
  { ground: "3:5/5:10/9", depth: 2, x: 10 },
];
test("ground lab: the core's travel-time tables are the command line's", async () => {
  const jobs = [];
  for (const g of GROUND_CASES)
    for (const table of ["first", "branches", "summary"]) {
      const args = ["traveltimes", "--ground", g.ground, "--source-depth", String(g.depth), "--source-x", String(g.x),
        "--receivers", "-60:60:2.5"];
      if (table !== "first") args.push("--" + table);
      jobs.push(tellura(args).then((out) => ({ g, table, out })));
    }
  for (const { g, table, out } of await Promise.all(jobs)) {
    const got = core.groundTable(g.ground, { sourceX: g.x, sourceDepth: g.depth, table, first: -60, last: 60, step: 2.5 });
    assert.equal(got.refusal, "");
    assert.equal(got.text, out, `${g.ground} ${table}`);
  }
  const refused = core.groundTable("5:30/abc");
  assert.equal(refused.text, "");
  assert.notEqual(refused.refusal, "");
});

// The lab view's readout comes from the same waves: every arrival at a
// receiver, in order, is the command line's `--branches` row for it, and a
// refused ground or source keeps the lab's ground.
test("ground lab: the view's arrivals at a receiver are the command line's branches", async () => {
  const name = (a) => (a.kind === "direct" ? "direct" : `${a.kind}-${a.interface}`);
  for (const g of GROUND_CASES) {
    const out = await tellura(["traveltimes", "--ground", g.ground, "--source-depth", String(g.depth), "--source-x",
      String(g.x), "--receivers", "-60:60:7.5", "--branches"]);
    const byX = new Map();
    for (const [branch, x, t] of lines(out).slice(1).map((l) => l.split(","))) {
      if (!byX.has(Number(x))) byX.set(Number(x), []);
      byX.get(Number(x)).push({ branch, t: Number(t) });
    }
    assert.equal(core.labSet(g.ground, g.x, g.depth), null, g.ground);
    assert.equal(core.labSpec(), g.ground);
    for (const [x, rows] of byX) {
      const got = core.labArrivals(x).map((a) => ({ branch: name(a), t: a.t }));
      const want = [...rows].sort((a, b) => a.t - b.t);
      assert.deepEqual(got, want, `${g.ground} at x = ${x}`);
    }
  }
  assert.deepEqual(core.labSet("5:0/8", 0, 0), { problem: "thickness", layer: 1, text: "" });
  assert.equal(core.labSet("5:30/8", 0, -1).problem, "source-depth");
  assert.equal(core.labSpec(), GROUND_CASES[GROUND_CASES.length - 1].ground);
});
