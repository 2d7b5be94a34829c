// The GP readers' comparison with the npm package satellite.js 7: JSON.parse over the whole
// file, then json2satrec on every record, as its documentation shows. It checks nothing beyond
// what json2satrec itself refuses.
//
//   SATELLITE_JS_MODULE=.../node_modules/satellite.js/dist/index.js node satjs_json_read.mjs FILE.json

import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const { json2satrec } = await import(pathToFileURL(process.env.SATELLITE_JS_MODULE).href);

const records = JSON.parse(readFileSync(process.argv[2], 'utf8'));
let count = 0;
for (const record of records) {
  json2satrec(record);
  count += 1;
}
console.log(`${count} records`);
