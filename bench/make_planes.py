#!/usr/bin/env python3
"""Writes a deterministic planes file for the whole-process benchmarks:
a header `dip_direction,dip` and N planes (default 100 000), dip direction
0..359.9 and dip 0..90 with one decimal, from a fixed linear congruential
generator (the same file on every machine and Python)."""
import sys


def main():
    out = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    state = 20261216
    lines = ["dip_direction,dip"]
    for _ in range(count):
        state = (state * 6364136223846793005 + 1442695040888963407) % 2**64
        dd = (state >> 33) % 3600
        state = (state * 6364136223846793005 + 1442695040888963407) % 2**64
        dip = (state >> 33) % 901
        lines.append(f"{dd // 10}.{dd % 10},{dip // 10}.{dip % 10}")
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
