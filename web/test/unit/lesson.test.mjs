// Lessons in the page: the reader's refusals in the desktop's words, the
// canonical form, the copy for students, grading, and the links that carry a
// lesson. Where the desktop's program is at hand (TELLURA, as web/test.sh
// sets it), the page's answers are held to its own, case by case.
import test from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { execFileSync, spawnSync } from "node:child_process";
import { fileURLToPath, pathToFileURL } from "node:url";
import {
  MAX_BYTES, distance, grade, lessonFromLinkData, lessonLinkData, lessonView, numberText, readAnswer, readLesson,
  studentCopy, writeLesson,
} from "../../site/lesson.js";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "..", "..", "..");
const LESSONS = path.join(repo, "lessons");
const SHIPPED = fs.readdirSync(LESSONS).filter((f) => f.endsWith(".tellura")).sort();
const TELLURA = process.env.TELLURA;
const work = fs.mkdtempSync(path.join(os.tmpdir(), "tellura-lessons-"));
test.after(() => fs.rmSync(work, { recursive: true, force: true }));

const fileOf = (name, text) => {
  const p = path.join(work, name);
  fs.writeFileSync(p, text);
  return p;
};
// The desktop's verdict on a file: "OK", or its one line without the file's name.
function desktopCheck(file) {
  const r = spawnSync(TELLURA, ["lesson", "--check", file], { encoding: "utf8" });
  if (r.status === 0) return "OK";
  return r.stderr.trim().replace(`tellura: ${file}: `, "");
}

