// A view's clock: the time from 0 to an end, played at a chosen speed on the
// browser's animation frames, stepped a whole unit at a time, and still when
// paused (no frame is asked for then). The view draws on onTime.
export function createClock({ end, onTime, onPlaying = () => {} }) {
  const clock = {
    t: 0,
    speed: 1,
    playing: false,
    frame: 0, // the pending animation frame, 0 when none
    last: 0, // when time last moved during playback

    set(t) {
      if (!Number.isFinite(t)) return;
      clock.t = Math.min(end, Math.max(0, t));
      onTime(clock.t);
    },
    play() {
      if (clock.playing) return;
      if (clock.t >= end) clock.set(0);
      clock.playing = true;
      clock.last = performance.now();
      clock.frame = requestAnimationFrame(tick);
      onPlaying(true);
    },
    pause() {
      if (!clock.playing) return;
      clock.playing = false;
      if (clock.frame) cancelAnimationFrame(clock.frame);
      clock.frame = 0;
      onPlaying(false);
    },
    toggle() {
      if (clock.playing) clock.pause();
      else clock.play();
    },
    // One whole unit forward (+1) or back (-1), landing on a whole unit:
    // from 3.4 forward to 4, back to 3.
    step(direction) {
      clock.pause();
      clock.set(direction > 0 ? Math.floor(clock.t + 1e-9) + 1 : Math.ceil(clock.t - 1e-9) - 1);
    },
    toStart() {
      clock.set(0);
      if (clock.playing) clock.last = performance.now();
    },
    toEnd() {
      clock.pause();
      clock.set(end);
    },
  };
  function tick() {
    clock.frame = 0;
    if (!clock.playing) return;
    // The same clock as `last`: a frame's own time stamp may come from
    // another origin than performance.now().
    const now = performance.now();
    const seconds = Math.max(0, now - clock.last) / 1000;
    clock.last = Math.max(clock.last, now);
    const t = clock.t + seconds * clock.speed;
    if (t >= end) {
      clock.pause();
      clock.set(end);
      return;
    }
    clock.set(t);
    clock.frame = requestAnimationFrame(tick);
  }
  return clock;
}
