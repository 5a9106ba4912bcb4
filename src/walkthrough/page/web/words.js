// The page's own words, in every language it speaks, and what it knows of
// languages. Loaded first; touches no page or browser object.

// What the page must say before a trace is read, in each language it
// speaks: why there is nothing to show. Every other word of the page comes
// with its trace ("pageWords"), from the walkthrough's catalogues, in the
// same languages; prepare() joins them (trace.say). Elements of the page
// name theirs in data-word (their text) and data-word-label (their
// accessible name).
const WORDS = {
  en: {
    withoutModule: "this page was built without its WebAssembly module",
    noWebAssembly: "this browser does not run WebAssembly",
    wouldNotRun: "this browser would not run its WebAssembly module ({0})",
    moduleFailed: "its WebAssembly module failed ({0})",
    nothing: "Nothing to show: {0}.",
  },
  cs: {
    withoutModule: "tato stránka byla sestavena bez svého modulu WebAssembly",
    noWebAssembly: "tento prohlížeč nespouští WebAssembly",
    wouldNotRun: "tento prohlížeč nespustil modul WebAssembly stránky ({0})",
    moduleFailed: "modul WebAssembly stránky selhal ({0})",
    nothing: "Není co ukázat: {0}.",
  },
};

// The page's words in `lang`: `trace`'s, or before there is one, what
// WORDS holds.
function wordsIn(trace, lang) {
  return trace ? trace.say[lang] : WORDS[lang];
}

// A message held in the model, [word, ...arguments], in `lang`, in the
// words `say` (as wordsIn() gives them): an argument may be a message
// itself. ["given", texts] is a text that the module gave, by language
// ({"en": ..., "cs": ...}).
function spoken(lang, message, say) {
  const [word, ...args] = message;
  if (word === "given") return args[0][lang];
  return fill(say[word], args.map((a) => (Array.isArray(a) ? spoken(lang, a, say) : a)));
}

// Whether the page speaks `lang`: one of WORDS' own languages, not a name
// that every object has (constructor, __proto__, toString).
function speaks(lang) {
  return typeof lang === "string" && Object.prototype.hasOwnProperty.call(WORDS, lang);
}

// The language the page speaks unless its link asks: a written page's own
// (`written`, its trace's "lang"), else the one that the browser asks for
// first (`browser`, a tag such as "cs-CZ") where the page speaks it, else
// English.
function pageLanguage(written, browser) {
  if (speaks(written)) return written;
  const asked = browser.toLowerCase().split("-")[0];
  return speaks(asked) ? asked : "en";
}