// [name, file's text, the whole message].
const REFUSALS = [
  ["empty", "", "the file is empty; a lesson is a JSON object"],
  ["truncated", "{\"format\": 1, \"title\": ", "the file is truncated: it ends at byte 23 before the lesson's JSON is complete"],
  ["truncated in a text", "{\"format\": 1, \"title\": \"Why", "the file is truncated: it ends at byte 27 before the lesson's JSON is complete"],
  ["a list", "[1, 2]", "the file is JSON but not a lesson: expected an object with \"format\": 1"],
  ["no format", "{\"title\": \"x\"}", "the file is JSON but not a lesson: it has no \"format\" field"],
  ["newer format", "{\"format\": 2}", "the lesson is format 2, newer than this program reads (format 1); open it with a newer Tellura"],
  ["format text", "{\"format\": \"1\"}", "format: a text is not allowed; expected a whole number from 1 to 1"],
  ["format fraction", "{\"format\": 3.5}", "format: 3.5 is not allowed; expected a whole number from 1 to 1"],
  ["coefficient out of range", "{\"format\": 1, \"simulation\": {\"coefficient\": 31}}",
    "simulation.coefficient: 31 is out of range; expected a whole number from -10 to 30"],
  ["coefficient far out", "{\"format\": 1, \"simulation\": {\"coefficient\": 100000}}",
    "simulation.coefficient: 1e+05 is out of range; expected a whole number from -10 to 30"],
  ["coefficient a fraction", "{\"format\": 1, \"simulation\": {\"coefficient\": 2.5}}",
    "simulation.coefficient: 2.5 is out of range; expected a whole number from -10 to 30"],
  ["scale zero", "{\"format\": 1, \"simulation\": {\"scale\": 0}}", "simulation.scale: 0 is out of range; expected a whole number from 1 to 100"],
  ["angle text", "{\"format\": 1, \"simulation\": {\"angles\": [10, \"x\"]}}",
    "simulation.angles[1]: a text is not a number; expected a number from -5.7e+307 to 5.7e+307"],
  ["explorer time", "{\"format\": 1, \"explorer\": {\"t\": 51}}", "explorer.t: 51 is out of range; expected a number from 0 to 50"],
  ["view far away", "{\"format\": 1, \"explorer\": {\"view\": {\"centre_x\": 1e7}}}",
    "explorer.view.centre_x: 1e+07 is out of range; expected a number from -1e+06 to 1e+06"],
  ["zoom", "{\"format\": 1, \"explorer\": {\"view\": {\"pixels_per_unit\": 1000}}}",
    "explorer.view.pixels_per_unit: 1000 is out of range; expected a number from 0.005 to 400"],
  ["shown not a switch", "{\"format\": 1, \"explorer\": {\"shown\": {\"ray\": 1}}}",
    "explorer.shown.ray: 1 is not allowed; expected true or false"],
  ["language", "{\"format\": 1, \"language\": \"fr\"}", "language: \"fr\" is not offered; expected \"en\" or \"el\""],
  ["a value's newline stays out of the message", "{\"format\": 1, \"language\": \"e\\nl\"}",
    "language: \"e\\x0al\" is not offered; expected \"en\" or \"el\""],
  ["title too long", JSON.stringify({ format: 1, title: "x".repeat(201) }), "title: the text is 201 characters long; at most 200"],
  ["hidden", "{\"format\": 1, \"hidden\": [\"answers\"]}",
    "hidden[0]: \"answers\" is not allowed; expected one of ray, fronts, traveltimes, ground, fit"],
  ["question kind", "{\"format\": 1, \"questions\": [{\"kind\": \"essay\"}]}",
    "questions[0].kind: \"essay\" is not allowed; expected \"point\", \"curve\" or \"number\""],
  ["point", "{\"format\": 1, \"questions\": [{\"kind\": \"point\", \"truth\": [1]}]}", "questions[0].truth: expected [x, y]: two numbers"],
  ["curve backwards", "{\"format\": 1, \"questions\": [{\"kind\": \"curve\", \"truth\": [[1, 1], [0, 2]]}]}",
    "questions[0].truth: point 1's x is not above the one before; a curve's x rises from point to point"],
  ["student truth", "{\"format\": 1, \"student\": true, \"questions\": [{\"kind\": \"number\", \"truth\": 3}]}",
    "questions[0].truth: a student's copy holds no true answer"],
  ["no ground", "{\"format\": 1, \"lab\": {\"noise\": 0}}", "lab.ground: the ground is missing; expected a ground such as \"5:30/8\""],
  ["bad ground", "{\"format\": 1, \"lab\": {\"ground\": \"5:30/-8\"}}", "lab.ground: \"5:30/-8\" is not a ground: layer 2's speed is not a number above 0"],
  ["half-space thickness", "{\"format\": 1, \"lab\": {\"ground\": \"5:30/8:10\"}}",
    "lab.ground: \"5:30/8:10\" is not a ground: the last layer is a half-space and has no thickness"],
  ["receivers", "{\"format\": 1, \"lab\": {\"ground\": \"5\", \"receivers\": \"10:0:1\"}}",
    "lab.receivers: \"10:0:1\" is not allowed; expected FIRST:LAST:STEP with FIRST up to LAST, STEP above 0 and at most 100000 receivers, such as \"-100:100:1\""],
  ["seed", "{\"format\": 1, \"lab\": {\"ground\": \"5\", \"seed\": -1}}", "lab.seed: -1 is out of range; expected a whole number from 0 to 4294967295"],
  ["pick time", "{\"format\": 1, \"lab\": {\"ground\": \"5\", \"picks\": [[0, -1]]}}", "lab.picks[0][1]: -1 is out of range; a time is at least 0"],
  ["record beside a ground", "{\"format\": 1, \"lab\": {\"ground\": \"5\", \"record\": {\"frequency\": 1, \"interval\": 0.01, \"traces\": []}}}",
    "lab.record: a lab with its ground makes its own record; expected one or the other"],
  ["record without traces", "{\"format\": 1, \"student\": true, \"hidden\": [\"ground\"], \"lab\": {\"record\": {\"frequency\": 1, \"interval\": 0.01}}}",
    "lab.record.traces: missing; a record needs its frequency, interval and traces"],
  ["record's odd trace", "{\"format\": 1, \"student\": true, \"hidden\": [\"ground\"], \"lab\": {\"record\": {\"frequency\": 1, \"interval\": 0.01, \"traces\": [[0, 1]]}}}",
    "lab.record.traces[0]: expected the receiver's x, then a time and an amplitude for each wave"],
  ["over 1 MB", " ".repeat(MAX_BYTES + 1), "the file is 1.0 MB; a lesson is at most 1 MB"],
];

test("lessons: every bad file is refused with one line that says why, in the desktop's words", () => {
  for (const [name, text, says] of REFUSALS) {
    const r = readLesson(new TextEncoder().encode(text));
    assert.equal(r.lesson, undefined, name);
    assert.equal(r.error, says, name);
    assert.ok(!r.error.includes("\n"), name);
  }
  // Text that is not JSON at all: the words of the parser differ, the start does not.
  assert.match(readLesson("coefficient = 25").error, /^the file is not JSON: .* at byte \d+$/);
});

test("lessons: the desktop refuses the same files with the same line", { skip: !TELLURA && "TELLURA is not set" }, () => {
  for (const [name, text, says] of REFUSALS) {
    if (text.length > MAX_BYTES) continue; // the desktop's file reader says it by the file's size, as the page does
    assert.equal(desktopCheck(fileOf("bad.tellura", text)), says, name);
  }
});

test("lessons: unknown fields are ignored and listed once, sorted; the rest is read", () => {
  const r = readLesson("{\"format\": 1, \"colour\": \"red\", \"simulation\": {\"scale\": 30, \"zoom\": 2}, \"explorer\": {\"view\": {\"tilt\": 1}}}");
  assert.deepEqual(r.unknown, ["colour", "explorer.view.tilt", "simulation.zoom"]);
  assert.equal(r.lesson.simulation.scale, 30);
  assert.equal(r.lesson.simulation.coefficient, 25);
});

