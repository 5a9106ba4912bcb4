// The page's pure scripts as node sees them, and traces from the built
// program, for the node tests of the page (node --test tests/page/).
"use strict";

const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const vm = require("node:vm");
const { execFileSync } = require("node:child_process");

const WEB = path.join(__dirname, "..", "..", "src", "walkthrough", "page", "web");

// words.js, replay.js and model.js run in one context, in the page's order
// and in strict mode, as the built page runs them. The context has no
// document, window, navigator or location: a script that touched one would
// throw here. In a mutation run (scripts/mutation_test.sh) it has the one
// variable of the environment that names the mutant switched on, which the
// mutated scripts read through `process`.
function loadPage() {
  const mutant = process.env.__STRYKER_ACTIVE_MUTANT__;
  const context = vm.createContext(mutant === undefined ? { URLSearchParams }
    : { URLSearchParams, process: { env: { __STRYKER_ACTIVE_MUTANT__: mutant } } });
  for (const name of ["words", "replay", "model"]) {
    const file = path.join(WEB, name + ".js");
    vm.runInContext('"use strict";' + fs.readFileSync(file, "utf8"), context, { filename: file });
  }
  return vm.runInContext(`({ WORDS, wordsIn, spoken, speaks, pageLanguage, keyText, prepare, stateAt,
    marksOf, variablesOf, keyParts, passOf, digitParts, questionOf, phaseWords, explanationOf, readAnswer, answerText,
    asksToBeShown, verdictOf, fill, initialModel,
    fragmentOf, parseFragment, scoreOf, scoreTexts, mostMissed, mistakesMost, practiceRecord,
    restorePractice, notToUseFragment, isNotToUse,
    update })`, context);
}

// What the page's context made, as plain data of this one, so that
// assert.deepStrictEqual compares values, not the contexts' prototypes.
function plain(value) {
  return JSON.parse(JSON.stringify(value));
}

const traces = new Map();

// The built counting_sort_walkthrough: the one that CSORT_WALKTHROUGH names,
// else the default preset's, in build/.
function walkthroughProgram() {
  const program = process.env.CSORT_WALKTHROUGH ||
    path.join(__dirname, "..", "..", "build",
              "counting_sort_walkthrough" + (process.platform === "win32" ? ".exe" : ""));
  if (!fs.existsSync(program)) {
    throw new Error(`no ${program}: build it (cmake --workflow --preset default), ` +
                    "or name it in CSORT_WALKTHROUGH");
  }
  return program;
}

// The trace JSON that the program writes into a page for `args` (keys, and
// options such as "--range", "6", "--lang", "cs"), read back out of it.
function traceJson(...args) {
  const program = walkthroughProgram();
  const key = args.join(" ");
  if (!traces.has(key)) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "csort-page-"));
    try {
      const file = path.join(dir, "page.html");
      execFileSync(program, ["--html", file, ...args.map(String)], { stdio: "ignore" });
      const page = fs.readFileSync(file, "utf8");
      const found = /<script type="application\/json" id="trace">([\s\S]*?)<\/script>/.exec(page);
      if (!found) throw new Error("no trace in the page written for " + key);
      traces.set(key, found[1]);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  }
  return JSON.parse(traces.get(key));
}

// The lines of a table of cases in tests/cases/ that are not comments or blank.
function caseLines(name) {
  const file = path.join(__dirname, "..", "cases", name);
  return fs.readFileSync(file, "utf8").split("\n").map((line) => line.replace(/\r$/, ""))
    .filter((line) => line.trim() && !line.startsWith("#"));
}

module.exports = { loadPage, plain, traceJson, caseLines, walkthroughProgram, WEB };
