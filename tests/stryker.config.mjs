// Stryker's run over the page's pure scripts: scripts/mutation_test.sh runs
// it, with CSORT_MUTATION_DIR the folder for its report and its sandbox.
const folder = process.env.CSORT_MUTATION_DIR || "build/mutation";

export default {
  testRunner: "command",
  commandRunner: { command: "node --test tests/page/" },
  mutate: [
    "src/walkthrough/page/web/words.js",
    "src/walkthrough/page/web/replay.js",
    "src/walkthrough/page/web/model.js",
  ],
  // In a copy of the tree (the build folders left out), so that the
  // instrumented scripts never stand in the sources that a build reads;
  // each mutant is switched on by an environment variable.
  ignorePatterns: ["/build*", "/tests/node_modules"],
  coverageAnalysis: "off",
  reporters: ["clear-text", "progress", "json"],
  clearTextReporter: { logTests: false, allowColor: false },
  jsonReporter: { fileName: folder + "/mutation.json" },
  tempDirName: folder + "/stryker-tmp",
  timeoutMS: 20000,
};
