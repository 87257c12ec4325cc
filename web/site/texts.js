// Every text the page shows, in one place, keyed as the desktop keys its own:
// by the window's class as context and the English text as source. A text
// that the desktop shows too is under the desktop's context, so that one
// translation serves both; the page's own (web::...) are translated in
// translations/tellura_web_el.ts. The build turns the translation files
// (.ts) of the repository into a table of translations bundled with the
// page; a text without a translation shows in English.
export const TEXTS = {
  "screens::Program": [
    "Give Inclination Angle",
    "The answer is empty. Type an angle in degrees, such as -30 or %1.",
    "\u201C%1\u201D is not an angle. Type an angle in degrees as a number, such as -30 or %2. Nothing was drawn.",
    "Save the picture",
    "Angle= ",
  ],
  "screens::Eisagogi": [
    "waves due to a source located deep under the ground",
    "To see the answer  press the button",
    "In this Software are presented the Wave fronts and the rays (raypaths in Seismology) for a wave source " +
      "which is located in a medium where the speed of wave changes gradually.One way is to think the region as " +
      "subdivided to many thin layers (of thicknes dy). In each layer the speed is constant. In depth y+dy the " +
      "speed will be c+dc, where c is the speed at depthe y. A question: If a ray starts horizontally will it " +
      "continue horizontally? ",
    "By the Tellura developers. Write to us on the project's issue tracker.",
    "Initial direction ",
    "Weve Source",
  ],
  "screens::Seismoi": [
    "refraction in a gradually changing index of refraction",
    "END",
    "GIVE A NEW VALUE FOR ANGLE",
    "coefficient for change of speed=",
    "Scale\u03A7 ",
    "\u03BA\u03BB\u03AF\u03BC\u03B1\u03BA\u03B1 \u03A7 ",
    "exact wave fronts",
    "EXPLORE IN TIME",
    "Explore in time",
    "Opens a window where the fronts grow in time (Ctrl+E)",
    "Coefficient for change of speed",
    "Scale",
    "Picture of the wave fronts and the ray",
    "Exact ray at %1\u00B0",
    "p = cos a / c0 = %1",
    "a straight line",
    "a vertical line",
    "circle: centre (%1, %2)\nradius %3",
    "meets the ground at x = %1\nat %2\u00B0 to it, after t = %3",
    "does not reach the ground",
  ],
  // The buttons of the angle prompt, as Qt's own dialogs word them.
  QPlatformTheme: ["OK", "Cancel"],
  // The time explorer, as the desktop's explorer window words it.
  // The time bar, shared by the desktop's explorer and ground lab.
  "views::TimeBar": [
    "|\u25C0", "To the start, t = 0 (Home)", "To the start",
    "\u25C0 1", "One time unit back (\u2190)", "One time unit back",
    "1 \u25B6", "One time unit forward (\u2192)", "One time unit forward",
    "\u25B6|", "To the end, t = %1 (End)", "To the end",
    "\u2016 Pause", "Pause", "\u25B6 Play", "Play", "Play or pause (Space)",
    "Time", "Time from 0 to %1; \u2190 and \u2192 step one unit",
    "&Speed", "Playback speed", "Time units per second", "%1\u00D7",
  ],
  // A ray's direction, as the acute angle to the vertical and its side.
  "explorer::Angles": [
    "%1\u00B0 from the vertical, level", "%1\u00B0 from the vertical, going down",
    "%1\u00B0 from the vertical, going up",
  ],
  "explorer::ExplorerWindow": [
    "Explore in time",
    "Medium and ray",
    "&Coefficient for change of speed", "Coefficient for change of speed",
    "Coefficient for change of speed, as a number",
    "From -0.10 to 0.30: the speed is 14.5 minus this times the height",
    "Launch &angle in degrees", "Launch angle in degrees",
    "From -180 to 180, up is positive; type any decimal number",
    "From -180 to 180 degrees from the horizontal, up is positive",
    "Show",
    "&Layered fronts of the run", "Show the layered fronts of the run",
    "E&xact front", "Show the exact front",
    "&Fan of 73 rays", "Show the fan of 73 rays",
    "Launched &ray", "Show the launched ray",
    "Scene of the wave fronts and the ray", "Readout", "Message",
    "Time t = %1", "Ray tip at x = %1, y = %2", "Depth %1", "Speed there %1",
    "Direction %1", "p = sin(angle) / speed = %1",
    "Reached the ground at x = %1 at t = %2", "Not at the ground yet", "Never reaches the ground",
    "Wave fronts from a source under the ground at t = %1 of 50, speed coefficient %2, ray launched at %3\u00B0.",
    "No layered front yet.",
    "The layered fronts of the run up to step %1, the latest one strong.",
    "The exact front at t = %1, dashed.",
    "The fan of 73 rays: the run's straight rays to step %1 and the exact rays, dashed, to t = %2.",
    "The launched ray reached the ground at x = %1 at t = %2.",
    "The launched ray's tip is at x = %1, depth %2.",
    "Only the ground, the sky and the source are shown.",
    "The angle is empty. Type an angle in degrees, such as -30 or 12.5.",
    "\u201C%1\u201D is outside -180 to 180. Type an angle in degrees from -180 to 180. Nothing was changed.",
    "\u201C%1\u201D is not an angle. Type an angle in degrees as a number, such as -30 or 12.5. Nothing was changed.",
    "Language",
  ],
  // The time written in the corner of the scene.
  Frames: ["t = %1"],
  // The graphs' words, in the order the core takes them (PANEL_LABELS).
  "explorer::PanelView": [
    "Distance along the ground x",
    "Arrival time T",
    "Reduced time T \u2212 |x \u2212 x0| / v, v = ",
    "Exact",
    "Refracted layers",
    "Straight-ray fronts",
    "Shadow zone",
    "Launched ray: p = ",
    "The launched ray never reaches the ground",
    "x = ",
    "T = ",
    "dT/dx = ",
    "no arrival",
    "The launched ray arrives off the graph, at x = ",
  ],
  // The check boxes of the curves.
  "explorer::TravelTimePanel": ["Exact", "Refracted layers", "Straight-ray fronts"],
  // The page's own words around the travel-time panel.
  "web::TravelTimes": [
    "Travel times",
    "Travel times along the ground",
    "Arrival time against distance; \u2190 and \u2192 move the cursor",
    "Travel times: cursor at x = %1",
  ],
  // The ground lab, as the desktop's lab window words it.
  "lab::LabWindow": [
    "Ground lab",
    "Distance x", "Depth", "Arrival time T", "Reduced time T \u2212 |x \u2212 xs| / v, v = ", "Speed",
    "km", "s", "km/s", "First arrivals (thick)", "xc", "xx", "ti", "half-space",
    "Direct wave", "Reflected from interface %1", "Head wave along interface %1",
    "t = %1%2", "%1 km", "%1 s", "%1 km/s",
    "&Presets",
    "The lesson's gradient", "A layer over a half-space", "Crust and mantle",
    "Crust and mantle: an earthquake at 10 km", "Three layers", "A slow layer hidden under a fast one",
    "A speed that grows with depth under a layer",
    "Ra&ys to the receiver at", "Show the rays to the chosen receiver",
    "Place of the chosen receiver along the surface",
    "The receiver whose rays are drawn and whose times are read; also the graph's cursor",
    "Re&duced time, v =", "Show the reduced time T minus distance over v", "Speed v of the reduced time",
    "Scene of the layers and the wave fronts",
    "Wheel or + and \u2212 zoom, dragging moves the view; [ and ] choose a receiver",
    "Travel-time graph of every wave", "Travel-time readout",
    "Source &x", "Source's place along the surface", "Source dep&th", "Source's depth; 0 is a shot at the surface",
    "&Colour the ground by first-arrival time", "The ground", "Message",
    "The ground needs at least one layer.", "A ground has at most %1 layers.",
    "Layer %1: every number must be finite.", "Layer %1: a thickness must be above 0.",
    "Layer %1: the speed at its top must be above 0.", "Layer %1: its speed would fall to 0 or below before its base.",
    "The source must be at the surface or below it.", "The speed where the source is must be above 0.",
    "The ground cannot be read.", "Nothing was changed.",
    "The box is empty. Type a number, such as 5 or %1. Nothing was changed.",
    "\u201C%1\u201D is not a number. Type a number, such as 5 or %2. Nothing was changed.",
    "Source at x = %1, depth %2; time %3.",
    "%1 at %2", "Receiver at x = %1: no wave arrives.", "Receiver at x = %1, first to last: %2.",
    "Interface %1 at depth %2: critical distance %3, crossover distance %4, intercept time %5.",
    "none", "none (never first)",
    "Interface %1 at depth %2: no head wave, the speed below is not faster than every speed above; the travel " +
      "times do not show this layer.",
    "%1 growing by %2 km/s per km", "%1 growing by %2 per unit of depth", "%1 falling by %2 km/s per km",
    "%1 falling by %2 per unit of depth", "%1 for %2", "then %1 below", "%1 everywhere", "One layer: %1",
    "%1 layers: %2",
  ],
  // The lab's record section, as the desktop's record panel words it.
  "lab::RecordPanel": [
    "Record section", "Distance x", "Time T", "T \u2212 |x|/v",
    "&Gain:", "True amplitude", "Each trace to its maximum", "Automatic gain control", "Time &up",
    "&Auto pick", "Li&nes:", "&Fit lines", "&Hide the ground", "&Reveal", "Results of the fits",
    "The automatic picker picked %1 of %2 traces.", "No lines fitted: %1", "Straight lines (%1), rms misfit %2:",
    "Bend %1 at x = %2", "(true %1, off by %2 %)",
    "%1 traces, no first arrivals picked yet", "%1 traces, first arrivals from %2 to %3",
    "Trace %1 at x = %2, mark at %3", "picked at %1",
  ],
  // The page's own words around the ground lab.
  "web::Lab": [
    "G&round, layers from the top",
    "Layers from the top joined by /, each SPEED[,GRADIENT][:THICKNESS], the last without a thickness: 5:30/8",
    "A ground of your own",
    "Speed against depth",
    "Open the ground lab",
  ],
  // A lesson's side panel, as the desktop's lesson panel words it.
  "views::LessonPanel": [
    "Lesson", "&Reveal the answers", "Sketch the curve on paper or on the worksheet.", "x where it reaches the ground",
    "A number", "This question has no set answer.", "The answer: %1.", "The answer: %1. Yours is off by %2.",
    "Revealing needs the teacher's lesson file: this copy for students holds no answers.",
    "Click on the picture", "Click on the picture where the ray reaches the ground.",
  ],
  "views::LessonMenu": ["The lesson %1 was not opened: %2"],
  // The page's own words around lessons.
  "web::Lesson": [
    "Open lesson\u2026",
    "Copy lesson link",
    "Copy student link",
    "Link",
    "Close the lesson",
    "from the link",
    "the link does not hold a lesson; copy it again whole",
    "Fields this page does not know were ignored: %1.",
    "This page's explorer has no refracted front and no probe: the lesson's are left out.",
    "%1 picks are at receivers this page's lab does not have and were left out.",
    "The lesson link was copied.",
    "The student link was copied.",
    "The link is in the box below; copy it from there.",
  ],
  // Texts that only the page has.
  "web::Page": [
    "Save as PNG",
    "Save as SVG",
    "Drawing area: coefficient %1, scale %2, last ray at %3 degrees",
    "Loading the simulation\u2026",
    "The simulation could not be started in this browser: %1",
    "The link's %1 \u201C%2\u201D was ignored: %3",
    "expected a whole number from %1 to %2",
    "expected an angle in degrees as a number, such as -30 or 12.5",
    "The link asks for a view this page does not have (\u201C%1\u201D); the intro is shown instead.",
    "The link's angle was ignored: it needs the simulation view.",
    "Dismiss",
    "Back to the simulation",
    "expected a time from %1 to %2",
    "the link gives it again later",
    "this view has no such setting",
    "no such language; the page is shown in English",
    "Tellura: seismic waves under the ground",
    "Wave fronts and rays from a source deep in the ground, where the speed of the waves changes with depth.",
    "Language",
    "expected a number, such as 0 or 12.5",
  ],
};

