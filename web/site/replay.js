// The browser's drawing area: the recorded drawing calls of the simulation
// turned into pixels on a canvas. One routine reads the calls and decides
// where and how everything goes (user units to pixels with y upwards,
// clipping, pen widths, dash patterns, dot sizes, text placement), as the
// desktop's painter surface does; the target only puts down the shapes it
// hands it. (The SVG the page saves is written by the core.)

// The recorder's operations, in its order.
export const Op = {
  Scale: 0, Cls: 1, Line: 2, LineColour: 3, FilledBox: 4, PSet: 5,
  DrawWidth: 6, DrawStyle: 7, CurrentX: 8, CurrentY: 9, FontSize: 10, Print: 11,
};
export const STRIDE = 9; // op, x1, y1, x2, y2, colour, width, style, font
const DASHED = 1, DOTTED = 2; // and 0, solid, the default
export const FONT_FAMILY = '"DejaVu Sans", "Bitstream Vera Sans", Verdana, sans-serif';

function cssColour(c) {
  return "#" + (c | 0).toString(16).padStart(6, "0");
}

// Liang-Barsky: the part of a segment inside the box, so that points far
// outside never reach the target as huge numbers.
export function clip(s, xmin, ymin, xmax, ymax) {
  let t0 = 0, t1 = 1;
  const dx = s[2] - s[0], dy = s[3] - s[1];
  const p = [-dx, dx, -dy, dy];
  const q = [s[0] - xmin, xmax - s[0], s[1] - ymin, ymax - s[1]];
  for (let k = 0; k < 4; ++k) {
    if (p[k] === 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const t = q[k] / p[k];
    if (p[k] < 0) t0 = Math.max(t0, t);
    else t1 = Math.min(t1, t);
    if (t0 > t1) return false;
  }
  const x1 = s[0] + t0 * dx, y1 = s[1] + t0 * dy;
  s[2] = s[0] + t1 * dx;
  s[3] = s[1] + t1 * dy;
  s[0] = x1;
  s[1] = y1;
  return s.every(Number.isFinite);
}

// Replays batches of recorded calls onto a target of width x height
// logical pixels. The mapping and the text position persist between
// batches, as the drawing area's own settings do.
export class Replayer {
  constructor(target, width, height, ratio) {
    this.target = target;
    this.width = Math.max(1, width);
    this.height = Math.max(1, height);
    this.ratio = ratio || 1; // device pixels per logical pixel, for snapping
    this.left = 0; this.top = 0; this.scaleWidth = 1; this.scaleHeight = 1;
  }

  deviceX(x) { return ((x - this.left) * this.width) / this.scaleWidth; }
  deviceY(y) { return ((y - this.top) * this.height) / this.scaleHeight; }
  // Rounds to the device's pixel grid, as the desktop's unsmoothed fills do.
  snap(v) { return Math.round(v * this.ratio) / this.ratio; }

  replay(calls, texts) {
    const n = calls.length / STRIDE;
    let text = 0;
    for (let k = 0; k < n; ++k) {
      const o = k * STRIDE;
      const op = calls[o];
      switch (op) {
        case Op.Scale:
          this.left = calls[o + 1];
          this.top = calls[o + 2];
          this.scaleWidth = Math.fround(calls[o + 3] - calls[o + 1]);
          this.scaleHeight = Math.fround(calls[o + 4] - calls[o + 2]);
          break;
        case Op.Cls:
          this.target.clear();
          break;
        case Op.Line:
        case Op.LineColour:
          this.segment(calls[o + 1], calls[o + 2], calls[o + 3], calls[o + 4], calls[o + 5], calls[o + 6], calls[o + 7]);
          break;
        case Op.FilledBox:
          this.box(calls[o + 1], calls[o + 2], calls[o + 3], calls[o + 4], calls[o + 5]);
          break;
        case Op.PSet:
          this.dot(calls[o + 1], calls[o + 2], calls[o + 5], calls[o + 6]);
          break;
        case Op.Print:
          this.print(calls[o + 1], calls[o + 2], texts[text++], calls[o + 8]);
          break;
        default:
          break; // settings: every drawing call carries those in force
      }
    }
    this.target.flush();
  }

  segment(x1, y1, x2, y2, colour, drawWidth, drawStyle) {
    const s = [this.deviceX(x1), this.deviceY(y1), this.deviceX(x2), this.deviceY(y2)];
    const pad = 16 + drawWidth;
    if (!clip(s, -pad, -pad, this.width + pad, this.height + pad)) return;
    const w = drawWidth <= 1 ? 1 : drawWidth;
    // Dash lengths in pen widths: dashes of 4 with gaps of 2, dots of 1
    // with gaps of 2; the round caps lengthen each dash.
    const dash = drawStyle === DASHED ? [4 * w, 2 * w] : drawStyle === DOTTED ? [w, 2 * w] : null;
    if (s[0] === s[2] && s[1] === s[3]) {
      if (w <= 1) this.target.rect(this.snap(s[0] - 0.5), this.snap(s[1] - 0.5), 1, 1, colour);
      else this.target.disc(s[0], s[1], w / 2, colour);
      return;
    }
    this.target.segment(s[0], s[1], s[2], s[3], colour, w, dash);
  }

  box(x1, y1, x2, y2, colour) {
    const ax = this.deviceX(x1), ay = this.deviceY(y1), bx = this.deviceX(x2), by = this.deviceY(y2);
    const clamp = (v, lo, hi) => Math.min(Math.max(v, lo), hi);
    const l = clamp(Math.min(ax, bx), -4, this.width + 4);
    const r = clamp(Math.max(ax, bx), -4, this.width + 4);
    const t = clamp(Math.min(ay, by), -4, this.height + 4);
    const b = clamp(Math.max(ay, by), -4, this.height + 4);
    if (!(r > l && b > t)) return;
    const sl = this.snap(l), st = this.snap(t);
    this.target.rect(sl, st, this.snap(r) - sl, this.snap(b) - st, colour);
  }

  dot(x, y, colour, drawWidth) {
    const px = this.deviceX(x), py = this.deviceY(y);
    const w = Math.max(1, drawWidth);
    if (!(px > -w && px < this.width + w && py > -w && py < this.height + w)) return;
    if (w <= 2) this.target.rect(this.snap(px - w / 2), this.snap(py - w / 2), w, w, colour);
    else this.target.disc(px, py, w / 2, colour);
  }

  print(x, y, text, fontSize) {
    const px = this.deviceX(x), py = this.deviceY(y);
    if (!(Math.abs(px) < 1e6 && Math.abs(py) < 1e6)) return;
    // Points at the usual 96 logical pixels per inch.
    const size = Math.max(1, Math.round((fontSize * 96) / 72));
    this.target.text(px, py, text, size);
  }
}

// Pixels on a 2D canvas context whose transform maps logical pixels to
// device pixels. Segments drawn alike gather in one path per pen until
// something else is drawn, and runs of fills of one colour in one path:
// the same picture with far fewer strokes (the ray's two halves alternate).
export class CanvasTarget {
  constructor(ctx, width, height) {
    this.ctx = ctx;
    this.width = width;
    this.height = height;
    this.strokes = new Map(); // pen -> {path, colour, width, dash}, in order of first use
    this.fill = null; // {colour, path}
    this.ascents = new Map();
  }
  clear() {
    this.flush();
    this.ctx.fillStyle = "#ffffff";
    this.ctx.fillRect(0, 0, this.width, this.height);
  }
  flush() {
    const ctx = this.ctx;
    for (const s of this.strokes.values()) {
      ctx.strokeStyle = cssColour(s.colour);
      ctx.lineWidth = s.width;
      ctx.lineCap = "round";
      ctx.setLineDash(s.dash || []);
      ctx.stroke(s.path);
    }
    this.strokes.clear();
    this.flushFill();
  }
  flushFill() {
    if (this.fill) {
      this.ctx.fillStyle = cssColour(this.fill.colour);
      this.ctx.fill(this.fill.path);
    }
    this.fill = null;
  }
  segment(x1, y1, x2, y2, colour, width, dash) {
    this.flushFill();
    const key = colour + "/" + width + "/" + dash;
    let s = this.strokes.get(key);
    if (!s) this.strokes.set(key, (s = { path: new Path2D(), colour, width, dash }));
    s.path.moveTo(x1, y1);
    s.path.lineTo(x2, y2);
  }
  fillPath(colour) {
    if (this.strokes.size) this.flush();
    if (!this.fill || this.fill.colour !== colour) {
      this.flushFill();
      this.fill = { colour, path: new Path2D() };
    }
    return this.fill.path;
  }
  rect(x, y, w, h, colour) {
    this.fillPath(colour).rect(x, y, w, h);
  }
  disc(x, y, r, colour) {
    const path = this.fillPath(colour);
    path.moveTo(x + r, y);
    path.arc(x, y, r, 0, 2 * Math.PI);
  }
  text(x, y, text, size) {
    this.flush();
    const ctx = this.ctx;
    ctx.font = size + "px " + FONT_FAMILY;
    ctx.fillStyle = "#000000";
    ctx.textBaseline = "alphabetic";
    if (!this.ascents.has(size)) this.ascents.set(size, fontAscent(ctx));
    ctx.fillText(text, x, y + this.ascents.get(size));
  }
}

// The ascent of the context's current font: text is placed by its top-left corner.
export function fontAscent(ctx) {
  const m = ctx.measureText("Hg");
  return m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : m.actualBoundingBoxAscent;
}

// A canvas sized to its element at the screen's pixel density: its context
// in logical pixels, and the logical size.
export function prepareCanvas(canvas) {
  const box = canvas.getBoundingClientRect();
  const w = Math.max(1, Math.round(box.width)), h = Math.max(1, Math.round(box.height));
  const ratio = window.devicePixelRatio || 1;
  const cw = Math.round(w * ratio), ch = Math.round(h * ratio);
  if (canvas.width !== cw || canvas.height !== ch) {
    canvas.width = cw;
    canvas.height = ch;
  }
  const ctx = canvas.getContext("2d", { alpha: false });
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  return { ctx, w, h, ratio };
}
