#!/usr/bin/env python3
"""Writes the seed projects of the project-reader fuzzer into fuzz/corpus/, byte by byte."""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def i32(v): return struct.pack("<i", v)
def u32(v): return struct.pack("<I", v)
def i64(v): return struct.pack("<q", v)
def dbl(v): return struct.pack("<d", v)
def byte(v): return bytes([v])
def date(days, status=0): return i32(status) + dbl(days)


def wstr(text):
    data = text.encode("utf-16-le")
    n = len(data) // 2
    if n < 0xFF:
        length = byte(n)
    elif n < 0xFFFE:
        length = b"\xff" + struct.pack("<H", n)
    else:
        length = b"\xff\xff\xff" + u32(n)
    return b"\xff\xfe\xff" + length + data


def astr(text):
    data = text.encode("cp1252")
    assert len(data) < 0xFF
    return byte(len(data)) + data


def strlist(items):
    return struct.pack("<H", len(items)) + b"".join(wstr(s) for s in items)


def project(*entries, count=None):
    return i32(4) + i32(len(entries) if count is None else count) + b"".join(entries)


def metadata(records):
    out = i32(1) + i32(1) + i64(len(records))
    for group, names, values in records:
        out += i32(1) + wstr(group) + strlist(names) + strlist(values)
    return out


def scenes(items):
    out = i32(1) + i32(len(items))
    for begin, end, text in items:
        out += i32(1) + i32(begin) + i32(end) + wstr(text)
    return out


def media_v3():
    s = wstr
    return (i32(3) + i64(734003200) + s("mp4") + s("urlaub_001.mp4") + s("UTC 2021-07-14 16:22:05")
            + s("2021-07-14 18:22:05") + i32(1) + i32(1) + s("MPEG-4") + s("Base Media") + i64(312480)
            + s("5 min 12 s") + i32(1920) + i32(1080) + i32(17500000) + s("16:9") + dbl(50.0) + s("VBR")
            + s("AVC") + s("Main@L4.1") + s("CABAC / 4 Ref Frames") + s("Advanced Video Codec")
            + s("avc1") + i32(15624) + i32(256000) + i32(48000) + i32(2) + s("AAC") + s("Version 4")
            + s("LC") + s("AAC LC") + s("Advanced Audio Codec Low Complexity") + s("mp4a-40-2"))


def media_v1():
    s = wstr
    return (i32(1) + i64(52428800) + s("avi") + s("2004-03-01 10:00:00") + i32(1) + i32(1) + s("AVI")
            + s("OpenDML") + i64(95000) + s("1 min 35 s") + i32(720) + i32(576) + i32(4000000)
            + s("4:3") + dbl(25.0) + s("CBR") + s("MPEG-4 Visual") + s("Advanced Simple@L5") + s("")
            + s("") + s("XVID") + i32(2375) + i32(192000) + i32(44100) + i32(2) + s("MPEG Audio")
            + s("Version 1") + s("Layer 3") + s("MP3") + s("") + s("55"))


def entry_v9(folder="", name="", desc="", persons="", places="", when=date(0.0), media=None,
             scene_block=scenes([]), origin=0, serial=0, thumb=b"", camera=(), geo=()):
    out = i32(9) + wstr(folder) + wstr(name) + wstr(desc) + wstr(persons) + wstr(places) + when
    out += i32(1) + media if media is not None else i32(0)
    out += scene_block + byte(origin) + u32(serial) + u32(len(thumb)) + thumb
    return out + metadata(camera) + metadata(geo)


GEO_NAMES = ["Geografische Breite", "Geografische Länge", "Höhe", "Geschwindigkeit des GPS-Empfängers",
             "GPS-Zeit (Atomuhr)", "Erstellungsdatum/-uhrzeit"]


def full_entry():
    thumb = b"\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00" + bytes(range(64)) + b"\xff\xd9"
    camera = [("Camera", ["Hersteller", "Kameramodell", "Belichtungszeit", "Blendenwert", "ISO-Empfindlichkeit"],
               ["Panasonic", "DC-GH5", "1/100", "4.0", "200"]),
              ("Composite", ["Bildgröße", "Megapixel", "Brennweite"], ["1920x1080", "2.1", "25.0 mm"])]
    geo = [("", GEO_NAMES, [f"48 deg 8' {12.34 + i:.2f}\" N", "11 deg 34' 56.78\" E", f"{519.4 + i} m",
                            "12.3 km/h", f"16:22:0{5 + i}", f"2021:07:14 18:22:0{5 + i}"]) for i in range(3)]
    return entry_v9("/media/anna/Kamera/2021/Urlaub_Italien/", "urlaub_001.mp4",
                    "Ankunft am Gardasee – Blick vom Hafen, " + "sehr lang " * 30, "Anna; Jörg", "Malcesine",
                    date(44391.765335648), media_v3(),
                    scenes([(0, 42, "Hafen"), (42, -1, "Altstadt"), (-1, -1, "")]), 1, 0xABCD1234, thumb,
                    camera, geo)


def entry_v1(folder, name, desc, persons, places):
    return i32(1) + astr(folder) + astr(name) + i64(0x0123456789ABCDEF) + astr(desc) + astr(persons) + astr(places)


def entry_v3_media1():
    return (i32(3) + wstr("E:\\Filme\\Alt\\") + wstr("familie.avi") + i64(0) + wstr("Weihnachten 2003")
            + wstr("Oma, Opa") + wstr("Köln") + date(37979.5) + i32(1) + media_v1())


SEEDS = {
    "empty.pkat": project(),
    "default-entry.pkat": project(entry_v9()),
    "full-entry.pkat": project(full_entry()),
    "version1-ansi.pkat": project(entry_v1("C:\\Videos\\Geburtstag\\", "kuchen.mpg", "Überraschung für Müller",
                                           "Zoë, Jürgen", "Straße 5 – 2€"),
                                  entry_v1("C:\\Videos\\", "", "DVD ohne Datei", "", "")),
    "version3-media1.pkat": project(entry_v3_media1()),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, data in SEEDS.items():
        assert len(data) < 10 * 1024
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
        print(f"{name}: {len(data)} bytes")
