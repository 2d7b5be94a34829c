// The batch checker's comparison with the npm package tle.js.
//
// Reads the catalog line by line, takes a line that begins with "1 " followed by a line that
// begins with "2 " as a set, and checks every set with isValidTLE and each line's checksum with
// computeChecksum. With --fix-checksums it writes the input with column 69 of each element line
// of 69 characters replaced by computeChecksum's digit.
//
//   TLEJS_MODULE=.../node_modules/tle.js/src/index.js node tlejs_check.mjs [--fix-checksums] FILE

import { createReadStream } from 'node:fs';
import { createInterface } from 'node:readline';
import { pathToFileURL } from 'node:url';

const tleModule = process.env.TLEJS_MODULE;
const { isValidTLE, computeChecksum, clearTLEParseCache } = await import(pathToFileURL(tleModule).href);

const fixing = process.argv[2] === '--fix-checksums';
const path = process.argv[fixing ? 3 : 2];
const lines = createInterface({ input: createReadStream(path, { encoding: 'latin1' }), crlfDelay: Infinity });

function checksumRight(line) {
  return line.length === 69 && computeChecksum(line) === Number(line[68]);
}

let sets = 0;
let valid = 0;
let previous = null;
const out = [];
for await (const line of lines) {
  if (fixing) {
    const element = line.length === 69 && (line.startsWith('1 ') || line.startsWith('2 '));
    out.push(element ? line.slice(0, 68) + computeChecksum(line) : line);
    if (out.length === 4096) {
      if (!process.stdout.write(out.join('\n') + '\n')) await new Promise((r) => process.stdout.once('drain', r));
      out.length = 0;
    }
    continue;
  }
  if (previous !== null && line.startsWith('2 ')) {
    sets += 1;
    // The parse cache of tle.js keeps every set it has seen; emptied here so that memory stays flat.
    if (isValidTLE([previous, line]) && checksumRight(previous) && checksumRight(line)) valid += 1;
    clearTLEParseCache();
    previous = null;
  } else {
    previous = line.startsWith('1 ') ? line : null;
  }
}
if (fixing) {
  process.stdout.write(out.length ? out.join('\n') + '\n' : '');
} else {
  console.log(`${sets} sets: ${valid} valid, ${sets - valid} invalid`);
}
