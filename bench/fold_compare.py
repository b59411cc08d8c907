#!/usr/bin/env python3
"""The real window's search against a fold written here with Python's own Unicode tables.

A catalog of titles in Latin, Greek, Cyrillic, Vietnamese, Turkish, Arabic, Hebrew, Japanese,
Korean, Thai, Devanagari and emoji is searched by the program (bench/fold_compare, offscreen)
with the titles typed as guests type them: as written, in capitals, without any mark, and
their first letters and words. Each search's tracks are compared with two folds made here:

  every mark  NFKD, every mark of the catalog's scripts dropped, full case folding, the
              letters the program spells out, apostrophes and dashes dropped, NFC;
  the rule    the same, dropping only what the program's rule drops (accents on Latin and
              Greek letters, Arabic harakat, Hebrew points, variation selectors and the
              emoji keycap, ё as е).

A difference from the first must be one of the marks the program keeps because they make
other letters (kana voicing, й and ї, the hamza, the marks of Thai and Devanagari); there
must be none from the second. Exit status 1 when either does not hold.

  bench/fold_compare.py BUILD-FOLDER
"""
import os
import subprocess
import sys
import tempfile
import unicodedata as ud
from xml.sax.saxutils import quoteattr

TITLES = [
    # Latin
    "Café del Mar", "Élan Vital", "Ünïcødé Blues", "Straße der Sehnsucht", "Æther Song",
    "Œuvre Complète", "Ørsted Park", "Łódź Nights", "Ñu Mañana", "Don't Stop Me Now",
    "L'amour à la plage", "Señor Müller", "Crème Brûlée", "São Paulo Samba", "Ça plane pour moi",
    "Françoise", "Zürich Zug", "AC/DC  Live", "Rock & Roll", "Wait — Now",
    # Greek
    "Σοφία", "Οδυσσέας", "Άλφα Βήτα", "Έρως μου", "Ἀθῆναι", "ᾠδή τῆς θάλασσας", "Ελλάδα",
    "Μαρία Κάλλας", "Ζορμπάς", "Ήλιος", "Όνειρο", "Ϊδέα και Ϋμνος", "Σαββατόβραδο",
    # Cyrillic
    "Ёлка", "Ёжик в тумане", "Йогурт", "Мой ёлочный хоровод", "Катюша", "Київ", "Їжак",
    "Калинка", "Подмосковные вечера", "Тёмная ночь", "Ой, то не вечер",
    # Vietnamese
    "Tiếng Việt", "Đà Nẵng", "Hội An", "Phở Bò", "Nước Mắm", "Cà Phê Sữa Đá", "Hà Nội Mùa Thu",
    "Người Ơi Người Ở Đừng Về",
    # Turkish
    "İstanbul", "Işık", "Gönül Dağı", "Şımarık", "Çiçek", "Ağla Gönlüm", "Üsküdar'a Gider İken",
    # Arabic
    "مَرْحَبًا", "مُحَمَّد", "أحمد", "السَّلَامُ عَلَيْكُمْ", "حَبِيبِي", "إنت عمري", "آمال",
    "يا مُسَافِر", "قَمَرٌ",
    # Hebrew
    "שָׁלוֹם", "הַתִּקְוָה", "יְרוּשָׁלַיִם שֶׁל זָהָב", "הבה נגילה", "אֶרֶץ", "שׁיר",
    # Japanese
    "ガラス", "パン", "ジャズ", "ブルース", "ヴァイオリン", "さくら", "ゴジラ", "ポップ",
    "ｶﾞｯﾂ", "東京", "がんばって",
    # Korean
    "한국어", "사랑해요", "아리랑", "강남스타일",
    # Thai
    "กิน", "สวัสดี", "ขอบคุณ", "น้ำ", "รักเธอ",
    # Devanagari
    "हिन्दी", "नमस्ते", "दिल से", "क़व्वाली", "सूरज",
    # emoji
    "❤️ Love", "❤ Heart", "☀️ Sunny", "1️⃣ One", "👍🏽 Yes", "👨‍👩‍👧 Family",
]

EXTRA_QUERIES = [
    "ΣΟΦ", "ΣΟΦΙ", "ΟΔΥΣΣΕΑΣ", "ΑΛΦΑ", "ΑΛΦΑ ΒΗΤ", "ΕΡΩΣ", "ΑΘΗΝΑΙ", "ΩΔΗ", "ΙΔΕΑ",
    "ЕЛКА", "ЕЖИК", "ИОГУРТ", "КИIВ", "ТЕМНАЯ", "مرحبا", "محمد", "احمد", "السلام", "امال",
    "שלום", "התקוה", "ירושלים", "❤ LOVE", "❤️ LOVE", "☀ SUN", "CAFE", "ISTANBUL", "ISIK",
    "DA NANG", "TIENG VIET", "SAO PAULO", "FRANCOISE", "DONT", "カラス", "ハン", "カ", "ハ",
    "ｶﾞﾗｽ", "กน", "हनद", "STRASSE", "AETHER", "LODZ", "ROCK AND",
]

# The marks the program keeps: they make other letters.
KEPT = {
    "kana voicing": lambda m, b: m in "\u3099\u309a",
    "й and ї": lambda m, b: (m == "\u0306" and b in ("и", "И")) or (m == "\u0308" and b in ("і", "І")),
    "hamza and madda": lambda m, b: "\u0653" <= m <= "\u0655",
    "Thai": lambda m, b: "\u0e00" <= m <= "\u0e7f",
    "Devanagari": lambda m, b: "\u0900" <= m <= "\u097f",
}

SPELT = {"ß": "ss", "æ": "ae", "œ": "oe", "ø": "o", "ł": "l", "đ": "d", "ı": "i", "ς": "σ"}
DROPPED = set("'`-\u2018\u2019\u02bc\u2212") | {chr(c) for c in range(0x2010, 0x2016)}


