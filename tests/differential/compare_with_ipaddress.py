"""Compares the address tools with Python's ipaddress on seeded random inputs.

Usage: compare_with_ipaddress.py DRIVER [--count N] [--seed S]

Generates N inputs per command, runs DRIVER once over all of them, and
compares each answer line with what ipaddress gives. Any difference fails,
except where the two follow a different convention on purpose: those are
named in CONVENTIONS and counted in the summary.
"""

import argparse
import ipaddress
import multiprocessing
import os
import random
import subprocess
import sys
import time

# Inputs where the difference is a choice, not a fault.
CONVENTIONS = {
    "single-address-split": "a /32 or /128 split to another length: ipaddress gives the network back, Kavlo refuses",
}

V4_LAST = (1 << 32) - 1
V6_LAST = (1 << 128) - 1


def v4_text(value):
    return str(ipaddress.IPv4Address(value))


def random_length(rng, longest):
    # The ends of the range are where the faults hide.
    if rng.random() < 0.25:
        return rng.choice((0, 1, longest - 2, longest - 1, longest))
    return rng.randint(0, longest)


def random_v4(rng):
    roll = rng.random()
    if roll < 0.05:
        return rng.choice((0, 1, V4_LAST - 1, V4_LAST))
    return rng.getrandbits(32)


def random_v6(rng):
    roll = rng.random()
    if roll < 0.05:
        return rng.choice((0, 1, V6_LAST - 1, V6_LAST))
    if roll < 0.15:
        return 0xFFFF << 32 | rng.getrandbits(32)  # mapped
    # Zero groups often, so runs of every length and position occur.
    value = 0
    for _ in range(8):
        group = 0 if rng.random() < 0.45 else rng.choice((rng.getrandbits(16), rng.getrandbits(4)))
        value = value << 16 | group
    return value


def v6_text(rng, value):
    address = ipaddress.IPv6Address(value)
    style = rng.random()
    if style < 0.4:
        return str(address)
    if style < 0.6:
        return address.exploded.upper()
    if style < 0.8 and (value >> 32) == 0xFFFF:
        return "::ffff:" + v4_text(value & V4_LAST)
    return address.exploded


def answer_or_error(compute):
    try:
        return compute()
    except ValueError:
        return "error"


def ipv4_case(rng):
    address = v4_text(random_v4(rng))
    length = random_length(rng, 32)
    mask = v4_text((V4_LAST << (32 - length)) & V4_LAST)
    roll = rng.random()
    convention = None
    if roll < 0.04:
        length = rng.randint(33, 99)
        ours = f"{address}/{length}"
        theirs = ours
    elif roll < 0.12:
        # Any 32 bits, or a wildcard mask, which both read as a host mask,
        # after a "/" or a blank.
        mask = v4_text(rng.getrandbits(32) if rng.random() < 0.3 else ~int(ipaddress.IPv4Address(mask)) & V4_LAST)
        ours = f"{address}/{mask}" if rng.random() < 0.5 else f"{address} {mask}"
        theirs = f"{address}/{mask}"
    elif roll < 0.4:
        ours = f"{address}/{mask}"
        theirs = ours
    elif roll < 0.6:
        ours = f"{address} {mask}"
        theirs = f"{address}/{mask}"
    else:
        ours = f"{address}/{length}"
        theirs = ours

    def compute():
        network = ipaddress.IPv4Interface(theirs).network
        if network.prefixlen >= 26:
            hosts = list(network.hosts())
            count, first, last = len(hosts), hosts[0], hosts[-1]
        else:
            # hosts() leaves out the network and broadcast addresses.
            count = network.num_addresses - 2
            first = next(iter(network.hosts()))
            last = network.broadcast_address - 1
        return (
            f"{network.network_address} {network.broadcast_address} {network.num_addresses} {count} {first} {last}"
        )

    return f"ipv4 {ours}", answer_or_error(compute), convention


def ipv6_case(rng):
    value = random_v6(rng)
    length = random_length(rng, 128)
    text = f"{v6_text(rng, value)}/{length}"
    roll = rng.random()
    convention = None
    if roll < 0.02:
        text = f"{ipaddress.IPv6Address(value)}/{rng.randint(129, 300)}"
    elif roll < 0.03:
        zone = rng.choice(("eth0", "1", "en0.100", "Wi-Fi"))
        text = f"{ipaddress.IPv6Address(value)}%{zone}/{length}"
    elif roll < 0.04:
        text = rng.choice(("1::2::3", "1:2:3:4:5:6:7:8:9", "12345::1", ":::", "::g")) + f"/{length}"

    def compute():
        # A generated text is read from its value; ipaddress parses only the odd ones.
        interface = ipaddress.IPv6Interface(text if roll < 0.04 else (value, length))
        zone = ipaddress.IPv6Address(text.split("/")[0]).scope_id if "%" in text else None
        network = interface.network
        # Without the zone: ipaddress's exploded cannot take it.
        start = ipaddress.IPv6Address(int(network.network_address))
        answer = (
            f"{ipaddress.IPv6Address(int(interface.ip))} {start} "
            f"{ipaddress.IPv6Address(int(network.broadcast_address))} {start.exploded} {network.num_addresses}"
        )
        return answer + (f" %{zone}" if zone else "")

    return f"ipv6 {text}", answer_or_error(compute), convention


