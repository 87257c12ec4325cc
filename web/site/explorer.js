// The time explorer: the fronts grow, the ray rides them, and time is driven
// with play, pause, steps and a slider, from the mouse or the keyboard alone;
// beside it the travel-time panel with its cursor. The scene and the panel are
// the core's drawing calls (the desktop's own scene and panel routines)
// replayed on canvases; this file keeps the time, the controls and the
// address.
const $ = (id) => document.getElementById(id);
import { language, localized, tr } from "./language.js";
import { createClock } from "./clock.js";
import { CanvasTarget, Replayer, prepareCanvas } from "./replay.js";
import { END_OF_TIME, explorerAddress, readAngle, reduceAngle } from "./route.js";
import { arg } from "./texts.js";

const E = "explorer::ExplorerWindow";
const T = (source) => tr(E, source);
// The time bar's own texts, as the desktop's shared time bar words them.
const TB = (source) => tr("views::TimeBar", source);
// The ray's direction as the desktop says it: the acute angle to the
// vertical and which way the ray goes (theta is 0 straight down, 180 up).
function direction(theta) {
  const degrees = (theta * 180) / Math.PI;
  const acute = degrees <= 90 ? degrees : 180 - degrees;
  const rounded = Math.round(acute * 10) / 10;
  const A = "explorer::Angles";
  if (rounded === 90) return arg(tr(A, "%1\u00B0 from the vertical, level"), num(rounded, 1));
  if (degrees <= 90) return arg(tr(A, "%1\u00B0 from the vertical, going down"), num(rounded, 1));
  return arg(tr(A, "%1\u00B0 from the vertical, going up"), num(rounded, 1));
}
const END = END_OF_TIME;
const TICKS = 100; // slider positions per time unit
const ZOOM_STEP = 1.25, MIN_ZOOM = 0.005, MAX_ZOOM = 400, PAN_FRACTION = 0.1;
// The travel-time panel's words, in the order the core takes them.
const PANEL_LABELS = [
  "Distance along the ground x", "Arrival time T", "Reduced time T \u2212 |x \u2212 x0| / v, v = ",
  "Exact", "Refracted layers", "Straight-ray fronts", "Shadow zone", "Launched ray: p = ",
  "The launched ray never reaches the ground", "x = ", "T = ", "dT/dx = ", "no arrival",
  "The launched ray arrives off the graph, at x = ",
];

let core = null;

const ex = {
  isOpen: false,
  // The clock's, for the tests and the readouts.
  get t() { return clock.t; },
  get playing() { return clock.playing; },
  get frame() { return clock.frame; },
  coefficient: 25,
  degrees: 0,
  view: null, // {centreX, centreY, pixelsPerUnit}; fitted on the first drawing
  size: [1, 1],
  draws: 0, // how often the scene was drawn, to check that nothing runs while paused
  cursorX: null,
  panel: null, // the replayer of the last panel drawing: its mapping reads the mouse
};

// Numbers as the page's language writes them; the number box keeps a point,
// as an <input type="number"> takes it.
const num = (v, decimals) => localized(core.formatFixed(v, decimals));
const plain = (v, decimals) => core.formatFixed(v, decimals);
const caption = (t) => arg(tr("Frames", "t = %1"), num(t, 2));

function shown() {
  return {
    layered: $("show-layered").checked, exact: $("show-exact").checked,
    fan: $("show-fan").checked, ray: $("show-ray").checked,
  };
}
function curves() {
  return { exact: $("curve-exact").checked, refracted: $("curve-refracted").checked, straight: $("curve-straight").checked };
}

const prepare = prepareCanvas;

// ------------------------------------------------------------ scene ----

function paintScene() {
  const { ctx, w, h, ratio } = prepare($("explore-scene"));
  ex.size = [w, h];
  if (!ex.view) ex.view = core.exploreFit(ex.t, shown(), w, h);
  core.exploreDraw(ex.t, shown(), ex.view, w, h, caption(ex.t));
  const { calls, texts } = core.takeExplorerCalls();
  new Replayer(new CanvasTarget(ctx, w, h), w, h, ratio).replay(calls, texts);
  ++ex.draws;
}

