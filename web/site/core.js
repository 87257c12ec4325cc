// The simulation core in WebAssembly, wrapped for the page and for Node: the
// same functions the desktop runs, and what they drew as packed calls.
"use strict";
(function (root, factory) {
  if (typeof module === "object" && module.exports) module.exports = factory;
  else (root.Tellura = root.Tellura || {}).wrapCore = factory;
})(typeof window !== "undefined" ? window : globalThis, function wrapCore(m) {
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
    takeCalls() {
      const n = m._tc_take_calls();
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

  function unpackRay(ptr) {
    const base = ptr >> 3;
    const v = m.HEAPF64.slice(base, base + 10);
    return {
      degrees: v[0], p: v[1], straight: v[2] !== 0,
      circle: { cx: v[3], cy: v[4], radius: v[5] },
      reachesGround: v[6] !== 0, groundX: v[7], groundDegrees: v[8], travelTime: v[9],
    };
  }
});