test("lessons: the shipped lessons read and write back to the same bytes; each opens its view", () => {
  const views = {};
  for (const f of SHIPPED) {
    const text = fs.readFileSync(path.join(LESSONS, f), "utf8");
    const r = readLesson(new Uint8Array(fs.readFileSync(path.join(LESSONS, f))));
    assert.ok(r.lesson, `${f}: ${r.error}`);
    assert.deepEqual(r.unknown, [], f);
    assert.equal(writeLesson(r.lesson), text, f);
    views[f.replace(/(\.el)?\.tellura$/, "")] = lessonView(r.lesson);
  }
  assert.deepEqual(views, { "crust-and-mantle": "lab", "travel-times-tell-depth": "lab", "why-rays-bend": "simulation" });
});

test("lessons: numbers are written as the desktop writes them", () => {
  const cases = [
    [0, "0"], [-0, "-0"], [1, "1"], [-2.5, "-2.5"], [150, "150"], [10000, "10000"], [100000, "1e+05"], [1e9, "1e+09"],
    [0.001, "0.001"], [0.0001, "1e-04"], [1e-300, "1e-300"], [5.7e307, "5.7e+307"], [29.999999999999996, "29.999999999999996"],
    [0.1 + 0.2, "0.30000000000000004"], [123456.5, "123456.5"], [1234567, "1234567"],
  ];
  for (const [v, text] of cases) assert.equal(numberText(v), text, String(v));
});

// ---- the copy for students ----------------------------------------------------

const require = createRequire(import.meta.url);
const SITE = path.resolve(process.env.SITE || path.join(repo, "build-web", "site"));
let core = null;
async function theCore() {
  if (!core) {
    const factory = require(path.join(SITE, "..", "cmake", "tellura_core.js"));
    const { default: wrapCore } = await import(pathToFileURL(path.join(repo, "web", "site", "core.js")));
    core = wrapCore(await factory());
  }
  return core;
}
const haveCore = fs.existsSync(path.join(SITE, "..", "cmake", "tellura_core.js"));

// The numbers of a lesson's text, in order.
const numbersIn = (text) => [...text.matchAll(/-?\d+(\.\d+)?(e[+-]\d+)?/g)].map((m) => Number(m[0]));

test("students: the copy holds no true answer, no hidden ground and no hidden fit", { skip: !haveCore && "no core built" }, async () => {
  const c = await theCore();
  for (const f of SHIPPED) {
    const teacher = readLesson(fs.readFileSync(path.join(LESSONS, f))).lesson;
    // A fit the teacher made, to be hidden with the fits.
    if (teacher.lab) teacher.lab.fits = [{ ground: "4.987654:29.87654/8.0123456", rms: 0.0123456 }];
    const copy = writeLesson(studentCopy(teacher, (l) => c.lessonRecord(l)));
    assert.ok(!copy.includes("\"truth\""), f);
    const written = new Set(numbersIn(copy));
    for (const q of teacher.questions)
      for (const v of q.kind === "number" ? [q.truth.number] : q.truth.points.flat())
        if (!Number.isInteger(v)) assert.ok(!written.has(v), `${f}: ${v}`);
    if (teacher.lab) {
      assert.ok(!copy.includes(teacher.lab.ground), `${f}: the ground`);
      assert.ok(!copy.includes("4.987654") && !copy.includes("0.0123456"), `${f}: the fit`);
    }
    const back = readLesson(copy);
    assert.ok(back.lesson && back.lesson.student, f);
    assert.equal(writeLesson(back.lesson), copy, f);
  }
});

test("students: the copy is the desktop's Export for students", { skip: (!TELLURA || !haveCore) && "TELLURA or the core is missing" }, async () => {
  const c = await theCore();
  for (const f of SHIPPED) {
    const page = writeLesson(studentCopy(readLesson(fs.readFileSync(path.join(LESSONS, f))).lesson, (l) => c.lessonRecord(l)));
    const out = path.join(work, "student.tellura");
    execFileSync(TELLURA, ["lesson", "--student", path.join(LESSONS, f), "--output", out]);
    const desktop = fs.readFileSync(out, "utf8");
    // The same text around the numbers; the record's amplitudes may differ
    // in the last bits (the browser's mathematical library), nothing more.
    assert.equal(page.replace(/-?\d+(\.\d+)?(e[+-]\d+)?/g, "#"), desktop.replace(/-?\d+(\.\d+)?(e[+-]\d+)?/g, "#"), f);
    const a = numbersIn(page), b = numbersIn(desktop);
    assert.equal(a.length, b.length, f);
    for (let i = 0; i < a.length; ++i)
      assert.ok(Math.abs(a[i] - b[i]) <= 1e-12 * Math.max(1, Math.abs(b[i])), `${f}: ${a[i]} against ${b[i]}`);
  }
});

