// A view's clock under Node: whole steps, the ends, playback that stops by
// itself at the end, and nothing asked for while paused. Frames and time are
// the test's own.
import test from "node:test";
import assert from "node:assert/strict";
import { createClock } from "../../site/clock.js";

let now = 0;
const frames = new Map();
let nextFrame = 1;
globalThis.performance = { now: () => now };
globalThis.requestAnimationFrame = (f) => { frames.set(nextFrame, f); return nextFrame++; };
globalThis.cancelAnimationFrame = (id) => frames.delete(id);
// Runs the frames asked for, one round, `ms` later.
function frame(ms) {
  now += ms;
  const due = [...frames.values()];
  frames.clear();
  for (const f of due) f();
}

test("clock: steps land on whole units, the ends hold, a time that is no number is ignored", () => {
  const seen = [];
  const clock = createClock({ end: 50, onTime: (t) => seen.push(t) });
  const cases = [
    [() => clock.set(3.4), 3.4], [() => clock.step(1), 4], [() => clock.step(-1), 3], [() => clock.step(-1), 2],
    [() => clock.set(2.5), 2.5], [() => clock.step(-1), 2], [() => clock.set(-1), 0], [() => clock.step(-1), 0],
    [() => clock.set(NaN), 0], [() => clock.toEnd(), 50], [() => clock.step(1), 50], [() => clock.toStart(), 0],
  ];
  for (const [act, want] of cases) {
    act();
    assert.equal(clock.t, want);
  }
  assert.equal(seen.at(-1), 0);
});

test("clock: playing moves time by the speed, pausing asks for no frame, the end stops it", () => {
  const playing = [];
  const clock = createClock({ end: 10, onTime: () => {}, onPlaying: (p) => playing.push(p) });
  clock.speed = 2;
  clock.play();
  frame(500);
  assert.equal(clock.t, 1);
  clock.pause();
  assert.equal(clock.frame, 0);
  assert.equal(frames.size, 0);
  frame(1000);
  assert.equal(clock.t, 1);
  clock.set(9.5);
  clock.toggle();
  frame(200);
  assert.ok(Math.abs(clock.t - 9.9) < 1e-12);
  frame(200);
  assert.equal(clock.t, 10);
  assert.equal(clock.playing, false);
  assert.equal(frames.size, 0);
  // Playing again from the end starts over.
  clock.play();
  assert.equal(clock.t, 0);
  clock.pause();
  assert.deepEqual(playing, [true, false, true, false, true, false]);
});