def range_ends(rng, bits):
    first = random_v4(rng) if bits == 32 else random_v6(rng)
    # Wide IPv6 spans give a hundred blocks each; a few of them are enough.
    span_bits = rng.randint(0, bits if bits == 32 or rng.random() < 0.25 else 48)
    span = rng.getrandbits(span_bits)
    last = min(first + span, (1 << bits) - 1)
    if rng.random() < 0.3:
        first, last = last, first  # high to low
    return first, last


def block_text(network):
    # IPv6 blocks as hex value and length: their text is compared under ipv6,
    # and ipaddress takes long to write it.
    if network.version == 4:
        return str(network)
    return f"{int(network.network_address):x}/{network.prefixlen}"


def deaggregate_case(rng):
    bits = 32 if rng.random() < 0.7 else 128
    first, last = range_ends(rng, bits)
    make = ipaddress.IPv4Address if bits == 32 else ipaddress.IPv6Address

    def compute():
        low, high = sorted((first, last))
        return " ".join(block_text(n) for n in ipaddress.summarize_address_range(make(low), make(high)))

    # Either order, in each of the forms a range is typed in.
    text = rng.choice(("{} {}", "{}-{}", "{} - {}", "{} -{}"))
    return f"deaggregate {text.format(make(first), make(last))}", answer_or_error(compute), None


def prefixes_near(rng, bits, count):
    # Clustered, so that halves meet and prefixes cover one another.
    base_length = rng.randint(0, bits - 8)
    base = (random_v4(rng) if bits == 32 else random_v6(rng)) >> (bits - base_length) << (bits - base_length)
    make = ipaddress.IPv4Address if bits == 32 else ipaddress.IPv6Address
    texts = []
    for _ in range(count):
        length = rng.randint(base_length, min(bits, base_length + 8))
        address = base | rng.getrandbits(bits - base_length) if base_length < bits else base
        texts.append(str(make(address)) if length == bits and rng.random() < 0.5 else f"{make(address)}/{length}")
    return texts


def aggregate_case(rng):
    texts = []
    for bits in (32, 128):
        if rng.random() < 0.7:
            texts += prefixes_near(rng, bits, rng.randint(1, 100))
    rng.shuffle(texts)

    def compute():
        networks = [ipaddress.ip_network(t, strict=False) for t in texts]
        v4 = ipaddress.collapse_addresses(n for n in networks if n.version == 4)
        v6 = ipaddress.collapse_addresses(n for n in networks if n.version == 6)
        return " ".join(str(n) for n in list(v4) + list(v6))

    return "aggregate " + " ".join(texts), compute(), None, len(texts)


def split_case(rng):
    bits = 32 if rng.random() < 0.5 else 128
    length = random_length(rng, bits)
    new_length = min(bits, length + rng.randint(0, 4))
    if rng.random() < 0.03:
        new_length = rng.choice((length - 1, bits + 1))
    address = random_v4(rng) if bits == 32 else random_v6(rng)
    make = ipaddress.IPv4Address if bits == 32 else ipaddress.IPv6Address
    text = f"{make(address)}/{length}"

    def compute():
        if new_length < 0:
            raise ValueError
        network = ipaddress.ip_network(text, strict=False)
        return " ".join(block_text(n) for n in network.subnets(new_prefix=new_length))

    # ipaddress gives a single-address network back whatever length is asked.
    convention = "single-address-split" if length == bits and new_length != bits else None
    return f"split {text} {new_length}", answer_or_error(compute), convention


def reverse_case(rng):
    if rng.random() < 0.5:
        address = ipaddress.IPv4Address(random_v4(rng))
        text = str(address)
    else:
        value = random_v6(rng)
        address = ipaddress.IPv6Address(value)
        text = v6_text(rng, value)
    return f"reverse {text}", address.reverse_pointer, None


