#!/usr/bin/python3
"""Every JSON answer and error object of kavlo-cli against its command's schema.

Runs each command on inputs that give answers of every shape and inputs that
are not valid, and validates each line with the command's JSON Schema
(draft 2020-12). A schema must refuse a key it does not know and a line that
lacks one: both are tried on a real answer, so a schema that lets everything
through fails here too.

usage: jsonschemas.py KAVLO_CLI SCHEMA_DIR
"""

import copy
import json
import os
import subprocess
import sys

import jsonschema

# command: runs of it, each (arguments after the command, standard input or None).
CASES = {
    "ipv4": [
        (["192.168.1.10/24"], None),
        (["100.64.1.2", "255.255.0.0"], None),
        (["-"], "10.0.0.1/31\n8.8.8.8/0\n127.0.0.1\n224.0.0.1/28\n300.1.1.1\n\n" + "9" * 70000 + "\n"),
        (["1.2.3.4/33"], None),
    ],
    "subnets": [(["10.0.0.0", "10.0.0.255"], None), (["10.0.0.0", "10.0.0.255", "--prefix", "27"], None),
                (["10.0.0.9", "10.0.0.1"], None), (["10.0.0.1", "::1"], None)],
    "ipv6": [(["2001:db8::1/48", "::/0", "::ffff:192.0.2.1/126", "fe80::1/64", "fe80::1%eth0/64", "2001:db8:::1"], None)],
    "forms": [(["192.0.2.45", "--server", "65.54.227.120", "--port", "40000"], None), (["192.0.2.1", "1.2.3.4/24"], None), (["0.0.0.1"], None)],
    "decode": [(["::ffff:c000:201", "2001:0:4136:e378:8000:63bf:3fff:fdd2", "fe80::21a:2bff:fe3c:4d5e",
                 "fe80::5efe:c000:201", "64:ff9b::c000:201", "2001:db8::1", "2001:db8::/32"], None)],
    "split": [(["10.0.0.0/24", "26"], None), (["2001:db8::/32", "34"], None), (["10.0.0.0/24", "23"], None)],
    "deaggregate": [(["10.0.0.1", "10.0.0.10"], None), (["::", "::1"], None), (["10.0.0.10-10.0.0.1"], None),
                    (["10.0.0.1", "::1"], None)],
    "check": [(["10.0.0.1", "1.2.3.4/33", "fe80::1%eth0", "10.0.0.1", "0.0.0.255", "1::2::3"], None)],
    "aggregate": [(["-"], "10.0.0.0/25\n10.0.0.128/25\nnot a prefix\n2001:db8::/33\n2001:db8:8000::/33\n"),
                  (["--min-length", "25", "--max-length", "32", "10.0.0.0/24", "2001:db8::/129"], None)],
    "reverse": [(["192.168.4.0/22", "2001:db8::/31", "0.0.0.0/0", "1.2.3.4/40", "192.168.1.128/25", "10.0.0.1"], None),
                (["--absolute", "10.0.0.4/30"], None)],
    "hosts": [(["10.0.0.0/30"], None), (["2001:db8::/127"], None), (["10.0.0.9-10.0.0.7"], None),
              (["10.0.0.1", "::1"], None)],
    "eui64": [(["00:1a:2b:3c:4d:5e", "001a.2b3c.4d5e", "00:1a"], None),
              (["--prefix", "2001:db8::/64", "02-00-00-00-00-01"], None)],
    "random": [(["--ula"], None), (["--private", "24"], None)],
    "level": [(["0", "dBm"], None), (["60dBuV", "--impedance", "50"], None),
              (["-"], "1 W\n-10 dBmV\n0 mW\n1 furlong\n")],
    "bandwidth": [(["--constellation", "256-QAM", "--width", "8"], None),
                  (["--constellation", "qpsk", "--info-rate", "5"], None),
                  (["--constellation", "256-QAM", "--width", "eight"], None)],
    "cable": [(["--point", "55:5.25", "--point", "1000:20.5", "--length", "50", "--at", "54", "--at", "862"], None),
              (["--point", "100:2", "--length", "25", "--at", "50"], None),
              (["--point", "55:5.25", "--length", "x", "--at", "50"], None)],
    "noise": [([], None), (["--level", "10", "--nf", "7"], None), (["--bandwidth", "-4"], None)],
    "cascade": [(["60", "60", "54"], None), (["60", "x"], None)],
    "load": [(["--channels", "80", "--level", "10", "--tilt", "8"], None), (["--channels", "80", "--total", "30"], None),
             (["--channels", "0", "--level", "10"], None)],
    "plan": [(["192.168.1.0/24", "sales=100", "ops=50", "lab=20", "link=2", "c=/24"], None),
             (["2001:db8::/48", "--keep-order", "-"], "A,256\nB\t1000\n# comment\nC,/64\n"),
             (["10.0.0.0/29", "--point-to-point", "a=2", "b=1"], None), (["10.0.0.0/24", "x=0"], None),
             (["10.0.0.0/33"], None)],
    "quality": [(["--constellation", "256-QAM", "--mer", "30", "--width", "6", "--target", "1e-5"], None),
                (["--constellation", "qpsk", "--mer", "-20"], None),
                (["--constellation", "64-QAM", "--mer", "x"], None),
                (["--constellation", "64-QAM", "--mer", "30", "--roll-off", "3"], None)],
}


