// The simulation core in WebAssembly, wrapped for the page and for Node: the
// same functions the desktop runs, and what they drew as packed calls.
export default function wrapCore(m) {
  const STRIDE = 9;
  const RAYS = 73, STEPS = 51;
  const KINDS = ["down", "up", "dot", "vertical", "tangent"];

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
