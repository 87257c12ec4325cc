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
  const factory = require(path.resolve(SITE, "tellura_core.js"));
  core = require(path.resolve(SITE, "core.js"))(await factory());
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
  const num = (text) => (text === "inf" ? Infinity : Number(text));
  for (const { c, a, out } of await Promise.all(jobs)) {
    const [circles, rayPart] = out.trim().split("\n\n");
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
    tally.same(where + " straight", v[4] === "inf", r.straight);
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
    const rows = lines(out);
    const where = JSON.stringify(s);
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
    calls += n;
  }
  console.log(`drawing calls compared: ${calls} in ${SESSIONS.length} sessions`);
  tally.report("drawing calls", true);
});

test("labels: the page's numbers come out as the desktop formats them", () => {
  const cases = [[-10, "-0.10"], [-5, "-0.05"], [0, "0.00"], [25, "0.25"], [30, "0.30"]];
  for (const [value, shown] of cases) assert.equal(core.formatCoefficient(value), shown);
  const scales = [[1, "0"], [9, "0"], [11, "1"], [29, "1"], [31, "2"], [100, "5"], [20, "1"]];
  for (const [s, shown] of scales) assert.equal(core.formatScale(s), shown);
  assert.equal(core.formatWhole(-30), "-30");
  assert.equal(core.formatWhole(-0.4), "0");
});