def catalog_filter(text):
    """The catalog's filter, as a scan stores titles and the search takes the typed text."""
    out = []
    for ch in text:
        if ch in "'[](),-":
            continue
        out.append("and" if ch == "&" else ch)
    return "".join(out)


def is_mark(ch):
    return ud.category(ch) in ("Mn", "Mc", "Me")


def script_of(ch):
    name = ud.name(ch, "")
    return name.split(" ")[0]


def rule_drops(mark, base):
    c = ord(mark)
    if 0xFE00 <= c <= 0xFE0F or 0xE0100 <= c <= 0xE01EF or c == 0x20E3:
        return True  # variation selectors, the emoji keycap
    if 0x064B <= c <= 0x0652 or c == 0x0670:
        return True  # harakat
    if 0x0591 <= c <= 0x05C7 or c == 0xFB1E:
        return True  # Hebrew points
    if base is not None and 0x0300 <= c <= 0x036F and script_of(base) in ("LATIN", "GREEK"):
        return True
    return base in ("е", "Е") and mark == "\u0308"


def fold(text, every_mark):
    decomposed = ud.normalize("NFKD", text)
    kept, base, after_dropped = [], None, False
    for ch in decomposed:
        if is_mark(ch):
            if after_dropped or every_mark or rule_drops(ch, base):
                continue
            kept.append(ch)
            continue
        after_dropped = ch in DROPPED or (ch == " " and kept and kept[-1] == " ")
        if after_dropped:
            continue
        base = ch
        kept.append(ch)
    text = ud.normalize("NFKD", "".join(kept).casefold())
    text = "".join(SPELT.get(ch, ch) for ch in text if ch not in DROPPED)
    while "  " in text:
        text = text.replace("  ", " ")
    return ud.normalize("NFC", text)


def typed_forms(title):
    """A title as guests type it: as written, in capitals, without marks, and its beginnings."""
    bare = ud.normalize("NFC", "".join(c for c in ud.normalize("NFD", title) if not is_mark(c)))
    forms = []
    for form in (title, title.upper(), bare, bare.upper()):
        forms.append(form)
        words = form.split(" ")
        forms += [" ".join(words[:n]) for n in range(1, len(words))]
        forms += [form[:n] for n in (2, 3, 4) if n < len(form)]
    return forms


def expected(query, titles, every_mark):
    if len(query) < 2:
        return set()
    filtered = catalog_filter(query)
    if len(filtered) < 2:
        return set()
    prefix = fold(filtered, every_mark).strip()
    return {i for i, t in enumerate(titles) if fold(t, every_mark).startswith(prefix)}


def kept_cases(query, title):
    """The kept marks of the title's beginning and of the query, by the letters they stand on."""
    found = set()
    for text in (title[: len(query) + 2], query):
        base = None
        for ch in ud.normalize("NFD", text):
            if not is_mark(ch):
                base = ch
                continue
            for name, holds in KEPT.items():
                if holds(ch, base or ""):
                    found.add(name)
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    tool = os.path.join(sys.argv[1], "bench", "fold_compare")
    titles = [catalog_filter(t) for t in TITLES]
    queries = []
    for q in [q for t in TITLES for q in typed_forms(t)] + EXTRA_QUERIES:
        if q not in queries and "\n" not in q and q.strip():
            queries.append(q)
    with tempfile.TemporaryDirectory() as work:
        catalog = os.path.join(work, "Catalog.xml")
        with open(catalog, "w", encoding="utf-8") as f:
            f.write("<Catalog>")
            for i, t in enumerate(titles):
                f.write("<Track Genre=\"Pop\" Album=\"A\" Artist=\"Artist\" Title=%s TrackId=\"%d\"/>"
                        % (quoteattr(t), i))
            f.write("</Catalog>")
        listed = os.path.join(work, "queries")
        with open(listed, "w", encoding="utf-8") as f:
            f.write("".join(q + "\n" for q in queries))
        run = subprocess.run([tool, catalog, listed], capture_output=True, check=True)
    found = {}
    for line in run.stdout.decode("utf-8").splitlines():
        query, _, ids = line.rpartition("\t")
        found[query] = set() if ids == "-" else {int(i) for i in ids.split(",")}
    assert len(found) == len(queries), (len(found), len(queries))

    kept, unexplained, rule_differences = {}, [], []
    for q in queries:
        window = found[q]
        if window != expected(q, titles, every_mark=False):
            rule_differences.append(q)
        for i in window ^ expected(q, titles, every_mark=True):
            cases = kept_cases(q, titles[i]) if i not in window else set()
            if not cases:
                unexplained.append((q, titles[i], "found" if i in window else "missed"))
            for case in cases:
                kept.setdefault(case, []).append((q, titles[i]))
    print("titles %d, queries %d, Python Unicode %s" % (len(titles), len(queries), ud.unidata_version))
    print("differences from the rule's fold: %d" % len(rule_differences))
    for q in rule_differences[:20]:
        print("  %r: window %s, fold %s" % (q, sorted(found[q]), sorted(expected(q, titles, False))))
    pairs = sum(len(v) for v in kept.values())
    print("differences from the every-mark fold: %d query-title pairs, each a kept case:" % pairs)
    for case, examples in sorted(kept.items()):
        print("  %-16s %3d  e.g. %r misses %r" % (case, len(examples), *examples[0]))
    print("unexplained: %d" % len(unexplained))
    for q, t, how in unexplained[:20]:
        print("  %r %s %r" % (q, how, t))
    sys.exit(1 if rule_differences or unexplained else 0)


if __name__ == "__main__":
    main()
