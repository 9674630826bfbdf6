"""Audits a DXF file with ezdxf and prints one tab-separated line per entity.

The fields are type, layer, line type, size, form, text, the font file of a text's style and then x and y of each
point. The names of the layer table come first, each on a line "#LAYER<TAB>name". Exit status 1 on any finding.
"""
import sys

import ezdxf


def describe(entity):
    """Size, form, text and points of an entity."""
    kind = entity.dxftype()
    if kind == "LINE":
        return 0, "", "", [entity.dxf.start, entity.dxf.end]
    if kind == "POLYLINE":
        return 0, "CLOSED" if entity.is_closed else "", "", list(entity.points())
    if kind == "ARC":
        return entity.dxf.radius, "", "", list(entity.vertices(entity.angles(3)))
    if kind == "CIRCLE":
        return entity.dxf.radius, "", "", [entity.dxf.center]
    align, position, _ = entity.get_placement()
    return entity.dxf.height, align.name, entity.dxf.text, [position]


sys.stdout.reconfigure(encoding="utf-8")
document = ezdxf.readfile(sys.argv[1])
auditor = document.audit()
findings = [finding.message for finding in auditor.errors + auditor.fixes]
findings += [f"undefined layer {e.dxf.layer}" for e in document.modelspace() if e.dxf.layer not in document.layers]
if findings:
    sys.exit("\n".join(findings))
for layer in document.layers:
    print("#LAYER", layer.dxf.name, sep="\t")
for entity in document.modelspace():
    size, form, text, points = describe(entity)
    font = ""
    if entity.dxftype() == "TEXT":
        style = document.styles.get(entity.dxf.style)
        font = style.dxf.font + ("+" + style.dxf.bigfont if style.dxf.bigfont else "")
    coordinates = [value for point in points for value in (point.x, point.y)]
    print(entity.dxftype(), entity.dxf.layer, entity.dxf.linetype, size, form, text, font, *coordinates, sep="\t")
