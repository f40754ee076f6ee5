#!/usr/bin/env python3
"""comparar_barrido.py BEFORE AFTER: compares two volcar_barrido outputs.

Prints the runs that differ, by outcome change and by field, the share of
runs stopping in the drop check at conductor temperature in each, and any
non-finite number or stop without a message in AFTER.
"""
import collections
import sys


def leer(ruta):
    with open(ruta, encoding="utf-8") as f:
        return f.read().splitlines()


def en_comprobacion(linea):
    partes = linea.split("\t")
    return partes[1] == "detenido" and "temperatura del conductor" in partes[2]


def main(antes_ruta, despues_ruta):
    antes, despues = leer(antes_ruta), leer(despues_ruta)
    if len(antes) != len(despues):
        sys.exit("the two sweeps have different runs")
    salidas = collections.Counter()
    campos = collections.Counter()
    ejemplo = {}
    distintas = 0
    for a, d in zip(antes, despues):
        if a == d:
            continue
        distintas += 1
        fa, fd = a.split("\t"), d.split("\t")
        if fa[0] != fd[0]:
            sys.exit("the two sweeps list their runs in another order")
        salidas[(fa[1], fd[1])] += 1
        for x, y in zip(fa[3:], fd[3:]):
            if x != y:
                nombre = x.split("=")[0] if "=" in x else "texto"
                campos[nombre] += 1
                ejemplo.setdefault(nombre, (fa[0], x, y))
    print(f"runs {len(antes)}, differing {distintas}")
    for (x, y), n in salidas.most_common():
        print(f"  {n:7d}  {x} -> {y}")
    for nombre, n in campos.most_common():
        print(f"  {n:7d}  {nombre}  e.g. {ejemplo[nombre]}")
    for ruta, lineas in ((antes_ruta, antes), (despues_ruta, despues)):
        n = sum(en_comprobacion(l) for l in lineas)
        print(f"stopping in the check: {n} ({100.0 * n / len(lineas):.3f} %) in {ruta}")
    no_finitos = sum(
        any(c.split("=")[-1] in ("nan", "-nan", "inf", "-inf") for c in l.split("\t")[3:] if "=" in c)
        for l in despues)
    sin_mensaje = sum(l.split("\t")[1] == "detenido" and not l.split("\t")[2] for l in despues)
    print(f"non-finite numbers: {no_finitos}; stops without a message: {sin_mensaje}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