function zoom(factor, at) {
  const [w, h] = ex.size;
  const p = at || [w / 2, h / 2];
  const v = ex.view;
  const next = Math.min(MAX_ZOOM, Math.max(MIN_ZOOM, v.pixelsPerUnit * factor));
  // The point under the cursor stays where it is.
  const wx = v.centreX + (p[0] - w / 2) / v.pixelsPerUnit;
  const wy = v.centreY - (p[1] - h / 2) / v.pixelsPerUnit;
  ex.view = { centreX: wx - (p[0] - w / 2) / next, centreY: wy + (p[1] - h / 2) / next, pixelsPerUnit: next };
  paintScene();
}
function pan(dx, dy) {
  const v = ex.view;
  ex.view = { centreX: v.centreX - dx / v.pixelsPerUnit, centreY: v.centreY + dy / v.pixelsPerUnit, pixelsPerUnit: v.pixelsPerUnit };
  paintScene();
}
function fit() {
  ex.view = null;
  paintScene();
}

// ------------------------------------------------------------- time ----

// The time is the page's shared clock; the explorer shows it.
const clock = createClock({
  end: END,
  onTime(t) {
    $("explore-time").value = Math.round(t * TICKS);
    $("explore-time").setAttribute("aria-valuetext", caption(t));
    $("explore-time-label").textContent = caption(t);
    updateReadout();
    paintScene();
    if (!clock.playing) follow();
  },
  onPlaying(playing) {
    updatePlayButton();
    if (!playing) follow();
  },
});
const setTime = clock.set, play = clock.play, pause = clock.pause, togglePlay = clock.toggle;
const step = clock.step, toStart = clock.toStart, toEnd = clock.toEnd;

function updatePlayButton() {
  const b = $("explore-play");
  b.textContent = TB(ex.playing ? "\u2016 Pause" : "\u25B6 Play");
  b.setAttribute("aria-label", TB(ex.playing ? "Pause" : "Play"));
  b.setAttribute("aria-pressed", ex.playing ? "true" : "false");
}

// ----------------------------------------------------------- medium ----

function recompute() {
  core.exploreSet(ex.coefficient, ex.degrees);
  showMessage("");
  updateReadout();
  paintScene();
  paintPanel();
  if (!ex.playing) follow();
}

function setCoefficient(scroll) {
  scroll = Math.min(30, Math.max(-10, Math.round(scroll)));
  $("explore-coefficient").value = scroll;
  $("explore-coefficient-number").value = plain(scroll / 100, 2);
  $("explore-coefficient").setAttribute("aria-valuetext", num(scroll / 100, 2));
  if (scroll === ex.coefficient && core.exploreCoefficient() === scroll) return;
  ex.coefficient = scroll;
  recompute();
}

// The angle box: any decimal number from -180 to 180; anything else is
// refused with a message and changes nothing.
function angleTyped() {
  const typed = $("explore-angle").value;
  const v = readAngle(typed, language);
  if (v !== null && v >= -180 && v <= 180) {
    if (v !== ex.degrees) {
      ex.degrees = v;
      recompute();
    }
    return;
  }
  let shownText = typed.trim();
  const chars = Array.from(shownText);
  if (chars.length > 40) shownText = chars.slice(0, 40).join("") + "\u2026";
  let text;
  if (shownText === "") text = T("The angle is empty. Type an angle in degrees, such as -30 or 12.5.");
  else if (v !== null)
    text = arg(T("\u201C%1\u201D is outside -180 to 180. Type an angle in degrees from -180 to 180. Nothing was changed."), shownText);
  else
    text = arg(T("\u201C%1\u201D is not an angle. Type an angle in degrees as a number, such as -30 or 12.5. Nothing was changed."), shownText);
  showMessage(text);
}

function showMessage(text) {
  const m = $("explore-message");
  m.textContent = text;
  m.hidden = text === "";
}

// ---------------------------------------------------------- readout ----

