#!/usr/bin/env python3
"""Refreshes the fourteen .ts files from the sources and fills in every language's texts.

Run after adding user-visible texts:   python3 resources/translation/update_translations.py
Check only, writing nothing:            python3 resources/translation/update_translations.py --check

The sources are written in simplified Chinese. The texts of the other languages stand in Python files beside this
script, by Chinese source text:
  english.py and english_<part>.py   ENGLISH = {...}   (merged by english.py)
  lang_<code>.py                     TEXTS = {...}     (every other language)
The simplified Chinese file shows the source texts as they stand, except where lang_zh_CN.py gives another text
(a source text that carries a mark telling two uses apart, such as "取消1").
Texts that hold no letters of any script (numbers, units, names written in ASCII) are shown as they stand.

Both modes print every text that has no translation in some language, and every text that names another system
than the one the program runs on (Windows). --check also fails when a committed .ts
file differs from what the sources and the dictionaries give (run the script without --check to refresh them).
Exit status 1 means something is missing or stale.
"""
import argparse
import filecmp
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, HERE)
from english import ENGLISH  # noqa: E402

LANGUAGES = ['en', 'ja', 'ru', 'de', 'es', 'pt', 'fr', 'it', 'pl', 'cs', 'uk', 'nl', 'zh_TW', 'zh_CN']
SOURCE_LANGUAGE = 'zh_CN'
MARKER = re.compile(r'%L?\d{1,2}|%n|%[-+ #0]*\d*(?:\.\d+)?[sdifuxXgGeEc]')


def needs_no_translation(source):
    return source.isascii()


def load_texts(code):
    """The dictionary of one language, empty when its file does not exist yet."""
    if code == 'en':
        return ENGLISH
    path = os.path.join(HERE, 'lang_%s.py' % code)
    if not os.path.exists(path):
        return {}
    found = importlib.util.spec_from_file_location('lang_%s' % code, path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module.TEXTS


CJK_LANGUAGES = {'ja', 'zh_TW', 'zh_CN'}
CJK_LETTER = '[\u3040-\u30ff\u3400-\u9fff]'
# Full-width and ideographic punctuation, which texts of other scripts do not use.
CJK_PUNCTUATION = re.compile('[\u3000-\u303f\uff00-\uffef]')
# ASCII punctuation against a CJK letter, where these languages use their full-width forms.
ASCII_PUNCTUATION_BY_CJK = re.compile(CJK_LETTER + ' ?[,;:?!()]|[,;:?!()] ?' + CJK_LETTER)
# A file dialog's filter, "(*.pdf)", which the dialog reads in its ASCII form.
FILE_FILTER = re.compile(r'\(\*[^)]*\)')


def foreign_punctuation(code, text):
    """Whether a translation holds punctuation of another script than its own."""
    if code in CJK_LANGUAGES:
        return ASCII_PUNCTUATION_BY_CJK.search(FILE_FILTER.sub('', text)) is not None
    return CJK_PUNCTUATION.search(text) is not None


# The program runs on Linux desktops: a text that names the other system's parts (its recycle bin, its file
# manager) tells the user of something that is not there.
OTHER_SYSTEM = re.compile(r'Windows')


def placeholders(text):
    """The %1..%99, %n and printf-style markers of a text, which a translation must keep."""
    return sorted(MARKER.findall(text))


def fill(path, code, texts, problems):
    tree = ET.parse(path)
    for message in tree.getroot().iter('message'):
        source = message.find('source').text or ''
        translation = message.find('translation')
        if code == SOURCE_LANGUAGE and OTHER_SYSTEM.search(source):
            problems.append('source text names another system: %r' % source)
        if code == SOURCE_LANGUAGE:
            text = texts.get(source, source)
        elif needs_no_translation(source):
            text = source
        else:
            text = texts.get(source)
            if text is None:
                # Until it is translated, the text shows in English rather than in the source language.
                problems.append('%s: no translation of %r' % (code, source))
                translation.text = ENGLISH.get(source)
                translation.set('type', 'unfinished')
                continue
            if placeholders(text) != placeholders(source):
                problems.append('%s: markers of %r differ in %r' % (code, source, text))
            if foreign_punctuation(code, text):
                problems.append('%s: punctuation of another script in %r' % (code, text))
            if OTHER_SYSTEM.search(text):
                problems.append('%s: %r names another system' % (code, text))
        translation.text = text
        translation.attrib.pop('type', None)
    tree.write(path, encoding='utf-8', xml_declaration=True)
    with open(path, 'r+', encoding='utf-8') as f:
        content = f.read().replace("<?xml version='1.0' encoding='utf-8'?>",
                                   '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1)
        f.seek(0)
        f.write(content)
        f.truncate()


def refresh(folder, problems):
    """Writes the fourteen .ts files into folder from the sources; returns their paths."""
    files = [os.path.join(folder, 'Language_%s.ts' % code) for code in LANGUAGES]
    subprocess.run(['lupdate', '-no-obsolete', '-locations', 'none', '-source-language', SOURCE_LANGUAGE,
                    os.path.join(ROOT, 'src'), '-ts'] + files, check=True, stdout=subprocess.DEVNULL)
    for code, path in zip(LANGUAGES, files):
        fill(path, code, load_texts(code), problems)
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--check', action='store_true',
                        help='write nothing; fail on a missing translation or a .ts file out of date')
    args = parser.parse_args()
    problems = []
    if args.check:
        with tempfile.TemporaryDirectory() as folder:
            for code in LANGUAGES:
                committed = os.path.join(HERE, 'Language_%s.ts' % code)
                if os.path.exists(committed):
                    shutil.copy(committed, folder)  # lupdate keeps nothing from it but the file's header
            for path in refresh(folder, problems):
                committed = os.path.join(HERE, os.path.basename(path))
                if not os.path.exists(committed) or not filecmp.cmp(path, committed, shallow=False):
                    problems.append('%s is out of date: run %s' % (os.path.basename(path), os.path.relpath(
                        os.path.abspath(__file__), ROOT)))
    else:
        refresh(HERE, problems)
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