// ---- grading -------------------------------------------------------------------

const KEY = {
  format: 1, title: "Grading", questions: [
    { kind: "point", prompt: "Where?", truth: [51.17, 0] },
    { kind: "number", prompt: "How deep?", unit: "km", truth: 29.999999999999996 },
    { kind: "curve", prompt: "Times", truth: [[0, 0], [10, 2], [20, 4], [30, 5.5]] },
    { kind: "number", prompt: "Unanswered", truth: 3 },
    { kind: "curve", prompt: "Elsewhere", truth: [[0, 0], [1, 1]] },
  ],
};
// The student's responses, question by question, and the distances.
const ANSWERS = [
  [[48.5, 0], Math.hypot(48.5 - 51.17, 0)],
  [31, 31 - 29.999999999999996],
  [[[5, 1.5], [15, 3.5], [25, 4.25], [40, 7]], 0.5],
  [undefined, null],
  [[[2, 0], [3, 1]], null],
];

test("grading: each answer's distance from the truth", () => {
  const key = readLesson(JSON.stringify(KEY)).lesson;
  const answers = readLesson(JSON.stringify({
    ...KEY, student: true,
    questions: KEY.questions.map(({ truth, ...q }, i) => (ANSWERS[i][0] === undefined ? q : { ...q, response: ANSWERS[i][0] })),
  })).lesson;
  const { grades } = grade(key, answers);
  assert.deepEqual(grades.map((g) => g.distance), ANSWERS.map((a) => a[1]));
  assert.match(grade(answers, key).error, /student's copy/);
  assert.match(grade(key, { ...answers, questions: answers.questions.slice(1) }).error, /it has 5 questions, the answers 4/);
  // A question's distance is the same whichever way a curve is read.
  const q = { kind: "curve", truth: { points: [[0, 0], [10, 10]] } };
  assert.equal(distance(q, { points: [[0, 0], [5, 8], [10, 10]] }), 3);
  assert.equal(distance(q, { points: [[0, 1], [5, 5], [10, 10]] }), 1);
});

test("grading: the distances are the desktop's tellura grade, to the last digit", { skip: !TELLURA && "TELLURA is not set" }, () => {
  const keyFile = fileOf("key.tellura", JSON.stringify(KEY));
  const answersFile = fileOf("answers.tellura", JSON.stringify({
    ...KEY, questions: KEY.questions.map(({ truth, ...q }, i) => (ANSWERS[i][0] === undefined ? q : { ...q, response: ANSWERS[i][0] })),
  }));
  const desktop = execFileSync(TELLURA, ["grade", "--key", keyFile, "--answers", answersFile], { encoding: "utf8" });
  const key = readLesson(fs.readFileSync(keyFile)).lesson;
  const answers = readLesson(fs.readFileSync(answersFile)).lesson;
  const page = "question,kind,distance\n" +
    grade(key, answers).grades.map((g) => `${g.question},${g.kind},${g.distance === null ? "" : numberText(g.distance)}`).join("\n") + "\n";
  assert.equal(page, desktop);
});

test("grading: answers are typed with a point or a comma", () => {
  const cases = [["31", 31], [" 29,5 ", 29.5], ["\u221212.25", -12.25], ["1e3", 1000], ["", null], ["abc", null], ["1,2,3", null]];
  for (const [typed, v] of cases) assert.equal(readAnswer(typed), v, typed);
});

// ---- links -----------------------------------------------------------------------

test("links: a lesson goes into a link and comes back the same bytes", async () => {
  for (const f of SHIPPED) {
    const text = fs.readFileSync(path.join(LESSONS, f), "utf8");
    const data = await lessonLinkData(text);
    assert.match(data, /^[A-Za-z0-9_-]+$/, f);
    assert.ok(data.length < text.length, `${f}: the link is compressed`);
    const back = await lessonFromLinkData(data);
    assert.equal(new TextDecoder().decode(back), text, f);
    assert.equal(writeLesson(readLesson(back).lesson), text, f);
  }
});

test("links: data that is not a compressed lesson is refused; a huge one is stopped past 1 MB", async () => {
  for (const bad of ["", "not base64!", "AAAA", "%%%"]) assert.equal(await lessonFromLinkData(bad), null, bad);
  const huge = await lessonLinkData(" ".repeat(3 * MAX_BYTES));
  const back = await lessonFromLinkData(huge);
  assert.ok(back.length > MAX_BYTES && back.length < 2 * MAX_BYTES, String(back.length));
  assert.match(readLesson(back).error, /a lesson is at most 1 MB$/);
});
