// The simulation core in WebAssembly, wrapped for the page and for Node: the
// same functions the desktop runs, and what they drew as packed calls.
export default function wrapCore(m) {
  const STRIDE = 9;
  const RAYS = 73, STEPS = 51;
  const KINDS = ["down", "up", "dot", "vertical", "tangent"];
  const BRANCH_KINDS = ["direct", "reflected", "head"];
  // ground::Problem's order.
  const LAB_PROBLEMS = [
    "none", "no-layers", "too-many-layers", "not-finite", "thickness", "speed-at-top", "speed-at-base",
    "source-depth", "speed-at-source", "syntax",
  ];

  function utf8(ptr) { return m.UTF8ToString(ptr); }

  return {
    setCoefficient: (value) => m._tc_set_coefficient(value),
    setScale: (value) => m._tc_set_scale(value),
    run: () => m._tc_run(),
    launch: (degrees) => m._tc_launch(degrees),
    redrawScaled: () => m._tc_redraw_scaled(),
    drawExactFronts: () => m._tc_draw_exact_fronts(),
    newArea: () => m._tc_new_area(),

    // The calls drawn since the last take: {calls: Float32Array of
    // STRIDE numbers each, texts: the Print texts in order}.
    takeCalls() { return unpackCalls(m._tc_take_calls()); },
    // The words before the launch angle on the picture.
    setAngleLabel(text) { withText(text, (ptr) => m._tc_set_angle_label(ptr)); },
    // The picture as an SVG document, by the desktop's own SVG writer, at
    // width x height logical pixels.
    svg(width, height) {
      const ptr = m._tc_svg(width, height);
      return new TextDecoder().decode(m.HEAPU8.subarray(ptr, ptr + m._tc_svg_size()));
    },

    // --- the time explorer ---
    // shown: {layered, exact, fan, ray}, as the explorer's check boxes.
    exploreSet: (coefficient, degrees) => m._tc_explore_set(coefficient, degrees),
    exploreCoefficient: () => m._tc_explore_coefficient(),
    exploreFit(t, shown, width, height) {
      const base = m._tc_explore_fit(t, shownBits(shown), width, height) >> 3;
      const v = m.HEAPF64.slice(base, base + 3);
      return { centreX: v[0], centreY: v[1], pixelsPerUnit: v[2] };
    },
    exploreDraw(t, shown, view, width, height, caption) {
      withText(caption || "", (ptr) =>
        m._tc_explore_draw(t, shownBits(shown), view.centreX, view.centreY, view.pixelsPerUnit, width, height, ptr));
    },
    takeExplorerCalls() { return unpackCalls(m._tc_take_explorer_calls()); },
    // The launched ray at t, as the explorer's readout shows it.
    exploreTip(t) {
      const base = m._tc_explore_tip(t) >> 3;
      const v = m.HEAPF64.slice(base, base + 10);
      return {
        x: v[0], y: v[1], t: v[2], speed: v[3], theta: v[4], emerged: v[5] !== 0,
        p: v[6], reachesGround: v[7] !== 0, emergenceTime: v[8], emergenceX: v[9],
      };
    },

    // --- the travel-time panel ---
    // labels: the panel's words in PANEL_LABELS order; curves: {exact, refracted, straight}.
    panelLabels(labels) { labels.forEach((text, i) => withText(text, (ptr) => m._tc_panel_label(i, ptr))); },
    panelDraw(curves, degrees, cursorX, legend = true) {
      m._tc_panel_draw(curveBits(curves), degrees ?? NaN, cursorX ?? NaN, legend ? 1 : 0);
    },
    takePanelCalls() { return unpackCalls(m._tc_take_panel_calls()); },
    panelReadout(curves, x) {
      const text = utf8(m._tc_panel_readout(curveBits(curves), x));
      return text ? text.replace(/\n$/, "").split("\n") : [];
    },
    panelRange() {
      const base = m._tc_panel_range() >> 3;
      const v = m.HEAPF64.slice(base, base + 3);
      return { xLo: v[0], xHi: v[1], step: v[2] };
    },
    formatFixed: (value, decimals) => utf8(m._tc_format_fixed(value, decimals)),

    // --- the ground lab ---
    // The command line's table of a ground's travel times (table: "first",
    // "branches" or "summary"), as CSV text; {text: "", refusal} for a
    // ground that is refused.
    groundTable(spec, { sourceX = 0, sourceDepth = 0, table = "first", first = -100, last = 100, step = 1 } = {}) {
      const kind = { first: 0, branches: 1, summary: 2 }[table];
      const text = withText(spec, (ptr) => utf8(m._tc_ground_table(ptr, sourceX, sourceDepth, kind, first, last, step)));
      return { text, refusal: utf8(m._tc_ground_refusal()) };
    },

    // The lab's view of one ground and source. labWords: the pictures'
    // words in the core's order; comma: the language writes a decimal comma.
    labWords(words, comma) {
      words.forEach((text, i) => withText(text, (ptr) => m._tc_lab_word(i, ptr)));
      m._tc_lab_decimal_comma(comma ? 1 : 0);
    },
    // A ground as the command line writes it, and a source: null when taken,
    // else {problem, layer, text} of ground::Problem (the lab keeps its ground).
    labSet(spec, sourceX, sourceDepth) {
      const problem = withText(spec, (ptr) => m._tc_lab_set(ptr, sourceX, sourceDepth));
      if (problem === 0) return null;
      return { problem: LAB_PROBLEMS[problem], layer: m._tc_lab_refusal_layer(), text: utf8(m._tc_lab_refusal_text()) };
    },
    labSpec: () => utf8(m._tc_lab_spec()),
    labState() {
      const v = doubles(m._tc_lab_state(), 9);
      return {
        xLo: v[0], xHi: v[1], km: v[2] === 1, preset: v[3], sourceX: v[4], sourceDepth: v[5],
        layers: v[6], end: v[7], receivers: v[8],
      };
    },
    labPresets() {
      const out = [];
      for (let i = 0; i < m._tc_lab_presets(); ++i) {
        const source = doubles(m._tc_lab_preset_source(i), 2);
        out.push({
          id: utf8(m._tc_lab_preset_text(i, 0)), name: utf8(m._tc_lab_preset_text(i, 1)),
          spec: utf8(m._tc_lab_preset_text(i, 2)), sourceX: source[0], sourceDepth: source[1],
        });
      }
      return out;
    },
    // [{thickness, speed, gradient}] from the top; the half-space's thickness is infinite.
    labLayers() {
      const n = m._tc_lab_layers();
      const v = doubles(m._tc_lab_numbers(), 3 * n);
      return Array.from({ length: n }, (_, i) => ({ thickness: v[3 * i], speed: v[3 * i + 1], gradient: v[3 * i + 2] }));
    },
    labFit(width, height) {
      const v = doubles(m._tc_lab_fit(width, height), 3);
      return { centreX: v[0], centreDepth: v[1], pixelsPerUnit: v[2] };
    },
    labDrawScene(t, view, width, height, { receiver = null, rays = false, colour = false, caption = "" } = {}) {
      withText(caption, (ptr) => m._tc_lab_draw_scene(t, view.centreX, view.centreDepth, view.pixelsPerUnit,
        width, height, receiver ?? NaN, rays ? 1 : 0, colour ? 1 : 0, ptr));
      return unpackCalls(m._tc_lab_take(0));
    },
    labDrawGraph(width, height, { reduceSpeed = null, cursor = null } = {}) {
      m._tc_lab_draw_graph(width, height, reduceSpeed ?? NaN, cursor ?? NaN);
      return unpackCalls(m._tc_lab_take(1));
    },
    labGraphX: (pixelX) => m._tc_lab_graph_x(pixelX),
    labDrawProfile(width, height) {
      m._tc_lab_draw_profile(width, height);
      return unpackCalls(m._tc_lab_take(2));
    },
    // Every arrival at x by rising time: [{kind, interface, t}], t reduced
    // with speed v when one is given.
    labArrivals(x, v = null) {
      const n = m._tc_lab_arrivals(x, v ?? NaN);
      const a = doubles(m._tc_lab_numbers(), 3 * n);
      return Array.from({ length: n }, (_, i) => ({ kind: BRANCH_KINDS[a[3 * i]], interface: a[3 * i + 1], t: a[3 * i + 2] }));
    },
    // Each interface as the graph marks it; NaN where there is nothing.
    labMarks() {
      const n = m._tc_lab_marks();
      const a = doubles(m._tc_lab_numbers(), 6 * n);
      return Array.from({ length: n }, (_, i) => ({
        interface: a[6 * i], depth: a[6 * i + 1], head: a[6 * i + 2] === 1,
        critical: a[6 * i + 3], crossover: a[6 * i + 4], intercept: a[6 * i + 5],
      }));
    },
    formatShortest: (value) => utf8(m._tc_format_shortest(value)),

    // --- the lab's record section ---
    // words: the distance, the time and the reduced time.
    recWords(words) { words.forEach((text, i) => withText(text, (ptr) => m._tc_rec_word(i, ptr))); },
    recInfo() {
      const v = doubles(m._tc_rec_info(), 6);
      return { traces: v[0], samples: v[1], interval: v[2], start: v[3], end: v[4], frequency: v[5] };
    },
    // gain: 0 true amplitude, 1 each trace to its maximum, 2 automatic gain control.
    recDraw(width, height, { gain = 1, timeUp = false, reduceSpeed = null, now = null, trace = -1 } = {}) {
      m._tc_rec_draw(width, height, gain, timeUp ? 1 : 0, reduceSpeed ?? NaN, now ?? NaN, trace);
      return unpackCalls(m._tc_rec_take());
    },
    // The trace nearest a press and the time under it.
    recAt(width, height, { timeUp = false, reduceSpeed = null } = {}, px, py) {
      const v = doubles(m._tc_rec_at(width, height, timeUp ? 1 : 0, reduceSpeed ?? NaN, px, py), 2);
      return { trace: v[0], t: v[1] };
    },
    recPick: (trace, t) => m._tc_rec_pick(trace, t ?? NaN),
    recAutoPick: (method, setting = null) => m._tc_rec_auto_pick(method, setting ?? NaN),
    // [{x, t}] trace by trace, t null where there is no pick.
    recPicks() {
      const n = m._tc_rec_picks();
      const v = doubles(m._tc_lab_numbers(), 2 * n);
      return Array.from({ length: n }, (_, i) => ({ x: v[2 * i], t: Number.isNaN(v[2 * i + 1]) ? null : v[2 * i + 1] }));
    },
    // Straight lines through the picks: {speeds, intercepts, thicknesses:
    // [{value, error}], breakpoints, rms}, or {error}.
    recFitLines(segments) {
      const n = m._tc_rec_fit_lines(segments);
      if (n === 0) return { error: utf8(m._tc_rec_fit_error()) };
      const v = doubles(m._tc_lab_numbers(), 1 + 2 * (3 * n - 1) + (n - 1));
      const estimates = (from, count) =>
        Array.from({ length: count }, (_, i) => ({ value: v[from + 2 * i], error: v[from + 2 * i + 1] }));
      return {
        rms: v[0], speeds: estimates(1, n), intercepts: estimates(1 + 2 * n, n),
        thicknesses: estimates(1 + 4 * n, n - 1), breakpoints: Array.from(v.subarray(1 + 2 * (3 * n - 1))),
      };
    },

    // --- lessons ---
    // What a lab's receivers record of its ground, as a copy for students
    // keeps it: {frequency, interval, duration, traces: [[x, t1, a1, ...]]},
    // or null for a ground that is refused.
    lessonRecord(lab) {
      const n = withText(lab.ground, (ptr) =>
        m._tc_lesson_record(ptr, lab.source_x, lab.source_depth, lab.first, lab.last, lab.step));
      if (n < 0) return null;
      const base = m._tc_lab_numbers() >> 3;
      const v = m.HEAPF64;
      const record = { frequency: v[base], interval: v[base + 1], duration: v[base + 2], traces: [] };
      let at = base + 3;
      for (let i = 0; i < n; ++i) {
        const count = v[at];
        record.traces.push(Array.from(v.subarray(at + 1, at + 1 + count)));
        at += 1 + count;
      }
      return record;
    },
    // The lab's receivers from first to last and the record's noise: a new
    // record, without picks.
    labReceivers: (first, last, noise, seed) => m._tc_lab_receivers(first, last, noise, seed),
    // The record a copy for students carries, in place of the ground's own.
    labStudentRecord(lab) {
      const r = lab.record;
      m._tc_lab_record_begin(lab.source_x, lab.source_depth, r.frequency, r.interval, r.duration, lab.noise, lab.seed);
      for (const trace of r.traces) {
        const values = trace.slice(1);
        const ptr = m._malloc(8 * Math.max(1, values.length));
        try {
          m.HEAPF64.set(values, ptr >> 3);
          m._tc_lab_record_trace(trace[0], ptr, values.length);
        } finally {
          m._free(ptr);
        }
      }
      m._tc_lab_record_done();
    },

    // front_x and front_y as [ray][step] doubles.
    fronts() {
      const read = (ptr) => {
        const base = ptr >> 3;
        const all = m.HEAPF64.slice(base, base + RAYS * STEPS);
        const out = [];
        for (let i = 0; i < RAYS; ++i) out.push(all.subarray(i * STEPS, (i + 1) * STEPS));
        return out;
      };
      return { x: read(m._tc_front_x()), y: read(m._tc_front_y()), deepest: m._tc_deepest() };
    },

    // What the last trace drew: [{kind, x1, y1, x2, y2}] with single-precision values.
    ray() {
      const n = m._tc_take_ray();
      const base = m._tc_ray() >> 2;
      const out = [];
      for (let k = 0; k < n; ++k) {
        const v = m.HEAPF32.subarray(base + k * 5, base + k * 5 + 5);
        out.push({ kind: KINDS[v[0]], x1: v[1], y1: v[2], x2: v[3], y2: v[4] });
      }
      return out;
    },

    exactFront(t, coefficient) {
      const base = m._tc_exact_front(t, coefficient) >> 3;
      const v = m.HEAPF64.slice(base, base + 3);
      return { cx: v[0], cy: v[1], radius: v[2] };
    },

    exactRay(degrees, coefficient) { return unpackRay(m._tc_exact_ray(degrees, coefficient)); },
    exactLastRay() { return unpackRay(m._tc_exact_last_ray()); },

    // The labels' number patterns, from the simulation's own formatting.
    formatWhole: (value) => utf8(m._tc_format_whole(value)),
    formatScale: (s) => utf8(m._tc_format_scale(s)),
    formatCoefficient: (value) => utf8(m._tc_format_coefficient(value)),
  };

  function doubles(ptr, n) {
    const base = ptr >> 3;
    return m.HEAPF64.slice(base, base + n);
  }

  function unpackCalls(n) {
    const ptr = m._tc_packed() >> 2;
    const calls = m.HEAPF32.slice(ptr, ptr + n * STRIDE);
    const size = m._tc_texts_size();
    const texts = [];
    if (size > 0) {
      const start = m._tc_texts();
      const bytes = m.HEAPU8.subarray(start, start + size);
      let from = 0;
      const decoder = new TextDecoder();
      for (let i = 0; i < size; ++i)
        if (bytes[i] === 0) {
          texts.push(decoder.decode(bytes.subarray(from, i)));
          from = i + 1;
        }
    }
    return { calls, texts };
  }

  // The scene's choices as the core's bits, in ExploreShown's order.
  function shownBits(s) {
    return (s.layered ? 1 : 0) | (s.exact ? 2 : 0) | (s.fan ? 4 : 0) | (s.ray ? 8 : 0);
  }
  function curveBits(c) {
    return (c.exact ? 1 : 0) | (c.refracted ? 2 : 0) | (c.straight ? 4 : 0);
  }

  // A text handed to the core as UTF-8, in its memory for the length of one call.
  function withText(text, use) {
    const bytes = new TextEncoder().encode(text);
    const ptr = m._malloc(bytes.length + 1);
    try {
      m.HEAPU8.set(bytes, ptr);
      m.HEAPU8[ptr + bytes.length] = 0;
      return use(ptr);
    } finally {
      m._free(ptr);
    }
  }

  function unpackRay(ptr) {
    const base = ptr >> 3;
    const v = m.HEAPF64.slice(base, base + 10);
    return {
      degrees: v[0], p: v[1], straight: v[2] !== 0,
      circle: { cx: v[3], cy: v[4], radius: v[5] },
      reachesGround: v[6] !== 0, groundX: v[7], groundDegrees: v[8], travelTime: v[9],
    };
  }
}
