// Writes the postal-code table of an unpacked package folder as CSV on standard output:
// code (seven digits), prefecture number, municipality, town area; one row per code, in code
// order. The package keeps one module per code group, each holding its municipalities ("c")
// and its rows ("d": [code, prefecture, municipality index, town area]).
"use strict";
const fs = require("fs");
const path = require("path");

const folder = process.argv[2];
const rows = [];
for (const name of fs.readdirSync(folder).filter((n) => /^z\d\d-.*\.cjs$/.test(n)).sort()) {
  const group = require(path.resolve(folder, name));
  const table = group.default || group;
  for (const [code, prefecture, municipality, town] of table.d) {
    const place = table.c[municipality];
    if (typeof place !== "string" || !(prefecture >= 1 && prefecture <= 47)) {
      throw new Error(`${name}: bad row ${JSON.stringify([code, prefecture, municipality, town])}`);
    }
    for (const text of [place, town || ""]) {
      if (/[,\n\r"]/.test(text)) throw new Error(`${name}: ${text} holds a separator`);
    }
    rows.push([code, prefecture, place, town || ""]);
  }
}
rows.sort((a, b) => a[0] - b[0]);
const out = ["code,prefecture,municipality,town"];
for (const [code, prefecture, place, town] of rows) {
  out.push(`${String(code).padStart(7, "0")},${prefecture},${place},${town}`);
}
process.stdout.write(out.join("\n") + "\n");
