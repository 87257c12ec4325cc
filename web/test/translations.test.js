// The generator of the page's translations reads Qt's .ts files as lrelease
// would: finished and unfinished translations count, obsolete and vanished
// ones do not, and a repository without .ts files gives English only.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { execFileSync } = require("node:child_process");

const GENERATOR = path.join(__dirname, "..", "tools", "translations.py");
const pageTexts = () => import(pathToFileURL(path.join(__dirname, "..", "site", "texts.js")));

function generate(files) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "tellura-ts-"));
  try {
    for (const [name, text] of Object.entries(files)) {
      fs.mkdirSync(path.dirname(path.join(root, name)), { recursive: true });
      fs.writeFileSync(path.join(root, name), text);
    }
    const out = path.join(root, "out.json");
    execFileSync("python3", [GENERATOR, root, out]);
    return JSON.parse(fs.readFileSync(out, "utf8"));
  } finally {
    fs.rmSync(root, { recursive: true, force: true });
  }
}

const GREEK = `<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>screens::Seismoi</name>
    <message><source>END</source><translation>ΤΕΛΟΣ</translation></message>
    <message><source>exact wave fronts</source><translation type="unfinished">ακριβή μέτωπα</translation></message>
    <message><source>GIVE A NEW VALUE FOR ANGLE</source><translation type="unfinished"></translation></message>
    <message><source>Old text</source><translation type="vanished">Παλιό</translation></message>
</context>
<context>
    <name>screens::Program</name>
    <message><source>Give Inclination Angle</source><translation>Δώστε γωνία κλίσης</translation></message>
</context>
</TS>
`;

const cases = [
  { name: "no .ts file: English only", files: { "src/main.cpp": "" }, expect: {} },
  {
    name: "a Greek file: by context and by source",
    files: { "translations/tellura_el.ts": GREEK },
    expect: {
      el: {
        byContext: {
          "screens::Seismoi": { END: "ΤΕΛΟΣ", "exact wave fronts": "ακριβή μέτωπα" },
          "screens::Program": { "Give Inclination Angle": "Δώστε γωνία κλίσης" },
        },
        bySource: { END: "ΤΕΛΟΣ", "exact wave fronts": "ακριβή μέτωπα", "Give Inclination Angle": "Δώστε γωνία κλίσης" },
      },
    },
  },
  {
    name: "language from the file name; TypeScript and build folders left alone",
    files: {
      "i18n/tellura_el.ts": GREEK.replace(' language="el_GR"', ""),
      "web/site/app.ts": "export const x: number = 1;\n",
      "build/tellura_fr.ts": GREEK.replace("el_GR", "fr_FR"),
    },
    expect: null, // checked below
  },
];

for (const c of cases) {
  test(`translations: ${c.name}`, () => {
    const table = generate(c.files);
    if (c.expect) assert.deepEqual(JSON.parse(JSON.stringify(table)), c.expect);
    else {
      assert.deepEqual(Object.keys(table), ["el"]);
      assert.equal(table.el.bySource.END, "ΤΕΛΟΣ");
    }
  });
}

// The page's texts of the desktop's windows are keyed as the desktop's tr()
// calls are, so that the generator finds their translations: each must be a
// source text of the desktop's own code.
test("translations: the page's explorer, scene and lab texts are the desktop's source texts", async () => {
  const repo = path.join(__dirname, "..", "..");
  const { TEXTS } = await pageTexts();
  const sources = {
    "explorer::ExplorerWindow": "src/explorer/ExplorerWindow.cpp",
    "views::TimeBar": "src/views/TimeBar.cpp",
    "explorer::Angles": "src/explorer/Angles.cpp",
    Frames: "src/frames/Frames.cpp",
    "lab::LabWindow": "src/lab/LabWindow.cpp",
    "lab::RecordPanel": "src/lab/RecordPanel.cpp",
    "views::LessonPanel": "src/views/LessonPanel.cpp",
    "views::LessonMenu": "src/views/LessonPanel.cpp",
  };
  for (const [context, file] of Object.entries(sources)) {
    const code = fs.readFileSync(path.join(repo, file), "utf8");
    const found = new Set();
    // tr("...") and translate("Context", "..."), adjacent literals joined.
    const call = /(?:\btr|\btranslate)\(\s*(?:"[^"]*"\s*,\s*)?((?:"(?:[^"\\]|\\.)*"\s*)+)/g;
    for (const m of code.matchAll(call))
      found.add([...m[1].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((x) => JSON.parse(`"${x[1]}"`)).join(""));
    const missing = Array.from(TEXTS[context]).filter((t) => !found.has(t));
    assert.deepEqual(missing, [], `${context}: texts not in ${file}`);
  }
});

// Every text the page shows has Greek from the repository's catalogues, under
// its own context: the desktop's catalogue for the texts the desktop shows
// too, translations/tellura_web_el.ts for the page's own.
test("translations: every page text has Greek in its own context", async () => {
  const repo = path.join(__dirname, "..", "..");
  const { TEXTS } = await pageTexts();
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "tellura-ts-")), "translations.json");
  execFileSync("python3", [GENERATOR, repo, out]);
  const greek = JSON.parse(fs.readFileSync(out, "utf8")).el;
  fs.rmSync(path.dirname(out), { recursive: true, force: true });
  const untranslated = [];
  for (const [context, sources] of Object.entries(TEXTS))
    for (const source of sources)
      if (!(greek.byContext[context] || {})[source]) untranslated.push(`${context} / ${source}`);
  assert.deepEqual(untranslated, []);
});