function updateReadout() {
  const tip = core.exploreTip(ex.t);
  const lines = [
    arg(T("Time t = %1"), num(ex.t, 2)),
    arg(T("Ray tip at x = %1, y = %2"), num(tip.x, 2), num(tip.y, 2)),
    arg(T("Depth %1"), num(-tip.y, 2)),
    arg(T("Speed there %1"), num(tip.speed, 2)),
    arg(T("Direction %1"), direction(tip.theta)),
    arg(T("p = sin(angle) / speed = %1"), num(tip.p, 5)),
  ];
  if (tip.emerged) lines.push(arg(T("Reached the ground at x = %1 at t = %2"), num(tip.emergenceX, 2), num(tip.emergenceTime, 3)));
  else if (tip.reachesGround) lines.push(T("Not at the ground yet"));
  else lines.push(T("Never reaches the ground"));
  $("explore-readout").textContent = lines.join("\n");

  const s = shown();
  const step = Math.min(50, Math.max(0, Math.floor(ex.t)));
  // The desktop's words for its scene, sentence by sentence.
  const parts = [arg(T("Wave fronts from a source under the ground at t = %1 of 50, speed coefficient %2, ray " +
    "launched at %3\u00B0."), num(ex.t, 2), num(ex.coefficient / 100, 2), num(ex.degrees, 1))];
  if (s.layered && step === 0) parts.push(T("No layered front yet."));
  else if (s.layered) parts.push(arg(T("The layered fronts of the run up to step %1, the latest one strong."), step));
  if (s.exact && ex.t > 0) parts.push(arg(T("The exact front at t = %1, dashed."), num(ex.t, 2)));
  if (s.fan)
    parts.push(arg(T("The fan of 73 rays: the run's straight rays to step %1 and the exact rays, dashed, to t = %2."),
      step, num(ex.t, 2)));
  if (s.ray) {
    if (tip.emerged)
      parts.push(arg(T("The launched ray reached the ground at x = %1 at t = %2."), num(tip.emergenceX, 2),
        num(tip.emergenceTime, 3)));
    else parts.push(arg(T("The launched ray's tip is at x = %1, depth %2."), num(tip.x, 2), num(-tip.y, 2)));
  }
  if (!s.layered && !(s.exact && ex.t > 0) && !s.fan && !s.ray)
    parts.push(T("Only the ground, the sky and the source are shown."));
  $("explore-scene").setAttribute("aria-description", parts.join(" "));
}

// ------------------------------------------------- travel-time panel ----

function paintPanel() {
  const canvas = $("travel-times");
  const { ctx, w, h, ratio } = prepare(canvas);
  ctx.fillStyle = "#ffffff";
  ctx.fillRect(0, 0, w, h);
  core.panelDraw(curves(), ex.degrees, ex.cursorX, true);
  const { calls, texts } = core.takePanelCalls();
  const replayer = new Replayer(new CanvasTarget(ctx, w, h), w, h, ratio);
  replayer.replay(calls, texts);
  ex.panel = replayer;
  const readout = ex.cursorX === null ? [] : core.panelReadout(curves(), ex.cursorX).map(localized);
  $("travel-times-readout").textContent = readout.join("\n");
  canvas.setAttribute("aria-description", ex.cursorX === null ? "" :
    [arg(tr("web::TravelTimes", "Travel times: cursor at x = %1"), num(ex.cursorX, 2)), ...readout].join("; "));
}

function setCursor(x) {
  const range = core.panelRange();
  ex.cursorX = Math.min(range.xHi, Math.max(range.xLo, x));
  paintPanel();
}

// The ground's x under a point of the panel, from the panel's own mapping.
function panelX(event) {
  const r = ex.panel;
  if (!r) return null;
  const box = $("travel-times").getBoundingClientRect();
  return r.left + ((event.clientX - box.left) * r.scaleWidth) / r.width;
}

// -------------------------------------------------------- the address ----

function address() {
  return explorerAddress(ex.coefficient, ex.degrees, ex.t);
}
function follow() {
  // A lesson's link stays in the address while the lesson is open.
  if (!ex.isOpen || location.hash.startsWith("#lesson=")) return;
  const hash = address();
  if (location.hash !== hash) history.replaceState(null, "", hash);
}

// ------------------------------------------------------------ opening ----

// Opens the explorer in the state a link gives: {coefficient, angle, t},
// each optional.
export function open(state) {
  pause();
  const t = state.t ?? 0;
  ex.coefficient = state.coefficient ?? 25;
  ex.degrees = reduceAngle(state.angle ?? 0);
  $("explore-coefficient").value = ex.coefficient;
  $("explore-coefficient-number").value = plain(ex.coefficient / 100, 2);
  $("explore-coefficient").setAttribute("aria-valuetext", num(ex.coefficient / 100, 2));
  $("explore-angle").value = localized(String(ex.degrees));
  core.exploreSet(ex.coefficient, ex.degrees);
  $("view-explore").hidden = false;
  ex.isOpen = true;
  ex.view = null;
  ex.cursorX = null;
  showMessage("");
  updatePlayButton();
  paintPanel();
  setTime(t);
  follow();
  $("explore-scene").focus();
}

export function close() {
  pause();
  ex.isOpen = false;
  $("view-explore").hidden = true;
}

// The ground's x under a point of the scene, for a lesson's question.
export function sceneX(clientX) {
  const box = $("explore-scene").getBoundingClientRect();
  return ex.view.centreX + (clientX - box.left - ex.size[0] / 2) / ex.view.pixelsPerUnit;
}

