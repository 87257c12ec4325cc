// The page's language and its texts: which language a visit gets, where a
// translation is looked for, and Qt's mnemonics and arguments.
import test from "node:test";
import assert from "node:assert/strict";
import { arg, mnemonic, numberWriter, pickLanguage, translator } from "../../site/texts.js";

const TABLE = {
  el: {
    byContext: { "screens::Seismoi": { END: "\u03A4\u0395\u039B\u039F\u03A3" }, "web::Page": { Dismiss: "" } },
    bySource: { END: "\u03C4\u03AD\u03BB\u03BF\u03C2", Scale: "\u039A\u03BB\u03AF\u03BC\u03B1\u03BA\u03B1" },
  },
};

test("language: the address first, then the browser, then English", () => {
  const cases = [
    ["?lang=el", ["en-GB"], "el", []],
    ["?lang=en", ["el-GR"], "en", []],
    ["", ["el-GR", "en"], "el", []],
    ["", ["fr", "de"], "en", []],
    ["?lang=fr", ["el"], "en", [{ text: "fr", again: false }]],
    ["?lang=__proto__", [], "en", [{ text: "__proto__", again: false }]],
    ["?lang=toString", [], "en", [{ text: "toString", again: false }]],
    ["?lang=fr&lang=el", [], "el", [{ text: "fr", again: true }]],
  ];
  for (const [search, browser, language, ignored] of cases)
    assert.deepEqual(pickLanguage(search, browser, TABLE), { language, ignored }, `${search} ${browser}`);
});

test("texts: own context first, then the same source anywhere, then English", () => {
  const el = translator(TABLE, "el");
  assert.equal(el("screens::Seismoi", "END"), "\u03A4\u0395\u039B\u039F\u03A3");
  assert.equal(el("screens::Seismoi", "Scale"), "\u039A\u03BB\u03AF\u03BC\u03B1\u03BA\u03B1");
  assert.equal(el("screens::Seismoi", "exact wave fronts"), "exact wave fronts");
  assert.equal(el("web::Page", "Dismiss"), "Dismiss", "an empty translation is none");
  assert.equal(translator(TABLE, "en")("screens::Seismoi", "END"), "END");
  assert.throws(() => el("screens::Seismoi", "not a page text"), /not in texts\.js/);
  assert.throws(() => el("constructor", "END"), /not in texts\.js/);
});

test("mnemonics and arguments as Qt has them", () => {
  assert.deepEqual(mnemonic("&Speed"), { plain: "Speed", key: "s" });
  assert.deepEqual(mnemonic("Launch &angle in degrees"), { plain: "Launch angle in degrees", key: "a" });
  assert.deepEqual(mnemonic("Tom && Jerry"), { plain: "Tom & Jerry", key: null });
  assert.deepEqual(mnemonic("plain"), { plain: "plain", key: null });
  assert.equal(arg("x = %1, y = %2", 1, "b"), "x = 1, y = b");
  assert.equal(arg("%2 before %1", "a", "b"), "b before a");
  assert.equal(arg("%1 and %3", "a"), "a and %3");
  assert.equal(arg("%1", "%2", "x"), "%2", "a value is not read again");
});

test("numbers: a decimal comma in Greek wherever a point stands between digits", () => {
  const el = numberWriter("el"), en = numberWriter("en");
  const cases = [
    ["0.25", "0,25"], ["-12.50", "-12,50"], ["50", "50"], ["1e-7", "1e-7"],
    ["x = 12.00, T = 3.456, dT/dx = -0.1234", "x = 12,00, T = 3,456, dT/dx = -0,1234"],
    ["t = 5.00 of 50.", "t = 5,00 of 50."],
  ];
  for (const [text, greek] of cases) {
    assert.equal(el(text), greek, text);
    assert.equal(en(text), text, text);
  }
});