const has = (object, key) => Object.prototype.hasOwnProperty.call(object, key);

// The page's language: the one asked for in the address's query (?lang=el),
// else the browser's first language that has translations, else English.
// Only a language of the table counts: "__proto__" or "toString" is none.
// The last ?lang= counts; any other, or one that is not a language, comes
// back in `ignored` for the notice.
export function pickLanguage(search, browserLanguages, translations) {
  const offered = (code) => code === "en" || has(translations, code);
  const asked = new URLSearchParams(search).getAll("lang");
  const ignored = asked.slice(0, -1).map((text) => ({ text, again: true }));
  const last = asked[asked.length - 1];
  if (last !== undefined && offered(last)) return { language: last, ignored };
  if (last !== undefined) {
    ignored.push({ text: last, again: false });
    return { language: "en", ignored };
  }
  for (const l of browserLanguages) {
    const base = String(l).toLowerCase().split("-")[0];
    if (offered(base)) return { language: base, ignored };
  }
  return { language: "en", ignored };
}

// The text lookup of one language: the translation in the text's own
// context first, then one of the same source in any context, then the
// source. A text the page does not list is a fault of the page, said at once.
export function translator(translations, language) {
  const table = has(translations, language) ? translations[language] : null;
  return function tr(context, source) {
    if (!has(TEXTS, context) || !TEXTS[context].includes(source))
      throw new Error("a page text that is not in texts.js: " + context + " / " + source);
    if (!table) return source;
    const own = has(table.byContext, context) ? table.byContext[context] : null;
    if (own && has(own, source) && own[source]) return own[source];
    if (has(table.bySource, source) && table.bySource[source]) return table.bySource[source];
    return source;
  };
}

// A text without its keyboard mnemonic ("&Speed" -> "Speed", "&&" -> "&"),
// and the mnemonic's letter.
export function mnemonic(text) {
  let key = null;
  const plain = text.replace(/&(.)/g, (m, c) => {
    if (c === "&") return "&";
    if (key === null) key = c.toLowerCase();
    return c;
  });
  return { plain, key };
}

// Fills %1, %2, ... as Qt's arg() does.
export function arg(text, ...values) {
  return text.replace(/%(\d)/g, (m, n) => (n >= 1 && n <= values.length ? String(values[n - 1]) : m));
}

// Numbers written with a point, as a language writes them: its decimal
// separator (a comma in Greek) in place of every point between digits. Signs
// stay hyphen-minus, as the desktop writes them in both languages.
export function numberWriter(language) {
  const parts = new Intl.NumberFormat(language).formatToParts(1.5);
  const point = (parts.find((p) => p.type === "decimal") || { value: "." }).value;
  if (point === ".") return (text) => String(text);
  return (text) => String(text).replace(/(\d)\.(?=\d)/g, "$1" + point);
}