# Commands with no input that can be invalid: every refusal is a usage error.
NO_INVALID_INPUT = {"random"}


def answers(cli, command, arguments, stdin):
    run = subprocess.run([cli, "--json", command] + arguments, input=stdin, capture_output=True, text=True,
                         check=False)
    if run.returncode not in (0, 1):
        sys.exit(f"kavlo-cli --json {command} {' '.join(arguments)}: status {run.returncode}: {run.stderr}")
    return [json.loads(line) for line in run.stdout.splitlines()]


def main():
    cli, schema_dir = sys.argv[1], sys.argv[2]
    schemas = {name[:-5] for name in os.listdir(schema_dir) if name.endswith(".json")}
    if schemas != set(CASES):
        sys.exit(f"schemas {sorted(schemas)} and commands {sorted(CASES)} differ")
    failures = 0
    for command, runs in CASES.items():
        with open(os.path.join(schema_dir, command + ".json"), encoding="utf-8") as file:
            schema = json.load(file)
        jsonschema.Draft202012Validator.check_schema(schema)
        validator = jsonschema.Draft202012Validator(schema)
        lines = [line for arguments, stdin in runs for line in answers(cli, command, arguments, stdin)]
        has_error = command in NO_INVALID_INPUT or any("error" in line for line in lines)
        # check answers only what is not valid.
        if not has_error or (command != "check" and all("error" in line for line in lines)):
            sys.exit(f"{command}: the cases give no answer or no error object")
        for line in lines:
            for error in validator.iter_errors(line):
                failures += 1
                print(f"{command}: {json.dumps(line)}: {error.message}")
        # --field takes exactly the schema's keys: a wrong key lists them.
        fields = subprocess.run([cli, "--field", "no_such_key", command], capture_output=True, text=True, check=False)
        listed = fields.stderr.split("its keys: ", 1)[-1].split("\n", 1)[0].split()
        keys = {key for branch in schema["oneOf"] for key in branch["properties"]} - {"error", "reason", "message"}
        if command != "check" and (fields.returncode != 2 or set(listed) != keys):
            failures += 1
            print(f"{command}: --field lists {sorted(listed)}, the schema has {sorted(keys)}")
        answer = next((line for line in lines if "error" not in line), None)
        if answer is None:
            continue
        unknown = dict(answer, unknown_key=1)
        lacking = copy.deepcopy(answer)
        lacking.pop(next(key for key in answer if key != "input"))
        for planted, why in ((unknown, "a key it does not know"), (lacking, "a line that lacks a key")):
            if validator.is_valid(planted):
                failures += 1
                print(f"{command}: the schema takes {why}: {json.dumps(planted)}")
    if failures:
        sys.exit(f"{failures} failures")
    print(f"{len(CASES)} commands: every answer matches its schema")


if __name__ == "__main__":
    main()
