// A lesson in the page: opened from a file (the header's button or a file
// dropped on the page) or from a link that carries it whole; its state
// handed to the views through their own functions; and the side panel with
// the title, the instructions, the questions, Reveal and the links to share.
// Reading, writing, the copy for students and grading are lesson.js's.
const $ = (id) => document.getElementById(id);
import * as explorer from "./explorer.js";
import * as lab from "./lab.js";
import { language, languages, localized, tr } from "./language.js";
import {
  distance, lessonFromLinkData, lessonLinkData, lessonView, numberText, readAnswer, readLesson, studentCopy, writeLesson,
} from "./lesson.js";
import { cut } from "./route.js";
import { arg, mnemonic } from "./texts.js";

const P = (source) => tr("views::LessonPanel", source);
const W = (source) => tr("web::Lesson", source);

let core = null;
let page = null; // the page's own: notify(text), openSimulation({coefficient, scale, exact, angles})

const state = {
  lesson: null, // as read; the answers typed are kept in its questions' responses on Reveal
  view: null, // "simulation", "explore" or "lab"
  revealed: false,
  clickFor: null, // the point question that the next click on the scene answers
  opened: 0, // how many lessons were opened, for the tests
  link: "", // the last link made
};

const number = (v) => localized(numberText(v));

// ------------------------------------------------------------ opening ----

// Opens a lesson from its file's bytes; a refused one changes nothing and
// says why in one line. name: the file's, or null for a link.
async function openBytes(bytes, name, fromLink) {
  const read = readLesson(bytes);
  if (!read.lesson) {
    page.notify(arg(tr("views::LessonMenu", "The lesson %1 was not opened: %2"), name === null ? W("from the link") : cut(name), read.error));
    return false;
  }
  const lesson = read.lesson;
  // The lesson's language: the page opens again in it, with the lesson in
  // its address.
  if (lesson.language !== language && languages.includes(lesson.language)) {
    const data = fromLink ?? (await lessonLinkData(new TextDecoder().decode(bytes)));
    const query = new URLSearchParams(location.search);
    query.set("lang", lesson.language);
    location.assign("?" + query.toString() + "#lesson=" + data);
    return true;
  }
  const notices = [];
  if (read.unknown.length) notices.push(arg(W("Fields this page does not know were ignored: %1."), read.unknown.join(", ")));
  apply(lesson, notices);
  if (notices.length) page.notify(notices.join(" "));
  else $("notice").hidden = true;
  if (fromLink === null) {
    // A file's lesson goes into the address, so that a reload keeps it.
    const data = await lessonLinkData(writeLesson(lesson));
    history.replaceState(null, "", "#lesson=" + data);
  }
  ++state.opened;
  document.body.dataset.lesson = String(state.opened);
  return true;
}

export async function openFile(file) {
  if (file.size > 1024 * 1024) {
    // Refused at once, before it is read.
    page.notify(arg(tr("views::LessonMenu", "The lesson %1 was not opened: %2"), cut(file.name),
      `the file is ${(file.size / (1024 * 1024)).toFixed(1)} MB; a lesson is at most 1 MB`));
    return false;
  }
  return openBytes(new Uint8Array(await file.arrayBuffer()), file.name, null);
}

// A link's #lesson=DATA.
export async function openLink(data) {
  const bytes = await lessonFromLinkData(data);
  if (!bytes) {
    page.notify(arg(tr("views::LessonMenu", "The lesson %1 was not opened: %2"), W("from the link"),
      W("the link does not hold a lesson; copy it again whole")));
    ++state.opened;
    document.body.dataset.lesson = String(state.opened);
    return false;
  }
  return openBytes(bytes, null, data);
}

// The views in the lesson's state, what it hides hidden, the panel filled.
function apply(lesson, notices) {
  state.lesson = lesson;
  state.revealed = false;
  state.view = lessonView(lesson);
  const hides = (what) => lesson.hidden.includes(what);
  if (state.view === "simulation") {
    const s = lesson.simulation || { coefficient: 25, scale: 20, angles: [], exact: false };
    page.openSimulation({ ...s, exact: s.exact && !hides("fronts"), angles: hides("ray") ? [] : s.angles });
  } else if (state.view === "explore") {
    const e = lesson.explorer;
    page.showView("explore");
    explorer.open({ coefficient: e.coefficient, angle: e.angle, t: e.t });
    explorer.applyLesson(e, lesson.hidden);
    if (e.refracted || e.probe)
      notices.push(W("This page's explorer has no refracted front and no probe: the lesson's are left out."));
  } else {
    const l = lesson.lab;
    page.showView("lab");
    const refused = [];
    const given = l.ground ? { ground: l.ground, "source-x": l.source_x, "source-depth": l.source_depth, t: 0 } : { t: 0 };
    lab.open(given, (name, value, why) => refused.push(why));
    if (refused.length) notices.push(...refused);
    const missed = lab.applyLesson(l, {
      hidden: hides("ground") || hides("traveltimes"), fitHidden: hides("fit"), student: !l.ground,
    });
    if (missed) notices.push(arg(W("%1 picks are at receivers this page's lab does not have and were left out."), missed));
  }
  fillPanel();
}