const travelTimeParts = () => [$("travel-times-box"), $("curve-exact").closest("fieldset"), $("travel-times-readout")];

// A lesson's explorer after open(): the playback speed, the view, what is
// shown; what the lesson hides is off and cannot be turned on until it is
// revealed (hidden: the lesson's list).
const HIDING = [["show-ray", "ray", "ray"], ["show-layered", "fronts", "layered"], ["show-exact", "fronts", "exact"]];
export function applyLesson(e, hidden) {
  clock.speed = e.speed;
  const option = Array.from($("explore-speed").options).find((o) => Number(o.value) === e.speed);
  $("explore-speed").value = option ? option.value : "1";
  $("show-fan").checked = e.fan;
  for (const [id, what, key] of HIDING) {
    $(id).checked = e[key] && !hidden.includes(what);
    $(id).disabled = hidden.includes(what);
  }
  // The graph's switches and readout go with it; the tip's readout goes
  // with the ray, whose landing place it would tell.
  for (const el of travelTimeParts()) el.hidden = hidden.includes("traveltimes");
  $("explore-readout").hidden = hidden.includes("ray");
  ex.view = { centreX: e.centre_x, centreY: e.centre_y, pixelsPerUnit: e.pixels_per_unit };
  updateReadout();
  paintScene();
}
// What the lesson hid, shown as the lesson shows it (e: the lesson's
// explorer), or only made free again (e null).
export function revealLesson(e) {
  for (const [id, , key] of HIDING) {
    if (e && $(id).disabled) $(id).checked = e[key];
    $(id).disabled = false;
  }
  for (const el of travelTimeParts()) el.hidden = false;
  $("explore-readout").hidden = false;
  if (!ex.isOpen) return;
  updateReadout();
  paintScene();
  paintPanel();
}

// ------------------------------------------------------------- wiring ----

// Keys of the time: Space plays or pauses, the arrows step, Home and End
// go to the ends. In the scene Shift and the arrows, +, - and 0 move the view.
function timeKey(e, inScene) {
  if (e.ctrlKey || e.altKey || e.metaKey) return false;
  const [w, h] = ex.size;
  switch (e.key) {
    case " ":
      togglePlay();
      return true;
    case "ArrowLeft":
    case "ArrowRight":
      if (inScene && e.shiftKey) pan((e.key === "ArrowLeft" ? 1 : -1) * PAN_FRACTION * w, 0);
      else step(e.key === "ArrowRight" ? 1 : -1);
      return true;
    case "Home":
      toStart();
      return true;
    case "End":
      toEnd();
      return true;
  }
  if (!inScene) return false;
  switch (e.key) {
    case "ArrowUp":
      pan(0, PAN_FRACTION * h);
      return true;
    case "ArrowDown":
      pan(0, -PAN_FRACTION * h);
      return true;
    case "+":
    case "=":
      zoom(ZOOM_STEP);
      return true;
    case "-":
    case "_":
      zoom(1 / ZOOM_STEP);
      return true;
    case "0":
      fit();
      return true;
  }
  return false;
}

