#!/usr/bin/env python3
"""Python's csv module as the independent reader and writer of the CSV tests.

Records travel to and from the test as lines of hexadecimal code page 932 fields joined by
blanks ("-" for an empty field), so that no byte is changed on the way.

  read  FILE ENCODING DELIMITER OUT   reads FILE with csv.reader, writes the records to OUT
  write IN ENCODING DELIMITER QUOTING LINETERMINATOR FILE
                                      writes the records of IN to FILE with csv.writer
ENCODING is a Python codec name (cp932, utf-8, utf-8-sig); DELIMITER "comma" or "tab";
QUOTING "minimal" or "all"; LINETERMINATOR "crlf", "lf" or "cr".
"""
import csv
import sys

DELIMITERS = {"comma": ",", "tab": "\t"}
TERMINATORS = {"crlf": "\r\n", "lf": "\n", "cr": "\r"}
QUOTINGS = {"minimal": csv.QUOTE_MINIMAL, "all": csv.QUOTE_ALL}


def encode_record(fields):
    return " ".join(f.encode("cp932").hex() or "-" for f in fields)


def decode_record(line):
    return [bytes.fromhex(h if h != "-" else "").decode("cp932") for h in line.split()]


def read(path, encoding, delimiter, out):
    with open(path, encoding=encoding, newline="") as source, open(out, "w") as target:
        for record in csv.reader(source, delimiter=DELIMITERS[delimiter]):
            if record:
                target.write(encode_record(record) + "\n")


def write(source_path, encoding, delimiter, quoting, terminator, path):
    with open(source_path) as source:
        records = [decode_record(line) for line in source.read().splitlines()]
    with open(path, "w", encoding=encoding, newline="") as target:
        writer = csv.writer(target, delimiter=DELIMITERS[delimiter], quoting=QUOTINGS[quoting],
                            lineterminator=TERMINATORS[terminator])
        writer.writerows(records)


if __name__ == "__main__":
    if sys.argv[1] == "read":
        read(*sys.argv[2:6])
    else:
        write(*sys.argv[2:8])