// ------------------------------------------------------------- the panel ----

function fillPanel() {
  const lesson = state.lesson;
  $("main").classList.add("with-lesson");
  $("lesson-panel").hidden = false;
  $("lesson-title").textContent = lesson.title;
  const instructions = $("lesson-instructions");
  instructions.replaceChildren(...lesson.instructions.split("\n").filter((p) => p !== "").map((p) => {
    const para = document.createElement("p");
    para.textContent = p;
    return para;
  }));
  const list = $("lesson-questions");
  list.replaceChildren();
  lesson.questions.forEach((q, i) => {
    const item = document.createElement("li");
    item.className = "lesson-question";
    const prompt = document.createElement("label");
    prompt.id = `lesson-prompt-${i}`;
    prompt.textContent = q.prompt;
    item.appendChild(prompt);
    if (q.kind === "curve") {
      const note = document.createElement("p");
      note.className = "lesson-note";
      note.textContent = P("Sketch the curve on paper or on the worksheet.");
      item.appendChild(note);
    } else {
      const row = document.createElement("div");
      row.className = "lesson-answer";
      const input = document.createElement("input");
      input.type = "text";
      input.inputMode = "decimal";
      input.autocomplete = "off";
      input.spellcheck = false;
      input.id = `lesson-answer-${i}`;
      prompt.htmlFor = input.id;
      input.placeholder = P(q.kind === "point" ? "x where it reaches the ground" : "A number");
      if (q.response) input.value = number(q.kind === "number" ? q.response.number : q.response.points[0][0]);
      row.appendChild(input);
      if (q.unit) {
        const unit = document.createElement("span");
        unit.textContent = q.unit;
        row.appendChild(unit);
      }
      // Where the view's scene can be clicked, as on the desktop, a point's
      // x comes from a click on it too.
      if (q.kind === "point" && state.view !== "simulation") {
        const click = document.createElement("button");
        click.type = "button";
        click.id = `lesson-click-${i}`;
        click.className = "lesson-click";
        click.textContent = P("Click on the picture");
        click.setAttribute("aria-describedby", prompt.id);
        click.addEventListener("click", () => {
          state.clickFor = i;
          $("lesson-message").textContent = P("Click on the picture where the ray reaches the ground.");
          $(state.view === "lab" ? "lab-scene" : "explore-scene").classList.add("lesson-picking");
        });
        row.appendChild(click);
      }
      item.appendChild(row);
    }
    const truth = document.createElement("p");
    truth.className = "lesson-truth";
    truth.id = `lesson-truth-${i}`;
    truth.hidden = true;
    item.appendChild(truth);
    list.appendChild(item);
  });
  $("lesson-reveal").disabled = lesson.questions.length === 0;
  $("lesson-message").textContent = "";
  state.clickFor = null;
  $("lesson-link").value = "";
}

// The answers as typed, kept in the lesson's responses.
function takeAnswers() {
  state.lesson.questions.forEach((q, i) => {
    const input = $(`lesson-answer-${i}`);
    if (!input) return;
    const v = readAnswer(input.value);
    if (v === null) delete q.response;
    else q.response = q.kind === "number" ? { points: [], number: v } : { points: [[v, 0]], number: 0 };
  });
}

function truthText(q) {
  if (!q.truth) return P("This question has no set answer.");
  let shown;
  if (q.kind === "number") shown = number(q.truth.number);
  else if (q.kind === "point") shown = number(q.truth.points[0][0]);
  else shown = q.truth.points.map((p) => `(${number(p[0])}; ${number(p[1])})`).join(" ");
  if (q.unit) shown += " " + q.unit;
  const off = q.response ? distance(q, q.response) : null;
  if (off === null) return arg(P("The answer: %1."), shown);
  return arg(P("The answer: %1. Yours is off by %2."), shown, number(off));
}

