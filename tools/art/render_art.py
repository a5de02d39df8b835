#!/usr/bin/env python3
"""Rasterises the art modules of assets/art into the resource tree.

Plain images go straight to the resource tree (base and variants); sheet frames
go to a work folder with a manifest for the sheet packer. One contact sheet per
resource folder is written for review.
"""
import argparse
import base64
import concurrent.futures
import importlib
import json
import os
import pathlib
import subprocess
import sys

SCALES = {"": 1, "-hd": 2, "-ipadhd": 4}


def load_modules(src):
    sys.path.insert(0, str(src))
    import kit
    for f in sorted(src.glob("*.py")):
        if f.stem == "kit":
            continue
        importlib.import_module(f.stem)  # cached, so modules may import each other
    return kit


def variant_path(root, path, variant):
    p = pathlib.PurePosixPath(path)
    return root / p.parent / (p.stem + variant + p.suffix)


def write_if_changed(target, data):
    target.parent.mkdir(parents=True, exist_ok=True)
    if not target.exists() or target.read_text() != data:
        target.write_text(data)


JPEG_TOOL = None   # writes a ".jpg" path from the PNG rsvg-convert makes


def rasterise(svg, out, w, h):
    out.parent.mkdir(parents=True, exist_ok=True)
    jpeg = out.suffix == ".jpg"
    png = svg.with_name(svg.stem + f"-{w}x{h}.png") if jpeg else out
    r = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", str(png), str(svg)],
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError(f"rsvg-convert failed on {svg}: {r.stderr.strip()}")
    if jpeg:
        if not JPEG_TOOL:
            raise RuntimeError(f"render_art: {out} is a JPEG and no --jpeg tool was given")
        r = subprocess.run([JPEG_TOOL, str(png), str(out)], capture_output=True, text=True)
        if r.returncode != 0:
            raise RuntimeError(f"png_to_jpeg failed on {png}: {r.stderr.strip()}")


def contact_sheet(title, items, out, work):
    """items: (label, png path, w, h) at base size; drawn on a checkerboard with labels."""
    cols, cell_pad, label_h = 6, 12, 16
    cw = max(96, min(260, max(w for _, _, w, _ in items))) + cell_pad
    x = y = row_h = 0
    tiles = []
    for i, (label, png, w, h) in enumerate(items):
        s = min(1.0, (cw - cell_pad) / w)
        if i and i % cols == 0:
            y += row_h
            row_h = 0
        x = (i % cols) * cw
        tiles.append((x, y, s, label, png, w, h))
        row_h = max(row_h, h * s + label_h + cell_pad)
    width, height = cols * cw, y + row_h + 30
    body = [f'<rect width="{width}" height="{height}" fill="url(#chk)"/>',
            f'<text x="8" y="20" font-family="Roboto" font-size="16" font-weight="bold">{title}</text>']
    for x, y, s, label, png, w, h in tiles:
        body.append(f'<image x="{x + 6}" y="{y + 30}" width="{w * s:g}" height="{h * s:g}" '
                    f'href="data:image/{"jpeg" if png.suffix == ".jpg" else "png"};base64,{base64.b64encode(png.read_bytes()).decode()}" '
                    'preserveAspectRatio="none"/>')
        body.append(f'<text x="{x + 6}" y="{y + 30 + h * s + 12:g}" font-family="Roboto" '
                    f'font-size="10">{label} {w}x{h}</text>')
    defs = ('<pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
            '<rect width="16" height="16" fill="#a3a9bd"/><rect width="8" height="8" fill="#959bb0"/>'
            '<rect x="8" y="8" width="8" height="8" fill="#959bb0"/></pattern>')
    svg = work / "contact" / (out.stem + ".svg")
    write_if_changed(svg, f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
                          f'<defs>{defs}</defs>{"".join(body)}</svg>')
    rasterise(svg, out, width, height)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True, type=pathlib.Path)
    ap.add_argument("--out", required=True, type=pathlib.Path)
    ap.add_argument("--work", required=True, type=pathlib.Path)
    ap.add_argument("--contact", required=True, type=pathlib.Path)
    ap.add_argument("--jpeg", help="the png_to_jpeg tool, for the images with a .jpg path")
    a = ap.parse_args()
    global JPEG_TOOL
    JPEG_TOOL = a.jpeg
    kit = load_modules(a.src.resolve())
    out, work = a.out.resolve(), a.work.resolve()

    jobs, folders, manifest = [], {}, []
    seen = set()
    for img in kit.IMAGES:
        if img["path"] in seen:
            raise SystemExit(f"render_art: {img['path']} is registered twice")
        seen.add(img["path"])
        svg = work / "svg" / (img["path"] + ".svg")
        write_if_changed(svg, img["svg"])
        for v in img["variants"]:
            s = SCALES[v]
            jobs.append((svg, variant_path(out, img["path"], v), img["w"] * s, img["h"] * s))
        folders.setdefault(str(pathlib.PurePosixPath(img["path"]).parent), []).append(
            (pathlib.PurePosixPath(img["path"]).name, variant_path(out, img["path"], ""), img["w"], img["h"]))
    for sh in kit.SHEETS:
        frames = []
        for f in sh["frames"]:
            svg = work / "frames" / sh["path"] / (f["name"] + ".svg")
            write_if_changed(svg, f["svg"])
            files = {}
            for v in sh["variants"]:
                s = SCALES[v]
                png = work / "frames" / sh["path"] / (f["name"] + v + ".png")
                jobs.append((svg, png, f["w"] * s, f["h"] * s))
                files[v] = str(png)
            entry = {"name": f["name"], "w": f["w"], "h": f["h"], "trim": f["trim"], "files": files}
            if sh["fixed"]:
                entry["x"], entry["y"] = sh["fixed"][f["name"]]
            frames.append(entry)
            folders.setdefault(sh["path"], []).append((f["name"], pathlib.Path(files[""]), f["w"], f["h"]))
        if sh["extra"].get("pack") is False:
            continue
        manifest.append({"out": str(out / sh["path"]), "variants": list(sh["variants"]),
                         "frames": frames, "size": sh["size"], "extra": sh["extra"]})

    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 4) as pool:
        for f in [pool.submit(rasterise, *j) for j in jobs]:
            f.result()
    for page in sorted(a.src.glob("*.htm")):  # pages shipped as they are, at the resource root
        write_if_changed(out / page.name, page.read_text())
    write_if_changed(work / "sheets.json", json.dumps({"sheets": manifest}, indent=1))

    a.contact.mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 4) as pool:
        futs = [pool.submit(contact_sheet, folder, items,
                            a.contact / (folder.replace("/", "_") + ".png"), work)
                for folder, items in sorted(folders.items())]
        for f in futs:
            f.result()
    print(f"render_art: {len(kit.IMAGES)} images, {len(kit.SHEETS)} sheets, {len(jobs)} rasters")


if __name__ == "__main__":
    main()
