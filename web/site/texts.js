// Every text the page shows, in one place, keyed as the desktop keys its own:
// by the window's class as context and the English text as source. The
// build turns the translation files (.ts) of the repository into
// translations.js; a text without a translation shows in English.
"use strict";
(function (Tellura) {
  Tellura.TEXTS = {
    "screens::Program": [
      "Tellura_P",
      "Give Inclination Angle",
      "-30",
      "The answer is empty. Type an angle in degrees, such as -30 or 12.5.",
      "\u201C%1\u201D is not an angle. Type an angle in degrees as a number, such as -30 or 12.5. Nothing was drawn.",
      "Exact ray at %1\u00B0\np = cos a / c0 = %2\n",
      "a straight line\n",
      "a vertical line\n",
      "circle: centre (%1, %2)\nradius %3\n",
      "meets the ground at x = %1\nat %2\u00B0 to it, after t = %3",
      "does not reach the ground",
      "Save the picture",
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
    ],
    // Texts that only the page has.
    "web::Page": [
      "OK",
      "Cancel",
      "Save as PNG",
      "Save as SVG",
      "Drawing area: wave fronts and rays",
      "Drawing area: coefficient %1, scale %2, last ray at %3 degrees",
      "coefficient for change of speed",
      "drawing scale",
      "Loading the simulation\u2026",
      "The simulation could not be started in this browser: %1",
      "The link's %1 \u201C%2\u201D was ignored: %3",
      "expected a whole number from %1 to %2",
      "expected an angle in degrees as a number, such as -30 or 12.5",
      "The link asks for a view this page does not have (\u201C%1\u201D); the intro is shown instead.",
      "The link's angle was ignored: it needs the simulation view.",
      "Dismiss",
      "Language",
    ],
  };

  // The page's language: the one asked for in the address (?lang=el), else
  // the browser's first language that has translations, else English.
  function pickLanguage() {
    const translations = Tellura.TRANSLATIONS || {};
    const asked = new URLSearchParams(location.search).get("lang");
    if (asked && (asked === "en" || translations[asked])) return asked;
    for (const l of navigator.languages || [navigator.language || "en"]) {
      const base = String(l).toLowerCase().split("-")[0];
      if (base === "en") return "en";
      if (translations[base]) return base;
    }
    return "en";
  }
  Tellura.language = pickLanguage();

  // The text in the page's language: the translation in its own context
  // first, then one of the same source in any context, then the source.
  Tellura.tr = function (context, source) {
    if (!Tellura.TEXTS[context] || !Tellura.TEXTS[context].includes(source))
      throw new Error("a page text that is not in texts.js: " + context + " / " + source);
    const table = (Tellura.TRANSLATIONS || {})[Tellura.language];
    if (!table) return source;
    const own = table.byContext[context];
    if (own && own[source]) return own[source];
    if (table.bySource[source]) return table.bySource[source];
    return source;
  };

  // Fills %1, %2, ... as Qt's arg() does.
  Tellura.arg = function (text, ...values) {
    return text.replace(/%(\d)/g, (m, n) => (n >= 1 && n <= values.length ? String(values[n - 1]) : m));
  };
})((window.Tellura = window.Tellura || {}));
