// Speed of the browser version, measured in headless Chromium from the local
// server: the page interactive after loading, a coefficient step recomputed
// and repainted at 1920x1080, a scale step likewise, and the size of the
// WebAssembly compressed. Medians of several runs.
//
//   node web/bench.js [build-web]
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const { spawn } = require("node:child_process");
const { chromium } = require(path.join(__dirname, "node_modules", "playwright-core"));

const out = path.resolve(process.argv[2] || path.join(__dirname, "..", "build-web"));
const site = path.join(out, "site");
const RUNS = 9;
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

(async () => {
  const wasm = fs.readFileSync(path.join(out, "cmake", "tellura_core_wasm.wasm"));
  const single = fs.readFileSync(path.join(site, "tellura.js"));
  const kb = (n) => (n / 1024).toFixed(1) + " KB";
  console.log(`.wasm: ${kb(wasm.length)}, gzip ${kb(zlib.gzipSync(wasm, { level: 9 }).length)}, ` +
    `brotli ${kb(zlib.brotliCompressSync(wasm).length)} (limit 400 KB compressed)`);
  console.log(`tellura.js, the page with the .wasm inside: ${kb(single.length)}, gzip ${kb(zlib.gzipSync(single, { level: 9 }).length)}`);

  const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", site, "0"], { stdio: ["ignore", "pipe", "ignore"] });
  const base = await new Promise((resolve) => {
    let seen = "";
    server.stdout.on("data", (d) => { seen += d; const m = /port (\d+)/.exec(seen); if (m) resolve(`http://127.0.0.1:${m[1]}/`); });
  });
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  try {
    const interactive = [];
    for (let k = 0; k < RUNS; ++k) {
      const context = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
      const page = await context.newPage();
      await page.goto(base + "#simulation");
      await page.waitForSelector('body[data-ready="true"]');
      interactive.push(await page.evaluate(() => performance.getEntriesByName("tellura-interactive")[0].startTime));
      await context.close();
    }
    console.log(`page interactive (navigation start to the first picture drawn and controls live), median: ${median(interactive).toFixed(1)} ms (target 1000 ms)`);

    const context = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
    const page = await context.newPage();
    await page.goto(base + "#simulation");
    await page.waitForSelector('body[data-ready="true"]');
    const steps = await page.evaluate(async (runs) => {
      const sim = telluraPage.sim;
      const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
      const measure = async (change) => {
        const work = [], shown = [];
        for (let k = 0; k < runs; ++k) {
          await frame();
          const t0 = performance.now();
          change(k);
          const t1 = performance.now();
          await frame(); // the repainted canvas goes to the screen with the next frame
          work.push(t1 - t0);
          shown.push(performance.now() - t0);
        }
        return { work, shown };
      };
      const bar = document.getElementById("kymatosyn");
      const coefficient = await measure((k) => { bar.value = k % 2 ? 25 : 26; sim.kymatosyn_Change(); });
      const scale = document.getElementById("apomakrinsi");
      const rescale = await measure((k) => { scale.value = k % 2 ? 20 : 21; sim.apomakrinsi_Change(); });
      const size = [document.getElementById("pictura").width, document.getElementById("pictura").height];
      return { coefficient, rescale, size };
    }, RUNS * 3);
    console.log(`canvas ${steps.size.join("x")} device pixels`);

    // The explorer: a coefficient step recomputes the run, the rays and the
    // travel-time curves and repaints the scene and the panel.
    await page.goto(base + "#explore?coefficient=25&angle=-30&t=20");
    await page.waitForSelector('body[data-ready="true"]');
    const explorer = await page.evaluate(async (runs) => {
      const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
      const work = [], shown = [];
      for (let k = 0; k < runs; ++k) {
        await frame();
        const t0 = performance.now();
        telluraPage.explorer.setCoefficient(k % 2 ? 25 : 26);
        const t1 = performance.now();
        await frame();
        work.push(t1 - t0);
        shown.push(performance.now() - t0);
      }
      const scene = document.getElementById("explore-scene"), panel = document.getElementById("travel-times");
      return { work, shown, size: [scene.width, scene.height, panel.width, panel.height] };
    }, RUNS * 3);
    console.log(`explorer scene ${explorer.size[0]}x${explorer.size[1]}, panel ${explorer.size[2]}x${explorer.size[3]} device pixels`);
    steps.explorer = explorer;
    for (const [name, r] of [["coefficient step", steps.coefficient], ["scale step", steps.rescale], ["explorer coefficient step", steps.explorer]])
      console.log(`${name}: recomputed and repainted in ${median(r.work).toFixed(2)} ms (median; slowest ${Math.max(...r.work).toFixed(2)} ms), ` +
        `on screen by the next frame after ${median(r.shown).toFixed(2)} ms (one 60 Hz frame: 16.7 ms)`);
    await context.close();
  } finally {
    await browser.close();
    server.kill();
  }
})();
