#!/usr/bin/env python3
"""Writes a design of N atoms for setmap-run, spread over the served model families.

    scripts/gen-design.py N OUT.json [--dispatch FILE]

Each atom takes the next recipe in turn: one arch-group type with the settings its model reads
(about nine writes per atom over a full cycle). Atoms of one type are grouped into arch groups of
64, each at indexes 0 to 63. With --dispatch FILE (the output of `setmap-run --dispatch`), the
recipes whose type has no model are left out.
"""
import argparse
import json
import sys

BITS16 = "1011001110001111"
BITS32 = BITS16 + "0110100111000101"

# (arch-group type, settings, atom block type, arch-group block type); the comment gives the
# writes per atom.
RECIPES = [
    (3432, {"23": {"time": "150 ps"}}, 0, 0),  # 1: clock time
    (3433, {"22": {"time": "800 ps"}}, 0, 0),  # 1
    (3420, {"5023": {"enum": 1}}, 0, 0),  # 1: clock enumeration
    (3429, {"5022": {"enum": 3}}, 0, 0),  # 1
    (3441, {"424": {"int": 4}}, 0, 0),  # 1: clock integer
    (3338, {"497": {"bool": True}}, 0, 0),  # 1: clock bool
    (3691, {"12394": {"enum": 2}}, 0, 0),  # 1: enumeration strings
    (3703, {"12402": {"enum": 1}}, 0, 0),  # 1
    (3661, {"7767": {"enum": 1}}, 0, 0),  # 1
    (3685, {"7781": {"enum": 1}}, 0, 0),  # 1
    (3739, {"7598": {"enum": 2}}, 0, 0),  # 1: width remap
    (3836, {"551": {"uint": 5}}, 0, 0),  # 1: FIFO threshold
    (3921, {"12169": {"enum": 1}}, 406, 0),  # 1: QIRN enable at the current atom
    (3525, {"4911": {"enum": 1}}, 389, 389),  # 1: reset-control enable at the current atom
    (3196, {"12361": {"enum": 1}}, 406, 380),  # 1: hard-IP enumeration string
    (4150, {"3796": {"bits": BITS16}}, 406, 380),  # 16: hard-IP bit vector
    (3707, {"4008": {"bits": BITS32}}, 0, 0),  # 32: bit vectors
    (3671, {"4002": {"bits": BITS16}}, 0, 0),  # 16
    (3684, {"4007": {"bits": BITS16}}, 0, 0),  # 16
    (3774, {"3711": {"bits": BITS16}}, 0, 0),  # 16
    (3848, {"3714": {"bits": BITS16}}, 0, 0),  # 16
    (3537, {"2119": {"bits": BITS16}}, 0, 0),  # 16
    (3539, {c: {"bits": "010110"} for c in ("2132", "2122", "2124", "2127", "2130")}, 0, 0),  # 30: fields
    (3583, {"4765": {"enum": 6}, "2100": {"bits": "10111100"}}, 0, 0),  # 43: encoder
]

ENUM_NAMES = {"CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM": {"2": "width_40"}}
GROUP_SIZE = 64


def served_types(path):
    served = set()
    with open(path) as listing:
        for line in listing:
            words = line.split()
            if len(words) == 2 and words[1] != "null":
                served.add(int(words[0]))
    return served


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("atoms", type=int)
    parser.add_argument("out")
    parser.add_argument("--dispatch", help="setmap-run --dispatch output: keep only the types with a model")
    args = parser.parse_args()
    recipes = RECIPES
    if args.dispatch:
        served = served_types(args.dispatch)
        recipes = [r for r in RECIPES if r[0] in served]
    if not recipes or args.atoms < 1:
        sys.exit("gen-design: nothing to write")

    groups = {}  # type -> list of arch groups being filled
    with open(args.out, "w") as out:
        out.write('{\n"family": 8,\n"device": 424,\n"enum_names": %s,\n"atoms": [\n' % json.dumps(ENUM_NAMES))
        for i in range(args.atoms):
            atype, settings, block_type, group_block_type = recipes[i % len(recipes)]
            atom = {"name": "a%d" % i, "gid": 100 + i, "settings": settings}
            if block_type:
                atom["block_type"] = block_type
            out.write(("," if i else "") + json.dumps(atom, separators=(",", ":")) + "\n")
            chunks = groups.setdefault((atype, group_block_type), [])
            if not chunks or len(chunks[-1]) == GROUP_SIZE:
                chunks.append([])
            chunks[-1].append({"atom": atom["name"], "index": len(chunks[-1])})
        out.write('],\n"arch_groups": [\n')
        first = True
        for (atype, group_block_type), chunks in groups.items():
            for chunk in chunks:
                group = {"type": atype, "atoms": chunk}
                if group_block_type:
                    group["block_type"] = group_block_type
                out.write(("" if first else ",") + json.dumps(group, separators=(",", ":")) + "\n")
                first = False
        out.write("]\n}\n")
    writes = 0
    cycle = {3707: 32, 3539: 30, 3583: 43}
    for atype, settings, _, _ in recipes:
        writes += cycle.get(atype, 16 if any("bits" in s for s in settings.values()) else 1)
    print("gen-design: %d atoms over %d types, about %.1f writes per atom" % (args.atoms, len(recipes), writes / len(recipes)))


if __name__ == "__main__":
    main()
