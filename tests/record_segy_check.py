#!/usr/bin/env python3
"""A record written as SEG-Y by the program, read back by an independent
reader (segyio's own Python module, which parses the file itself): the same
samples as the program's CSV of the same record, bit for bit as 4-byte floats,
the same receiver positions and the same sample interval.

Usage: record_segy_check.py TELLURA SCRATCH_DIR
"""
import csv
import os
import subprocess
import sys

try:
    import numpy
    import segyio
except ImportError:
    # A Python of its own (pyenv, a virtual environment) may lack the
    # system's modules: the system's Python has them when python3-segyio is
    # installed.
    system = "/usr/bin/python3"
    if os.path.realpath(sys.executable) != os.path.realpath(system) and os.path.exists(system):
        os.execv(system, [system] + sys.argv)
    sys.exit("record_segy_check: python3-segyio is needed (scripts/install-deps.sh installs it)")


def main():
    tellura, scratch = sys.argv[1], sys.argv[2]
    os.makedirs(scratch, exist_ok=True)
    common = ["seismograms", "--ground", "4:10/6,0.02:20/8", "--source-depth", "0", "--source-x", "-2.5",
              "--receivers", "-2.5:97.5:2.5", "--interval", "0.004", "--duration", "30", "--frequency", "5",
              "--noise", "0.01", "--seed", "7"]
    sgy = os.path.join(scratch, "record.sgy")
    table = os.path.join(scratch, "record.csv")
    for out in (sgy, table):
        subprocess.run([tellura] + common + ["--output", out], check=True)

    # The program's own table: x, t, amplitude, trace by trace.
    traces = {}
    with open(table, newline="") as f:
        rows = csv.reader(f)
        assert next(rows) == ["x", "t", "amplitude"]
        for x, t, a in rows:
            traces.setdefault(float(x), []).append((float(t), numpy.float32(a)))
    xs = sorted(traces, key=lambda x: x)
    expected_x = [-2.5 + 2.5 * i for i in range(41)]
    assert xs == expected_x, xs

    failures = []
    with segyio.open(sgy, ignore_geometry=True) as f:
        if f.tracecount != len(xs):
            failures.append(f"{f.tracecount} traces, expected {len(xs)}")
        dt_us = f.bin[segyio.BinField.Interval]
        if dt_us != 4000 or segyio.tools.dt(f) != 4000:
            failures.append(f"sample interval {dt_us} us, expected 4000")
        if int(f.format) != 5:
            failures.append(f"sample format {f.format}, expected IEEE floats (5)")
        for i in range(f.tracecount):
            h = f.header[i]
            scalar = h[segyio.TraceField.SourceGroupScalar]
            group = h[segyio.TraceField.GroupX]
            x = group / -scalar if scalar < 0 else group * (scalar or 1)
            if x != xs[i]:
                failures.append(f"trace {i + 1}: receiver at {x}, expected {xs[i]}")
            source = h[segyio.TraceField.SourceX]
            sx = source / -scalar if scalar < 0 else source * (scalar or 1)
            if sx != -2.5:
                failures.append(f"trace {i + 1}: source at {sx}, expected -2.5")
            samples = f.trace[i]
            mine = numpy.array([a for _, a in traces[xs[i]]], dtype=numpy.float32)
            if samples.dtype != numpy.float32 or len(samples) != len(mine):
                failures.append(f"trace {i + 1}: {len(samples)} samples of {samples.dtype}")
            elif not numpy.array_equal(samples, mine):
                worst = int(numpy.argmax(numpy.abs(samples - mine)))
                failures.append(f"trace {i + 1}: sample {worst + 1} is {samples[worst]}, expected {mine[worst]}")
            times = [t for t, _ in traces[xs[i]]]
            if times[1] != 0.004 or times[0] != 0:
                failures.append(f"trace {i + 1}: the table's times start {times[:2]}")
        if not numpy.any(numpy.abs(f.trace.raw[:]) > 0):
            failures.append("every sample is 0")
    if failures:
        print("\n".join(failures[:20]))
        return 1
    print(f"{len(xs)} traces read back alike")
    return 0


if __name__ == "__main__":
    sys.exit(main())