function wire() {
  const scene = $("explore-scene");
  scene.addEventListener("keydown", (e) => { if (timeKey(e, true)) e.preventDefault(); });
  scene.addEventListener("wheel", (e) => {
    e.preventDefault();
    const box = scene.getBoundingClientRect();
    const notches = -e.deltaY / 100;
    if (notches) zoom(Math.pow(1.15, notches), [e.clientX - box.left, e.clientY - box.top]);
  }, { passive: false });
  let dragFrom = null;
  scene.addEventListener("pointerdown", (e) => {
    dragFrom = [e.clientX, e.clientY];
    scene.setPointerCapture(e.pointerId);
  });
  scene.addEventListener("pointermove", (e) => {
    if (!dragFrom) return;
    const by = [e.clientX - dragFrom[0], e.clientY - dragFrom[1]];
    dragFrom = [e.clientX, e.clientY];
    if (by[0] || by[1]) pan(by[0], by[1]);
  });
  scene.addEventListener("pointerup", () => { dragFrom = null; });

  const slider = $("explore-time");
  slider.addEventListener("input", () => {
    // The student took over the time: playback stops there.
    pause();
    setTime(Number(slider.value) / TICKS);
  });
  slider.addEventListener("keydown", (e) => {
    if (e.key === "PageUp" || e.key === "PageDown") {
      e.preventDefault();
      pause();
      setTime(ex.t + (e.key === "PageUp" ? 5 : -5));
    } else if (timeKey(e, false)) e.preventDefault();
  });
  $("explore-start").addEventListener("click", toStart);
  $("explore-back").addEventListener("click", () => step(-1));
  $("explore-play").addEventListener("click", togglePlay);
  $("explore-forward").addEventListener("click", () => step(1));
  $("explore-end").addEventListener("click", toEnd);
  $("explore-speed").addEventListener("change", () => { clock.speed = Number($("explore-speed").value); });

  $("explore-coefficient").addEventListener("input", () => setCoefficient(Number($("explore-coefficient").value)));
  $("explore-coefficient-number").addEventListener("change", () => {
    const v = Number($("explore-coefficient-number").value);
    if ($("explore-coefficient-number").value.trim() === "" || !Number.isFinite(v)) setCoefficient(ex.coefficient);
    else setCoefficient(v * 100);
  });
  const angle = $("explore-angle");
  angle.addEventListener("change", angleTyped);
  angle.addEventListener("keydown", (e) => {
    if (e.key === "Enter") {
      e.preventDefault();
      angleTyped();
    } else if (e.key === "ArrowUp" || e.key === "ArrowDown") {
      // As a spin box: half a degree a step.
      e.preventDefault();
      const v = Math.min(180, Math.max(-180, ex.degrees + (e.key === "ArrowUp" ? 0.5 : -0.5)));
      angle.value = localized(String(v));
      angleTyped();
    }
  });
  for (const id of ["show-layered", "show-exact", "show-fan", "show-ray"])
    $(id).addEventListener("change", () => {
      updateReadout();
      paintScene();
    });
  for (const id of ["curve-exact", "curve-refracted", "curve-straight"]) $(id).addEventListener("change", paintPanel);

  const panel = $("travel-times");
  panel.addEventListener("pointermove", (e) => {
    const x = panelX(e);
    if (x !== null) setCursor(x);
  });
  panel.addEventListener("pointerdown", (e) => {
    const x = panelX(e);
    if (x !== null) setCursor(x);
  });
  panel.addEventListener("keydown", (e) => {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    const range = core.panelRange();
    const from = ex.cursorX === null ? 0 : ex.cursorX;
    const by = e.shiftKey ? 10 : 1;
    if (e.key === "ArrowLeft") setCursor(ex.cursorX === null ? 0 : from - by);
    else if (e.key === "ArrowRight") setCursor(ex.cursorX === null ? 0 : from + by);
    else if (e.key === "Home") setCursor(range.xLo);
    else if (e.key === "End") setCursor(range.xHi);
    else if (e.key === "Escape" && ex.cursorX !== null) {
      ex.cursorX = null;
      paintPanel();
    } else return;
    e.preventDefault();
  });

  $("explore-close").addEventListener("click", () => leave({ coefficient: ex.coefficient }));

  // Keys that the control with the focus does not use.
  document.addEventListener("keydown", (e) => {
    if (!ex.isOpen || e.defaultPrevented || e.ctrlKey || e.altKey || e.metaKey) return;
    if (document.querySelector("dialog[open]")) return;
    const el = document.activeElement;
    const tag = el ? el.tagName : "";
    const typing = tag === "INPUT" || tag === "SELECT" || tag === "TEXTAREA";
    if (e.key === " " && !typing && tag !== "BUTTON") {
      e.preventDefault();
      togglePlay();
    } else if ((e.key === "Home" || e.key === "End") && !typing && el !== panel) {
      e.preventDefault();
      if (e.key === "Home") toStart();
      else toEnd();
    }
  });

  new ResizeObserver(() => { if (ex.isOpen) { paintScene(); paintPanel(); } }).observe(scene);
  new ResizeObserver(() => { if (ex.isOpen) paintPanel(); }).observe(panel);
}

function translate() {
  const speeds = $("explore-speed").options;
  for (const o of speeds) o.textContent = arg(TB("%1\u00D7"), localized(o.value));
  updatePlayButton();
}

// Once the core is there: the panel's words, the texts, the handlers.
// leave(state) goes back to the simulation.
let leave = () => {};
export function start(c, { showSimulation }) {
  core = c;
  leave = showSimulation;
  core.panelLabels(PANEL_LABELS.map((s) => tr("explorer::PanelView", s)));
  translate();
  wire();
}

// For tests and measurements: the explorer's state and commands.
export const forTests = {
  state: ex, play, pause, step, setTime, setCoefficient, toStart, toEnd,
  paintScene, paintPanel, get core() { return core; },
};