function reveal() {
  const lesson = state.lesson;
  if (!lesson || state.revealed) return;
  if (lesson.student) {
    $("lesson-message").textContent = P("Revealing needs the teacher's lesson file: this copy for students holds no answers.");
    return;
  }
  takeAnswers();
  state.revealed = true;
  lesson.questions.forEach((q, i) => {
    const input = $(`lesson-answer-${i}`);
    if (input) input.readOnly = true;
    const click = $(`lesson-click-${i}`);
    if (click) click.disabled = true;
    const truth = $(`lesson-truth-${i}`);
    truth.textContent = truthText(q);
    truth.hidden = false;
  });
  $("lesson-reveal").disabled = true;
  $("lesson-message").textContent = "";
  stopPicking();
  // What the lesson hid comes back.
  if (state.view === "simulation" && lesson.hidden.some((h) => h === "ray" || h === "fronts")) {
    const s = lesson.simulation || { coefficient: 25, scale: 20, angles: [], exact: false };
    page.openSimulation(s);
  } else if (state.view === "explore") explorer.revealLesson(lesson.explorer);
  else if (state.view === "lab") lab.revealLesson();
  document.body.dataset.revealed = "true";
}

// ------------------------------------------------------------- sharing ----

async function copyLink(forStudents) {
  if (!state.lesson) return;
  if (!state.revealed) takeAnswers();
  const lesson = forStudents ? studentCopy(state.lesson, (l) => core.lessonRecord(l)) : state.lesson;
  const data = await lessonLinkData(writeLesson(lesson));
  const url = location.href.replace(/#.*$/, "") + "#lesson=" + data;
  state.link = url;
  $("lesson-link").value = url;
  let copied = false;
  try {
    await navigator.clipboard.writeText(url);
    copied = true;
  } catch {
    copied = false;
  }
  $("lesson-message").textContent = copied
    ? W(forStudents ? "The student link was copied." : "The lesson link was copied.")
    : W("The link is in the box below; copy it from there.");
}

function close() {
  stopPicking();
  state.lesson = null;
  $("lesson-panel").hidden = true;
  $("main").classList.remove("with-lesson");
  delete document.body.dataset.revealed;
  if (location.hash.startsWith("#lesson=")) history.replaceState(null, "", location.pathname + location.search);
  if (state.view === "explore") explorer.revealLesson(null);
  else if (state.view === "lab") lab.revealLesson();
  state.view = null;
}

// A click on the scene that a point question asked for answers it, and
// does nothing else (no drag of the view).
function takeClick(e) {
  if (state.clickFor === null || !state.lesson) return;
  const id = e.target && e.target.id;
  if (!((state.view === "lab" && id === "lab-scene") || (state.view === "explore" && id === "explore-scene"))) return;
  e.stopPropagation();
  e.preventDefault();
  const x = state.view === "lab" ? lab.sceneX(e.clientX) : explorer.sceneX(e.clientX);
  const input = $(`lesson-answer-${state.clickFor}`);
  if (input && !input.readOnly) input.value = number(x);
  $("lesson-message").textContent = "";
  stopPicking();
  if (input) input.focus();
}
function stopPicking() {
  state.clickFor = null;
  for (const id of ["lab-scene", "explore-scene"]) $(id).classList.remove("lesson-picking");
}

export function isOpen() {
  return state.lesson !== null;
}

// ------------------------------------------------------------- wiring ----

export function start(c, pageFunctions) {
  core = c;
  page = pageFunctions;
  $("lesson-open").addEventListener("click", () => $("lesson-file").click());
  $("lesson-file").addEventListener("change", () => {
    const file = $("lesson-file").files[0];
    $("lesson-file").value = "";
    if (file) openFile(file);
  });
  // A lesson file dropped anywhere on the page.
  document.addEventListener("dragover", (e) => {
    if (e.dataTransfer && Array.from(e.dataTransfer.types).includes("Files")) e.preventDefault();
  });
  document.addEventListener("drop", (e) => {
    const file = e.dataTransfer && e.dataTransfer.files[0];
    if (!file) return;
    e.preventDefault();
    openFile(file);
  });
  $("lesson-reveal").addEventListener("click", reveal);
  document.addEventListener("pointerdown", takeClick, { capture: true });
  $("lesson-copy-link").addEventListener("click", () => copyLink(false));
  $("lesson-copy-student").addEventListener("click", () => copyLink(true));
  $("lesson-close").addEventListener("click", close);
  $("lesson-reveal").textContent = mnemonic(P("&Reveal the answers")).plain;
}

// For the tests: what the panel holds.
export const forTests = { state, openLink, openFile };
