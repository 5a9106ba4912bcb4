// The page's WebAssembly module, as a written page carries it, against the
// native program: for the same keys, K, placement and radix or not, the
// module's trace JSON is the one the program writes into a page, byte for
// byte. Skipped where the build leaves the module out.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");

const { walkthroughProgram } = require("./page.js");

// The page that the program writes for `args`, as text.
function writtenPage(args) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "csort-module-"));
  try {
    const file = path.join(dir, "page.html");
    execFileSync(walkthroughProgram(), ["--html", file, ...args], { stdio: "ignore" });
    return fs.readFileSync(file, "utf8");
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// A script element's text in `page`, by its id.
function scriptText(page, id) {
  const found = new RegExp('<script type="[^"]*" id="' + id + '">([\\s\\S]*?)</script>').exec(page);
  return found ? found[1].trim() : "";
}

// The module of a written page, instantiated as edges.js instantiates it:
// traces typed fields as the page hands them over.
function moduleOf(page) {
  const bytes = Buffer.from(scriptText(page, "module"), "base64");
  const instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), {});
  instance.exports._initialize();
  const wasm = instance.exports;
  return (keys, range, lang, way) => {
    const parts = [keys, range, lang].map((text) => Buffer.from(text, "utf8"));
    let at = wasm.input(...parts.map((b) => b.length), way);
    for (const b of parts) {
      new Uint8Array(wasm.memory.buffer, at, b.length).set(b);
      at += b.length;
    }
    const out = wasm.trace();
    return Buffer.from(new Uint8Array(wasm.memory.buffer, out, wasm.output_size())).toString("utf8");
  };
}

const page = writtenPage(["3", "1", "4", "1", "0", "2"]);
const hasModule = scriptText(page, "module") !== "";

test("the module traces every way and radix byte for byte as the program does", { skip: !hasModule }, () => {
  const trace = moduleOf(page);
  // way as the page numbers it: placement 0, 1, 2, and 4 more for radix.
  const ways = [[0, []], [1, ["--forward"]], [2, ["--forward=start"]],
                [4, ["--radix"]], [5, ["--radix", "--forward"]], [6, ["--radix", "--forward=start"]]];
  const cases = [ // keys, K ("" for none), language
    ["170 45 75 90 802 24 2 66", "", "en"],
    ["5 15 5 25 105 15", "1000", "cs"],
    ["3 1 4 1 0 2", "", "en"],
    ["7 3 9 3 0", "10", "cs"],
  ];
  for (const [keys, range, lang] of cases) {
    for (const [way, options] of ways) {
      const args = [...(range ? ["--range", range] : []), ...options, "--lang", lang,
                    ...keys.split(" ")];
      // A counting sort takes K up to 100.
      if (way < 4 && Math.max(Number(range), ...keys.split(" ").map(Number)) >= 100) continue;
      const native = scriptText(writtenPage(args), "trace");
      assert.equal(trace(keys, range, lang, way), native, args.join(" "));
    }
  }
  // A radix run's K goes up to 1000; a counting sort's to 100, as on the command line.
  assert.match(trace("999", "1000", "en", 4), /^\{"keys":\[999\],"range":1000,"counters":10,/);
  assert.match(trace("999", "", "en", 0), /"error":\{"en":"key 999 is too large: K is at most 100/);
  assert.match(trace("1000", "", "en", 4), /"error":\{"en":"key 1000 is too large: K is at most 1000/);
});
