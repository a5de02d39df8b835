"""Builds the mascot rig WOBNIK from the rasterised bear-cub parts.

The part SVGs are nested into one page SVG (ids prefixed so they cannot clash) and
rendered once; the skeleton places the parts on a small bone tree, y up, origin at the
feet, and carries the celebration clips of clips.py.
"""
import argparse
import json
import os
import re
import subprocess

from clips import clips

PAD = 2
PAGE_W, PAGE_H = 512, 256
# name, width, height (the parts' drawn sizes)
PARTS = [("body", 120, 140), ("head", 150, 130), ("arm", 40, 92), ("leg", 50, 70), ("ear", 44, 44),
         ("tail", 40, 40), ("eyes-open", 80, 34), ("eyes-closed", 80, 34), ("mouth-smile", 50, 26),
         ("mouth-open", 50, 34)]


def pack():
    """Shelf packing, in order: name -> (x, y, w, h)."""
    x = y = shelf = 0
    out = {}
    for name, w, h in PARTS:
        if x + w + PAD > PAGE_W:
            x, y, shelf = 0, y + shelf + PAD, 0
        out[name] = (x, y, w, h)
        x += w + PAD
        shelf = max(shelf, h)
    assert y + shelf <= PAGE_H, "parts overflow the page"
    return out


def nested(svg_text, name, x, y):
    body = re.sub(r"^<svg[^>]*>", "", svg_text.strip())
    body = re.sub(r"</svg>\s*$", "", body)
    prefix = name.replace("-", "_") + "_"
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', body)
    view = re.search(r'viewBox="([^"]+)"', svg_text).group(1)
    w, h = re.search(r'width="([\d.]+)"', svg_text).group(1), re.search(r'height="([\d.]+)"', svg_text).group(1)
    return f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{view}">{body}</svg>'


def skeleton():
    bones = [
        {"name": "root"},
        {"name": "hips", "parent": "root", "y": 62},
        {"name": "leg-l", "parent": "hips", "x": -26, "y": 0},
        {"name": "leg-r", "parent": "hips", "x": 26, "y": 0},
        {"name": "tail", "parent": "hips", "x": 40, "y": 10},
        {"name": "body", "parent": "hips", "y": 0, "length": 130},
        {"name": "arm-l", "parent": "body", "x": -50, "y": 108, "rotation": -12},
        {"name": "arm-r", "parent": "body", "x": 50, "y": 108, "rotation": 12},
        {"name": "head", "parent": "body", "y": 122, "length": 120},
        {"name": "ear-l", "parent": "head", "x": -48, "y": 100},
        {"name": "ear-r", "parent": "head", "x": 48, "y": 100},
    ]
    slots = [
        ("tail", "tail", "tail"), ("leg-l", "leg-l", "leg"), ("leg-r", "leg-r", "leg"),
        ("arm-l", "arm-l", "arm"), ("body", "body", "body"), ("ear-l", "ear-l", "ear"),
        ("ear-r", "ear-r", "ear"), ("head", "head", "head"), ("eyes", "head", "eyes-open"),
        ("mouth", "head", "mouth-smile"), ("arm-r", "arm-r", "arm"),
    ]
    # Attachment centres in their bone's units (y up; the image's top edge faces +y).
    place = {
        "tail": {"tail": {"x": 0, "y": 0}},
        "leg-l": {"leg": {"x": 0, "y": -28}},
        "leg-r": {"leg": {"x": 0, "y": -28, "scaleX": -1}},
        "arm-l": {"arm": {"x": 0, "y": -40}},
        "arm-r": {"arm": {"x": 0, "y": -40, "scaleX": -1}},
        "body": {"body": {"x": 0, "y": 62}},
        "ear-l": {"ear": {"x": 0, "y": 0}},
        "ear-r": {"ear": {"x": 0, "y": 0}},
        "head": {"head": {"x": 0, "y": 58}},
        "eyes": {"eyes-open": {"x": 0, "y": 66}, "eyes-closed": {"x": 0, "y": 66}},
        "mouth": {"mouth-smile": {"x": 0, "y": 30}, "mouth-open": {"x": 0, "y": 26}},
    }
    events = {}
    animations = clips()
    for anim in animations.values():
        for e in anim.get("events", []):
            events[e["name"]] = {}
    return {
        "skeleton": {"name": "WOBNIK"},
        "bones": bones,
        "slots": [{"name": s, "bone": b, "attachment": a} for s, b, a in slots],
        "skins": {"default": place},
        "events": events,
        "animations": animations,
    }


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--parts", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--rsvg", default="rsvg-convert")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    os.makedirs(a.work, exist_ok=True)
    regions = pack()
    page = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{PAGE_W}" height="{PAGE_H}" '
            f'viewBox="0 0 {PAGE_W} {PAGE_H}">']
    for name, (x, y, w, h) in regions.items():
        with open(os.path.join(a.parts, name + ".svg"), encoding="utf-8") as f:
            page.append(nested(f.read(), name, x, y))
    page.append("</svg>")
    page_svg = os.path.join(a.work, "WOBNIK.svg")
    with open(page_svg, "w", encoding="utf-8") as f:
        f.write("".join(page))
    subprocess.run([a.rsvg, "-w", str(PAGE_W), "-h", str(PAGE_H), page_svg, "-o",
                    os.path.join(a.out, "WOBNIK.png")], check=True)
    lines = ["# the mascot's parts, packed upright", f"page WOBNIK.png {PAGE_W} {PAGE_H}"]
    lines += [f"region {n} {x} {y} {w} {h}" for n, (x, y, w, h) in regions.items()]
    with open(os.path.join(a.out, "WOBNIK.atlas"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    rig = skeleton()
    with open(os.path.join(a.out, "WOBNIK.json"), "w", encoding="utf-8") as f:
        json.dump(rig, f, indent=1)
    print(f"rig: {len(regions)} parts, {len(rig['animations'])} clips")


if __name__ == "__main__":
    main()
