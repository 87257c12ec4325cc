// The replayer: where the recorded calls land in pixels, what is cut away,
// and how the pens look, on a target that only records what it is handed.
import test from "node:test";
import assert from "node:assert/strict";
import { Op, Replayer, STRIDE, clip } from "../../site/replay.js";

class Recorder {
  constructor() { this.shapes = []; this.flushes = 0; }
  clear() { this.shapes.push(["clear"]); }
  flush() { ++this.flushes; }
  segment(...a) { this.add("segment", a); }
  rect(...a) { this.add("rect", a); }
  disc(...a) { this.add("disc", a); }
  text(...a) { this.add("text", a); }
  // -0 and 0 are the same pixel.
  add(kind, a) { this.shapes.push([kind, ...a.map((v) => (typeof v === "number" ? v + 0 : v))]); }
}

// Packs calls as the core does: [op, x1, y1, x2, y2, colour, width, style, font].
function pack(...calls) {
  const out = new Float32Array(calls.length * STRIDE);
  calls.forEach((c, k) => out.set(c.concat(Array(STRIDE - c.length).fill(0)), k * STRIDE));
  return out;
}
// User units 0..100 across and 0..50 up, on a 200 x 100 pixel target.
const SCALE = [Op.Scale, 0, 50, 100, 0];

function replay(calls, texts = [], ratio = 1) {
  const target = new Recorder();
  new Replayer(target, 200, 100, ratio).replay(pack(SCALE, ...calls), texts);
  return target;
}

test("replayer: user units become pixels with y upwards", () => {
  const [shape] = replay([[Op.Line, 0, 0, 100, 50, 0xff0000, 1, 0]]).shapes;
  assert.deepEqual(shape, ["segment", 0, 100, 200, 0, 0xff0000, 1, null]);
});

test("replayer: pens, dashes and zero-length lines", () => {
  const cases = [
    { call: [Op.Line, 10, 10, 20, 10, 0, 3, 1], want: ["segment", 20, 80, 40, 80, 0, 3, [12, 6]] },
    { call: [Op.Line, 10, 10, 20, 10, 0, 2, 2], want: ["segment", 20, 80, 40, 80, 0, 2, [2, 4]] },
    { call: [Op.Line, 10, 10, 20, 10, 0, 0, 0], want: ["segment", 20, 80, 40, 80, 0, 1, null] },
    // A line of no length is a dot of the pen's size.
    { call: [Op.Line, 10, 10, 10, 10, 0, 1, 0], want: ["rect", 20, 80, 1, 1, 0] },
    { call: [Op.Line, 10, 10, 10, 10, 0, 4, 0], want: ["disc", 20, 80, 2, 0] },
    { call: [Op.PSet, 10, 10, 0, 0, 0x00ff00, 2], want: ["rect", 19, 79, 2, 2, 0x00ff00] },
    { call: [Op.PSet, 10, 10, 0, 0, 0x00ff00, 5], want: ["disc", 20, 80, 2.5, 0x00ff00] },
  ];
  for (const { call, want } of cases) assert.deepEqual(replay([call]).shapes, [want], JSON.stringify(call));
});

test("replayer: what lies far outside is cut or left out, never handed on as huge numbers", () => {
  const shapes = replay([
    [Op.Line, -1e6, 25, 1e6, 25, 0, 1, 0],
    [Op.Line, 500, 500, 600, 600, 0, 1, 0],
    [Op.PSet, 1e9, 10, 0, 0, 0, 1],
    [Op.Print, 1e9, 1e9],
  ], ["far"]).shapes;
  assert.equal(shapes.length, 1);
  const [, x1, y1, x2, y2] = shapes[0];
  assert.equal(y1, 50);
  assert.equal(y2, 50);
  assert.ok(x1 > -17.001 && x1 < 0 && x2 > 200 && x2 < 217.001, `${x1} ${x2}`);
});

test("replayer: boxes snap to the device's pixels; text in points at 96 dpi, in order", () => {
  const { shapes } = replay([
    [Op.FilledBox, 0.1, 49.9, 50.1, 25.1, 0x123456],
    [Op.Print, 50, 25, 0, 0, 0, 0, 0, 12],
    [Op.Print, 0, 50, 0, 0, 0, 0, 0, 9],
  ], ["first", "second"], 2);
  assert.deepEqual(shapes[0], ["rect", 0, 0, 100, 50, 0x123456]);
  assert.deepEqual(shapes[1], ["text", 100, 50, "first", 16]);
  assert.deepEqual(shapes[2], ["text", 0, 0, "second", 12]);
});

test("replayer: the mapping holds from one batch to the next; Cls clears", () => {
  const target = new Recorder();
  const r = new Replayer(target, 200, 100, 1);
  r.replay(pack(SCALE), []);
  r.replay(pack([Op.Cls], [Op.Line, 50, 25, 100, 25, 0, 1, 0]), []);
  assert.deepEqual(target.shapes, [["clear"], ["segment", 100, 50, 200, 50, 0, 1, null]]);
});

test("clip: the part of a segment inside the box", () => {
  const cases = [
    { s: [-10, 5, 20, 5], want: [0, 5, 10, 5] },
    { s: [5, -5, 5, 15], want: [5, 0, 5, 10] },
    { s: [2, 2, 8, 8], want: [2, 2, 8, 8] },
    { s: [-5, -5, -1, 20], want: false },
    { s: [20, 0, 30, 10], want: false },
  ];
  for (const { s, want } of cases) {
    const copy = s.slice();
    const inside = clip(copy, 0, 0, 10, 10);
    if (want === false) assert.equal(inside, false, JSON.stringify(s));
    else assert.deepEqual(copy, want, JSON.stringify(s));
  }
});
