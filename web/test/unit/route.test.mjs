// Links: which view and state a fragment asks for, what is refused and why,
// and the addresses the views write back.
import test from "node:test";
import assert from "node:assert/strict";
import {
  cut, explorerAddress, labAddress, readAngle, readDecimal, readRoute, reduceAngle, simulationAddress,
} from "../../site/route.js";
import { translator } from "../../site/texts.js";

const tr = translator({}, "en");
const KEYS = {
  simulation: ["coefficient", "scale", "angle"], explore: ["coefficient", "angle", "t"], intro: [],
  lab: ["ground", "source-depth", "source-x", "t"],
};

function route(hash) {
  const r = readRoute(hash, tr);
  r.read(...(KEYS[r.view] || []));
  r.leftOver();
  return { view: r.view, state: r.state, problems: r.problems };
}

test("routing: views and states from links", () => {
  const cases = [
    ["", "intro", {}],
    ["#", "intro", {}],
    ["#simulation", "simulation", {}],
    ["#simulation?coefficient=5&scale=30&angle=-12.5", "simulation", { coefficient: 5, scale: 30, angle: -12.5 }],
    ["#simulation?angle=%2B1e1", "simulation", { angle: 10 }],
    ["#explore?coefficient=-10&angle=180&t=49.5", "explore", { coefficient: -10, angle: 180, t: 49.5 }],
    ["#explore?t=0", "explore", { t: 0 }],
    ["#lab?ground=5:30/8&source-depth=0&source-x=0&t=20", "lab",
      { ground: "5:30/8", "source-depth": 0, "source-x": 0, t: 20 }],
    ["#lab?ground=4:10/6,0.02:20/8&source-x=-12.5", "lab", { ground: "4:10/6,0.02:20/8", "source-x": -12.5 }],
    ["#lab?ground=%2014.5,0.25%20", "lab", { ground: "14.5,0.25" }],
    ["#lab", "lab", {}],
    ["#lesson", "lesson", {}],
  ];
  for (const [hash, view, state] of cases) {
    const r = route(hash);
    assert.equal(r.view, view, hash);
    assert.deepEqual(r.state, state, hash);
    assert.deepEqual(r.problems, [], hash);
  }
});

test("routing: every refused value is named once, with its reason", () => {
  const cases = [
    ["#simulation?coefficient=31", ["coefficient \u201C31\u201D was ignored: expected a whole number from -10 to 30"]],
    ["#simulation?coefficient=2.5", ["coefficient \u201C2.5\u201D was ignored: expected a whole number"]],
    ["#simulation?scale=0", ["scale \u201C0\u201D was ignored: expected a whole number from 1 to 100"]],
    ["#simulation?angle=abc", ["angle \u201Cabc\u201D was ignored: expected an angle"]],
    ["#simulation?angle=1e999", ["angle \u201C1e999\u201D was ignored"]],
    ["#simulation?angle=Infinity", ["angle \u201CInfinity\u201D was ignored"]],
    ["#explore?t=50.01", ["t \u201C50.01\u201D was ignored: expected a time from 0 to 50"]],
    ["#explore?t=-0.5", ["t \u201C-0.5\u201D was ignored"]],
    ["#simulation?scale=5&scale=6", ["scale \u201C5\u201D was ignored: the link gives it again later"]],
    ["#simulation?zoom=2&zoom=3", ["zoom \u201C2\u201D was ignored: this view has no such setting",
      "zoom \u201C3\u201D was ignored: this view has no such setting"]],
    ["#explore?scale=5", ["scale \u201C5\u201D was ignored: this view has no such setting"]],
    ["#lab?source-depth=deep", ["source-depth \u201Cdeep\u201D was ignored: expected a number, such as 0 or 12.5"]],
    ["#lab?source-x=1,5", ["source-x \u201C1,5\u201D was ignored: expected a number"]],
    ["#lab?t=51", ["t \u201C51\u201D was ignored: expected a time from 0 to 50"]],
    ["#lab?ground=5:30/8&ground=6", ["ground \u201C5:30/8\u201D was ignored: the link gives it again later"]],
    ["#lab?coefficient=5", ["coefficient \u201C5\u201D was ignored: this view has no such setting"]],
  ];
  for (const [hash, expected] of cases) {
    const { problems } = route(hash);
    assert.equal(problems.length, expected.length, `${hash}: ${problems}`);
    expected.forEach((start, i) => assert.ok(problems[i].startsWith("The link's " + start), `${hash}: ${problems[i]}`));
  }
  // The later value counts.
  assert.equal(route("#simulation?scale=5&scale=6").state.scale, 6);
});

test("routing: a malformed escape or a long value neither throws nor floods the notice", () => {
  assert.equal(route("#simulation?angle=%E0%A4%A").view, "simulation");
  const long = "9".repeat(5000);
  const [problem] = route(`#simulation?angle=x${long}`).problems;
  assert.ok(problem.length < 200, problem.length);
  assert.equal(cut("\u{1F600}".repeat(41)), "\u{1F600}".repeat(40) + "\u2026");
});

test("numbers typed by hand: a point everywhere, a comma where the language writes one", () => {
  const cases = [
    ["12.5", "en", 12.5], [" -30 ", "en", -30], [".5", "en", 0.5], ["5.", "en", 5], ["1e3", "en", 1000],
    ["12,5", "en", null], ["12,5", "el", 12.5], ["-,5", "el", -0.5], ["7,", "el", 7], ["1,2,3", "el", null],
    ["", "en", null], ["abc", "en", null], ["0x10", "en", null], ["1e400", "en", null], ["NaN", "en", null],
  ];
  for (const [text, language, want] of cases) assert.equal(readAngle(text, language), want, `${text} (${language})`);
  assert.equal(readDecimal(" 1"), null, "spaces are the caller's to trim");
});

test("angles brought into -180 to 180", () => {
  const cases = [[0, 0], [-0, 0], [180, 180], [-180, -180], [190, -170], [-190, 170], [720, 0], [540, 180], [NaN, 0]];
  for (const [degrees, want] of cases) assert.equal(Object.is(reduceAngle(degrees), want) || reduceAngle(degrees) === want, true, String(degrees));
  assert.ok(Object.is(reduceAngle(-360), 0), "no negative zero in a link");
});

test("addresses written back read as the same state", () => {
  const sim = simulationAddress(-3, 45, -12.25);
  assert.equal(sim, "#simulation?coefficient=-3&scale=45&angle=-12.25");
  assert.deepEqual(route(sim).state, { coefficient: -3, scale: 45, angle: -12.25 });
  assert.equal(simulationAddress(25, 20, null), "#simulation?coefficient=25&scale=20");
  const ex = explorerAddress(12, -30, 7.123456);
  assert.equal(ex, "#explore?coefficient=12&angle=-30&t=7.12");
  assert.deepEqual(route(ex).state, { coefficient: 12, angle: -30, t: 7.12 });
  const lab = labAddress("4:10/6,0.02:20/8", -12.5, 50.1, 19.996);
  assert.equal(lab, "#lab?ground=4:10/6,0.02:20/8&source-depth=50.1&source-x=-12.5&t=20");
  assert.deepEqual(route(lab).state, { ground: "4:10/6,0.02:20/8", "source-depth": 50.1, "source-x": -12.5, t: 20 });
});