def zones_case(rng):
    """An IPv4 block's zones: those of its octet boundary, and inside a /24 the parent and classless zone."""
    length = rng.randint(25, 32) if rng.random() < 0.5 else random_length(rng, 32)
    network = ipaddress.IPv4Network((random_v4(rng) & (V4_LAST << (32 - length)) & V4_LAST, length))
    boundary = -(-length // 8) * 8

    def zone(block, octets):
        return ".".join(str(block.network_address).split(".")[:octets][::-1] + ["in-addr.arpa"])

    parent = zone(network, 3) if length > 24 else "-"
    classless = f"{int(network.network_address) & 0xFF}/{length}.{parent}" if 24 < length < 32 else "-"
    names = [zone(block, boundary // 8) for block in network.subnets(new_prefix=boundary)]
    return f"zones {network}", " ".join([parent, classless] + names), None


def hosts_case(rng):
    """The usable hosts of a small network, or every address of a short range in either order."""
    v4 = rng.random() < 0.5
    bits = 32 if v4 else 128
    value = random_v4(rng) if v4 else random_v6(rng)
    if rng.random() < 0.6:
        length = bits - rng.randint(0, 5)
        network = ipaddress.ip_network((value & ((1 << bits) - 1) >> (bits - length) << (bits - length), length))
        return f"hosts {network}", " ".join(str(host) for host in network.hosts()), None
    first = min(value, (1 << bits) - 1 - 40)
    last = first + rng.randint(0, 40)
    addresses = [ipaddress.ip_address(first if v4 else ipaddress.IPv6Address(first)), ipaddress.ip_address(last if v4 else ipaddress.IPv6Address(last))]
    if rng.random() < 0.3:
        addresses.reverse()
    names = " ".join(str(ipaddress.ip_address(n) if v4 else ipaddress.IPv6Address(n)) for n in range(first, last + 1))
    return f"hosts {addresses[0]} {addresses[1]}", names, None


def decode_case(rng):
    roll = rng.random()
    tail = rng.getrandbits(96 if roll < 0.5 else 80)
    if roll < 0.25:
        value = 0x20010000 << 96 | tail  # Teredo
    elif roll < 0.5:
        value = 0x2002 << 112 | tail  # 6to4
    elif roll < 0.75:
        value = 0xFFFF << 32 | tail & V4_LAST  # mapped
    else:
        value = random_v6(rng)
    address = ipaddress.IPv6Address(value)
    mapped = address.ipv4_mapped or "-"
    sixtofour = address.sixtofour or "-"
    teredo = f"{address.teredo[0]},{address.teredo[1]}" if address.teredo else "-"
    return f"decode {v6_text(rng, value)}", f"{mapped} {sixtofour} {teredo}", None


COMMANDS = {
    "ipv4": ipv4_case,
    "ipv6": ipv6_case,
    "deaggregate": deaggregate_case,
    "aggregate": aggregate_case,
    "split": split_case,
    "reverse": reverse_case,
    "zones": zones_case,
    "hosts": hosts_case,
    "decode": decode_case,
}


def generate(command, seed, count, chunk):
    """count inputs for one command as (command, question, expected, convention, inputs)."""
    rng = random.Random(f"{seed}:{command}:{chunk}")
    cases = []
    inputs = 0
    while inputs < count:
        case = COMMANDS[command](rng)
        # An aggregate case counts each of its prefixes as an input.
        inputs += case[3] if len(case) > 3 else 1
        cases.append((command, *case[:3], case[3] if len(case) > 3 else 1))
    return cases


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("driver")
    parser.add_argument("--count", type=int, default=100_000)
    parser.add_argument("--seed", type=int, default=20261221)
    args = parser.parse_args()

    started = time.monotonic()
    # ipaddress is the slow side: each command in chunks, on every core.
    chunks = 4
    tasks = [(command, args.seed, -(-args.count // chunks), chunk) for command in COMMANDS for chunk in range(chunks)]
    with multiprocessing.Pool(min(len(tasks), len(os.sched_getaffinity(0)))) as pool:
        batches = pool.starmap(generate, tasks)
    cases = [case for batch in batches for case in batch]
    questions = [case[1] for case in cases]
    generated = time.monotonic()

    run = subprocess.run(
        [args.driver], input="\n".join(questions) + "\n", capture_output=True, text=True, check=False
    )
    answered = time.monotonic()
    if run.returncode != 0:
        print(f"driver failed with status {run.returncode}: {run.stderr}")
        return 1
    answers = run.stdout.split("\n")[:-1]
    if len(answers) != len(questions):
        print(f"driver gave {len(answers)} answers to {len(questions)} questions")
        return 1

    failures = []
    conventions = {}
    compared = {}
    for (command, question, expected, convention, inputs), answer in zip(cases, answers):
        lines, total = compared.get(command, (0, 0))
        compared[command] = (lines + 1, total + inputs)
        if answer == expected:
            continue
        # Every convention here is a refusal on Kavlo's side.
        if convention and answer == "error":
            conventions[convention] = conventions.get(convention, 0) + 1
            continue
        failures.append((question, answer, expected))

    for command, (lines, total) in compared.items():
        print(f"{command}: {total} inputs in {lines} questions")
    for name, count in conventions.items():
        print(f"convention '{name}' ({CONVENTIONS[name]}): {count} inputs differ as expected")
    print(
        f"generating and answering with ipaddress {generated - started:.1f} s, driver {answered - generated:.1f} s"
    )
    for question, answer, expected in failures[:20]:
        print(f"DIFFERENT: {question[:300]}\n  ours:      {answer[:300]}\n  ipaddress: {expected[:300]}")
    if failures:
        print(f"{len(failures)} answers differ from ipaddress")
        return 1
    print("every answer agrees with ipaddress")
    return 0


if __name__ == "__main__":
    sys.exit(main())
