// The page's own words, in every language it speaks, and what it knows of
// languages. Loaded first; touches no page or browser object.

// Every word the page says itself, in each language it speaks; the trace
// brings its own words (the phases, each step's sentence, practice, the
// module's errors) in the same languages. Elements of the page name theirs
// in data-word (their text) and data-word-label (their accessible name).
const WORDS = {
  en: {
    title: "Counting sort, step by step",
    language: "Language",
    keysLabel: "Keys, separated by spaces or commas",
    rangeLabel: "K (empty: largest key + 1)",
    sortKeys: "Sort these keys",
    randomKeys: "20 random keys",
    steps: "Steps",
    restart: "↺ Restart",
    restartLabel: "Restart from step 1",
    previous: "◀ Previous",
    previousLabel: "Previous step",
    play: "▶ Play",
    playLabel: "Play",
    pause: "‖ Pause",
    pauseLabel: "Pause",
    practice: "Practice",
    forward: "Place front to back",
    codeUpJ: "for j = 0 up to n − 1:",
    next: "Next ▶",
    nextLabel: "Next step",
    speed: "Speed",
    slow: "slow, 2.4 s a step",
    normal: "normal, 1.2 s a step",
    fast: "fast, 0.5 s a step",
    fastest: "fastest, 0.15 s a step",
    goToStep: "Go to step",
    keysHelp: "Keys: ← previous, → next, Space play or pause, Home and End the ends; Escape " +
      "comes back here from a field; in practice, ? shows the step a question waits on.",
    tapHelp: "Tap Next or Previous at the bottom of the screen, or drag the slider to any step.",
    changeKeys: "Change keys",
    present: "Present",
    answer: "Answer",
    showMe: "Show me",
    again: "Try these keys again",
    newRandomKeys: "20 new random keys",
    againMissed: (phase) => "Again, asking only: " + phase,
    arrays: "The arrays",
    nameA: "the keys",
    nameC: "the count table",
    nameB: "the output block",
    rows: "A, C and B",
    variables: "Variables",
    code: "The step in code",
    codeClear: "clearCounts:  C[v] = 0 for every v",
    codeUpI: "for i = 0 up to n − 1:",
    codeUpV: "for v = 1 up to K − 1:",
    codeDownJ: "for j = n − 1 down to 0:",
    legend: "How to read it",
    legendSrc: "what the step reads",
    legendCtr: "the counter it changes",
    legendDst: "where a key lands",
    legendEqual: "equal keys, numbered in their order in A",
    legendOrigin: "under B: the key came from A[5]",
    legendUnused: "B[0] is never used: B counts from 1",
    legendOld: "copying back: a key of A not yet overwritten",
    // The phases' headings, and their names under the slider.
    phases: { keys: "Before sorting", clear: "Clearing C", count: "Phase 1: counting",
              sum: "Phase 2: prefix sums", place: "Phase 3: placement",
              copy: "Finally, back into A" },
    bar: { count: "counting", sum: "sums", place: "placement", copy: "copying" },
    phaseFrom: (title, step) => title + ", from step " + step,
    counter: (step, last) => "Step " + step + " of " + last,
    empty: "empty",
    old: "old, not yet overwritten",
    unused: "B[0], never used",
    // Why typed keys are not traced, or nothing is shown.
    withoutModule: "this page was built without its WebAssembly module",
    noWebAssembly: "this browser does not run WebAssembly",
    wouldNotRun: (why) => "this browser would not run its WebAssembly module (" + why + ")",
    moduleFailed: (why) => "its WebAssembly module failed (" + why + ")",
    cannotTrace: (problem) => "Typed keys cannot be traced: " + problem + ".",
    failed: (why) => "These keys could not be traced: the WebAssembly module failed (" +
      why + ").",
    nothing: (problem) => "Nothing to show: " + problem + ".",
  },
  cs: {
    title: "Třídění počítáním krok za krokem",
    language: "Jazyk",
    keysLabel: "Klíče oddělené mezerami nebo čárkami",
    rangeLabel: "K (prázdné: největší klíč + 1)",
    sortKeys: "Setřídit tyto klíče",
    randomKeys: "20 náhodných klíčů",
    steps: "Kroky",
    restart: "↺ Znovu",
    restartLabel: "Znovu od kroku 1",
    previous: "◀ Předchozí",
    previousLabel: "Předchozí krok",
    play: "▶ Přehrát",
    playLabel: "Přehrát",
    pause: "‖ Pozastavit",
    pauseLabel: "Pozastavit",
    practice: "Procvičování",
    forward: "Umisťovat odpředu",
    codeUpJ: "pro j = 0 až n − 1:",
    next: "Další ▶",
    nextLabel: "Další krok",
    speed: "Rychlost",
    slow: "pomalu, 2,4 s na krok",
    normal: "normálně, 1,2 s na krok",
    fast: "rychle, 0,5 s na krok",
    fastest: "nejrychleji, 0,15 s na krok",
    goToStep: "Přejít na krok",
    keysHelp: "Klávesy: ← a → krok zpět a vpřed, mezerník přehrát či pozastavit, Home a End " +
      "začátek a konec, Escape návrat sem z pole; při procvičování ? ukáže krok, na který " +
      "otázka čeká.",
    tapHelp: "Klepněte na Další nebo Předchozí dole na obrazovce, nebo posuvníkem přejděte " +
      "na libovolný krok.",
    changeKeys: "Změnit klíče",
    present: "Promítat",
    answer: "Odpovědět",
    showMe: "Ukázat",
    again: "Zkusit tyto klíče znovu",
    newRandomKeys: "20 nových náhodných klíčů",
    againMissed: (phase) => "Znovu, jen otázky: " + phase,
    arrays: "Pole",
    nameA: "klíče",
    nameC: "tabulka čítačů",
    nameB: "výstupní blok",
    rows: "A, C a B",
    variables: "Proměnné",
    code: "Krok v kódu",
    codeClear: "clearCounts:  C[v] = 0 pro každé v",
    codeUpI: "pro i = 0 až n − 1:",
    codeUpV: "pro v = 1 až K − 1:",
    codeDownJ: "pro j = n − 1 až 0, sestupně:",
    legend: "Jak to číst",
    legendSrc: "co krok čte",
    legendCtr: "čítač, který krok mění",
    legendDst: "kam klíč přijde",
    legendEqual: "stejné klíče, očíslované podle pořadí v A",
    legendOrigin: "pod B: klíč přišel z A[5]",
    legendUnused: "B[0] se nikdy nepoužije: B se čísluje od 1",
    legendOld: "kopírování zpět: klíč v A, který ještě nebyl přepsán",
    phases: { keys: "Před tříděním", clear: "Nulování C", count: "Fáze 1: počítání",
              sum: "Fáze 2: prefixové součty", place: "Fáze 3: umisťování",
              copy: "Nakonec zpět do A" },
    bar: { count: "počítání", sum: "součty", place: "umisťování", copy: "kopírování" },
    phaseFrom: (title, step) => title + ", od kroku " + step,
    counter: (step, last) => "Krok " + step + " z " + last,
    empty: "prázdné",
    old: "staré, ještě nepřepsané",
    unused: "B[0], nikdy se nepoužije",
    withoutModule: "tato stránka byla sestavena bez svého modulu WebAssembly",
    noWebAssembly: "tento prohlížeč nespouští WebAssembly",
    wouldNotRun: (why) => "tento prohlížeč nespustil modul WebAssembly stránky (" + why + ")",
    moduleFailed: (why) => "modul WebAssembly stránky selhal (" + why + ")",
    cannotTrace: (problem) => "Zadané klíče nelze projít krok za krokem: " + problem + ".",
    failed: (why) => "Tyto klíče se nepodařilo projít krok za krokem: modul WebAssembly " +
      "selhal (" + why + ").",
    nothing: (problem) => "Není co ukázat: " + problem + ".",
  },
};

// A message held in the model, [word, ...arguments], in `lang`: an
// argument may be a message itself. ["given", texts] is a text that the
// module gave, by language ({"en": ..., "cs": ...}).
function spoken(lang, message) {
  const [word, ...args] = message;
  if (word === "given") return args[0][lang];
  const text = WORDS[lang][word];
  return typeof text === "function"
    ? text(...args.map((a) => (Array.isArray(a) ? spoken(lang, a) : a))) : text;
}

// Whether the page speaks `lang`: one of WORDS' own languages, not a name
// that every object has (constructor, __proto__, toString).
function speaks(lang) {
  return typeof lang === "string" && Object.prototype.hasOwnProperty.call(WORDS, lang);
}

// The language the page speaks unless its link asks: a written page's own
// (`written`, its trace's "lang"), else Czech for a browser that asks first
// for Czech (`browser`, a tag such as "cs-CZ"), else English.
function pageLanguage(written, browser) {
  if (speaks(written)) return written;
  return browser.toLowerCase().startsWith("cs") ? "cs" : "en";
}
