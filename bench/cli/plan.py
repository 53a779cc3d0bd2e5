#!/usr/bin/python3
"""The baseline of the plan benchmarks: the same rule in plain Python.

Places the needs of standard input (name,hosts lines) inside the IPv4 block
of the first argument: largest first, equal sizes in the order given, each
at the lowest free address aligned to its size. Prints the table of needs,
the blocks left as the fewest CIDR blocks in address order, and the counts.
With --time N first, prints instead the mean seconds of N placements of
the needs read, then of N times reading and placing them, without the
interpreter's start or the table.
"""
import sys
import time


def dotted(address):
    return f"{address >> 24}.{(address >> 16) & 255}.{(address >> 8) & 255}.{address & 255}"


def length_for(hosts):
    length = 30
    while (1 << (32 - length)) - 2 < hosts:
        length -= 1
    return length


def plan(start, parent_length, lengths):
    # The free blocks in address order; each split frees the halves not taken.
    free = [(start, parent_length)]
    placed = []
    unplaced = []
    for need in sorted(range(len(lengths)), key=lambda i: lengths[i]):
        length = lengths[need]
        for index, (block, block_length) in enumerate(free):
            if block_length <= length:
                break
        else:
            unplaced.append(need)
            continue
        free[index:index + 1] = [(block + (1 << (32 - m)), m) for m in range(length, block_length, -1)]
        placed.append((need, block, length))
    return placed, unplaced, free


def read_needs(text):
    names, sizes = [], []
    for line in text.splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        name, size = line.rsplit(",", 1)
        names.append(name)
        sizes.append(size)
    return names, sizes


def main():
    timed = sys.argv[1] == "--time"
    address, parent_length = sys.argv[3 if timed else 1].split("/")
    parts = [int(part) for part in address.split(".")]
    parent_length = int(parent_length)
    start = (parts[0] << 24 | parts[1] << 16 | parts[2] << 8 | parts[3]) & ~((1 << (32 - parent_length)) - 1)
    text = sys.stdin.read()
    if timed:
        times = int(sys.argv[2])
        names, sizes = read_needs(text)
        lengths = [length_for(int(size)) for size in sizes]
        began = time.perf_counter()
        for _ in range(times):
            plan(start, parent_length, lengths)
        placing = (time.perf_counter() - began) / times
        began = time.perf_counter()
        for _ in range(times):
            names, sizes = read_needs(text)
            plan(start, parent_length, [length_for(int(size)) for size in sizes])
        print(placing, (time.perf_counter() - began) / times)
        return
    names, sizes = read_needs(text)
    placed, unplaced, free = plan(start, parent_length, [length_for(int(size)) for size in sizes])
    write = sys.stdout.write
    write(f"Parent block: {dotted(start)}/{parent_length}\n\n")
    write("Name\tNeed\tPrefix\tNetwork\tFirst\tLast\tBroadcast\tUsable\n")
    used = 0
    for need, block, length in placed:
        size = 1 << (32 - length)
        used += size
        write(f"{names[need]}\t{sizes[need]}\t/{length}\t{dotted(block)}\t{dotted(block + 1)}\t"
              f"{dotted(block + size - 2)}\t{dotted(block + size - 1)}\t{size - 2}\n")
    for need in sorted(unplaced):
        write(f"{names[need]}\t{sizes[need]}\tno room\n")
    write("\n")
    for block, length in free:
        write(f"Left: {dotted(block)}/{length}\n")
    total = 1 << (32 - parent_length)
    write(f"Addresses: {total}\nUsed: {used} ({100 * used / total:.2f}%)\nFree: {total - used}\n")


main()
