#!/usr/bin/python3
"""The baseline of the batch benchmark: the fields of `kavlo-cli --json ipv4`,
one JSON object a line, computed with Python's ipaddress."""
import ipaddress
import json
import sys

BLOCKS = [
    (ipaddress.ip_network("10.0.0.0/8"), "kvstruct.rs_ip4_bt_private_address", "Private address"),
    (ipaddress.ip_network("172.16.0.0/12"), "kvstruct.rs_ip4_bt_private_address", "Private address"),
    (ipaddress.ip_network("192.168.0.0/16"), "kvstruct.rs_ip4_bt_private_address", "Private address"),
    (ipaddress.ip_network("127.0.0.0/8"), "kvstruct.rs_ip4_bt_loopback", "Loopback"),
    (ipaddress.ip_network("224.0.0.0/4"), "kvstruct.rs_ip4_bt_multicast", "Multicast"),
    (ipaddress.ip_network("169.254.0.0/16"), "kvstruct.rs_ip4_bt_link_local", "Link Local"),
    (ipaddress.ip_network("192.88.99.0/24"), "kvstruct.rs_ip4_bt_6_to_4", "IPv6 to IPv4 relay"),
    (ipaddress.ip_network("100.64.0.0/10"), "kvstruct.rs_ip4_bt_sas", "Shared Address Space"),
    (ipaddress.ip_network("0.0.0.0/8"), "kvstruct.rs_ip4_bt_this_network", "This network"),
    (ipaddress.ip_network("192.0.0.0/24"), "kvstruct.rs_ip4_bt_protocol_assignments", "IETF Protocol Assignments"),
    (ipaddress.ip_network("192.0.2.0/24"), "kvstruct.rs_ip4_bt_documentation", "Documentation"),
    (ipaddress.ip_network("198.51.100.0/24"), "kvstruct.rs_ip4_bt_documentation", "Documentation"),
    (ipaddress.ip_network("203.0.113.0/24"), "kvstruct.rs_ip4_bt_documentation", "Documentation"),
    (ipaddress.ip_network("198.18.0.0/15"), "kvstruct.rs_ip4_bt_benchmarking", "Benchmarking"),
    (ipaddress.ip_network("255.255.255.255/32"), "kvstruct.rs_ip4_bt_limited_broadcast", "Limited broadcast"),
    (ipaddress.ip_network("240.0.0.0/4"), "kvstruct.rs_ip4_bt_reserved", "Reserved"),
]


def address_class(first_octet):
    for bound, letter in ((240, "E"), (224, "D"), (192, "C"), (128, "B")):
        if first_octet >= bound:
            return letter
    return "A"


def reverse_zones(network):
    length = network.prefixlen
    boundary = (length + 7) // 8 * 8
    octets = boundary // 8
    zones = []
    for subnet in network.subnets(new_prefix=boundary) if boundary != length else [network]:
        labels = str(subnet.network_address).split(".")[:octets]
        zones.append(".".join(reversed(labels)) + (".in-addr.arpa" if labels else "in-addr.arpa"))
    return zones


def answer(text):
    interface = ipaddress.IPv4Interface(text)
    network = interface.network
    length = network.prefixlen
    count = network.num_addresses
    hosts = 1 if length == 32 else 2 if length == 31 else count - 2
    first = network.network_address if length >= 31 else network.network_address + 1
    last = network.broadcast_address if length >= 31 else network.broadcast_address - 1
    block_id = block = None
    for candidate, identifier, name in BLOCKS:
        if network.subnet_of(candidate):
            block_id, block = identifier, name
            break
    return {
        "input": text,
        "address": str(interface.ip),
        "prefix": length,
        "mask": str(network.netmask),
        "wildcard": str(network.hostmask),
        "network": str(network.network_address),
        "broadcast": str(network.broadcast_address),
        "addresses": count,
        "hosts": hosts,
        "first_host": str(first),
        "last_host": str(last),
        "subnets_30": 2 ** (30 - length) if length <= 30 else 0,
        "class": address_class(interface.ip.packed[0]),
        "block_id": block_id,
        "block": block,
        "reverse_zones": reverse_zones(network),
    }


def main():
    write = sys.stdout.write
    for line in sys.stdin:
        text = line.strip()
        try:
            write(json.dumps(answer(text)) + "\n")
        except ValueError:
            write(json.dumps({"input": text, "error": "kvlang.rs_invalid_input", "message": "< invalid input >"}) + "\n")


main()
