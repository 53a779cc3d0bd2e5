#!/usr/bin/python3
"""The baseline of the aggregate benchmarks: collapse_addresses over the
prefixes of standard input, one a line, each family on its own."""
import ipaddress
import sys


def main():
    ipv4 = []
    ipv6 = []
    for line in sys.stdin:
        network = ipaddress.ip_network(line.strip(), strict=False)
        (ipv6 if network.version == 6 else ipv4).append(network)
    write = sys.stdout.write
    for networks in (ipv4, ipv6):
        for network in ipaddress.collapse_addresses(networks):
            write(f"{network}\n")


main()
