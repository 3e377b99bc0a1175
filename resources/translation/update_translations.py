#!/usr/bin/env python3
"""Refreshes the fourteen .ts files from the sources and fills in the English texts.

Run after adding user-visible texts:  python3 resources/translation/update_translations.py
The simplified Chinese file needs no texts (the sources are simplified Chinese). Until a language has its
own translation, its file carries the English text marked unfinished, so the interface shows English.
"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, HERE)
from english import ENGLISH  # noqa: E402

LANGUAGES = ['en', 'ja', 'ru', 'de', 'es', 'pt', 'fr', 'it', 'pl', 'cs', 'uk', 'nl', 'zh_TW', 'zh_CN']
# Texts that are no words (names, numbers, object names) are shown as they are.
UNTRANSLATED_OK = lambda s: s.isascii()


def main():
    files = [os.path.join(HERE, 'Language_%s.ts' % k) for k in LANGUAGES]
    subprocess.run(['lupdate', '-no-obsolete', '-locations', 'none', '-source-language', 'zh_CN',
                    os.path.join(ROOT, 'src'), '-ts'] + files, check=True, stdout=subprocess.DEVNULL)
    missing = set()
    for key, path in zip(LANGUAGES, files):
        tree = ET.parse(path)
        for message in tree.getroot().iter('message'):
            source = message.find('source').text or ''
            translation = message.find('translation')
            if key == 'zh_CN' or (key == 'zh_TW'):
                continue
            if translation.text and translation.get('type') is None:
                continue  # a finished translation of this language is kept
            english = ENGLISH.get(source)
            if english is None:
                if not UNTRANSLATED_OK(source):
                    missing.add(source)
                continue
            translation.text = english
            if key == 'en':
                translation.attrib.pop('type', None)
            else:
                translation.set('type', 'unfinished')
        tree.write(path, encoding='utf-8', xml_declaration=True)
        with open(path, 'r+', encoding='utf-8') as f:
            text = f.read().replace("<?xml version='1.0' encoding='utf-8'?>",
                                    '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1)
            f.seek(0)
            f.write(text)
            f.truncate()
    for source in sorted(missing):
        print('no English text for: %r' % source)
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main())
