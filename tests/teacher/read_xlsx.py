#!/usr/bin/env python3
"""Reads an Excel workbook as a spreadsheet program does (openpyxl) and
prints, as JSON: the sheet names, each sheet's frozen cell, column widths
and every cell that holds a value as [type, value] (dates and times in ISO
form)."""
import datetime
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": book.sheetnames, "frozen": {}, "widths": {}, "cells": {}, "formats": {}}
for sheet in book.worksheets:
    out["frozen"][sheet.title] = sheet.freeze_panes
    out["widths"][sheet.title] = {k: v.width for k, v in sheet.column_dimensions.items()}
    for row in sheet.iter_rows():
        for cell in row:
            value = cell.value
            if value is None:
                continue
            kind = type(value).__name__
            if isinstance(value, (datetime.datetime, datetime.date, datetime.time)):
                value = value.isoformat()
            where = sheet.title + "!" + cell.coordinate
            out["cells"][where] = [kind, value]
            out["formats"][where] = cell.number_format
print(json.dumps(out, ensure_ascii=False))
